#include "Reglement_FFF.h"

#include "WebPage.h"
#include "web/ServiceAddresses.h"

#include <QLabel>

namespace zuz {

Reglement_FFF::Reglement_FFF(const Settings& settings, Language language, QWidget* parent)
    : WebWindow("Reglement_FFF", "Label2", language, parent)
{
    const QString caption = QStringLiteral("Règlement du diplôme FFF");
    setWindowTitle(caption);
    m_title->setText(caption);
    finishLayout();
    page()->showAddress(services::address(settings, Service::Rules, services::RulesPath));
}

} // namespace zuz
