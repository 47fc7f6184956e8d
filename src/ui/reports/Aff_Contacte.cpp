/*
 * Shows the log's contacted sites in a window. setupUi builds a fixed-pitch list with three header
 * labels and a frame holding Imprimer, Enregistrer and Quitter, and retranslate words them.
 * Charger_Sites_Contactes fills the list from the log's lines and puts their count in the frame's
 * title. Each change to the log's lines refills the list through refillKeepingPlace. Print and
 * save both send the loaded lines under a heading built from the log's station, the language and
 * today's date.
 */
#include "ui/reports/Aff_Contacte.h"

#include "core/reports/ContactedSites.h"
#include "core/reports/ReadableLines.h"
#include "core/texts/Texts.h"
#include "platform/ShortDate.h"
#include "platform/TextCodec.h"
#include "ui/common/EnterClicks.h"
#include "ui/common/EscapeCloses.h"
#include "ui/common/KeptPlace.h"
#include "ui/common/ListHeaderLabel.h"
#include "ui/common/NamedControls.h"
#include "ui/common/TextLinesModel.h"
#include "ui/common/WindowPlacement.h"
#include "ui/document/LogDocument.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuz {

Aff_Contacte::Aff_Contacte(AppContext& context, ReportPrinter& printer, Language language,
                           const LogDocument& log, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
    , m_printer(printer)
    , m_language(language)
    , m_log(log)
{
    setObjectName(QStringLiteral("Aff_Contacte"));
    // The window deletes itself when closed, so its connection to the log goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(this);
    setupUi();
    retranslate();
    resize(1100, 600);
    centreOnScreen(this);
    Charger_Sites_Contactes();
    connect(&m_log, &LogDocument::linesChanged, this,
            [this] { refillKeepingPlace(m_list, [this] { Charger_Sites_Contactes(); }); });
}

void Aff_Contacte::setupUi()
{
    auto* layout = new QVBoxLayout(this);

    auto* listFrame = named(new QGroupBox(this), "Frame1");
    auto* listBox = new QVBoxLayout(listFrame);
    m_title = named(new QLabel(listFrame), "Label3");
    listBox->addWidget(m_title);
    m_sites = new TextLinesModel(this);
    // The lines are kept as the report computed them; the reader turns each one into display text
    // in the window's language when it is shown, and that language is captured once, here.
    m_sites->setReader([language = m_language](std::string_view line) {
        return readable::contactedSite(line, language);
    });
    QListView* list = m_list = fixedPitchList(m_sites, "Liste_ZUZ_Contacte", listFrame);
    using Header = ListHeaderTitles::Header;
    m_qsl = named(new ListHeaderLabel(Header::SiteQsl, list, listFrame), "Label4");
    m_qslColumns = named(new ListHeaderLabel(Header::SiteQslFlags, list, listFrame), "Label1");
    m_header = named(new ListHeaderLabel(Header::SiteFields, list, listFrame), "Label2");
    addListHeaders(listBox, m_qsl, m_header, m_qslColumns);
    listBox->addWidget(list);
    layout->addWidget(listFrame, 1);

    m_countFrame = named(new QGroupBox(this), "Frame2");
    auto* buttons = new QHBoxLayout(m_countFrame);
    m_print = named(new QPushButton(m_countFrame), "Imprimer");
    m_save = named(new QPushButton(m_countFrame), "Enregistrer");
    m_quit = named(new QPushButton(m_countFrame), "Quitter");
    for (QPushButton* button : {m_print, m_save, m_quit}) {
        EnterClicks::install(button);
        buttons->addWidget(button);
    }
    layout->addWidget(m_countFrame);

    connect(m_print, &QPushButton::clicked, this, &Aff_Contacte::print);
    connect(m_save, &QPushButton::clicked, this, &Aff_Contacte::save);
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
}

void Aff_Contacte::changeEvent(QEvent* event)
{
    // retranslate words the captions from m_language, not from the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Aff_Contacte::retranslate()
{
    const auto caption = [this](TextId id) {
        return codec::fromUtf8(text(id, m_language));
    };
    setWindowTitle(caption(TextId::Aff_Contacte_Title));
    m_title->setText(caption(TextId::Aff_Contacte_Label3));
    m_header->setText(caption(TextId::Aff_Contacte_Label2));
    m_qslColumns->setText(caption(TextId::Aff_Contacte_Label1));
    m_qsl->setText(caption(TextId::QslCaption));
    m_print->setText(caption(TextId::Imprimer));
    m_save->setText(caption(TextId::Enregistrer));
    m_quit->setText(caption(TextId::Quitter));
    m_list->setAccessibleName(caption(TextId::A11y_ContactedSitesList));
}

void Aff_Contacte::Charger_Sites_Contactes()
{
    // The whole list is replaced from the log's current lines each time, so no stale site stays.
    m_sites->setLines(ContactedSites::Charger_Sites_Contactes(m_log.lineTexts()));
    // The count caption follows the number of lines just set, so it is redone on every refill.
    m_countFrame->setTitle(codec::fromUtf8(ContactedSites::countCaption(m_sites->lines().size())));
}

ContactedSitesReport::Heading Aff_Contacte::heading() const
{
    // The date is read at each print or save, so a window left open past midnight heads the report
    // with the new day.
    const DateTime today = m_context.clock.localNow();
    return {m_log.station(), m_language, today, shortDate(today)};
}

void Aff_Contacte::save()
{
    // Saves the loaded lines, not their display form, into the program directory; the message
    // reports the outcome returned.
    const auto saved = ContactedSitesReport::Enregistrer_Sites_Contactes(
        m_context.programDirectory, heading(), m_sites->lines());
    m_context.prompt.inform(ContactedSitesReport::savedMessage(m_language, saved));
}

void Aff_Contacte::print()
{
    const auto outcome =
        ContactedSitesReport::Imprimer_Sites_Contactes(m_printer, heading(), m_sites->lines());
    // Only a missing printer is reported; other outcomes pass without a message.
    if (outcome == ReportPrinter::Outcome::NoPrinter)
        m_context.prompt.inform(std::string(text(TextId::NoPrinter, m_language)));
}

} // namespace zuz
