#pragma once

#include <string>

namespace velmora {

class TPrimitive;
class TScheme;

// The two collections a scheme keeps its primitives in.
enum class PrimitiveSort
{
    Element,
    Wire,
};

// A primitive named so that it can be found again after the scheme has changed, without
// holding a pointer that a deletion would leave dangling: by its collection and its name. The
// collection is part of it because a scheme file keeps its names as written, so an element and
// a wire may share one.
struct PrimitiveRef
{
    PrimitiveSort sort = PrimitiveSort::Element;
    std::string name;

    static PrimitiveRef Of(const TPrimitive &prim);
    // The first primitive of the collection with the name; none once it is gone or renamed.
    TPrimitive *Find(const TScheme &scheme) const;

    friend bool operator==(const PrimitiveRef &, const PrimitiveRef &) = default;
};

} // namespace velmora
