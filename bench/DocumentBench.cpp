// Scheme files of generated drawings of 10 000 and 100 000 elements: reading one (with and
// without the field refresh that opening a file runs), refreshing every mark, and writing the
// file's text. Opening and refreshing chains (one feeding path as deep as the drawing is
// large) of 1 000 to 100 000 elements show that depth costs no more than breadth.
#include "core/document/FieldRefresh.h"
#include "core/document/SchemeFile.h"
#include "core/document/SyntheticDrawing.h"
#include "core/host/NullHost.h"
#include "core/text/TextFile.h"
#include "support/BundledLibrary.h"
#include "support/FixedMetrics.h"
#include "support/NullImageProbe.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

using namespace velmora;

struct Bed
{
    std::unique_ptr<TSchemeDocument> NewDocument()
    {
        return std::make_unique<TSchemeDocument>(host, test::SharedBundledLibrary(),
            TDecorationServices {metrics, images, FontSpec {}, {}, {}, {}}, events);
    }
    // The text of a generated drawing of about n elements, made once per size and form.
    const std::vector<std::string> &Lines(int n, bool chain = false)
    {
        auto &lines = text[{n, chain}];
        if (lines.empty()) {
            auto document = NewDocument();
            BuildSyntheticDrawing(document->Scheme(), {n, 0, chain});
            lines = SchemeFileLines(document->Scheme(), [](int) {});
        }
        return lines;
    }

    NullHost host;
    test::FixedMetrics metrics;
    test::NullImageProbe images;
    TDocumentEvents events;
    std::map<std::pair<int, bool>, std::vector<std::string>> text;
};

Bed &TheBed()
{
    static Bed bed;
    return bed;
}

void BM_ReadScheme(benchmark::State &state)
{
    const auto &lines = TheBed().Lines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto document = TheBed().NewDocument();
        ReadSchemeLines(*document, lines);
        benchmark::DoNotOptimize(document->Scheme().Elems().Count());
    }
}

void LoadSchemeFile(benchmark::State &state, bool chain)
{
    const std::string path
        = "/tmp/velmora-bench-" + std::to_string(state.range(0)) + (chain ? "-chain" : "") + ".vlm";
    WriteTextLines(path, TheBed().Lines(static_cast<int>(state.range(0)), chain));
    for (auto _ : state) {
        auto document = TheBed().NewDocument();
        LoadScheme(*document, path); // reading plus the field refresh
        benchmark::DoNotOptimize(document->Scheme().Elems().Count());
    }
    std::remove(path.c_str());
}

void BM_LoadSchemeFile(benchmark::State &state)
{
    LoadSchemeFile(state, false);
}

void BM_LoadChainFile(benchmark::State &state)
{
    LoadSchemeFile(state, true);
}

void RefreshEveryField(benchmark::State &state, bool chain)
{
    auto document = TheBed().NewDocument();
    ReadSchemeLines(*document, TheBed().Lines(static_cast<int>(state.range(0)), chain));
    for (auto _ : state)
        RefreshFields(document->Scheme());
}

void BM_RefreshFields(benchmark::State &state)
{
    RefreshEveryField(state, false);
}

void BM_RefreshChainFields(benchmark::State &state)
{
    RefreshEveryField(state, true);
}

void BM_SaveSchemeFile(benchmark::State &state)
{
    auto document = TheBed().NewDocument();
    ReadSchemeLines(*document, TheBed().Lines(static_cast<int>(state.range(0))));
    const std::string path = "/tmp/velmora-bench-save-" + std::to_string(state.range(0)) + ".vlm";
    for (auto _ : state)
        SaveScheme(*document, path);
    std::remove(path.c_str());
}

BENCHMARK(BM_ReadScheme)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSchemeFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshFields)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadChainFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshChainFields)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSchemeFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
