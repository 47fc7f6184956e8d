// The site-list lookups a contact's entry waits for, on a generated list of real size,
// against a plain read of the same file; and the list held in memory for the help while a
// reference is typed.

#include "BenchmarkRun.h"
#include "support/RealSizeSiteList.h"

#include "core/sites/SiteIndex.h"
#include "core/sites/SiteList.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using zuz::test::RealSizeSiteList;

// Whether the lookup of `reference` gives `expected`; if not, the benchmark stops with an
// error rather than time a wrong answer.
bool answers(benchmark::State& state, const std::string& reference,
             const std::optional<std::string>& expected)
{
    if (zuz::bench::realSizeSites().Nom_Site_Par_Reference(reference) == expected)
        return true;
    state.SkipWithError("the generated list does not answer as made");
    return false;
}

void PlainRead(benchmark::State& state)
{
    const auto& path = zuz::bench::realSizeSites().path();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(std::filesystem::file_size(path), '\0');
        in.read(bytes.data(), std::streamsize(bytes.size()));
        benchmark::DoNotOptimize(bytes);
    }
}

// The name looked up at Enter in the reference number: the last site of the list (the
// longest scan) and a reference the list does not hold (a scan to the end).
void NameOfLastSite(benchmark::State& state)
{
    const auto last = RealSizeSiteList::site(RealSizeSiteList::Sites - 1);
    if (!answers(state, last.reference, last.name))
        return;
    const zuz::SiteList& list = zuz::bench::realSizeSites();
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Nom_Site_Par_Reference(last.reference));
}

void NameNotInTheList(benchmark::State& state)
{
    const std::string absent = RealSizeSiteList::absentReference();
    if (!answers(state, absent, std::nullopt))
        return;
    const zuz::SiteList& list = zuz::bench::realSizeSites();
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Nom_Site_Par_Reference(absent));
}

// The list read into memory, as when the prefix or the number takes the focus after the
// list changed on disk.
void ListIntoMemory(benchmark::State& state)
{
    for (auto _ : state) {
        const zuz::SiteIndex index(zuz::bench::realSizeSites());
        if (index.prefixes().size() != std::size_t(RealSizeSiteList::Programmes)) {
            state.SkipWithError("the list was not read whole");
            break;
        }
    }
}

// The name shown at each digit typed in the number, from the list in memory.
void NameAsTyped(benchmark::State& state)
{
    const zuz::SiteIndex index(zuz::bench::realSizeSites());
    const auto last = RealSizeSiteList::site(RealSizeSiteList::Sites - 1);
    if (index.name(last.reference) != std::optional<std::string_view>(last.name)) {
        state.SkipWithError("the list in memory does not answer as made");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(index.name(last.reference));
}

} // namespace

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(NameOfLastSite)->Unit(benchmark::kMillisecond);
BENCHMARK(NameNotInTheList)->Unit(benchmark::kMillisecond);
BENCHMARK(ListIntoMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(NameAsTyped)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
