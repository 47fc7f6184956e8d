#pragma once

#include <QCoreApplication>

namespace zuz::test {

// Lets the web views run in a test; to call before the application object exists.
// Chromium refuses its sandbox to root, as CI runs; the views draw without a GPU.
inline void prepareWebViews()
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace zuz::test
