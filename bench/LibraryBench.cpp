// Reading the pictures of a library: a polyline of many points (an outline traced point by
// point) must take time in proportion to its points.

#include "core/host/NullHost.h"
#include "core/library/PictureShapes.h"

#include <benchmark/benchmark.h>

#include <string>

namespace velmora {
namespace {

void BM_ParseLongPolyline(benchmark::State &state)
{
    std::string line = "PLINE(";
    for (int i = 0; i < state.range(0); ++i)
        line += "[" + std::to_string(i % 400) + "," + std::to_string(i % 300) + "]";
    line += ")";
    NullHost host;
    for (auto _ : state) {
        ShapeList shapes;
        ParsePictureLine(line, shapes, host);
        benchmark::DoNotOptimize(shapes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ParseLongPolyline)->Arg(1000)->Arg(40000)->Arg(400000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

BENCHMARK_MAIN();
