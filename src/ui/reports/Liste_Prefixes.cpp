#include "Liste_Prefixes.h"

#include "EscapeCloses.h"
#include "LogSnapshot.h"
#include "NamedControls.h"
#include "TextCodec.h"
#include "TextLinesModel.h"
#include "WindowPlacement.h"
#include "reports/PrefixList.h"
#include "texts/Texts.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace zuz {

Liste_Prefixes::Liste_Prefixes(AppContext& context, Language language, std::string stationCallsign,
                               QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
    , m_language(language)
    , m_stationCallsign(std::move(stationCallsign))
{
    setObjectName(QStringLiteral("Liste_Prefixes"));
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(this);
    setupUi();
    retranslate();
    resize(520, 480);
    centreOnScreen(this);
    fill();
}

void Liste_Prefixes::setupUi()
{
    auto* layout = new QVBoxLayout(this);

    auto* titleFrame = named(new QGroupBox(this), "Frame1");
    auto* titleBox = new QVBoxLayout(titleFrame);
    m_title = named(new QLabel(titleFrame), "Label2");
    titleBox->addWidget(m_title);
    layout->addWidget(titleFrame);

    auto* listFrame = named(new QGroupBox(this), "Frame2");
    auto* listBox = new QVBoxLayout(listFrame);
    m_header = named(new QLabel(listFrame), "Label3");
    m_header->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    listBox->addWidget(m_header);
    m_prefixes = new TextLinesModel(this);
    listBox->addWidget(fixedPitchList(m_prefixes, "L_PrefX", listFrame));
    layout->addWidget(listFrame, 1);
}

void Liste_Prefixes::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Liste_Prefixes::retranslate()
{
    const auto caption = [this](TextId id) {
        return codec::fromUtf8(text(id, m_language));
    };
    setWindowTitle(caption(TextId::Liste_Prefixes_Title));
    m_title->setText(caption(TextId::Liste_Prefixes_Title));
    m_header->setText(caption(TextId::Liste_Prefixes_Label3));
}

void Liste_Prefixes::fill()
{
    m_prefixes->setLines(PrefixList::build(logSnapshot(m_context, m_language, m_stationCallsign),
                                           SiteList(m_context.programDirectory)));
}

} // namespace zuz
