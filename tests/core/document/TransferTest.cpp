// Copy, paste and restore: scheme text in memory. Copying writes the selection relative to
// its group; pasting puts the group at the cross cursor, keeps the links inside it, drops the
// links that lead outside and renames it; restoring (undoing a deletion) keeps the old places
// and names and links back to what stayed in the scheme.
#include "DocumentFixture.h"

#include "core/document/SchemeText.h"
#include "core/document/Transfer.h"
#include "core/model/Elem.h"
#include "core/model/Wire.h"
#include "support/ModelInvariants.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using test::Joined;
using test::MarkFlags;

class Transfer : public test::DocumentFixture
{
protected:
    // Q1 at (100, 60) and Q2 at (140, 20), the cable К1 from Q1's pin to Q2's pin.
    void BuildPair()
    {
        q1 = Scheme().Elems().AddElem(library.KindOfId("Q"), {100, 60});
        q2 = Scheme().Elems().AddElem(library.KindOfId("Q"), {140, 20});
        cable = Scheme().Wires().AddWire(library.KindOfId("К"), {120, 100});
        cable->InsertSegment(0);
        cable->MoveEnd(1, {120, 120});
        q1->AddPin({20, 40});
        q2->AddPin({-20, 100});
        q1->SetPinLink(1, cable);
        q2->SetPinLink(1, cable);
        cable->SetStartElem(q1);
        cable->SetEndElem(q2);
        for (TPrimitive *p : std::initializer_list<TPrimitive *> {q1, q2, cable})
            p->RefreshMarks();
        ASSERT_EQ(test::ModelViolations(Scheme()), "");
    }
    void Select(std::initializer_list<TSchemeObject *> objects)
    {
        for (TSchemeObject *object : objects)
            object->SetSelected(true);
    }
    void Deselect()
    {
        while (!Scheme().Selection().IsEmpty())
            Scheme().Selection().Items().back()->SetSelected(false);
    }

    TClipboard clipboard;
    TElem *q1 = nullptr;
    TElem *q2 = nullptr;
    TWire *cable = nullptr;
};

TEST_F(Transfer, CopyWritesTheGroupRelativeToItsOrigin)
{
    BuildPair();
    Select({q1, cable});
    CopySelection(Scheme(), clipboard);
    EXPECT_TRUE(clipboard.IsFilled());
    // The origin is (100, 60): the smallest x and, separately, the smallest y. Marks are taken
    // from their primitive; links name whatever the primitive is linked to.
    EXPECT_EQ(Joined(clipboard.Lines()),
        Joined({"[примитивы]", "0,0:Q:Q1", "U=0.4", "12,-10/" + MarkFlags(false, true, true),
            "20,40|", "20,40:К:К1", "L=10", "10,5/" + MarkFlags(false, true, true), "V20|",
            "[ссылки]", "Q1:", "К1", "К1:", "Q1", "Q2", "-"}));
    EXPECT_EQ(host.StatusTexts(),
        (std::vector<std::string> {"Копирование примитивов...", "Примитивы скопированы"}));
    EXPECT_TRUE(document->IsSaved());
}

