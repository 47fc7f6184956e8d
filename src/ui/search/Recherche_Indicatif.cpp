/*
 * Searches the main list's lines by callsign, reference or band. The operator chooses a criterion
 * with the radio buttons, or by clicking or typing in its field. Enter in any of the three fields,
 * caught by eventFilter, first checks that field's text and then runs Rechercher_QSO on the
 * checked criterion. The row numbers found in LogListModel are kept in m_foundRows, in the same
 * order as the lines in the shown model, and the last search is run again whenever the main list
 * resets. Double-clicking a found line emits contactChosen with its main-list row and closes the
 * window.
 */
#include "ui/search/Recherche_Indicatif.h"

#include "core/reports/ReadableLines.h"
#include "core/station/Settings.h"
#include "core/texts/Texts.h"
#include "platform/TextCodec.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/CapitalLetters.h"
#include "ui/common/EnterClicks.h"
#include "ui/common/EscapeCloses.h"
#include "ui/common/ListHeaderLabel.h"
#include "ui/common/NamedControls.h"
#include "ui/common/TextLinesModel.h"
#include "ui/common/WindowPlacement.h"
#include "ui/document/LogListModel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace zuz {

using Criterion = QsoSearch::Criterion;

Recherche_Indicatif::Recherche_Indicatif(AppContext& context, const LogListModel& log,
                                         Language language, std::string stationCallsign,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
    , m_log(log)
    , m_language(language)
    , m_stationCallsign(std::move(stationCallsign))
{
    setObjectName(QStringLiteral("Recherche_Indicatif"));
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(this);
    setupUi();
    retranslate();
    // The combo box must already hold the band names from setupUi before the stored index can
    // select one.
    selectStoredBand();
    connectControls();
    resize(1100, 560);
    centreOnScreen(this);
    // Checking the callsign option here means one button of the group is checked from the start.
    m_byCallsign->setChecked(true);
    m_callsign->setFocus();
}

void Recherche_Indicatif::setupUi()
{
    auto* layout = new QVBoxLayout(this);

    auto* criteria = named(new QGroupBox(this), "Frame1");
    auto* grid = new QGridLayout(criteria);
    m_title = named(new QLabel(criteria), "Label3");
    grid->addWidget(m_title, 0, 0, 1, 2);
    // The group keeps the three options exclusive. Its ids let a checked button be turned into a
    // Criterion and back.
    m_options = new QButtonGroup(this);
    m_byCallsign = named(new QRadioButton(criteria), "Option1_1");
    m_byReference = named(new QRadioButton(criteria), "Option1_2");
    m_byBand = named(new QRadioButton(criteria), "Option1_3");
    m_callsign = named(new QLineEdit(criteria), "Indica");
    m_reference = named(new QLineEdit(criteria), "Refa");
    m_band = named(new QComboBox(criteria), "Banda");
    m_band->setEditable(true);
    // The operator's own Enter runs the search; the combo box must neither add the typed
    // text to its list nor complete it.
    m_band->setInsertPolicy(QComboBox::NoInsert);
    m_band->setCompleter(nullptr);
    for (const auto band : QsoSearch::Bands)
        m_band->addItem(codec::fromUtf8(band));
    const std::pair<QRadioButton*, QWidget*> rows[] = {
        {m_byCallsign, m_callsign}, {m_byReference, m_reference}, {m_byBand, m_band}};
    int row = 1;
    for (const auto& [option, field] : rows) {
        // The ids are 1 for callsign, 2 for reference and 3 for band. selectedCriterion and
        // eventFilter convert between these ids and Criterion in both directions.
        m_options->addButton(option, row);
        grid->addWidget(option, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    // An editable combo box takes the keys of its line edit itself.
    for (QWidget* field : std::initializer_list<QWidget*>{m_callsign, m_reference, m_band}) {
        CapitalLetters::install(field);
        // The filter catches Enter and mouse presses in each field; see eventFilter.
        field->installEventFilter(this);
    }
    m_quit = named(new QPushButton(criteria), "Quitter");
    EnterClicks::install(m_quit);
    // The Quit button sits below the three options, in the row after the last one.
    grid->addWidget(m_quit, row, 1, Qt::AlignRight);
    layout->addWidget(criteria);

    auto* results = named(new QGroupBox(this), "Frame2");
    auto* resultBox = new QVBoxLayout(results);
    m_found = new TextLinesModel(this);
    // The language is captured by value, so the reader does not depend on the window.
    m_found->setReader([language = m_language](std::string_view line) {
        return readable::contact(line, language);
    });
    m_list = fixedPitchList(m_found, "QSO_Effectues", results);
    using Header = ListHeaderTitles::Header;
    m_qsl = named(new ListHeaderLabel(Header::Qsl, m_list, results), "Label2");
    m_qslColumns = named(new ListHeaderLabel(Header::QslFlags, m_list, results), "Label1");
    m_header = named(new ListHeaderLabel(Header::Fields, m_list, results), "Label13");
    addListHeaders(resultBox, m_qsl, m_header, m_qslColumns);
    resultBox->addWidget(m_list);
    layout->addWidget(results, 1);
}

void Recherche_Indicatif::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Recherche_Indicatif::retranslate()
{
    const auto caption = [this](TextId id) {
        return codec::fromUtf8(text(id, m_language));
    };
    setWindowTitle(caption(TextId::Recherche_Indicatif_Title));
    m_title->setText(caption(TextId::Recherche_Indicatif_Label3));
    m_header->setText(caption(TextId::Recherche_Indicatif_Label13));
    m_byCallsign->setText(caption(TextId::Option1_Callsign));
    m_byReference->setText(caption(TextId::Option1_Reference));
    m_byBand->setText(caption(TextId::Option1_Band));
    m_quit->setText(caption(TextId::Quitter));
    m_qslColumns->setText(caption(TextId::Recherche_Indicatif_Label1));
    m_qsl->setText(caption(TextId::QslCaption));
    m_list->setToolTip(caption(TextId::QSO_Effectues_ToolTip));
    // Each field has a name of its own beside the option that chooses it.
    accessible::nameAfter(m_callsign, caption(TextId::A11y_SearchedCallsign));
    accessible::nameAfter(m_reference, caption(TextId::A11y_SearchedReference));
    accessible::nameAfter(m_band, caption(TextId::A11y_SearchedBand));
    m_list->setAccessibleName(caption(TextId::A11y_FoundList));
}

// The band of the last search by band; an index of no entry (-1) leaves Banda empty.
void Recherche_Indicatif::selectStoredBand()
{
    const Settings settings(m_context.settings);
    m_band->setCurrentIndex(settings.index(setting::SearchBand, m_stationCallsign));
}

void Recherche_Indicatif::connectControls()
{
    connect(m_byCallsign, &QRadioButton::clicked, m_callsign, qOverload<>(&QWidget::setFocus));
    connect(m_byReference, &QRadioButton::clicked, m_reference, qOverload<>(&QWidget::setFocus));
    // Choosing a band from the list selects the band option. Typing a band is handled below.
    connect(m_band, &QComboBox::activated, m_byBand, [this] { m_byBand->setChecked(true); });
    // Typing into a criterion's field chooses that criterion, so its Enter searches by what
    // was just typed. Only the operator's edits count: the search empties the fields itself.
    const std::pair<QLineEdit*, QRadioButton*> typedFields[] = {
        {m_callsign, m_byCallsign}, {m_reference, m_byReference}, {m_band->lineEdit(), m_byBand}};
    for (const auto& [field, option] : typedFields)
        connect(field, &QLineEdit::textEdited, option,
                [button = option] { button->setChecked(true); });
    connect(m_list, &QListView::doubleClicked, this, &Recherche_Indicatif::returnToLog);
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
    // The found rows name lines of the main list: when it is rebuilt, find them again.
    connect(&m_log, &QAbstractItemModel::modelReset, this, [this] {
        // If the reset comes before any accepted search, or after a refused one, there is nothing
        // to redo.
        if (m_lastSearch)
            showFound(m_lastSearch->first, m_lastSearch->second);
    });
}

bool Recherche_Indicatif::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed only on the three fields, so any other watched object is the band
    // combo box.
    const auto criterion = watched == m_callsign    ? Criterion::Callsign
                           : watched == m_reference ? Criterion::Reference
                                                    : Criterion::Band;
    // A click in the callsign or reference field checks its option. The band combo box is left to
    // its activated and textEdited signals. The click is not consumed.
    if (event->type() == QEvent::MouseButtonPress && criterion != Criterion::Band)
        m_options->button(int(criterion))->setChecked(true);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterPressed(criterion);
            // Returning true consumes Enter, so the field or combo box does not handle the key
            // itself as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

Criterion Recherche_Indicatif::selectedCriterion() const
{
    // The group is exclusive and an option is checked in the constructor, so one id is always
    // checked.
    return Criterion(m_options->checkedId());
}

QString Recherche_Indicatif::wantedText(Criterion criterion) const
{
    switch (criterion) {
    case Criterion::Callsign:
        return m_callsign->text();
    case Criterion::Reference:
        return m_reference->text();
    case Criterion::Band:
        return m_band->currentText();
    }
    // This is reached only for a value outside the three criteria.
    return {};
}

// Enter checks the field it was pressed in, then searches by the selected option.
void Recherche_Indicatif::enterPressed(Criterion field)
{
    // The text checked is that of the field where Enter was pressed, which may not belong to the
    // checked criterion.
    const std::string typed = codec::toFileBytes(wantedText(field));
    if (const auto refusal = QsoSearch::checkOnEnter(field, typed)) {
        inform(*refusal);
        return;
    }
    Rechercher_QSO();
    // The band is stored whenever Enter came from Banda and passed the check, whatever criterion
    // the search used.
    if (field == Criterion::Band) {
        Settings settings(m_context.settings);
        settings.setIndex(setting::SearchBand, m_stationCallsign,
                          QsoSearch::bandIndex(codec::toFileBytes(m_band->currentText())));
    }
}

void Recherche_Indicatif::Rechercher_QSO()
{
    // The results and the last search are cleared first, so a refused search leaves nothing stale
    // to show or to redo on a reset.
    m_found->setLines({});
    m_foundRows.clear();
    m_lastSearch.reset();
    const Criterion criterion = selectedCriterion();
    const std::string wanted = codec::toFileBytes(wantedText(criterion));
    if (const auto refusal = QsoSearch::emptyRefusal(criterion, wanted)) {
        inform(*refusal);
        return;
    }
    showFound(criterion, wanted);
    // Only accepted searches are kept for a later rerun.
    m_lastSearch.emplace(criterion, wanted);
    if (m_foundRows.empty())
        inform(TextId::NoQsoFound);
    // clear() does not emit textEdited, so emptying the fields leaves the checked option
    // unchanged. Banda keeps its text.
    m_callsign->clear();
    m_reference->clear();
}

void Recherche_Indicatif::showFound(Criterion criterion, const std::string& wanted)
{
    // Each row of the main list is examined through its listLine text.
    m_foundRows = QsoSearch::Rechercher_QSO(
        std::size_t(m_log.rowCount()), [this](std::size_t row) { return m_log.listLine(int(row)); },
        criterion, wanted);
    std::vector<std::string> lines;
    lines.reserve(m_foundRows.size());
    for (const std::size_t row : m_foundRows)
        lines.push_back(m_log.listLine(int(row)));
    m_found->setLines(std::move(lines));
}

void Recherche_Indicatif::returnToLog(const QModelIndex& found)
{
    if (!found.isValid())
        return;
    // The row clicked in the results maps through m_foundRows to its row in the main list.
    emit contactChosen(int(m_foundRows.at(std::size_t(found.row()))));
    close();
}

void Recherche_Indicatif::inform(TextId id)
{
    m_context.prompt.inform(std::string(text(id, m_language)));
}

} // namespace zuz
