/*
 * Fills blank site names of a log in three steps: collect, line by line, the references whose name
 * field is blank; look them all up in one batch; then write every line again with the found names
 * put in. refreshedText builds the result in memory. RefreshSiteNames holds the log, reads it and
 * writes through a file replacement, and it stops before any write when the log is refused or the
 * site list fails. WantedNames and writeRefreshed must be given the same vector of lines, since
 * names are matched to lines by index.
 */
#include "core/log/SiteNameRefresh.h"

#include "core/common/TextFile.h"
#include "core/log/LogLineWriter.h"
#include "core/log/QsoRecord.h"
#include "core/sites/SiteNameBatch.h"

namespace zuz {
namespace {

// The reference of a line whose name field is blank; empty for a line that already has a name, so
// such a line is never asked for.
std::string_view referenceOf(std::string_view logLine)
{
    return LogLineWriter::trimmedField(logLine, QsoRecord::SiteName).empty()
               ? LogLineWriter::trimmedField(logLine, QsoRecord::ReferenceField)
               : std::string_view{};
}

// The names of the references of the lines whose name is blank.
class WantedNames {
public:
    // One entry per line, nullopt unless that line wants a name, so nameOfLine can be indexed by
    // line number.
    explicit WantedNames(const std::vector<std::string_view>& lines)
        : m_wanted(lines.size())
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (const auto reference = referenceOf(lines[i]); !reference.empty())
                m_wanted[i] = m_names.want(reference);
        }
    }

    // Fails when names are wanted and the site list cannot be read.
    FileResult<void> lookUp(const SiteList& sites)
    {
        // With no name wanted the site list is not read at all, so a log without blank names
        // succeeds even when the list cannot be read.
        if (m_names.empty())
            return {};
        return m_names.lookUp(sites);
    }

    std::optional<std::string_view> nameOfLine(std::size_t line) const
    {
        return m_wanted[line] ? m_names.name(*m_wanted[line]) : std::nullopt;
    }

private:
    SiteNameBatch m_names;
    std::vector<std::optional<SiteNameBatch::Handle>> m_wanted;
};

// Every line with its fields in place (13 and 28 blank) and, when its name was blank,
// the name found.
template <typename Output>
void writeRefreshed(const std::vector<std::string_view>& lines, const WantedNames& names,
                    Output& out)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LogLineWriter line(out.text(), lines[i]);
        if (const auto name = names.nameOfLine(i))
            line.put(QsoRecord::SiteName, *name);
        line.end();
        out.handOnIfFull();
    }
}

} // namespace

std::optional<std::string>
SiteNameRefresh::refreshedText(const std::vector<std::string_view>& lines, const SiteList& sites)
{
    WantedNames names(lines);
    if (!names.lookUp(sites))
        return std::nullopt;
    textfile::TextOutput out;
    writeRefreshed(lines, names, out);
    return std::move(out.text());
}

SiteNameRefresh::Result SiteNameRefresh::RefreshSiteNames(const LogFile& log, const SiteList& sites)
{
    // held stays in scope until the function returns, across both the read and the write.
    const LogHold held = log.hold();
    if (!held)
        return {Outcome::LogRefused, std::nullopt, held.refusal};
    std::string content;
    if (auto refusal = log.readRewritable(content); refusal != LogChange::Done)
        return {Outcome::LogRefused, std::nullopt, std::move(refusal)};
    const auto lines = textfile::splitLineViews(content);
    WantedNames names(lines);
    if (const auto found = names.lookUp(sites); !found)
        return {Outcome::SiteListUnreadable, found.error()};
    textfile::FileReplacement out(log.path(), content);
    writeRefreshed(lines, names, out);
    if (const auto written = out.finishWrite(); !written)
        return {Outcome::LogUnwritable, written.error()};
    return {Outcome::Done, std::nullopt};
}

} // namespace zuz
