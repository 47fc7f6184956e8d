#pragma once

#include "core/services/UserPrompt.h"
#include "core/station/Settings.h"
#include "core/texts/Language.h"

#include <QDialog>

#include <filesystem>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zuz {

// The window where the operator enters the station callsign: a valid one becomes the
// station (its log created when new) and the window closes.
class Station final : public QDialog {
    Q_OBJECT

public:
    Station(UserPrompt& prompt, Settings& settings, std::filesystem::path programDirectory,
            Language language, QWidget* parent = nullptr);

signals:
    // A callsign was validated and stored; the main window switches to it.
    void stationValidated(const QString& storedCallsign);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A LanguageChange sets the captions again, in the language the window was opened in:
    // a language chosen later applies when the window is opened again.
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslate();
    void validate();
    bool filterKey(QKeyEvent* event);

    UserPrompt& m_prompt;
    Settings& m_settings;
    std::filesystem::path m_programDirectory;
    Language m_language;
    QLabel* m_title = nullptr;
    QLabel* m_fieldCaption = nullptr;
    QLineEdit* m_callsign = nullptr;
    QPushButton* m_validation = nullptr;
    QLabel* m_slashHint = nullptr;
    QLabel* m_englishHint = nullptr;
};

} // namespace zuz
