#include "Station.h"

#include "FieldColours.h"
#include "TextCodec.h"
#include "WindowPlacement.h"
#include "station/StationCallsign.h"
#include "texts/FileErrorText.h"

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
    adjustSize();
    centreOnScreen(this);
}

void Station::setupUi()
{
    const auto caption = [this](TextId id) {
        return codec::fromUtf8(text(id, m_language));
    };
    const auto label = [](const char* name, const QString& text, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    setWindowTitle(caption(TextId::Station_Title));

    auto* layout = new QVBoxLayout(this);
    auto* entryFrame = new QGroupBox(this);
    entryFrame->setObjectName(QStringLiteral("Frame1"));
    auto* entry = new QVBoxLayout(entryFrame);
    entry->addWidget(label("Label2", caption(TextId::Station_Label2), entryFrame));
    entry->addWidget(label("Label3", caption(TextId::Station_Label3), entryFrame));
    m_callsign = new QLineEdit(entryFrame);
    m_callsign->setObjectName(QStringLiteral("New_Indicatif"));
    setFieldColour(m_callsign, WaitingFieldColour);
    m_callsign->installEventFilter(this);
    entry->addWidget(m_callsign);
    m_validation = new QPushButton(caption(TextId::Station_Validation), entryFrame);
    m_validation->setObjectName(QStringLiteral("Validation"));
    entry->addWidget(m_validation);
    layout->addWidget(entryFrame);

    auto* hintFrame = new QGroupBox(this);
    hintFrame->setObjectName(QStringLiteral("Frame2"));
    auto* hints = new QVBoxLayout(hintFrame);
    hints->addWidget(label("Label5", caption(TextId::Station_Label5), hintFrame));
    hints->addWidget(label("Label1", caption(TextId::Station_Label1), hintFrame));
    layout->addWidget(hintFrame);

    connect(m_validation, &QPushButton::clicked, this, &Station::validate);
    m_callsign->setFocus();
}

bool Station::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_callsign && event->type() == QEvent::KeyPress)
        return filterKey(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

// Enter ends the field and hands over to the button; letters go in upper case and "/"
// as "_". True when the key was handled here.
bool Station::filterKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        setFieldColour(m_callsign, Qt::white);
        m_validation->setFocus();
        return true;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || typed.at(0).unicode() > 0x7F)
        return false;
    const char original = char(typed.at(0).unicode());
    const char filtered = station::filterKey(original);
    if (filtered == original)
        return false;
    m_callsign->insert(QString(QChar(filtered)));
    return true;
}

void Station::validate()
{
    const std::string candidate = codec::toFileBytes(m_callsign->text().toUpper());
    const station::Check check = station::check(candidate);
    if (const auto refusal = station::refusalOf(check)) {
        m_prompt.inform(std::string(text(*refusal, m_language)));
        if (check == station::Check::InvalidCharacter)
            m_callsign->clear();
        return;
    }
    if (const auto created = station::adopt(candidate, m_programDirectory, m_settings); !created) {
        m_prompt.inform(std::string(text(TextId::LogNotCreated, m_language)) + candidate + '\n' +
                        fileErrorText(created.error(), {}, m_language));
    }
    emit stationValidated(codec::fromFileBytes(candidate));
    accept();
}

} // namespace zuz
