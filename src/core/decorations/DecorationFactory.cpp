/*
 * Turns the header word of a block into a new decoration of the matching class. Both functions ask
 * DecorationKindOf, so they agree on which words are known.
 */
#include "core/decorations/DecorationFactory.h"

#include "core/decorations/FramePrim.h"
#include "core/decorations/ImagePrim.h"
#include "core/decorations/Inscription.h"
#include "core/decorations/Paragraph.h"
#include "core/decorations/TablePrim.h"

namespace velmora {

bool IsDecorationKeyword(std::string_view keyword)
{
    return DecorationKindOf(keyword).has_value();
}

std::unique_ptr<TDecoration> CreateDecoration(
    std::string_view keyword, TScheme &scheme, Point point, const TDecorationServices &services)
{
    const std::optional<DecorationKind> kind = DecorationKindOf(keyword);
    if (!kind) {
        return nullptr;
    }
    switch (*kind) {
    case DecorationKind::Inscription:
        return std::make_unique<TInscription>(scheme, point, services);
    case DecorationKind::Paragraph:
        return std::make_unique<TParagraph>(scheme, point, services);
    case DecorationKind::Frame:
        // A frame measures no text and probes no picture, so it alone is built without the
        // services.
        return std::make_unique<TFramePrim>(scheme, point);
    case DecorationKind::Table:
        return std::make_unique<TTablePrim>(scheme, point, services);
    case DecorationKind::Picture:
        return std::make_unique<TImagePrim>(scheme, point, services);
    }
    // Reached only by a kind without a case above; such a kind would pass IsDecorationKeyword and
    // still give null here.
    return nullptr;
}

} // namespace velmora
