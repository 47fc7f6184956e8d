/*
 * Web window that loads the online log's page from the address services::address builds for that
 * service out of the settings. One caption serves as both the window title and the title label.
 */
#include "ui/web/Sites_ZUZ.h"

#include "core/texts/Texts.h"
#include "core/web/ServiceAddresses.h"
#include "platform/TextCodec.h"
#include "ui/web/WebPage.h"

#include <QLabel>

namespace zuz {

Sites_ZUZ::Sites_ZUZ(const Settings& settings, Language language, QWidget* parent)
    : WebWindow("Sites_ZUZ", "Label11", language, parent)
{
    retranslate();
    finishLayout();
    page()->showAddress(services::address(settings, Service::OnlineLog, services::OnlineLogPath));
}

void Sites_ZUZ::retranslate()
{
    const QString caption = codec::fromUtf8(text(TextId::Sites_ZUZ_Title, m_language));
    setWindowTitle(caption);
    m_title->setText(caption);
}

} // namespace zuz
