// The site-list lookups a contact's entry waits for, on the real-size list beside the
// project, against a plain read of the same file.

#include "sites/SiteList.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path Samples = ZUZ_SAMPLES_DIR;

bool haveList(benchmark::State& state)
{
    if (std::filesystem::exists(Samples / zuz::SiteList::FileName))
        return true;
    state.SkipWithError("the real-size site list is not beside the project");
    return false;
}

void PlainRead(benchmark::State& state)
{
    if (!haveList(state))
        return;
    const auto path = Samples / zuz::SiteList::FileName;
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
    if (!haveList(state))
        return;
    const zuz::SiteList list(Samples);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Nom_Site_Par_Reference("ZSFF-0474"));
}

void NameNotInTheList(benchmark::State& state)
{
    if (!haveList(state))
        return;
    const zuz::SiteList list(Samples);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Nom_Site_Par_Reference("ZZFF-9999"));
}

} // namespace

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(NameOfLastSite)->Unit(benchmark::kMillisecond);
BENCHMARK(NameNotInTheList)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
