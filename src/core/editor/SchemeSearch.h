#pragma once

#include <string_view>
#include <vector>

namespace velmora {

class TPrimitive;
class TScheme;

// The primitives a user looks for by name or by designation: every element, then every wire,
// in the scheme's order, whose unique name or the text of one of its marks contains the query
// (Latin and Cyrillic letters in either case alike, ё with е kept apart as the alphabet does).
// An empty query finds nothing.
std::vector<TPrimitive *> FindPrimitives(const TScheme &scheme, std::string_view query);

} // namespace velmora
