/*
 * Runs the log maintenance commands for the window. Each command takes the document's
 * LogMaintenance and runs one operation on it. After an import that is Done, and after a site name
 * refresh, it emits entryReset. Only the ADIF import shows progress, through a dialog created from
 * inside the import's progress callback.
 */
#include "ui/app/LogTools.h"

#include "platform/TextCodec.h"
#include "ui/app/UploadSelectionDialog.h"
#include "ui/document/LogDocument.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <memory>

namespace zuz {
namespace {

// The share read is scaled to 0..ProgressMaximum. For example, 250 of 1000 records gives 250.
constexpr int ProgressMaximum = 1000;

} // namespace

LogTools::LogTools(AppContext& context, LogDocument& document, EntryState& state, QWidget* window)
    : QObject(window)
    , m_context(context)
    , m_document(document)
    , m_state(state)
    , m_window(window)
{
}

LogMaintenance LogTools::tools()
{
    return m_document.maintenance();
}

void LogTools::SortLog()
{
    tools().SortLog();
}

void LogTools::exportStandardAdif()
{
    if (const auto selection =
            UploadSelectionDialog::ask(m_state.language(), m_context.prompt, m_window))
        tools().exportStandardAdif(*selection);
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
    // Runs inside importAdif. Returning false, once Cancel was pressed, asks the import to stop.
    importer.setImportProgress([&](std::size_t done, std::size_t total) {
        if (!progress)
            progress = makeProgressWindow();
        // A total of 0 is divided by 1 instead, giving 0.
        const auto share = double(done) / double(std::max<std::size_t>(total, 1));
        progress->setValue(int(share * ProgressMaximum));
        // Lets the dialog paint and its Cancel button respond while the import runs in this
        // thread.
        QCoreApplication::processEvents();
        return !progress->wasCanceled();
    });
    const auto result = importer.importAdif();
    // The dialog is closed before the entry is reset.
    progress.reset();
    if (result == LogMaintenance::Result::Done)
        emit entryReset();
}

std::unique_ptr<QProgressDialog> LogTools::makeProgressWindow() const
{
    const Language language = m_state.language();
    auto progress = std::make_unique<QProgressDialog>(
        codec::fromUtf8(text(TextId::AdifImporting, language)),
        codec::fromUtf8(text(TextId::ProgressCancel, language)), 0, ProgressMaximum, m_window);
    progress->setWindowTitle(QStringLiteral("QOR_ZUZ"));
    progress->setWindowModality(Qt::WindowModal);
    // Shown only once the import has run longer than 500 milliseconds.
    progress->setMinimumDuration(500);
    return progress;
}

void LogTools::RefreshSiteNames()
{
    tools().RefreshSiteNames();
    emit entryReset();
}

} // namespace zuz
