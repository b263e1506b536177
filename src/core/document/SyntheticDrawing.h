#pragma once

#include "core/model/Scheme.h"

namespace velmora {

// Shape of a synthetic radial network.
struct TDrawingShape
{
    // About how many elements; the network also gets about as many wires.
    int elements = 1000;
    // Levels of distribution buses below the substation's bus; 0 chooses as many as keep each
    // bus at no more than eight feeders.
    int depth = 0;
    // One feeder after the other: every bus feeds a single breaker and the bus of the next
    // level, the last one a consumer, so that the feeding path is as deep as the scheme is
    // large (depth is then ignored).
    bool chain = false;
};

// Builds, into an empty scheme, a radial network as a drawing a user could have made (the
// calculations' synthetic networks are bare topology: no wire geometry, devices joined pin to
// pin), from the bundled library's kinds: a
// system source feeding a 10/0.4 kV transformer and its bus; every bus feeds breakers, each
// leading through a cable either to a bus of the next level or, on the last level, to a motor,
// a load or a lighting group. Every element is fed from the one source. The drawing is laid
// out as a tree, one column per final consumer, so that no two pictures or labels overlap and
// no two wires run over each other; every mark is shown. Kinds the library lacks are left out.
void BuildSyntheticDrawing(TScheme &scheme, const TDrawingShape &shape);

} // namespace velmora
