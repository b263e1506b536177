/*
 * Turns scheme objects into lines of scheme text. ObjectsToText drives the rest: it fixes one
 * origin for the group, writes the object records through ObjectToText, then makes a second pass
 * for the link records. All functions append to the caller's line list, so the order of calls is
 * the order of the text. Missing objects are reported to the host and skipped.
 */
#include "core/document/SchemeText.h"

#include "core/text/Translation.h"

#include "core/document/Coordinates.h"
#include "core/model/Elem.h"
#include "core/model/Scheme.h"
#include "core/model/Wire.h"

#include <algorithm>

namespace velmora {

namespace {

// Where the origin search starts: a group farther out than this keeps its own corner.
constexpr Point kOriginStart {32000, 32000};

std::string CoordinatesText(Point p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y) + ":";
}

// The linked primitive's name; where there is none, the kept primitive the file named there.
std::string LinkName(const TPrimitive &owner, int index, const TPrimitive *prim)
{
    // A live link wins over a name kept from the file, so a kept name is looked up only while
    // nothing is linked there.
    if (prim != nullptr)
        return prim->Name();
    const std::string *kept = owner.Scheme().Kept().LinkName(owner, index);
    return kept != nullptr ? *kept : kNoLink;
}

} // namespace

Point ObjectsOrigin(const std::vector<TSchemeObject *> &objects, UiHost &host)
{
    // The two minima are independent, so the origin may be a corner where no object stands:
    // objects at (100, 50) and (40, 90) give (40, 50), and their records then start with "60,0:"
    // and "0,40:".
    Point origin = kOriginStart;
    for (const TSchemeObject *object : objects) {
        Point p;
        if (object != nullptr) {
            p = object->Pos();
        } else {
            host.Error(Tr("SchemeText", "Недопустимый класс"), MsgButtons::Ok,
                Tr("SchemeText", "Поиск границ"));
        }
        origin = {std::min(origin.x, p.x), std::min(origin.y, p.y)};
    }
    return origin;
}

void ObjectToText(
    const TSchemeObject &object, std::vector<std::string> &lines, Point origin, bool relative)
{
    lines.push_back(CoordinatesText(ClampedDifference(object.Pos(), origin)) + object.HeaderText());
    object.WriteText(lines, relative);
}

void LinkRecordToText(const TPrimitive &prim, std::vector<std::string> &lines)
{
    lines.push_back(prim.Name() + ":");
    if (const TElem *elem = prim.AsElem()) {
        // Pins count from 1, and an unlinked pin still gets its line, because a line's place in
        // the record is all that tells which pin it belongs to.
        for (int n = 1; n <= elem->PinCount(); ++n)
            lines.push_back(LinkName(prim, n, elem->PinLink(n)));
    } else if (const TWire *wire = prim.AsWire()) {
        lines.push_back(LinkName(prim, 1, wire->StartElem()));
        lines.push_back(LinkName(prim, 2, wire->EndElem()));
        lines.push_back(LinkName(prim, 3, wire->ShortPoint()));
    }
}

void ObjectsToText(const std::vector<TSchemeObject *> &objects, std::vector<std::string> &lines,
    bool relative, UiHost &host)
{
    lines.emplace_back(kPrimitivesSection);
    const Point origin = relative ? ObjectsOrigin(objects, host) : Point {};
    for (const TSchemeObject *object : objects) {
        if (object != nullptr)
            ObjectToText(*object, lines, origin, relative);
        else
            host.Error(Tr("SchemeText", "Недопустимый объект!"), MsgButtons::Ok,
                Tr("SchemeText", "Копирование"));
    }
    lines.emplace_back(kLinksSection);
    for (const TSchemeObject *object : objects) {
        // Missing objects were already reported in the first pass, so they are passed over
        // silently here, as are objects that are not primitives.
        if (const TPrimitive *prim = object != nullptr ? object->AsPrimitive() : nullptr)
            LinkRecordToText(*prim, lines);
    }
}

} // namespace velmora
