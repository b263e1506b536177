// Editing a scheme that holds records the library cannot read: deleting a primitive linked to
// a kept one and taking the deletion back gives the file back with the link, a deleted
// neighbour does not take a kept record with it, and an undone property change keeps the
// parameter and mark lines a primitive holds for another library.
#include "EditSessionFixture.h"

#include "core/document/FieldRefresh.h"
#include "core/document/SchemeFile.h"
#include "core/editor/Edit.h"

#include <algorithm>

namespace velmora::test {
namespace {

class KeptLinksEdit : public EditSessionFixture
{
protected:
    // A switch Q1 feeding, through cable К1, a motor of a kind the library lacks (XM).
    static std::vector<std::string> Lines()
    {
        // Mark lines end in state bytes, among them zero.
        const std::string states("\0\1\1", 3);
        return {"[примитивы]", "100,100:Q:Q1", "U=0.4", "МАРКА=", "Z=0", "125,105/" + states,
            "10,40|", "105,300:XM:XM1", "P=30", "15,0|", "110,140:К:К1", "L=25", "NP=1",
            "МАРКА=", "110,128/" + states, "V160|", "[ссылки]", "Q1:", "К1", "XM1:", "К1",
            "К1:", "Q1", "XM1", "-"};
    }
};

TEST_F(KeptLinksEdit, UndoingTheDeletionOfALinkedCableBringsItsLinkToTheKeptMotorBack)
{
    ReadSchemeLines(*document, Lines());
    ASSERT_FALSE(document->ReadReport().HasFaults()) << document->ReadReport().Message(20);
    ASSERT_EQ(SavedLines(), Lines());
    const std::string before = SavedText();

    Scheme().Wires().PrimOfName("К1")->SetSelected(true);
    DeleteSelected(*editor);
    ASSERT_EQ(Scheme().Wires().Count(), 0);
    UndoStep(*editor);
    EXPECT_EQ(SavedText(), before);
    RedoStep(*editor);
    UndoStep(*editor);
    EXPECT_EQ(SavedText(), before);
}

TEST_F(KeptLinksEdit, AnUndonePropertyChangeKeepsTheLinesKeptForAnotherLibrary)
{
    // Q1 with a parameter and a second mark the library does not have, both kept as read: the
    // property record holds them, so undo gives them back and the pin line stays single.
    const std::string states("\0\1\1", 3);
    std::vector<std::string> lines = Lines();
    lines.insert(lines.begin() + 5, "ZZ=7");
    lines.insert(lines.begin() + 7, "125,125/" + states);
    ReadSchemeLines(*document, lines);
    ASSERT_EQ(SavedLines(), lines);
    const std::string before = SavedText();

    TPrimitive &switch1 = *Scheme().Elems().PrimOfName("Q1");
    {
        Edit edit(History());
        edit.Changing({&switch1});
        switch1.SetParam(switch1.Kind().SlotOfId("U"), "10");
        ASSERT_TRUE(edit.Commit());
    }
    const std::string after = SavedText();
    ASSERT_NE(after, before);
    UndoStep(*editor);
    EXPECT_EQ(SavedText(), before);
    RedoStep(*editor);
    EXPECT_EQ(SavedText(), after);
}

// The label's step holds the whole property block, the kept parameter line among the mark
// lines: undone, the label is back where it was and nothing else has changed.
TEST_F(KeptLinksEdit, ALabelDraggedOnAPrimitiveWithAKeptParameterLineIsUndoneExactly)
{
    std::vector<std::string> lines = Lines();
    lines.insert(std::find(lines.begin(), lines.end(), "Z=0"), "МАТ=Al");
    ReadSchemeLines(*document, lines);
    // The captions, which the labels are grabbed by, as opening shows them.
    RefreshFields(Scheme());
    ASSERT_EQ(SavedLines(), lines);
    const std::string before = SavedText();
    Drag({127, 107}, {147, 127});
    const std::string after = SavedText();
    ASSERT_NE(after, before);
    ASSERT_EQ(editor->History().Descriptions().back(), "Перемещение метки");
    UndoStep(*editor);
    EXPECT_EQ(SavedText(), before);
    RedoStep(*editor);
    EXPECT_EQ(SavedText(), after);
}

} // namespace
} // namespace velmora::test
