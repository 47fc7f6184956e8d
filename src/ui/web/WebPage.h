#pragma once

#include "core/texts/Language.h"

#include <QWebEngineView>

#include <optional>
#include <string>

namespace zuz {

// The embedded web view of the web windows. A page that cannot be loaded, or an
// address that is not set, shows a message inside the view rather than an empty window.
class WebPage final : public QWebEngineView {
    Q_OBJECT

public:
    WebPage(Language language, QWidget* parent = nullptr);

    // Loads `address`; nullopt shows the offline message at once.
    void showAddress(const std::optional<std::string>& address);

    // The address last asked for, empty when none.
    QUrl requested() const { return m_requested; }

private:
    void showOffline();

    Language m_language;
    QUrl m_requested;
};

} // namespace zuz
