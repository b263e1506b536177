// Marks of primitives: labels placed by the kind's mark offsets with the states their flags
// give, masks expanded into captions, and the data the marks dialog shows and applies.

#include "core/model/Marks.h"
#include "support/ModelFixtures.h"
#include "support/ModelInvariants.h"

namespace velmora::test {
namespace {

using Marks = SchemeFixture;

TEST_F(Marks, LabelsArePlacedByOffsetsWithTheStatesOfTheirFlags)
{
    TElem *source = AddElem("Г", {100, 50});
    ASSERT_EQ(source->LabelCount(), 2);
    // MAX,0 with flags 0: at the picture's right edge, enabled and visible.
    EXPECT_EQ(source->Label(1).pos, (Point {140, 50}));
    EXPECT_TRUE(source->Label(1).enabled);
    EXPECT_TRUE(source->Label(1).visible);
    // 0,MAX with flags 1: shown, but it does not take the mouse.
    EXPECT_EQ(source->Label(2).pos, (Point {100, 90}));
    EXPECT_FALSE(source->Label(2).enabled);
    EXPECT_TRUE(source->Label(2).visible);
    EXPECT_FALSE(source->Label(2).vertical);
    EXPECT_EQ(source->Label(1).hint, "метка [Генератор]");
    source->MoveTo({0, 0});
    EXPECT_EQ(source->Label(2).pos, (Point {0, 40}));
}

TEST_F(Marks, ExpandMaskReadsLiteralsNamesAndValues)
{
    TElem *breaker = AddElem("Q", {0, 0});
    breaker->SetParam(1, "0.4");
    struct Case
    {
        const char *mask;
        const char *text;
    } cases[] = {
        {"SN+' '+U+' '+[U]", "Q1 0.4 Напряжение"},
        {"'I='+I3", "I=0"}, // a computed parameter by its identifier
        {"\"кВ\"", "кВ"},
        {"  U  +  ' x '  ", "0.4 x "}, // spaces around parts go, inside literals they stay
        {"[P]", "P"}, // in the catalogue, not carried by the kind: the identifier itself
        {"P", "P"}, {"НЕТ", "Q1"}, // not in the catalogue: the unique name
        {"[НЕТ]", "Уникальное имя"}, {"[SN]", "Уникальное имя"},
        // Split at every "+" first: "'a" is a literal that loses both its characters, and "b'"
        // an identifier the catalogue does not have, so the unique name.
        {"'a+b'", "Q1"}, {"U++U", "0.40.4"}, // empty parts contribute nothing
        {"+", ""}, {"   ", ""}, {"'", ""},
        {"'кВ", "к"}, // without its closing quote the last letter goes, not half of it
    };
    for (const Case &c : cases) {
        EXPECT_EQ(breaker->ExpandMask(c.mask), c.text) << c.mask;
    }
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(Marks, RefreshMarksSetsEveryCaption)
{
    TWire *cable = AddWire("К", {0, 0});
    cable->SetParam(1, "25");
    cable->RefreshMarks();
    EXPECT_EQ(cable->Label(1).caption, "К1 25");
    TElem *combine = AddElem("КМ", {0, 0}); // a kind without marks
    combine->RefreshMarks();
    EXPECT_EQ(combine->LabelCount(), 0);
}

TEST_F(Marks, TheDialogShowsAndAppliesTheStates)
{
    TElem *source = AddElem("Г", {0, 0});
    EXPECT_EQ(MarksDialogCaption(*source), "Метки [Генератор]");
    std::vector<TMarkRow> rows = MarksDialogRows(*source);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].number, "1");
    EXPECT_EQ(rows[0].enabled, "*");
    EXPECT_EQ(rows[0].visible, "*");
    EXPECT_EQ(rows[0].vertical, "");
    EXPECT_EQ(rows[0].mask, "SN");
    EXPECT_EQ(rows[0].caption, "Г1");
    EXPECT_EQ(rows[1].enabled, "");
    EXPECT_EQ(rows[1].caption, "U=0.4");

    rows[0].enabled = "";
    rows[0].vertical = "*";
    rows[1].visible = "";
    ApplyMarksDialogRows(*source, rows);
    EXPECT_FALSE(source->Label(1).enabled);
    EXPECT_TRUE(source->Label(1).visible);
    EXPECT_TRUE(source->Label(1).vertical);
    EXPECT_FALSE(source->Label(2).visible);
    EXPECT_TRUE(MarksDialogRows(*AddElem("КМ", {0, 0})).empty());
}

} // namespace
} // namespace velmora::test
