#include "LogTools.h"

#include "Main.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <memory>

namespace zuz {
namespace {

constexpr int ProgressMaximum = 1000;

} // namespace

LogTools::LogTools(AppContext& context, Main& main)
    : QObject(&main)
    , m_context(context)
    , m_main(main)
{
}

LogMaintenance LogTools::tools() const
{
    LogMaintenance tools(m_context.prompt, m_context.clock, m_context.programDirectory,
                         m_main.stationCallsign(), m_main.language());
    tools.setLogChanged([this] {
        m_main.LoadLog();
        m_main.selectLastLine();
    });
    return tools;
}

void LogTools::SortLog()
{
    tools().SortLog();
}

void LogTools::exportAdif()
{
    tools().exportAdif();
}

void LogTools::importAdif()
{
    // The progress window appears only once the file is being read, after the warning
    // and the file dialog, and only when the reading takes a while.
    std::unique_ptr<QProgressDialog> progress;
    LogMaintenance importer = tools();
    importer.setImportProgress([&](std::size_t done, std::size_t total) {
        if (!progress)
            progress = makeProgressWindow();
        const auto share = double(done) / double(std::max<std::size_t>(total, 1));
        progress->setValue(int(share * ProgressMaximum));
        QCoreApplication::processEvents();
        return !progress->wasCanceled();
    });
    const auto result = importer.importAdif();
    progress.reset();
    if (result == LogMaintenance::Result::Done)
        m_main.Efface_QSO();
}

std::unique_ptr<QProgressDialog> LogTools::makeProgressWindow() const
{
    const Language language = m_main.language();
    auto progress = std::make_unique<QProgressDialog>(
        codec::fromUtf8(text(TextId::AdifImporting, language)),
        codec::fromUtf8(text(TextId::ProgressCancel, language)), 0, ProgressMaximum, &m_main);
    progress->setWindowTitle(QStringLiteral("QOR_ZUZ"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(500);
    return progress;
}

void LogTools::RefreshSiteNames()
{
    tools().RefreshSiteNames();
    m_main.Efface_QSO();
}

} // namespace zuz
