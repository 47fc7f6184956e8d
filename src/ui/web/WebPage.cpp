/*
 * The view the web windows show their page in. showAddress records the requested URL, then loads
 * it, or shows the offline page when no valid address was given. The loadFinished handler shows
 * the same offline page when the requested URL fails to load. It compares the view's URL with
 * m_requested, so a failed load of another page, such as a link followed from the first, does not
 * bring up the offline page.
 */
#include "ui/web/WebPage.h"

#include "core/texts/Texts.h"
#include "platform/TextCodec.h"

#include <QWebEngineSettings>

namespace zuz {

WebPage::WebPage(Language language, QWidget* parent)
    : QWebEngineView(parent)
    , m_language(language)
{
    setObjectName(QStringLiteral("WebBrowser1"));
    // Plugins and the built-in PDF viewer are turned on so that a PDF address shows inside the
    // view.
    settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    connect(this, &QWebEngineView::loadFinished, this, [this](bool loaded) {
        // Only a failed load of the address last asked for brings up the offline page.
        if (!loaded && url() == m_requested)
            showOffline();
    });
}

void WebPage::showAddress(const std::optional<std::string>& address)
{
    // nullopt gives an empty QUrl, which is not valid and so goes to the offline page.
    m_requested = address ? QUrl(QString::fromStdString(*address)) : QUrl();
    if (m_requested.isValid())
        load(m_requested);
    else
        showOffline();
}

void WebPage::showOffline()
{
    const QString message = codec::fromUtf8(text(TextId::PageUnavailable, m_language));
    // Both the message and the address are HTML-escaped, so any markup characters they hold show
    // as text.
    setHtml(QStringLiteral("<html><body style=\"font-family:sans-serif;margin:2em\"><p>%1</p>"
                           "<p><code>%2</code></p></body></html>")
                .arg(message.toHtmlEscaped(), m_requested.toString().toHtmlEscaped()));
}

} // namespace zuz
