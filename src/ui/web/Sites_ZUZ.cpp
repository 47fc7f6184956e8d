#include "Sites_ZUZ.h"

#include "TextCodec.h"
#include "WebPage.h"
#include "texts/Texts.h"
#include "web/ServiceAddresses.h"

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