TEST_F(Transfer, PasteKeepsShapeAndInnerLinksAndGivesFreshNames)
{
    BuildPair();
    Select({q1, q2, cable});
    CopySelection(Scheme(), clipboard);
    Deselect();
    host.Clear();
    PasteClipboard(*document, clipboard, {300, 300});

    ASSERT_EQ(Scheme().Elems().Count(), 4);
    TElem &p1 = Scheme().Elems().Elem(2);
    TElem &p2 = Scheme().Elems().Elem(3);
    TWire &pc = Scheme().Wires().Wire(1);
    EXPECT_EQ(p1.Pos(), (Point {300, 340}));
    EXPECT_EQ(p2.Pos(), (Point {340, 300}));
    EXPECT_EQ(p1.Name(), "Q3");
    EXPECT_EQ(p2.Name(), "Q4");
    EXPECT_EQ(pc.Name(), "К2");
    EXPECT_EQ(pc.StartElem(), &p1);
    EXPECT_EQ(pc.EndElem(), &p2);
    EXPECT_EQ(p1.PinLink(1), &pc);
    EXPECT_EQ(p2.PinLink(1), &pc);
    // Labels keep their offsets and show the new names.
    EXPECT_EQ(p1.Label(1).pos, (Point {312, 330}));
    EXPECT_EQ(p1.Label(1).caption, "Q3");
    EXPECT_EQ(pc.PointAt(1), (Point {320, 400}));
    EXPECT_EQ(Scheme().Selection().Items(), (std::vector<TSchemeObject *> {&p1, &p2, &pc}));
    EXPECT_FALSE(document->IsSaved());
    EXPECT_EQ(host.StatusTexts(),
        (std::vector<std::string> {
            "Вставка примитивов...", "Расстановка взаимосвязей...", "Определение меток...", ""}));
    EXPECT_EQ(host.StatusErrors(), std::vector<std::string> {});
    EXPECT_MODEL_SOUND(Scheme());

    // A second paste is a second, independent group.
    Deselect();
    PasteClipboard(*document, clipboard, {500, 500});
    ASSERT_EQ(Scheme().Elems().Count(), 6);
    EXPECT_EQ(Scheme().Elems().Elem(4).Name(), "Q5");
    EXPECT_EQ(Scheme().Wires().Wire(2).StartElem(), &Scheme().Elems().Elem(4));
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(Transfer, PastedElementKeepsNoLinkToACableLeftBehind)
{
    BuildPair();
    Select({q1});
    CopySelection(Scheme(), clipboard);
    Deselect();
    PasteClipboard(*document, clipboard, {0, 0});
    ASSERT_EQ(Scheme().Elems().Count(), 3);
    const TElem &pasted = Scheme().Elems().Elem(2);
    EXPECT_EQ(pasted.PinCount(), 1);
    EXPECT_EQ(pasted.PinLink(1), nullptr);
    EXPECT_EQ(cable->StartElem(), q1);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(Transfer, RestoreBringsObjectsBackWithTheirNamesAndOuterLinks)
{
    BuildPair();
    std::vector<std::string> record;
    ObjectsToText({q2, cable}, record, false, host);
    Scheme().Wires().Delete(cable);
    Scheme().Elems().Delete(q2);
    ASSERT_EQ(q1->PinCount(), 0);

    std::vector<TSchemeObject *> restored;
    host.Clear();
    InsertPrimitives(*document, record, false, {}, &restored);
    ASSERT_EQ(restored.size(), 2u);
    auto *back = dynamic_cast<TElem *>(restored[0]);
    auto *wire = dynamic_cast<TWire *>(restored[1]);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(back->Name(), "Q2");
    EXPECT_EQ(back->Pos(), (Point {140, 20}));
    EXPECT_EQ(wire->Name(), "К1");
    EXPECT_EQ(wire->StartElem(), q1);
    EXPECT_EQ(wire->EndElem(), back);
    EXPECT_FALSE(back->IsSelected());
    EXPECT_EQ(host.StatusTexts(), std::vector<std::string> {""});
    EXPECT_EQ(host.StatusErrors(), std::vector<std::string> {});
}

TEST_F(Transfer, RestoredNameThatIsTakenMeanwhileIsReplaced)
{
    BuildPair();
    std::vector<std::string> record;
    ObjectsToText({q2}, record, false, host);
    Scheme().Elems().Delete(q2);
    Scheme().Elems().AddElem(library.KindOfId("Q"), {0, 0}); // takes the free name Q2
    InsertPrimitives(*document, record, false);
    EXPECT_EQ(Scheme().Elems().Elem(2).Name(), "Q3");
}

// A name is taken by a primitive of either collection and by a kept record of a kind the
// library lacks: a restored element takes none of them, and a free one it takes as written.
TEST_F(Transfer, RestoredNameIsKeptOnlyWhereNothingBearsIt)
{
    const struct
    {
        const char *what;
        std::function<void(TScheme &)> take;
        const char *restoredName;
    } cases[] = {
        {"free", [](TScheme &) {}, "Q2"},
        {"a wire", [](TScheme &scheme) { scheme.Wires().Wire(0).ForceName("Q2"); }, "Q3"},
        {"a kept record",
            [](TScheme &scheme) { scheme.Kept().AddRecord(nullptr, "Q2", {"0,0:ZZ:Q2"}); }, "Q3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        document = NewDocument();
        BuildPair();
        std::vector<std::string> record;
        ObjectsToText({q2}, record, false, host);
        Scheme().Elems().Delete(q2);
        c.take(Scheme());
        std::vector<TSchemeObject *> restored;
        InsertPrimitives(*document, record, false, {}, &restored);
        ASSERT_EQ(restored.size(), 1u);
        EXPECT_EQ(restored[0]->AsPrimitive()->Name(), c.restoredName);
    }
}

TEST_F(Transfer, StrayLinesAreReportedAsUnexpected)
{
    InsertPrimitives(*document, {"garbage", "[примитивы]", "0,0:XYZ", "[ссылки]"}, false);
    EXPECT_EQ(host.StatusErrors(),
        (std::vector<std::string> {"Неучтенная строка [garbage]", "Неизвестный тип примитива [XYZ]",
            "Неучтенная строка [XYZ]"}));
}

} // namespace
} // namespace velmora
