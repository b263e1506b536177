/*
 * Walks a scheme and describes each breach it finds as a line of text. Names come first, then the
 * pins of the elements, the ends and segments of the wires, and last the selection. The helpers
 * only read the scheme and append to one shared stream, and a breach does not stop the walk, so a
 * single call can report several. Links are checked from both sides: from the pin to the wire and
 * from the wire to the pin.
 */
#include "support/ModelInvariants.h"

#include <set>
#include <sstream>

namespace velmora::test {

namespace {

void CheckNames(const TPrimitives &prims, const char *what, std::ostringstream &out)
{
    std::set<std::string> names;
    for (const auto &prim : prims.Items()) {
        // Insertion fails for a name already met, so three elements called Q1 give two lines, not
        // three.
        if (!names.insert(prim->Name()).second) {
            out << what << " name " << prim->Name() << " is not unique\n";
        }
    }
}

bool Known(const TScheme &scheme, const TPrimitive *prim)
{
    return scheme.Elems().Contains(prim) || scheme.Wires().Contains(prim);
}

bool IsSchemeObject(const TScheme &scheme, const TSchemeObject *object)
{
    // The braces hold pointers to the two lists, so neither list is copied.
    for (const auto &prims : {&scheme.Elems().Items(), &scheme.Wires().Items()}) {
        for (const auto &prim : *prims) {
            // Only addresses are compared; the object asked about is not read, and it may no
            // longer exist.
            if (prim.get() == object) {
                return true;
            }
        }
    }
    for (const auto &decoration : scheme.Decorations()) {
        if (decoration.get() == object) {
            return true;
        }
    }
    return false;
}

void CheckElem(const TScheme &scheme, const TElem &elem, std::ostringstream &out)
{
    // Pins are numbered from 1, so the last one is PinCount() itself.
    for (int n = 1; n <= elem.PinCount(); ++n) {
        const TPrimitive *link = elem.PinLink(n);
        if (link == nullptr) {
            continue;
        }
        // Membership is settled first, so that the link is followed only when it leads to a
        // primitive of this scheme.
        if (!Known(scheme, link)) {
            out << elem.Name() << " pin " << n << " links to a primitive not in the scheme\n";
        } else if (const TWire *wire = link->AsWire()) {
            // A short-circuit point sits on a wire without being either of its ends, so it counts
            // as a third valid match.
            if (wire->StartElem() != &elem && wire->EndElem() != &elem
                && wire->ShortPoint() != &elem) {
                out << elem.Name() << " pin " << n << " links to " << wire->Name()
                    << ", which neither starts nor ends there\n";
            }
        } else if (link->AsElem()->LinkCount(&elem) == 0) {
            // The link is not a wire here, so it is taken as an element, which must have at least
            // one pin linked back.
            out << elem.Name() << " pin " << n << " links to " << link->Name()
                << ", which does not link back\n";
        }
    }
}

void CheckEnd(const TScheme &scheme, const TWire &wire, const TElem *end, const char *which,
    std::ostringstream &out)
{
    // A wire may have a free end; null is not a breach.
    if (end == nullptr) {
        return;
    }
    if (!scheme.Elems().Contains(end)) {
        out << wire.Name() << " " << which << " element is not in the scheme\n";
    } else if (end->LinkCount(&wire) == 0) {
        out << wire.Name() << " " << which << " element " << end->Name()
            << " has no pin linked to it\n";
    }
}

void CheckWire(const TScheme &scheme, const TWire &wire, std::ostringstream &out)
{
    CheckEnd(scheme, wire, wire.StartElem(), "start", out);
    CheckEnd(scheme, wire, wire.EndElem(), "end", out);
    if (const TElem *point = wire.ShortPoint()) {
        if (!scheme.Elems().Contains(point)) {
            out << wire.Name() << " short-circuit point is not in the scheme\n";
        } else if (point->TypeCode() != kTypeShortCircuit) {
            out << wire.Name() << " short-circuit point " << point->Name()
                << " is not of that type\n";
        }
    }
    // The point where the next segment must start. For a wire at 120,140 with segments V160|H-10|
    // it goes to 120,300 and then to 110,300.
    Point at = wire.Pos();
    for (int n = 1; n <= wire.SegmentCount(); ++n) {
        const WireSegment &bit = *wire.Segment(n);
        if (!(bit.start == at)) {
            out << wire.Name() << " segment " << n << " does not start where the previous ends\n";
        }
        const bool straight
            = bit.IsVertical() ? bit.start.x == bit.end.x : bit.start.y == bit.end.y;
        if (!straight) {
            out << wire.Name() << " segment " << n << " is not straight\n";
        }
        // Continues from the segment's own end, even after a gap, so one gap is reported once and
        // not again for every later segment.
        at = bit.end;
    }
}

} // namespace

std::string ModelViolations(const TScheme &scheme)
{
    std::ostringstream out;
    CheckNames(scheme.Elems(), "element", out);
    CheckNames(scheme.Wires(), "wire", out);
    for (const auto &prim : scheme.Elems().Items()) {
        CheckElem(scheme, *prim->AsElem(), out);
    }
    std::set<const TElem *> points;
    for (const auto &prim : scheme.Wires().Items()) {
        const TWire &wire = *prim->AsWire();
        CheckWire(scheme, wire, out);
        // Wires without a point are skipped first; otherwise their nulls would count as one shared
        // point.
        if (wire.ShortPoint() != nullptr && !points.insert(wire.ShortPoint()).second) {
            out << "short-circuit point " << wire.ShortPoint()->Name()
                << " is placed on more than one wire\n";
        }
    }
    std::set<const TSchemeObject *> selected;
    for (const TSchemeObject *object : scheme.Selection().Items()) {
        if (!selected.insert(object).second) {
            out << "an object is selected twice\n";
        }
        // The object is searched for before its flag is read, since a stale entry in the selection
        // may point to something already gone.
        if (!IsSchemeObject(scheme, object)) {
            out << "the selection holds an object that is not in the scheme\n";
        } else if (!object->IsSelected()) {
            out << "a selected object does not know it is selected\n";
        }
    }
    // The opposite direction: an element or wire whose flag is set must have been met in the
    // selection above.
    for (const auto &prims : {&scheme.Elems().Items(), &scheme.Wires().Items()}) {
        for (const auto &prim : *prims) {
            if (prim->IsSelected() && selected.count(prim.get()) == 0) {
                out << prim->Name() << " is marked selected but is not in the selection\n";
            }
        }
    }
    return out.str();
}

} // namespace velmora::test
