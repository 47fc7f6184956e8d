/*
 * Web window that loads the rules document from the address services::address builds for the rules
 * service out of the settings. One caption serves as both the window title and the title label.
 */
#include "ui/web/Reglement_FFF.h"

#include "core/texts/Texts.h"
#include "core/web/ServiceAddresses.h"
#include "platform/TextCodec.h"
#include "ui/web/WebPage.h"

#include <QLabel>

namespace zuz {

Reglement_FFF::Reglement_FFF(const Settings& settings, Language language, QWidget* parent)
    : WebWindow("Reglement_FFF", "Label2", language, parent)
{
    retranslate();
    finishLayout();
    page()->showAddress(services::address(settings, Service::Rules, services::RulesPath));
}

void Reglement_FFF::retranslate()
{
    const QString caption = codec::fromUtf8(text(TextId::Reglement_FFF_Title, m_language));
    setWindowTitle(caption);
    m_title->setText(caption);
}

} // namespace zuz
