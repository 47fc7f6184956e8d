#pragma once

#include <QDir>
#include <QStringList>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

namespace zuz::test {

// While it lives, every write that would make a file larger than `bytes` fails, as on a full
// disk (the process's file size limit, which binds root too). The signal such a write
// raises is ignored, so the write only reports its failure.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedSignal)(int) = nullptr;
};

// The names of the entries of `folder`, sorted: a rewrite leaves none of its own behind.
inline QStringList entriesOf(const std::filesystem::path& folder)
{
    return QDir(QString::fromStdString(folder.string()))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace zuz::test
