/*
 * Turns a primitive into a collection-and-name pair and looks that pair up again in a scheme.
 */
#include "core/model/PrimitiveRef.h"

#include "core/model/Scheme.h"

namespace velmora {

PrimitiveRef PrimitiveRef::Of(const TPrimitive &prim)
{
    return {prim.AsWire() != nullptr ? PrimitiveSort::Wire : PrimitiveSort::Element, prim.Name()};
}

TPrimitive *PrimitiveRef::Find(const TScheme &scheme) const
{
    // Both branches need the cast, since TWires and TElems share only their base.
    const TPrimitives &collection = sort == PrimitiveSort::Wire
        ? static_cast<const TPrimitives &>(scheme.Wires())
        : static_cast<const TPrimitives &>(scheme.Elems());
    return collection.PrimOfName(name);
}

} // namespace velmora
