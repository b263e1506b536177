// How far the path sums taken from the feeder's sum drift from the sums taken term by term
// from the start up (every own term divided by the ratios met before it): for every primitive
// of the schemes named on the command line, the classic path impedances of both fault modes
// and the path voltage drop, as doubles. Prints how many differ at all and the largest
// relative difference; the printed values of the programs are compared elsewhere
// (scripts/compare-printed-values.sh).
//   velmora_path_sum_drift SCHEME...
#include "core/calc/CalcInputs.h"
#include "core/calc/CalcPass.h"
#include "core/calc/Impedances.h"
#include "core/calc/Loads.h"
#include "core/document/SchemeFile.h"
#include "core/host/NullHost.h"
#include "support/BundledLibrary.h"
#include "support/FixedMetrics.h"
#include "support/NullImageProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using namespace velmora;

// The sum as a walk from the start towards the source adds it up.
template<class Own>
TComplex TermByTerm(const TPrimitive &start, int power, Own own)
{
    TComplex sum;
    double ratios = 1;
    for (const TPrimitive *on = &start; on != nullptr; on = Feeder(*on)) {
        AddReferred(sum, own(*on), ratios, power == 2 ? ratios * ratios : ratios);
        if (const std::optional<double> k = InputReal(*on, pos::kRatio))
            ratios *= *k;
        if (on->TypeCode() == kTypeSource)
            break;
    }
    return sum;
}

struct Drift
{
    long compared = 0;
    long differing = 0;
    double largest = 0;

    // Relative to the value's modulus: a part that nearly cancels out says little alone.
    void Add(TComplex expected, TComplex actual)
    {
        const double scale = std::max(CAbs(expected), 1e-300);
        for (const auto &[e, a] : {std::pair {expected.real(), actual.real()},
                 std::pair {expected.imag(), actual.imag()}}) {
            ++compared;
            if (e == a || (std::isnan(e) && std::isnan(a)))
                continue;
            ++differing;
            largest = std::max(largest, std::abs(e - a) / scale);
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    NullHost host;
    test::FixedMetrics metrics;
    test::NullImageProbe images;
    TDocumentEvents events;
    Drift drift;
    for (int i = 1; i < argc; ++i) {
        TSchemeDocument document(host, test::SharedBundledLibrary(),
            TDecorationServices {metrics, images, FontSpec {}, {}, {}, {}}, events);
        if (LoadScheme(document, argv[i]) != 0) {
            std::fprintf(stderr, "cannot open %s\n", argv[i]);
            return 2;
        }
        TScheme &scheme = document.Scheme();
        scheme.Calc().method = FaultMethod::Classic;
        const TCalcPass pass(scheme);
        for (const TPrimitives *items : {static_cast<const TPrimitives *>(&scheme.Elems()),
                 static_cast<const TPrimitives *>(&scheme.Wires())}) {
            for (const auto &prim : items->Items()) {
                // Loops are summed term by term either way.
                if (TraceFeeders(pass.Memo(), *prim, 1).end == TFeedEnd::Loop)
                    continue;
                for (const int mode : {3, 2}) {
                    drift.Add(TermByTerm(*prim, 2,
                                  [mode](const TPrimitive &on) { return OwnImpedance(on, mode); }),
                        PathImpedance(*prim, mode));
                }
                drift.Add(
                    TermByTerm(*prim, 1, [](const TPrimitive &on) { return OwnVoltageDrop(on); }),
                    PathVoltageDrop(*prim));
            }
        }
    }
    std::printf("doubles=%ld differing=%ld largest_relative=%.3g\n", drift.compared,
        drift.differing, drift.largest);
    return 0;
}
