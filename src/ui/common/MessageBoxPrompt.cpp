#include "MessageBoxPrompt.h"

#include "TextCodec.h"

#include <QApplication>
#include <QMessageBox>

namespace zuz {
namespace {

int showBox(const std::string& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("QOR_ZUZ"), codec::fromUtf8(text), buttons,
                    QApplication::activeWindow());
    return box.exec();
}

} // namespace

void MessageBoxPrompt::inform(const std::string& text)
{
    showBox(text, QMessageBox::Ok);
}

bool MessageBoxPrompt::confirm(const std::string& text)
{
    return showBox(text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace zuz
