#include "core/decorations/DecorationFactory.h"

#include "core/decorations/FramePrim.h"
#include "core/decorations/ImagePrim.h"
#include "core/decorations/Inscription.h"
#include "core/decorations/Paragraph.h"
#include "core/decorations/TablePrim.h"

namespace velmora {

bool IsDecorationKeyword(std::string_view keyword)
{
    return keyword == "надпись" || keyword == "абзац" || keyword == "рамка" || keyword == "таблица"
        || keyword == "рисунок";
}

std::unique_ptr<TDecoration> CreateDecoration(
    std::string_view keyword, TScheme &scheme, Point point, const TDecorationServices &services)
{
    if (keyword == "надпись") {
        return std::make_unique<TInscription>(scheme, point, services);
    }
    if (keyword == "абзац") {
        return std::make_unique<TParagraph>(scheme, point, services);
    }
    if (keyword == "рамка") {
        return std::make_unique<TFramePrim>(scheme, point);
    }
    if (keyword == "таблица") {
        return std::make_unique<TTablePrim>(scheme, point, services);
    }
    if (keyword == "рисунок") {
        return std::make_unique<TImagePrim>(scheme, point, services);
    }
    return nullptr;
}

} // namespace velmora
