#include "core/editor/SchemeSearch.h"

#include "core/model/Primitive.h"
#include "core/model/Primitives.h"
#include "core/model/Scheme.h"
#include "core/text/Strings.h"

#include <string>

namespace velmora {

namespace {

bool Contains(std::string_view text, const std::string &upperQuery)
{
    // Most texts are shorter than a query that is typed out, and cost nothing to refuse.
    return text.size() >= upperQuery.size() && ToUpper(text).find(upperQuery) != std::string::npos;
}

bool Matches(const TPrimitive &prim, const std::string &upperQuery)
{
    if (Contains(prim.Name(), upperQuery))
        return true;
    for (int i = 1; i <= prim.LabelCount(); ++i)
        if (Contains(prim.Label(i).caption, upperQuery))
            return true;
    return false;
}

} // namespace

std::vector<TPrimitive *> FindPrimitives(const TScheme &scheme, std::string_view query)
{
    std::vector<TPrimitive *> found;
    if (query.empty())
        return found;
    const std::string upperQuery = ToUpper(query);
    const TPrimitives &elems = scheme.Elems();
    const TPrimitives &wires = scheme.Wires();
    for (const TPrimitives *primitives : {&elems, &wires})
        for (const auto &prim : primitives->Items())
            if (Matches(*prim, upperQuery))
                found.push_back(prim.get());
    return found;
}

} // namespace velmora
