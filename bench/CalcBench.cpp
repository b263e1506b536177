// Computing every computed slot of every primitive of synthetic radial networks built from
// the bundled library: balanced trees (feeding paths of logarithmic depth), a chain (one
// path as deep as the network) and assemblies nested as deep. The figures show how a whole-scheme
// pass grows with the size and the depth, inside a calculation pass and, for the small sizes,
// request by request; and what the short-circuit method costs, the classic one against the two
// standards methods.

#include "SyntheticNetwork.h"
#include "core/calc/CalcPass.h"
#include "core/host/NullHost.h"
#include "core/model/CalcContext.h"
#include "core/model/Scheme.h"
#include "support/BundledLibrary.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <utility>

namespace velmora {
namespace {

struct Network
{
    NullHost host;
    std::unique_ptr<TScheme> scheme;
};

// Networks are built once per shape and size and shared by the benchmarks.
Network &NetworkOf(TSyntheticShape::Form form, int primitives)
{
    // The library first, so that it outlives the schemes built over it.
    static const TLibrary &library = test::SharedBundledLibrary();
    static std::map<std::pair<int, int>, std::unique_ptr<Network>> built;
    auto &network = built[{static_cast<int>(form), primitives}];
    if (!network) {
        network = std::make_unique<Network>();
        network->scheme = std::make_unique<TScheme>(network->host, library);
        BuildSyntheticNetwork(*network->scheme, {form, primitives, 4});
    }
    return *network;
}

size_t AllComputedSlots(const TScheme &scheme)
{
    size_t chars = 0;
    for (const TPrimitives *items : {static_cast<const TPrimitives *>(&scheme.Elems()),
             static_cast<const TPrimitives *>(&scheme.Wires())}) {
        for (const auto &prim : items->Items()) {
            const int n = prim->Kind().ParamCount();
            for (int slot = n + 1; slot <= n + ComputedParamCount; ++slot) {
                chars += prim->GetText(slot).size();
            }
        }
    }
    return chars;
}

void Run(benchmark::State &state, TSyntheticShape::Form form, bool inPass)
{
    Network &network = NetworkOf(form, static_cast<int>(state.range(0)));
    const TScheme &scheme = *network.scheme;
    for (auto _ : state) {
        if (inPass) {
            TCalcPass pass(scheme);
            benchmark::DoNotOptimize(AllComputedSlots(scheme));
        } else {
            benchmark::DoNotOptimize(AllComputedSlots(scheme));
        }
    }
    const int primitives = scheme.Elems().Count() + scheme.Wires().Count();
    state.counters["primitives"] = primitives;
    state.counters["per_primitive"] = benchmark::Counter(
        primitives, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every computed slot and the extra fault values after the type slot, by the method of
// argument 1 (0 classic, 1 the Russian standard, 2 the international one).
void BM_BalancedPassByMethod(benchmark::State &state)
{
    Network &network = NetworkOf(TSyntheticShape::Form::Balanced, static_cast<int>(state.range(0)));
    TScheme &scheme = *network.scheme;
    scheme.Calc().method = static_cast<FaultMethod>(state.range(1));
    for (auto _ : state) {
        TCalcPass pass(scheme);
        size_t chars = AllComputedSlots(scheme);
        for (const TPrimitives *items : {static_cast<const TPrimitives *>(&scheme.Elems()),
                 static_cast<const TPrimitives *>(&scheme.Wires())}) {
            for (const auto &prim : items->Items()) {
                for (int k = 1; k <= ExtraComputedCount; ++k)
                    chars += prim->GetText(prim->Kind().ExtraComputedSlot(k)).size();
            }
        }
        benchmark::DoNotOptimize(chars);
    }
    scheme.Calc().method = FaultMethod::Classic;
    state.SetLabel(std::string(FaultMethodName(static_cast<FaultMethod>(state.range(1)))));
}

void BM_BalancedPass(benchmark::State &state)
{
    Run(state, TSyntheticShape::Form::Balanced, true);
}
void BM_ChainPass(benchmark::State &state)
{
    Run(state, TSyntheticShape::Form::Chain, true);
}
void BM_NestedAssembliesPass(benchmark::State &state)
{
    Run(state, TSyntheticShape::Form::NestedAssemblies, true);
}
void BM_BalancedSingleRequests(benchmark::State &state)
{
    Run(state, TSyntheticShape::Form::Balanced, false);
}
void BM_ChainSingleRequests(benchmark::State &state)
{
    Run(state, TSyntheticShape::Form::Chain, false);
}

BENCHMARK(BM_BalancedPass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalancedPassByMethod)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({100000, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainPass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedAssembliesPass)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalancedSingleRequests)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainSingleRequests)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

BENCHMARK_MAIN();
