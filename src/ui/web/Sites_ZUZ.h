#pragma once

#include "core/station/Settings.h"
#include "ui/web/WebWindow.h"

namespace zuz {

// The search page of the online log service.
class Sites_ZUZ final : public WebWindow {
    Q_OBJECT

public:
    Sites_ZUZ(const Settings& settings, Language language, QWidget* parent = nullptr);

private:
    void retranslate() override;
};

} // namespace zuz
