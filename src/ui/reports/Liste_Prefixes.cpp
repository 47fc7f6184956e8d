/*
 * Shows the prefixes found in the log in a read-only, fixed-pitch list inside a window of its own.
 * The constructor builds the widgets, sets their captions and fills the model once. After that,
 * each linesChanged of the log fills the model again. fill rebuilds the whole list from the log's
 * line texts and from a SiteList opened on the program directory, and retranslate only writes
 * captions into labels that setupUi has already created.
 */
#include "ui/reports/Liste_Prefixes.h"

#include "core/reports/PrefixList.h"
#include "core/reports/ReadableLines.h"
#include "core/texts/Texts.h"
#include "platform/TextCodec.h"
#include "ui/common/EscapeCloses.h"
#include "ui/common/KeptPlace.h"
#include "ui/common/NamedControls.h"
#include "ui/common/TextLinesModel.h"
#include "ui/common/WindowPlacement.h"
#include "ui/document/LogDocument.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace zuz {

Liste_Prefixes::Liste_Prefixes(AppContext& context, Language language, const LogDocument& log,
                               QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
    , m_language(language)
    , m_log(log)
{
    setObjectName(QStringLiteral("Liste_Prefixes"));
    // The window is deleted when it closes, and its connection to the log ends with it.
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(this);
    setupUi();
    retranslate();
    resize(520, 480);
    centreOnScreen(this);
    fill();
    // fill runs inside refillKeepingPlace, so rebuilding the model at each change of the log is
    // meant to leave the list where the operator had it rather than back at the top.
    connect(&m_log, &LogDocument::linesChanged, this,
            [this] { refillKeepingPlace(m_list, [this] { fill(); }); });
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
    // The header uses the system fixed-pitch font so that its captions line up with the columns of
    // the fixed-pitch list below it.
    m_header->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    listBox->addWidget(m_header);
    m_prefixes = new TextLinesModel(this);
    // The reader turns each stored prefix line into the text shown in the row.
    m_prefixes->setReader(readable::prefix);
    m_list = fixedPitchList(m_prefixes, "L_PrefX", listFrame);
    listBox->addWidget(m_list);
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
    m_list->setAccessibleName(caption(TextId::A11y_PrefixList));
}

void Liste_Prefixes::fill()
{
    // The SiteList is opened again at each fill, so the text given for a prefix follows the site
    // list as it is at the time of the log's change.
    m_prefixes->setLines(
        PrefixList::build(m_log.lineTexts(), SiteList(m_context.programDirectory)));
}

} // namespace zuz
