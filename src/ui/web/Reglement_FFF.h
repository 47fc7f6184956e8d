#pragma once

#include "core/station/Settings.h"
#include "ui/web/WebWindow.h"

namespace zuz {

// The rules document of the FFF award, a PDF shown inside the window.
class Reglement_FFF final : public WebWindow {
    Q_OBJECT

public:
    Reglement_FFF(const Settings& settings, Language language, QWidget* parent = nullptr);

private:
    void retranslate() override;
};

} // namespace zuz
