#pragma once

#include <string>

namespace zuz {

// The messages and questions put to the operator. Texts are UTF-8; the program shows
// them in modal message boxes under its own title, tests answer them from a script.
class UserPrompt {
public:
    virtual ~UserPrompt() = default;

    // A message with one OK button.
    virtual void inform(const std::string& text) = 0;

    // A question with Yes and No; true for Yes.
    virtual bool confirm(const std::string& text) = 0;
};

} // namespace zuz
