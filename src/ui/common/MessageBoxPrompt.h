#pragma once

#include "services/UserPrompt.h"

class QWidget;

namespace zuz {

// Messages and questions in modal message boxes: the program's title, no icon, OK or
// Yes/No, over the active window.
class MessageBoxPrompt final : public UserPrompt {
public:
    void inform(const std::string& text) override;
    bool confirm(const std::string& text) override;
};

} // namespace zuz
