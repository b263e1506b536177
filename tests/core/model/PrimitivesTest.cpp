// Engine-level tests of elements, wires and pins on a TScheme: names, pin kinds, links and
// their removal, moving with attached wires. No window: the model is driven directly and the
// model rules are checked after every operation.

#include "support/ModelFixtures.h"
#include "support/ModelInvariants.h"

#include <algorithm>
#include <functional>

namespace velmora::test {
namespace {

class Primitives : public SchemeFixture
{
protected:
    // Every pin link and wire end that names no primitive of the scheme. The links a test
    // leaves one-sided on purpose break the model's mutuality rule, but none may dangle.
    std::string LinksOutsideTheScheme() const
    {
        const auto held = [this](const TPrimitive *prim) {
            return prim == nullptr || scheme->Elems().Holds(prim) || scheme->Wires().Holds(prim);
        };
        std::string found;
        for (const auto &elem : scheme->Elems().Items()) {
            for (int n = 1; n <= elem->AsElem()->PinCount(); ++n) {
                if (!held(elem->AsElem()->PinLink(n))) {
                    found += elem->Name() + " pin " + std::to_string(n) + "; ";
                }
            }
        }
        for (const auto &wire : scheme->Wires().Items()) {
            const TWire &w = *wire->AsWire();
            if (!held(w.StartElem()) || !held(w.EndElem()) || !held(w.ShortPoint())) {
                found += wire->Name() + " ends; ";
            }
        }
        return found;
    }

