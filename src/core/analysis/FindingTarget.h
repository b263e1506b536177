#pragma once

#include <string_view>

namespace velmora {

class TPrimitive;
class TScheme;

// The primitive a line of the analysis list is about. Every finding begins with the label of
// its primitive, followed by its pin or link number in parentheses, by ": " or by " - ";
// headings and totals begin with no label. When labels overlap ("Q1" and "Q1.2") the longest
// that fits wins; elements before wires. None when no primitive's label begins the line.
TPrimitive *FindingPrimitive(TScheme &scheme, std::string_view line);

} // namespace velmora
