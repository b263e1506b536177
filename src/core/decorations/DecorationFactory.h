#pragma once

#include "core/decorations/DecorationServices.h"
#include "core/model/Decoration.h"

#include <memory>
#include <string_view>

namespace velmora {

// Whether a header word names a decoration: "надпись", "абзац", "рамка", "таблица" or
// "рисунок".
bool IsDecorationKeyword(std::string_view keyword);

// A new decoration of the sort the keyword names, with its defaults, its top-left corner at the
// scheme point; none for any other word. The caller adds it to the scheme.
std::unique_ptr<TDecoration> CreateDecoration(
    std::string_view keyword, TScheme &scheme, Point point, const TDecorationServices &services);

} // namespace velmora
