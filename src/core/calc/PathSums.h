#pragma once

#include "core/calc/CalcPass.h"
#include "core/library/Complex.h"

#include <functional>

namespace velmora {

class TPrimitive;

// A sum along the feeding path of a primitive (its impedance up to the source, its voltage
// drop): every primitive's own term referred to the start by the ratios met before it, that
// is divided by their product or by its square.
struct PathSumRule
{
    TCalcQuantity quantity;
    int argument;
    int side;
    // 1: the terms are divided by the ratio product, 2: by its square.
    int power;
    // The prefix of the loop report.
    const char *loopPrefix;
    // The own term of a numbered primitive, served from the pass.
    std::function<TComplex(TCalcMemo::Number)> own;
};

// The sum for prim, kept in the pass for it and for every primitive above it on the path.
// Each sum is the primitive's own term plus its feeder's sum referred through the primitive's
// own ratio, so that a pass over a chain of any depth costs one step per primitive. Where a
// ratio of 0 or one that does not divide finitely is on the path, the product of the ratios
// cannot be split that way, and the sum is taken term by term as the walk meets them. Either
// way every request gives the faults of its whole path, in the order of the walk.
TComplex PathSum(const TPrimitive &prim, const PathSumRule &rule);

} // namespace velmora