    // A source feeding a motor through a cable.
    struct MotorFeeder
    {
        TElem *source;
        TElem *motor;
        TWire *cable;
    };
    MotorFeeder AddMotorFeeder()
    {
        TElem *source = AddElem("Г", {0, 0});
        TElem *motor = AddElem("М", {0, 200});
        source->AddPin({20, 40});
        motor->AddPin({15, 0});
        return {source, motor, Connect(*source, 1, *motor, 1)};
    }
    // The same cable carrying a short-circuit point.
    struct CableWithPoint
    {
        TWire *cable;
        TElem *point;
    };
    CableWithPoint AddCableWithPoint()
    {
        TWire *cable = AddMotorFeeder().cable;
        TElem *point = AddElem("КЗ", {20, 100});
        point->AddPin({5, 0});
        point->SetPinLink(1, cable);
        cable->SetShortPoint(point);
        return {cable, point};
    }
};

TEST_F(Primitives, AddPrimitiveCreatesOnlyTheSortItsCollectionHolds)
{
    EXPECT_NE(scheme->Elems().AddPrimitive(Kind("Q"), {0, 0}), nullptr);
    EXPECT_NE(scheme->Wires().AddPrimitive(Kind("К"), {0, 0}), nullptr);
    // A wire among the elements (or the other way round) would break every pin rule.
    EXPECT_EQ(scheme->Elems().AddPrimitive(Kind("К"), {0, 0}), nullptr);
    EXPECT_EQ(scheme->Wires().AddPrimitive(Kind("Q"), {0, 0}), nullptr);
    EXPECT_EQ(scheme->Elems().AddPrimitive(nullptr, {0, 0}), nullptr);
    EXPECT_EQ(scheme->Elems().Count(), 1);
    EXPECT_EQ(scheme->ElemCountChanges(), 1);
    EXPECT_EQ(scheme->WireCountChanges(), 1);
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Primitives, GeneratedNamesReuseTheLowestFreeNumber)
{
    TElem *first = AddElem("Q", {0, 0});
    TElem *second = AddElem("Q", {50, 0});
    EXPECT_EQ(first->Name(), "Q1");
    EXPECT_EQ(second->Name(), "Q2");
    EXPECT_EQ(second->Number(), 2);
    scheme->Elems().Delete(first);
    EXPECT_MODEL_SOUND(*scheme);
    EXPECT_EQ(AddElem("Q", {0, 0})->Name(), "Q1");
    EXPECT_EQ(AddWire("К", {0, 0})->Name(), "К1");
    EXPECT_EQ(scheme->Elems().PrimOfName("Q2"), second);
    EXPECT_EQ(scheme->Elems().PrimOfName("q2"), nullptr);
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Primitives, SetUniqueNameTakesFreeNamesAndReadsTheirNumber)
{
    struct Case
    {
        const char *text;
        const char *name;
        int number;
    } cases[] = {
        {"К12", "К12", 12}, // identifier followed by a number
        {"Кабель", "Кабель", 0}, // begins with the identifier, the rest is not a number
        {"К", "К", 0}, // not longer than the identifier
        {"Л7", "Л7", 0}, // another prefix
        {"К2", "К1", 1}, // taken by the other cable: the lowest free generated name
    };
    TWire *other = AddWire("К", {0, 0});
    other->SetUniqueName("К2");
    TWire *wire = AddWire("К", {0, 0});
    for (const Case &c : cases) {
        wire->SetUniqueName(c.text);
        EXPECT_EQ(wire->Name(), c.name) << c.text;
        EXPECT_EQ(wire->Number(), c.number) << c.text;
        EXPECT_MODEL_SOUND(*scheme);
    }
    // A name is free when only the primitive itself carries it.
    wire->SetUniqueName("К1");
    EXPECT_EQ(wire->Name(), "К1");
}

TEST_F(Primitives, NamesAreUniqueAcrossElementsAndWires)
{
    // Link records find their primitive by name: a wire named like an element would have its
    // links land on the element.
    TWire *cable = AddWire("К", {0, 0});
    cable->SetUniqueName("Q1");
    EXPECT_EQ(AddElem("Q", {0, 0})->Name(), "Q2") << "a generated name skips a wire's name";
    TElem *breaker = AddElem("Q", {50, 0});
    EXPECT_EQ(breaker->Name(), "Q3");
    breaker->SetUniqueName("Q1");
    EXPECT_EQ(breaker->Name(), "Q3") << "a wire's name is not free for an element";
    cable->SetUniqueName("Q2");
    EXPECT_EQ(cable->Name(), "К1") << "an element's name is not free for a wire";
    cable->SetUniqueName("Q1");
    EXPECT_EQ(cable->Name(), "Q1") << "what only the wire itself carries stays free for it";
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Primitives, InputCountAndPinKindsFollowTheType)
{
    struct Case
    {
        const char *kind;
        int inputs;
        PinKind kinds[3];
    } cases[] = {
        {"Г", 0, {PinKind::Output, PinKind::Output, PinKind::Output}},
        {"Q", 1, {PinKind::Input, PinKind::Output, PinKind::Output}},
        {"КМ", 2, {PinKind::Input, PinKind::Input, PinKind::Output}},
        {"СБ", 1, {PinKind::Input, PinKind::Transit, PinKind::Transit}},
        {"КЗ", 1, {PinKind::Input, PinKind::Output, PinKind::Output}},
    };
    for (const Case &c : cases) {
        TElem *elem = AddElem(c.kind, {0, 0});
        EXPECT_EQ(elem->InputCount(), c.inputs) << c.kind;
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(elem->KindOfPin(n), c.kinds[n - 1]) << c.kind << " pin " << n;
        }
    }
}

TEST_F(Primitives, PinsAreNumberedFromOneAndRenumberedOnDeletion)
{
    TElem *elem = AddElem("Q", {100, 50});
    // Never had a pin list: every position reads (1, 1).
    EXPECT_EQ(elem->PinPos(1), (Point {1, 1}));
    EXPECT_FALSE(elem->HasPinList());
    EXPECT_EQ(elem->AddPin({10, 0}), 1);
    EXPECT_EQ(elem->AddPin({10, 40}), 2);
    EXPECT_EQ(elem->AddPin({20, 40}), 3);
    EXPECT_EQ(elem->PinAbsPos(2), (Point {110, 90}));
    elem->DeletePin(2);
    EXPECT_EQ(elem->PinCount(), 2);
    EXPECT_EQ(elem->PinPos(2), (Point {20, 40}));
    elem->SetPinLink(5, elem);
    EXPECT_EQ(elem->PinLink(5), nullptr);
    EXPECT_EQ(elem->PinLink(0), nullptr);
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Primitives, NearestPinPrefersTheLowestNumberOnTies)
{
    TElem *elem = AddElem("Q", {100, 100});
    int pin = 7;
    Point at;
    elem->NearestPin({0, 0}, pin, at);
    EXPECT_EQ(pin, 7);
    EXPECT_EQ(at, (Point {100, 100}));
    elem->AddPin({0, 10});
    elem->AddPin({20, 10});
    elem->AddPin({10, 30});
    elem->NearestPin({110, 110}, pin, at); // equally far from pins 1 and 2
    EXPECT_EQ(pin, 1);
    elem->NearestPin({112, 135}, pin, at);
    EXPECT_EQ(pin, 3);
    EXPECT_EQ(at, (Point {110, 130}));
}

// Removing a wire from its pins: an output pin goes, an input pin of an element that still has
// outputs stays free, and once only inputs remain they go as well.
TEST_F(Primitives, ReplaceLinkDropsPinsThatMayGo)
{
    TElem *source = AddElem("Г", {0, 0});
    TElem *breaker = AddElem("Q", {0, 100});
    TElem *motor = AddElem("М", {0, 200});
    source->AddPin({20, 40});
    breaker->AddPin({10, 0});
    breaker->AddPin({10, 40});
    motor->AddPin({15, 0});
    TWire *feed = Connect(*source, 1, *breaker, 1);
    TWire *out = Connect(*breaker, 2, *motor, 1);
    EXPECT_MODEL_SOUND(*scheme);

    scheme->Wires().Delete(feed);
    EXPECT_EQ(source->PinCount(), 0); // a source pin is an output
    ASSERT_EQ(breaker->PinCount(), 2); // the input stays, free, while an output exists
    EXPECT_EQ(breaker->PinLink(1), nullptr);
    EXPECT_EQ(out->StartElem(), breaker);
    EXPECT_MODEL_SOUND(*scheme);

    scheme->Wires().Delete(out);
    EXPECT_EQ(breaker->PinCount(), 1); // the output went; the free input remains
    EXPECT_EQ(motor->PinCount(), 0); // only an input was left, so it goes too
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Primitives, ReplaceLinkWithANewPrimitiveKeepsEveryPin)
{
    TElem *a = AddElem("Q", {0, 0});
    TElem *b = AddElem("Q", {50, 0});
    TElem *c = AddElem("Q", {100, 0});
    a->AddPin({0, 0});
    a->AddPin({0, 10});
    a->SetPinLink(1, b);
    a->SetPinLink(2, b);
    EXPECT_EQ(a->LinkCount(b), 2);
    EXPECT_EQ(a->ReplaceLink(b, c), 0);
    EXPECT_EQ(a->LinkCount(c), 2);
    EXPECT_EQ(a->PinCount(), 2);
}

TEST_F(Primitives, DeletingAnElementLeavesNoReferenceBehind)
{
    TElem *source = AddElem("Г", {0, 0});
    TElem *breaker = AddElem("Q", {0, 100});
    TElem *bus = AddElem("Ш", {0, 200});
    source->AddPin({20, 40});
    breaker->AddPin({10, 0});
    breaker->AddPin({10, 40});
    bus->AddPin({10, 0});
    TWire *feed = Connect(*source, 1, *breaker, 1);
    // Direct element-to-element link.
    breaker->SetPinLink(2, bus);
    bus->SetPinLink(1, breaker);
    breaker->SetSelected(true);
    EXPECT_MODEL_SOUND(*scheme);

    scheme->Elems().Delete(breaker);
    EXPECT_EQ(feed->EndElem(), nullptr);
    EXPECT_EQ(bus->PinCount(), 0);
    EXPECT_EQ(scheme->Selection().Count(), 0);
    EXPECT_EQ(scheme->Elems().Count(), 2);
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Primitives, LinksSetAndTakenBackLeaveNoReferenceWhenTheirTargetGoes)
{
    // The reverse indexes follow every change of a link: a pin pointed elsewhere, a pin
    // deleted, a wire end moved to another element.
    struct Case
    {
        const char *what;
        // Changes the links of the feeder, then deletes one primitive and checks the rest.
        std::function<void(MotorFeeder &, TElem &spare, TWire &other)> run;
    };
    const Case cases[] = {
        {"a pin pointed at another wire stays there when the first goes",
            [this](MotorFeeder &f, TElem &, TWire &other) {
                f.motor->SetPinLink(1, &other);
                scheme->Wires().Delete(f.cable);
                EXPECT_EQ(f.motor->PinLink(1), &other);
                EXPECT_EQ(f.source->PinCount(), 0);
            }},
        {"a pin pointed at another wire loses it when that one goes",
            [this](MotorFeeder &f, TElem &, TWire &other) {
                f.motor->SetPinLink(1, &other);
                scheme->Wires().Delete(&other);
                EXPECT_EQ(f.motor->PinCount(), 0);
                EXPECT_EQ(f.source->PinLink(1), f.cable);
            }},
        {"a deleted pin is no link any more",
            [this](MotorFeeder &f, TElem &, TWire &) {
                f.motor->DeletePin(1);
                f.motor->AddPin({15, 0});
                scheme->Wires().Delete(f.cable);
                EXPECT_EQ(f.motor->PinCount(), 1);
                EXPECT_EQ(f.motor->PinLink(1), nullptr);
            }},
        {"a wire end moved to another element stays when the first goes",
            [this](MotorFeeder &f, TElem &spare, TWire &) {
                f.cable->SetEndElem(&spare);
                scheme->Elems().Delete(f.motor);
                EXPECT_EQ(f.cable->EndElem(), &spare);
                scheme->Elems().Delete(&spare);
                EXPECT_EQ(f.cable->EndElem(), nullptr);
            }},
        {"one element linking a wire at two pins loses both",
            [this](MotorFeeder &f, TElem &spare, TWire &) {
                spare.AddPin({0, 0});
                spare.AddPin({0, 10});
                spare.SetPinLink(1, f.cable);
                spare.SetPinLink(2, f.cable);
                scheme->Wires().Delete(f.cable);
                // The output pin goes, then the input pin, now the only one, too.
                EXPECT_EQ(spare.PinCount(), 0);
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        scheme->Elems().Clear();
        scheme->Wires().Clear();
        MotorFeeder feeder = AddMotorFeeder();
        TElem *spare = AddElem("Q", {200, 0});
        TWire *other = AddWire("К", {300, 0});
        c.run(feeder, *spare, *other);
        EXPECT_EQ(LinksOutsideTheScheme(), "");
    }
}

TEST_F(Primitives, MovingSeveralToTheirIndicesAtOnceIsMovingEachInTurn)
{
    // The collection holds A B C D, then the moved ones created after them; each moved one
    // has its index. Moving them in one pass must give what moving each in turn, lowest
    // index first, gives.
    struct Case
    {
        const char *what;
        std::vector<int> indices;
    };
    const Case cases[] = {
        {"into the front", {0, 1}},
        {"spread out, given out of order", {5, 0, 2}},
        {"past the end", {9, 3}},
        {"equal indices, the later one in front", {1, 1, 4}},
        {"all beyond the others", {4, 5, 6}},
        {"all beyond the others, given out of order", {6, 4, 5}},
        {"beyond the others, equal indices", {4, 4}},
    };
    const auto names = [this] {
        std::string text;
        for (const auto &prim : scheme->Elems().Items()) {
            text += prim->Name() + " ";
        }
        return text;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string expected;
        for (const bool inTurn : {true, false}) {
            scheme->Elems().Clear();
            for (const char *name : {"A", "B", "C", "D"}) {
                AddElem("Q", {0, 0})->ForceName(name);
            }
            std::vector<std::pair<TPrimitive *, int>> placed;
            for (size_t i = 0; i < c.indices.size(); ++i) {
                TElem *moved = AddElem("Q", {0, 0});
                moved->ForceName("m" + std::to_string(i));
                placed.emplace_back(moved, c.indices[i]);
            }
            if (inTurn) {
                std::vector<std::pair<TPrimitive *, int>> sorted = placed;
                std::stable_sort(sorted.begin(), sorted.end(),
                    [](const auto &a, const auto &b) { return a.second < b.second; });
                for (const auto &[prim, index] : sorted) {
                    scheme->Elems().MoveToIndex(prim, index);
                }
                expected = names();
            } else {
                scheme->Elems().MoveToIndices(placed);
                EXPECT_EQ(names(), expected);
                EXPECT_EQ(scheme->Elems().PrimOfName("m0"), placed.front().first);
            }
        }
    }
}

TEST_F(Primitives, DeletingAWireDestroysItsShortCircuitPoint)
{
    auto [cable, point] = AddCableWithPoint();
    point->SetSelected(true);
    EXPECT_MODEL_SOUND(*scheme);

    scheme->Wires().Delete(cable);
    EXPECT_EQ(scheme->Elems().Count(), 2);
    EXPECT_EQ(scheme->Elems().PrimOfName("КЗ1"), nullptr);
    EXPECT_TRUE(scheme->Selection().IsEmpty());
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Primitives, DeletingTheShortCircuitPointAloneKeepsItsWire)
{
    auto [cable, point] = AddCableWithPoint();
    scheme->Elems().Delete(point);
    EXPECT_EQ(cable->ShortPoint(), nullptr);
    EXPECT_EQ(scheme->Wires().Count(), 1);
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Primitives, ClosingASchemeWithLinksAndASelectionIsClean)
{
    auto [source, motor, cable] = AddMotorFeeder();
    TElem *point = AddElem("КЗ", {20, 100});
    cable->SetShortPoint(point);
    cable->SetSelected(true);
    source->SetSelected(true);
    scheme.reset(); // the sanitizer build catches any use of a destroyed primitive
}

TEST_F(Primitives, SelectionFollowsTheSelectedFlag)
{
    TElem *elem = AddElem("Q", {0, 0});
    TWire *wire = AddWire("К", {0, 0});
    wire->InsertSegment(0);
    elem->SetSelected(true);
    elem->SetSelected(true);
    wire->SetSelected(true);
    EXPECT_EQ(scheme->Selection().Items(), (std::vector<TSchemeObject *> {elem, wire}));
    EXPECT_TRUE(elem->HasPinMarkers());
    EXPECT_TRUE(wire->IsSelected());
    EXPECT_MODEL_SOUND(*scheme);
    elem->SetSelected(false);
    EXPECT_FALSE(elem->HasPinMarkers());
    EXPECT_EQ(scheme->Selection().Count(), 1);
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Primitives, SelectingNothingIsReported)
{
    EXPECT_EQ(scheme->Selection().AddControl(nullptr), 0);
    ASSERT_NE(host.LastMessage(), nullptr);
    EXPECT_EQ(host.LastMessage()->text, "Выделение пустого объекта!");
    EXPECT_EQ(host.LastMessage()->title, "Выделение");
    EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
}

TEST_F(Primitives, ElementPictureAndPinMarkersFollowThePosition)
{
    TElem *elem = AddElem("Q", {100, 50});
    EXPECT_EQ(elem->PictureSize(), (Point {20, 40}));
    EXPECT_EQ(elem->PictureRect(), (Rect {100, 50, 120, 90}));
    elem->AddPin({10, 0});
    EXPECT_EQ(elem->PinMarkerRect(1), (Rect {107, 47, 114, 54}));
    elem->MoveTo({0, 0});
    EXPECT_EQ(elem->PinMarkerRect(1), (Rect {7, -3, 14, 4}));
}

// Moving one end alone reshapes its wire; moving a selection with both ends moves the wire as
// a whole, so the ends do not drag it.
TEST_F(Primitives, MovingAnElementDragsWireEndsOnlyWhenTheOtherEndStays)
{
    auto [source, motor, cable] = AddMotorFeeder();
    ASSERT_EQ(cable->PointAt(cable->SegmentCount()), (Point {15, 200}));

    motor->SetSelected(true);
    motor->MoveTo({100, 200});
    EXPECT_EQ(cable->PointAt(0), (Point {20, 40}));
    EXPECT_EQ(cable->PointAt(cable->SegmentCount()), (Point {115, 200}));
    EXPECT_MODEL_SOUND(*scheme);

    source->SetSelected(true);
    cable->SetSelected(true);
    const int bits = cable->SegmentCount();
    source->MoveTo({10, 10});
    motor->MoveTo({110, 210});
    cable->MoveTo({30, 50});
    EXPECT_EQ(cable->SegmentCount(), bits);
    EXPECT_EQ(cable->PointAt(0), source->PinAbsPos(1));
    EXPECT_EQ(cable->PointAt(cable->SegmentCount()), motor->PinAbsPos(1));
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Primitives, AShortCircuitPointDoesNotDragItsWire)
{
    auto [source, motor, cable] = AddMotorFeeder();
    TElem *point = AddElem("КЗ", {15, 100});
    point->AddPin({5, 5});
    point->SetPinLink(1, cable);
    cable->SetShortPoint(point);
    std::vector<std::string> before;
    cable->WriteText(before, false);
    point->SetPinPos(1, {0, 0});
    std::vector<std::string> after;
    cable->WriteText(after, false);
    EXPECT_EQ(before, after);
    EXPECT_MODEL_SOUND(*scheme);
}

} // namespace
} // namespace velmora::test
