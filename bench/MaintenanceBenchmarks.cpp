// Times of the log tools on large logs, each against a plain read of the file
// it works on: the sort, the ADIF export and the refresh of site names against
// the log, the whole ADIF import (read, convert, add, sort, reload) against the
// ADIF file, into an empty log and into a log of as many contacts, new or the
// same. Run by hand: build/default/bench/zuz_bench_maintenance

#include "BenchmarkRun.h"

#include "core/adif/AdifExport.h"
#include "core/adif/AdifImport.h"
#include "core/common/TextFile.h"
#include "core/log/LogFile.h"
#include "core/log/LogSort.h"
#include "core/log/LoggedContacts.h"
#include "core/log/QsoRecord.h"
#include "core/log/SiteNameRefresh.h"
#include "core/sites/SiteList.h"
#include "ui/document/LogListModel.h"

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zuz::bench {
namespace {

constexpr const char* ImportingStation = "F4NEW";
const std::vector<std::string> Operations{"PlainRead",         "SortLog",        "ExportAdif",
                                          "RefreshSiteNames",  "PlainReadAdif",  "ImportAdif",
                                          "ImportAdifIntoLog", "ImportAdifAgain"};
const std::vector<std::string> Details{"SortSortedLog",     "SortReversedLog", "ReplaceLogOnly",
                                       "WriteAdifOnly",     "ConvertAdifOnly", "KeyContactsOnly",
                                       "ConvertIntoLogOnly"};

// What the tools work on for one size: the generated log, that log exported as
// ADIF (in its own folder with an empty log to import into), the log with every
// site name blank (in its own folder), so that the refresh looks up every line,
// and a log of as many other contacts, each a minute away from one of the file.
struct Workload {
    std::unique_ptr<SampleLog> log;
    std::string generated;
    std::string otherContacts;
    int sevenMhz = 0; // contacts of the band "7 Mhz"
    std::filesystem::path importFolder;
    std::filesystem::path adif;
    std::string adifContent;
    std::filesystem::path refreshFolder;
    std::string blankNames;

    Workload(const std::filesystem::path& folder, int contacts);
};

PerLogSize<Workload> Workloads;

LogFile logOf(const std::filesystem::path& folder, const char* callsign = SampleLog::Callsign)
{
    return LogFile(folder, callsign);
}

std::string withBlankNames(const std::string& content)
{
    std::string blank;
    for (const auto line : textfile::splitLineViews(content)) {
        QsoRecord r = QsoRecord::fromLine(line);
        r.siteName.clear();
        blank += r.toLine();
        blank += textfile::LineEnd;
    }
    return blank;
}

// Every contact moved by one minute within its hour (:00 and :01 swap, :02 and
// :03...): the same number of contacts, none of them in the generated log, which
// has one every 47 minutes, and still in date order.
std::string withOtherMinutes(const std::string& content)
{
    std::string other;
    for (const auto line : textfile::splitLineViews(content)) {
        std::string moved(line);
        moved[QsoRecord::Time.start + 3] ^= 1; // the last digit of the minutes
        other += moved;
        other += textfile::LineEnd;
    }
    return other;
}

Workload::Workload(const std::filesystem::path& folder, int contacts)
    : log(std::make_unique<SampleLog>(folder / "log", contacts))
    , importFolder(folder / "import")
    , adif(importFolder / "sample.adi")
    , refreshFolder(folder / "refresh")
{
    std::filesystem::create_directories(importFolder);
    std::filesystem::create_directories(refreshFolder);
    if (AdifExport::exportLog(logOf(log->directory), importFolder, adif.filename().string(),
                              SampleLog::Callsign, Language::Francais)
            .outcome != AdifExport::Outcome::Done)
        throw std::runtime_error("cannot export " + log->logPath.string());
    adifContent = std::move(*textfile::readAll(adif));
    generated = std::move(*textfile::readAll(log->logPath));
    blankNames = withBlankNames(generated);
    otherContacts = withOtherMinutes(generated);
    for (const auto line : textfile::splitLineViews(generated))
        sevenMhz += QsoRecord::field(line, QsoRecord::Band).starts_with("7 Mhz") ? 1 : 0;
}

// Puts `content` back as the log of `folder`, outside the timed region.
bool restore(benchmark::State& state, const LogFile& log, const std::string& content)
{
    state.PauseTiming();
    const bool restored = log.rewrite(content) == LogChange::Done;
    // The file system writes the restored log out before the tool starts, as a log
    // written before the operator opens a menu is at rest: otherwise the writing of
    // the previous iterations runs on during the timed one and slows it.
    ::sync();
    state.ResumeTiming();
    if (!restored)
        state.SkipWithError("cannot restore the log");
    return restored;
}

// The baselines: every byte of the file into one string, nothing else.
void PlainRead(benchmark::State& state)
{
    timePlainRead(state, Workloads.at(state).log->logPath);
}

void PlainReadAdif(benchmark::State& state)
{
    timePlainRead(state, Workloads.at(state).adif);
}

// Sorts the log of `folder` after putting `content` back as that log.
void sortFrom(benchmark::State& state, const std::filesystem::path& folder,
              const std::string& content)
{
    const LogFile log = logOf(folder);
    for (auto _ : state) {
        if (!restore(state, log, content))
            break;
        if (LogSort::SortLog(log) != LogChange::Done) {
            state.SkipWithError("the sort failed");
            break;
        }
    }
}

// Mnu_Tri_Du_Log on a log in order as the entry window writes it: every line is
// rewritten in the sort's form, so the whole log is replaced.
void SortLog(benchmark::State& state)
{
    const Workload& w = Workloads.at(state);
    sortFrom(state, w.log->directory, w.generated);
}

// Mnu_Export_ADIF: each export creates its file, as the first export of a day
// does.
void ExportAdif(benchmark::State& state)
{
    const Workload& w = Workloads.at(state);
    const auto folder = w.log->directory;
    for (auto _ : state) {
        const auto exported = AdifExport::exportLog(logOf(folder), folder, "export.adi",
                                                    SampleLog::Callsign, Language::Francais);
        if (exported.outcome != AdifExport::Outcome::Done) {
            state.SkipWithError("the export failed");
            break;
        }
        state.PauseTiming();
        std::filesystem::remove(folder / "export.adi");
        state.ResumeTiming();
    }
}

// Mnu_MAJ_Site on a log whose every site name is blank, with a site list of real
// size.
void RefreshSiteNames(benchmark::State& state)
{
    const SiteList& sites = realSizeSites();
    const Workload& w = Workloads.at(state);
    const LogFile log = logOf(w.refreshFolder);
    for (auto _ : state) {
        if (!restore(state, log, w.blankNames))
            break;
        if (SiteNameRefresh::RefreshSiteNames(log, sites).outcome !=
            SiteNameRefresh::Outcome::Done) {
            state.SkipWithError("the refresh failed");
            break;
        }
    }
    // The list holds the log's first reference: the refresh had names to write.
    const auto lines = log.readLines();
    const std::string name =
        lines && !lines->empty() ? QsoRecord::field(lines->front(), QsoRecord::SiteName) : "";
    if (!state.error_occurred() && name.find_first_not_of(' ') == std::string::npos)
        state.SkipWithError("the refresh found no site name");
}

// Mnu_Import_ADIF of the exported log into an empty log, with the reload that
// ends it.
void ImportAdif(benchmark::State& state)
{
    const Workload& w = Workloads.at(state);
    const LogFile log = logOf(w.importFolder, ImportingStation);
    const SiteList noSites(w.importFolder);
    LogListModel model;
    for (auto _ : state) {
        if (!restore(state, log, std::string()))
            break;
        const auto report = AdifImport::importFile(w.adif, log, noSites, {});
        if (report.outcome != AdifImport::Outcome::Done || !reloadAsTheWindowDoes(log, model) ||
            model.rowCount() != w.log->contacts) {
            state.SkipWithError("the import failed");
            break;
        }
    }
}

// Imports the exported log into the log of the import folder after putting
// `content` back as that log; `found` records must be found in the log and the
// others added.
void importInto(benchmark::State& state, const std::string& content, int found)
{
    const Workload& w = Workloads.at(state);
    const LogFile log = logOf(w.importFolder, ImportingStation);
    const SiteList noSites(w.importFolder);
    LogListModel model;
    for (auto _ : state) {
        if (!restore(state, log, content))
            break;
        const auto report = AdifImport::importFile(w.adif, log, noSites, {});
        if (report.outcome != AdifImport::Outcome::Done || int(report.duplicates) != found ||
            int(report.imported + report.duplicates) != w.log->contacts ||
            !reloadAsTheWindowDoes(log, model)) {
            state.SkipWithError("the import failed");
            break;
        }
    }
}

// Mnu_Import_ADIF of the exported log into a log of as many other contacts:
// every record is looked up among them and added.
void ImportAdifIntoLog(benchmark::State& state)
{
    const Workload& w = Workloads.at(state);
    importInto(state, w.otherContacts, 0);
}

// The same file imported into the log it came from: every record is found there
// and none is added, but those of the band "7 Mhz", which the older export cannot
// name: the import gives them its default band, and a record that took a default
// is always added.
void ImportAdifAgain(benchmark::State& state)
{
    const Workload& w = Workloads.at(state);
    importInto(state, w.generated, w.log->contacts - w.sevenMhz);
}

// Where the time goes.

// The same log sorted once more: nothing changes, so nothing is written.
void SortSortedLog(benchmark::State& state)
{
    const Workload& w = Workloads.at(state);
    const LogFile log = logOf(w.refreshFolder);
    if (log.rewrite(LogSort::sortedText(textfile::splitLineViews(w.generated))) !=
        LogChange::Done) {
        state.SkipWithError("cannot write the sorted log");
        return;
    }
    for (auto _ : state) {
        if (LogSort::SortLog(log) != LogChange::Done) {
            state.SkipWithError("the sort failed");
            break;
        }
    }
}

// The sort of a log in reverse order, where every line moves.
void SortReversedLog(benchmark::State& state)
{
    const Workload& w = Workloads.at(state);
    auto lines = textfile::splitLineViews(w.generated);
    std::reverse(lines.begin(), lines.end());
    std::string reversed;
    for (const auto line : lines) {
        reversed += line;
        reversed += textfile::LineEnd;
    }
    sortFrom(state, w.refreshFolder, reversed);
}

// The floor of every tool that rewrites the log: the whole content written to
// the temporary file and renamed over the log.
void ReplaceLogOnly(benchmark::State& state)
{
    const Workload& w = Workloads.at(state);
    const LogFile log = logOf(w.log->directory);
    for (auto _ : state) {
        if (log.rewrite(w.generated) != LogChange::Done) {
            state.SkipWithError("the rewrite failed");
            break;
        }
    }
}

// The floor of the export: the exported file's content written to a new file
// through the temporary file, as the export writes it.
void WriteAdifOnly(benchmark::State& state)
{
    const Workload& w = Workloads.at(state);
    const auto target = w.log->directory / "written.adi";
    for (auto _ : state) {
        if (!textfile::writeAtomically(target, w.adifContent)) {
            state.SkipWithError("cannot write the file");
            break;
        }
        state.PauseTiming();
        std::filesystem::remove(target);
        state.ResumeTiming();
    }
}

void ConvertAdifOnly(benchmark::State& state)
{
    const Workload& w = Workloads.at(state);
    const SiteList noSites(w.importFolder);
    for (auto _ : state) {
        LoggedContacts logged;
        auto conversion = AdifImport::convertText(w.adifContent, noSites, {}, logged);
        benchmark::DoNotOptimize(conversion.text.data());
    }
}

// The keys of every contact of a log, as the import builds them.
template <typename Lines> LoggedContacts keyed(const Lines& logLines)
{
    LoggedContacts logged;
    logged.reserve(logLines.size());
    for (const auto line : logLines)
        logged.add(line);
    return logged;
}

// The duplicate look-up's own work in an import into a full log: every line of
// the log keyed into the set, then every converted record.
void KeyContactsOnly(benchmark::State& state)
{
    const Workload& w = Workloads.at(state);
    const auto logLines = textfile::splitLineViews(w.otherContacts);
    const auto records = textfile::splitLineViews(w.generated);
    for (auto _ : state) {
        LoggedContacts logged = keyed(logLines);
        for (const auto line : records)
            logged.add(line);
        benchmark::DoNotOptimize(logged.size());
    }
}

// The conversion against the keys of a full log, the keying included.
void ConvertIntoLogOnly(benchmark::State& state)
{
    const Workload& w = Workloads.at(state);
    const SiteList noSites(w.importFolder);
    const auto logLines = textfile::splitLineViews(w.otherContacts);
    for (auto _ : state) {
        LoggedContacts logged = keyed(logLines);
        auto conversion = AdifImport::convertText(w.adifContent, noSites, {}, logged);
        benchmark::DoNotOptimize(conversion.text.data());
    }
}

// The plain read first, so that every other time can be shown against it.
BENCHMARK(PlainRead)->Apply(atEveryLogSize);
BENCHMARK(SortLog)->Apply(atEveryLogSize);
BENCHMARK(ExportAdif)->Apply(atEveryLogSize);
BENCHMARK(RefreshSiteNames)->Apply(atEveryLogSize);
BENCHMARK(PlainReadAdif)->Apply(atEveryLogSize);
BENCHMARK(ImportAdif)->Apply(atEveryLogSize);
BENCHMARK(ImportAdifIntoLog)->Apply(atEveryLogSize);
BENCHMARK(ImportAdifAgain)->Apply(atEveryLogSize);
BENCHMARK(SortSortedLog)->Apply(atEveryLogSize);
BENCHMARK(SortReversedLog)->Apply(atEveryLogSize);
BENCHMARK(ReplaceLogOnly)->Apply(atEveryLogSize);
BENCHMARK(WriteAdifOnly)->Apply(atEveryLogSize);
BENCHMARK(ConvertAdifOnly)->Apply(atEveryLogSize);
BENCHMARK(KeyContactsOnly)->Apply(atEveryLogSize);
BENCHMARK(ConvertIntoLogOnly)->Apply(atEveryLogSize);

// Prints, for 100,000 contacts, each tool against its target.
void checkTargets(const RatioReporter& reporter)
{
    struct Target {
        const char* name;
        const char* baseline;
        double limit;
    };
    constexpr Target Targets[] = {{"SortLog", "PlainRead", 5},
                                  {"ExportAdif", "PlainRead", 5},
                                  {"RefreshSiteNames", "PlainRead", 5},
                                  {"ImportAdif", "PlainReadAdif", 50}};
    std::printf("\nAt %d contacts:\n", LargestLog);
    for (const Target& target : Targets) {
        const double time = reporter.milliseconds(target.name, LargestLog);
        const double baseline = reporter.milliseconds(target.baseline, LargestLog);
        if (time <= 0 || baseline <= 0)
            continue;
        const double ratio = time / baseline;
        std::printf("%-18s %8.2f ms = %6.2fx %-13s (target %2.0fx): %s\n", target.name, time, ratio,
                    target.baseline, target.limit, ratio <= target.limit ? "within" : "OVER");
    }
}

} // namespace
} // namespace zuz::bench

int main(int argc, char** argv)
{
    using namespace zuz::bench;
    return runBenchmarks(argc, argv, "zuz_bench_maintenance", Workloads, Operations, Details,
                         checkTargets);
}
