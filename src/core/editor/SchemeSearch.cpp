#include "core/editor/SchemeSearch.h"

#include "core/model/Primitive.h"
#include "core/model/Primitives.h"
#include "core/model/Scheme.h"
#include "core/text/Strings.h"

#include <string>

namespace velmora {

namespace {

// The upper case of the character that starts at `at`, as ToUpper gives it, written to `out`;
// its length in the text. A search per keystroke over every name and mark of a large scheme
// folds in place instead of building an upper-case copy of each text.
std::size_t FoldAt(std::string_view text, std::size_t at, char out[2])
{
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
        out[0] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        return 1;
    }
    if (at + 1 >= text.size() || c < 0xC0) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    const auto d = static_cast<unsigned char>(text[at + 1]);
    out[0] = static_cast<char>(c);
    out[1] = static_cast<char>(d);
    if (c == 0xD0 && d >= 0xB0 && d <= 0xBF) { // а..п
        out[1] = static_cast<char>(d - 0x20);
    } else if (c == 0xD1 && d >= 0x80 && d <= 0x8F) { // р..я
        out[0] = static_cast<char>(0xD0);
        out[1] = static_cast<char>(d + 0x20);
    } else if (c == 0xD1 && d >= 0x90 && d <= 0x9F) { // ѐ..џ, ё among them
        out[0] = static_cast<char>(0xD0);
        out[1] = static_cast<char>(d - 0x10);
    } else if (c == 0xD2 && d == 0x91) { // ґ
        out[1] = static_cast<char>(0x90);
    }
    return 2;
}

// Whether the text folded to upper case holds the upper-case query from `at` on.
bool FoldedMatchAt(std::string_view text, std::size_t at, std::string_view upperQuery)
{
    std::size_t q = 0;
    while (q < upperQuery.size()) {
        if (at >= text.size())
            return false;
        char folded[2];
        const std::size_t length = FoldAt(text, at, folded);
        for (std::size_t k = 0; k < length; ++k, ++q)
            if (q >= upperQuery.size() || folded[k] != upperQuery[q])
                return false;
        at += length;
    }
    return true;
}

bool Contains(std::string_view text, std::string_view upperQuery)
{
    // Folding keeps every character's length: a text shorter than the query cannot hold it.
    if (text.size() < upperQuery.size())
        return false;
    for (std::size_t at = 0; at + upperQuery.size() <= text.size();) {
        if (FoldedMatchAt(text, at, upperQuery))
            return true;
        char folded[2];
        at += FoldAt(text, at, folded);
    }
    return false;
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
