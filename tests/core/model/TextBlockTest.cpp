// The text block a primitive writes into scheme text and reads back: parameter lines, mark
// lines with their three state bytes, the pin line and the segment line. What is written and
// read back must be written again identically; the reader hands back the first line that is
// not its own.

#include "support/ModelFixtures.h"
#include "support/ModelInvariants.h"

namespace velmora::test {
namespace {

using Lines = std::vector<std::string>;

// A mark line: position, "/", then the vertical, visible and enabled bytes.
std::string MarkLine(const std::string &point, bool vertical, bool visible, bool enabled)
{
    std::string line = point + "/";
    line += static_cast<char>(vertical);
    line += static_cast<char>(visible);
    line += static_cast<char>(enabled);
    return line;
}

class TextBlock : public SchemeFixture
{
protected:
    Lines Written(const TPrimitive &prim, bool relative)
    {
        Lines lines;
        prim.WriteText(lines, relative);
        return lines;
    }
};

TEST_F(TextBlock, AnElementWritesParametersMarksAndPins)
{
    TElem *elem = AddElem("Q", {100, 50});
    elem->AddPin({10, 0});
    elem->AddPin({10, 40});
    elem->SetParam(1, "10");
    elem->SetMarkStates(1, false, true, true);
    EXPECT_EQ(Written(*elem, false),
        (Lines {"U=10", "МАРКА=не определен", "Z=0", MarkLine("125,55", true, true, false),
            "10,0|10,40|"}));
    EXPECT_EQ(Written(*elem, true)[3], MarkLine("25,5", true, true, false));
}

TEST_F(TextBlock, AnElementWithoutPinListWritesNoPinLine)
{
    EXPECT_EQ(Written(*AddElem("КМ", {0, 0}), false), Lines {});
}

TEST_F(TextBlock, ElementsAndWiresReadBackIdentically)
{
    TElem *elem = AddElem("Q", {100, 50});
    elem->AddPin({10, 0});
    elem->AddPin({-3, 44});
    elem->SetParam(1, "6.3");
    elem->SetParam(2, "ВА-47");
    elem->SetParam(3, "1.5+j2");
    elem->Label(1).pos = {7, -9};
    elem->SetMarkStates(1, false, false, true);
    TWire *wire = AddWire("К", {20, 40});
    wire->InsertSegment(0);
    wire->MoveEnd(1, {50, 20});
    wire->InsertSegment(2);
    wire->MoveEnd(3, {65, 20});
    ASSERT_EQ(Written(*wire, false).back(), "H30|V-20|H15|");

    for (bool relative : {false, true}) {
        for (TPrimitive *original : std::initializer_list<TPrimitive *> {elem, wire}) {
            Lines lines = Written(*original, relative);
            lines.push_back("next record");
            TLineSource source(lines);
            TPrimitive *copy = original->AsElem() != nullptr
                ? static_cast<TPrimitive *>(AddElem(original->Kind().Id(), original->Pos()))
                : AddWire(original->Kind().Id(), original->Pos());
            EXPECT_EQ(copy->ReadText(source, relative), "next record");
            lines.pop_back();
            EXPECT_EQ(Written(*copy, relative), lines) << original->Name() << relative;
            EXPECT_EQ(Written(*copy, !relative), Written(*original, !relative));
        }
    }
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(TextBlock, RelativeMarkPositionsAreReadAgainstTheNewPosition)
{
    TElem *elem = AddElem("Q", {300, 200});
    TLineSource source(Lines {MarkLine("25,5", false, true, true), "x"});
    EXPECT_EQ(elem->ReadText(source, true), "x");
    EXPECT_EQ(elem->Label(1).pos, (Point {325, 205}));
}

TEST_F(TextBlock, AWireWithoutSegmentsHandsItsEmptySegmentLineBack)
{
    TWire *wire = AddWire("К", {0, 0});
    Lines lines = Written(*wire, false);
    EXPECT_EQ(lines.back(), "");
    lines.push_back("[ссылки]");
    TLineSource source(lines);
    TWire *copy = AddWire("К", {0, 0});
    EXPECT_EQ(copy->ReadText(source, false), "");
    EXPECT_EQ(source.Next(), "[ссылки]");
    EXPECT_EQ(copy->SegmentCount(), 0);
}

TEST_F(TextBlock, ReadingSkipsWhatTheKindDoesNotHave)
{
    TElem *elem = AddElem("Q", {0, 0});
    TLineSource source(Lines {
        "НЕТ=5", // not in the catalogue
        "P=3", // in the catalogue, not carried by the kind
        "U=0.69",
        MarkLine("1,2", true, false, false),
        MarkLine("3,4", true, true, true), // the kind has one mark only
        "5,6|bad|7|",
        "rest",
    });
    EXPECT_EQ(elem->ReadText(source, false), "rest");
    EXPECT_EQ(elem->GetText(1), "0.69");
    EXPECT_EQ(elem->Label(1).pos, (Point {1, 2}));
    EXPECT_TRUE(elem->Label(1).vertical);
    EXPECT_FALSE(elem->Label(1).enabled);
    // Only items with "," are pins.
    ASSERT_EQ(elem->PinCount(), 1);
    EXPECT_EQ(elem->PinPos(1), (Point {5, 6}));
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(TextBlock, MissingStateBytesKeepTheLabelsStates)
{
    TElem *elem = AddElem("Q", {0, 0});
    std::string line = "8,9/";
    line += '\x01';
    TLineSource source(Lines {line, "end"});
    elem->ReadText(source, false);
    EXPECT_TRUE(elem->Label(1).vertical);
    EXPECT_TRUE(elem->Label(1).visible);
    EXPECT_TRUE(elem->Label(1).enabled);
}

TEST_F(TextBlock, UnreadableNumbersUseTheirLeadingPart)
{
    TWire *wire = AddWire("К", {0, 0});
    TLineSource source(Lines {"V12x|Hz|", "end"});
    wire->ReadText(source, false);
    ASSERT_EQ(wire->SegmentCount(), 2);
    EXPECT_EQ(wire->PointAt(1), (Point {0, 12}));
    EXPECT_EQ(wire->PointAt(2), (Point {0, 12}));
    EXPECT_MODEL_SOUND(*scheme);
}

// The last line of a string list is never taken as part of a block: it is handed back.
TEST_F(TextBlock, TheLastLineOfTheSourceIsHandedBackUnread)
{
    TElem *elem = AddElem("Q", {0, 0});
    TLineSource source(Lines {"U=1", "МАРКА=X"});
    EXPECT_EQ(elem->ReadText(source, false), "МАРКА=X");
    EXPECT_EQ(elem->GetText(1), "1");
    EXPECT_EQ(elem->GetText(2), "не определен");
    EXPECT_TRUE(source.Exhausted());
}

TEST(LeadingIntTest, ReadsTheLeadingDecimalPart)
{
    struct Case
    {
        const char *text;
        std::int32_t value;
    } cases[] = {
        {"12", 12},
        {"  -7,", -7},
        {"+3x", 3},
        {"x3", 0},
        {"", 0},
        {"-", 0},
        {"99999999999", kMaxSchemeCoordinate},
        {"-99999999999", -kMaxSchemeCoordinate},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(LeadingInt(c.text), c.value) << c.text;
    }
}

// A real parameter read from text: a number with or without a multiplier is stored as it
// reads, a text that is no number stores 0 and is reported once, by the parameter's name.
TEST_F(TextBlock, ARealParameterIsStoredAndAFaultyOneReported)
{
    const struct
    {
        const char *text;
        double stored;
        bool reported;
    } cases[] = {
        {"10", 10.0, false},
        {"0,63k", 630.0, false},
        {"abc", 0.0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        host.events.clear();
        TElem *elem = AddElem("Q", {0, 0});
        elem->SetParam(1, c.text);
        const int position = elem->Kind().Param(1);
        ASSERT_TRUE(elem->StoredReal(position).has_value());
        EXPECT_DOUBLE_EQ(*elem->StoredReal(position), c.stored);
        const std::vector<std::string> messages = host.Messages();
        if (c.reported) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(
                messages[0].rfind(elem->Kind().Catalogue().Named(elem->Kind().Param(1)), 0), 0u);
        } else {
            EXPECT_EQ(messages, std::vector<std::string> {});
        }
    }
}

} // namespace
} // namespace velmora::test
