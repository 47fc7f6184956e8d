/*
 * Dialog in which the operator types the station callsign and validates it. Each key press in the
 * field passes through eventFilter into filterKey. filterKey rewrites single characters as
 * station::filterKey asks, and Enter moves focus to the button. The button runs validate(): it
 * checks the upper-cased text and may refuse it with a message. Otherwise it adopts the callsign
 * with the settings and the program folder, emits stationValidated and closes the dialog with
 * accept(). Captions come from the text table in the language given to the constructor.
 */
#include "ui/station/Station.h"

#include "core/station/StationCallsign.h"
#include "core/texts/FileErrorText.h"
#include "platform/TextCodec.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/FieldColours.h"
#include "ui/common/NamedControls.h"
#include "ui/common/WindowPlacement.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuz {

Station::Station(UserPrompt& prompt, Settings& settings, std::filesystem::path programDirectory,
                 Language language, QWidget* parent)
    : QDialog(parent)
    , m_prompt(prompt)
    , m_settings(settings)
    , m_programDirectory(std::move(programDirectory))
    , m_language(language)
{
    setObjectName(QStringLiteral("Station"));
    setupUi();
    retranslate();
    adjustSize();
    centreOnScreen(this);
}

void Station::setupUi()
{
    auto* layout = new QVBoxLayout(this);
    auto* entryFrame = named(new QGroupBox(this), "Frame1");
    auto* entry = new QVBoxLayout(entryFrame);
    m_title = named(new QLabel(entryFrame), "Label2");
    m_fieldCaption = named(new QLabel(entryFrame), "Label3");
    m_callsign = named(new QLineEdit(entryFrame), "New_Indicatif");
    // The field keeps the waiting colour until Enter turns it white in filterKey.
    setFieldColour(m_callsign, WaitingFieldColour);
    // The dialog watches the field's key presses itself, so that typed characters can be rewritten
    // before the field sees them.
    m_callsign->installEventFilter(this);
    // The buddy gives the field its accessible name through nameAfterBuddies in retranslate.
    m_fieldCaption->setBuddy(m_callsign);
    m_validation = named(new QPushButton(entryFrame), "Validation");
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_title, m_fieldCaption, m_callsign, m_validation})
        entry->addWidget(control);
    layout->addWidget(entryFrame);

    auto* hintFrame = named(new QGroupBox(this), "Frame2");
    auto* hints = new QVBoxLayout(hintFrame);
    m_slashHint = named(new QLabel(hintFrame), "Label5");
    m_englishHint = named(new QLabel(hintFrame), "Label1");
    hints->addWidget(m_slashHint);
    hints->addWidget(m_englishHint);
    layout->addWidget(hintFrame);

    connect(m_validation, &QPushButton::clicked, this, &Station::validate);
    // Focus starts in the field, so the operator can type at once.
    m_callsign->setFocus();
}

void Station::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void Station::retranslate()
{
    const auto caption = [this](TextId id) {
        return codec::fromUtf8(text(id, m_language));
    };
    setWindowTitle(caption(TextId::Station_Title));
    m_title->setText(caption(TextId::Station_Label2));
    m_fieldCaption->setText(caption(TextId::Station_Label3));
    m_validation->setText(caption(TextId::Station_Validation));
    m_slashHint->setText(caption(TextId::Station_Label5));
    m_englishHint->setText(caption(TextId::Station_Label1));
    accessible::nameAfterBuddies(this);
}

bool Station::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses aimed at the callsign field are filtered. Every other event goes on to
    // QDialog.
    if (watched == m_callsign && event->type() == QEvent::KeyPress)
        return filterKey(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

// Enter ends the field and hands over to the button; letters go in upper case and "/"
// as "_". True when the key was handled here.
bool Station::filterKey(QKeyEvent* event)
{
    // Enter and the keypad Enter both end the entry. The key is consumed here, and the field turns
    // white to show that typing is over.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        setFieldColour(m_callsign, Qt::white);
        m_validation->setFocus();
        return true;
    }
    const QString typed = event->text();
    // Only one ASCII character is filtered. Empty text, text of several characters, or a code
    // above 0x7F goes to the field unchanged.
    if (typed.size() != 1 || typed.at(0).unicode() > 0x7F)
        return false;
    const char original = char(typed.at(0).unicode());
    const char filtered = station::filterKey(original);
    // A character the filter leaves as it is goes through the field's normal editing.
    if (filtered == original)
        return false;
    // The replacement goes in at the cursor, and the original key is consumed. For example, a
    // typed "/" puts "_" in the field.
    m_callsign->insert(QString(QChar(filtered)));
    return true;
}

void Station::validate()
{
    // The text is upper-cased again because text pasted into the field does not pass through the
    // key filter. It is then turned into file bytes for the checks and for adoption.
    const std::string candidate = codec::toFileBytes(m_callsign->text().toUpper());
    const station::Check check = station::check(candidate);
    // A refused callsign keeps the dialog open with the refusal's message. Only an invalid
    // character also clears the field, while other refusals leave the text to be corrected.
    if (const auto refusal = station::refusalOf(check)) {
        m_prompt.inform(std::string(text(*refusal, m_language)));
        // Clearing the field here lets the operator retype the callsign from an empty box.
        if (check == station::Check::InvalidCharacter)
            m_callsign->clear();
        return;
    }
    // When adoption reports an error, the message names the callsign and the file error. The code
    // then goes on to emit and accept as in the success case.
    if (const auto created = station::adopt(candidate, m_programDirectory, m_settings); !created) {
        m_prompt.inform(std::string(text(TextId::LogNotCreated, m_language)) + candidate + '\n' +
                        fileErrorText(created.error(), {}, m_language));
    }
    // The callsign is sent back as a QString decoded from the same bytes that were checked and
    // adopted.
    emit stationValidated(codec::fromFileBytes(candidate));
    accept();
}

} // namespace zuz
