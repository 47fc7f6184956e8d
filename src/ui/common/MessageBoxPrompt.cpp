#include "ui/common/MessageBoxPrompt.h"

#include "platform/TextCodec.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace zuz {
namespace {

int showBox(const std::string& text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("QOR_ZUZ"), codec::fromUtf8(text), buttons,
                    QApplication::activeWindow());
    // The box is an alert to a screen reader; its text is also its description, so that a
    // reader that tells only the alert's name and description says the message too.
    box.setAccessibleDescription(box.text());
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Escape never says Yes.
    if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    return box.exec();
}

} // namespace

void MessageBoxPrompt::inform(const std::string& text)
{
    showBox(text, QMessageBox::Ok);
}

bool MessageBoxPrompt::confirm(const std::string& text, Answer byDefault)
{
    const auto defaultButton = byDefault == Answer::No ? QMessageBox::No : QMessageBox::Yes;
    return showBox(text, QMessageBox::Yes | QMessageBox::No, defaultButton) == QMessageBox::Yes;
}

std::optional<std::filesystem::path>
MessageBoxPrompt::chooseFileToOpen(const std::string& title, const std::string& filter,
                                   const std::filesystem::path& folder)
{
    const QString file =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), codec::fromUtf8(title),
                                     QString::fromStdString(folder.string()), qtFilter(filter));
    if (file.isEmpty())
        return std::nullopt;
    return std::filesystem::path(file.toStdString());
}

std::optional<std::filesystem::path>
MessageBoxPrompt::chooseFileToSave(const std::string& title, const std::string& filter,
                                   const std::filesystem::path& suggested)
{
    const QString file =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), codec::fromUtf8(title),
                                     QString::fromStdString(suggested.string()), qtFilter(filter));
    if (file.isEmpty())
        return std::nullopt;
    return std::filesystem::path(file.toStdString());
}

QString MessageBoxPrompt::qtFilter(const std::string& filter)
{
    // Patterns of one entry are separated by ";" in the pairs' form, by blanks in Qt's.
    const QStringList parts = codec::fromUtf8(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace zuz
