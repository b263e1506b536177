#pragma once

#include "core/host/UiHost.h"
#include "core/library/Geometry.h"
#include "core/model/Primitive.h"
#include "core/model/SchemeObject.h"

#include <string>
#include <vector>

namespace velmora {

// Scheme text is one format for three places: the scheme file, the clipboard (coordinates
// relative to the copied group, mark positions relative to their primitive) and the deletion
// records of the undo history. It is a section of object records, each a header line and the
// object's own block, then a section of link records that join the objects by name, so that a
// reader can create every object before it links them.
inline constexpr const char *kPrimitivesSection = "[примитивы]";
inline constexpr const char *kLinksSection = "[ссылки]";
// A link record line that names nothing.
inline constexpr const char *kNoLink = "-";

// The smallest x and, separately, the smallest y of the objects' positions, starting from
// (32000, 32000). A missing object is reported and counts as (0, 0).
Point ObjectsOrigin(const std::vector<TSchemeObject *> &objects, UiHost &host);

// Appends the header line and the block of one object, its coordinates less the origin.
// Relative: mark positions relative to the primitive.
void ObjectToText(
    const TSchemeObject &object, std::vector<std::string> &lines, Point origin, bool relative);

// The primitive's name and ":", then one line per pin of an element or the start element, end
// element and short-circuit point of a wire: the linked primitive's name, the kept primitive
// the file named there, or "-".
void LinkRecordToText(const TPrimitive &prim, std::vector<std::string> &lines);

// Appends the scheme text of the objects: their records in list order, then the link records
// of the primitives among them, which name whatever they are linked to, inside the list or not.
// Relative: coordinates are taken from the group's origin, as the clipboard keeps them.
void ObjectsToText(const std::vector<TSchemeObject *> &objects, std::vector<std::string> &lines,
    bool relative, UiHost &host);

} // namespace velmora
