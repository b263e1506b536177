// The text blocks of the five decorations: the exact lines they write, that a block read back
// writes the same lines again (the scheme file, the clipboard and the undo history rely on it),
// and how reading ends at a malformed line or at the end of the source. Engine level on the
// decorations of an empty scheme, with fixed-width text metrics.
#include "DecorationFixture.h"

#include "core/decorations/FramePrim.h"
#include "core/decorations/ImagePrim.h"
#include "core/decorations/Inscription.h"
#include "core/decorations/Paragraph.h"
#include "core/decorations/TablePrim.h"

namespace velmora {
namespace {

using test::DecorationTest;

std::string Byte(int code)
{
    return std::string(1, static_cast<char>(code));
}

std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const auto &line : lines) {
        text += "[" + line + "]\n";
    }
    return text;
}

struct BlockCase
{
    std::string name;
    std::string keyword;
    // A block as a file holds it, every field away from the defaults where it can be.
    std::vector<std::string> block;
};

class BlockRoundTrip : public DecorationTest, public ::testing::WithParamInterface<BlockCase>
{ };

// Reading the block and writing it again gives the same lines, and the line after the block is
// handed back.
TEST_P(BlockRoundTrip, ReadsBackToTheSameLines)
{
    const BlockCase &c = GetParam();
    images.files["/pics/plan.bmp"] = {64, 48};
    auto decoration = CreateDecoration(c.keyword, scheme, {10, 20}, services);
    ASSERT_NE(decoration, nullptr);
    auto lines = c.block;
    lines.push_back("120,40:рамка");
    TLineSource source(lines);
    EXPECT_EQ(decoration->ReadText(source, false), "120,40:рамка");
    EXPECT_TRUE(source.Exhausted());
    EXPECT_EQ(Joined(Block(*decoration)), Joined(c.block));
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

INSTANTIATE_TEST_SUITE_P(Decorations, BlockRoundTrip,
    ::testing::Values(BlockCase {"Inscription", "надпись",
                          {"Ввод 1", "Times New Roman Cyr", Byte(1), Byte(5), "-20", "255"}},
        // Italic with strike-out and bold-underline-strike-out would be line ends: bit 16 moves
        // them off.
        BlockCase {"InscriptionItalicStrikeOut", "надпись",
            {"x", "Arial Cyr", Byte(0), Byte(26), "-15", "0"}},
        BlockCase {"InscriptionBoldUnderlineStrikeOut", "надпись",
            {"", "Arial Cyr", Byte(0), Byte(29), "12", "4294967295"}},
        BlockCase {"Paragraph", "абзац",
            {"150", "80", "0", "50", "2", "Courier|" + Byte(2) + "|-12|255", "Первая", "",
                "\tс табуляцией", "#end#"}},
        BlockCase {"ParagraphWithoutText", "абзац",
            {"5", "10", "0", "-100", "1", "Arial Cyr|" + Byte(29) + "|-15|0", "#end#"}},
        BlockCase {"FrameDotted", "рамка", {"100", "100", "2", "255"}},
        BlockCase {"FrameDashDotDot", "рамка", {"300", "7", "4", "16711680"}},
        // The summary of "Q" with two columns gives the table three.
        // The summary of "Q" with two columns gives the table three.
        BlockCase {"Table", "таблица",
            {"Q", "11", "40|60|45|", "300", "200", "10", "2", "3", "0", "2",
                "Arial Cyr|" + Byte(1) + "|-15|8388608"}},
        BlockCase {"TableOfAnUnknownKind", "таблица",
            {"НЕТ", "1", "40|60|45|45|", "194", "72", "0", "1", "1", "1", "0",
                "Arial Cyr|" + Byte(0) + "|-15|0"}},
        BlockCase {
            "PictureCentredAndStretched", "рисунок", {"/pics/plan.bmp", Byte(6), "120", "90"}},
        BlockCase {"PictureAutoSized", "рисунок", {"/pics/plan.bmp", Byte(1), "64", "48"}},
        BlockCase {"PictureWithoutFile", "рисунок", {"", Byte(0), "100", "100"}}),
    [](const auto &test) { return test.param.name; });

TEST_F(DecorationTest, NewDecorationsWriteTheirDefaults)
{
    EXPECT_EQ(Block(*Make<TInscription>("надпись")),
        (std::vector<std::string> {"Надпись", "Arial Cyr", Byte(0), Byte(1), "-15", "8388608"}));
    EXPECT_EQ(Block(*Make<TParagraph>("абзац")),
        (std::vector<std::string> {"100", "100", "0", "0", "0",
            "Arial Cyr|" + Byte(1) + "|-15|8388608", "Абзац", "Строка 1", "Строка 2", "#end#"}));
    EXPECT_EQ(
        Block(*Make<TFramePrim>("рамка")), (std::vector<std::string> {"100", "100", "1", "0"}));
    // Four columns of 45 and four rows of 17 + 2 pixels, each with its 1-pixel line.
    EXPECT_EQ(Block(*Make<TTablePrim>("таблица")),
        (std::vector<std::string> {"", "", "45|45|45|45|", "184", "72", "0", "1", "1", "1", "0",
            "Arial Cyr|" + Byte(1) + "|-15|8388608"}));
    EXPECT_EQ(Block(*Make<TImagePrim>("рисунок")),
        (std::vector<std::string> {"", Byte(0), "100", "100"}));
}

TEST_F(DecorationTest, StyleBytesKeepOnlyTheirLowFourBits)
{
    auto inscription = Make<TInscription>("надпись");
    for (int style = 0; style < 16; ++style) {
        FontSpec font = inscription->Font();
        font.style = style;
        inscription->SetFont(font);
        const auto block = Block(*inscription);
        EXPECT_EQ(block[3].find_first_of("\r\n"), std::string::npos) << style;
        TLineSource source(block);
        auto copy = Make<TInscription>("надпись");
        copy->ReadText(source, false);
        EXPECT_EQ(copy->Font().style, style);
    }
}

TEST_F(DecorationTest, InscriptionKeepsHeightAndColourThatAreNoIntegers)
{
    auto inscription = Make<TInscription>("надпись");
    TLineSource source({"Т", "Arial", "", "", "-15.5", "синий", "next"});
    EXPECT_EQ(inscription->ReadText(source, false), "next");
    EXPECT_EQ(inscription->Font(), (FontSpec {"Arial", 0, -15, 8388608}));
    EXPECT_FALSE(inscription->IsVertical());
}

TEST_F(DecorationTest, InscriptionHeightIsASixteenBitValue)
{
    auto inscription = Make<TInscription>("надпись");
    TLineSource source({"Т", "Arial", "", "", "65521", "0"});
    EXPECT_EQ(inscription->ReadText(source, false), "");
    EXPECT_EQ(inscription->Font().height, -15);
}

TEST_F(DecorationTest, InscriptionSizeFollowsItsTextAndTurnsWhenVertical)
{
    auto inscription = Make<TInscription>("надпись");
    // Seven characters of 7 pixels, 15 + 2 pixels high.
    EXPECT_EQ(inscription->BoundsRect(), (Rect {10, 20, 59, 37}));
    TLineSource source({"Ввод", "Arial", Byte(1), Byte(0), "-20", "0"});
    inscription->ReadText(source, false);
    EXPECT_TRUE(inscription->IsVertical());
    EXPECT_EQ(inscription->Width(), 22);
    EXPECT_EQ(inscription->Height(), 28);
}

TEST_F(DecorationTest, ParagraphTextEndsAtTheFirstEndLine)
{
    auto paragraph = Make<TParagraph>("абзац");
    TLineSource source({"100", "100", "0", "0", "0", "Arial", "a", "#end#", "b", "#end#"});
    EXPECT_EQ(paragraph->ReadText(source, false), "b");
    EXPECT_EQ(paragraph->lines, (std::vector<std::string> {"a"}));
}

TEST_F(DecorationTest, ParagraphWithoutEndLineTakesTheRestOfTheSource)
{
    auto paragraph = Make<TParagraph>("абзац");
    TLineSource source({"1x", "-7", "junk", "+25", "2z", "Arial", "a", " #end#", "[ссылки]"});
    EXPECT_EQ(paragraph->ReadText(source, false), "");
    EXPECT_TRUE(source.Exhausted());
    EXPECT_EQ(paragraph->lines, (std::vector<std::string> {"a", " #end#", "[ссылки]"}));
    // Malformed numbers count by their leading digits.
    EXPECT_EQ(paragraph->Width(), 1);
    EXPECT_EQ(paragraph->Height(), -7);
    EXPECT_EQ(paragraph->interval, 25);
    EXPECT_EQ(paragraph->alignment, kAlignCenter);
}

TEST_F(DecorationTest, ParagraphEndLineInItsTextIsCutOnTheWayBack)
{
    auto paragraph = Make<TParagraph>("абзац");
    paragraph->lines = {"до", "#end#", "после"};
    auto block = Block(*paragraph);
    block.push_back("[ссылки]");
    TLineSource source(block);
    auto copy = Make<TParagraph>("абзац");
    EXPECT_EQ(copy->ReadText(source, false), "после");
    EXPECT_EQ(copy->lines, (std::vector<std::string> {"до"}));
}

struct MalformedFrameCase
{
    std::string name;
    std::vector<std::string> lines;
    std::string handedBack;
    int width;
    int height;
    TPenStyle style;
    unsigned colour;
};

class MalformedFrame : public DecorationTest,
                       public ::testing::WithParamInterface<MalformedFrameCase>
{ };

// A frame stops at a width, style or colour line that is no integer; the caller goes on with
// that line, so a block cut short does not swallow the next record.
TEST_P(MalformedFrame, StopsAndHandsTheLineBack)
{
    const auto &c = GetParam();
    auto frame = Make<TFramePrim>("рамка");
    TLineSource source(c.lines);
    EXPECT_EQ(frame->ReadText(source, false), c.handedBack);
    EXPECT_EQ(frame->Width(), c.width);
    EXPECT_EQ(frame->Height(), c.height);
    EXPECT_EQ(frame->PenStyle(), c.style);
    EXPECT_EQ(frame->Colour(), c.colour);
}

INSTANTIATE_TEST_SUITE_P(Decorations, MalformedFrame,
    ::testing::Values(MalformedFrameCase {"BadWidth", {"1,20:надпись", "Т"}, "1,20:надпись", 100,
                          100, TPenStyle::Dash, 0},
        MalformedFrameCase {
            "HeightTakenByItsDigits", {"50", "60px", "x", "255"}, "x", 50, 60, TPenStyle::Dash, 0},
        MalformedFrameCase {
            "BadColour", {"50", "60", "3", "#ff", "next"}, "#ff", 50, 60, TPenStyle::DashDot, 0},
        MalformedFrameCase {"UnknownStyleIsSolid", {"50", "60", "9", "-1", "next"}, "next", 50, 60,
            TPenStyle::Solid, 4294967295u}),
    [](const auto &test) { return test.param.name; });

struct TruncatedCase
{
    std::string keyword;
    std::vector<std::string> block;
};

class TruncatedBlock : public DecorationTest, public ::testing::WithParamInterface<TruncatedCase>
{ };

// A source that ends inside a block ends reading: nothing is made up for the missing lines,
// nothing is handed back, and the lines that were there are taken.
TEST_P(TruncatedBlock, EndsQuietlyAtEveryLine)
{
    const auto &c = GetParam();
    for (size_t kept = 0; kept < c.block.size(); ++kept) {
        SCOPED_TRACE(kept);
        auto decoration = CreateDecoration(c.keyword, scheme, {0, 0}, services);
        TLineSource source({c.block.begin(), c.block.begin() + static_cast<long>(kept)});
        EXPECT_EQ(decoration->ReadText(source, false), "");
        EXPECT_TRUE(source.Exhausted());
        EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Decorations, TruncatedBlock,
    ::testing::Values(TruncatedCase {"надпись", {"Т", "Arial", Byte(1), Byte(1), "-15", "0"}},
        TruncatedCase {"абзац", {"100", "100", "0", "0", "0", "Arial|" + Byte(0) + "|-15|0"}},
        TruncatedCase {"рамка", {"100", "100", "2", "0"}},
        TruncatedCase {"таблица",
            {"Q", "11", "40|", "1", "1", "0", "1", "1", "0", "0", "Arial|" + Byte(0) + "|-15|0"}},
        TruncatedCase {"рисунок", {"/missing.bmp", Byte(0), "100", "100"}}),
    [](const auto &test) { return "Block" + std::to_string(test.index); });

TEST_F(DecorationTest, TruncatedBlockKeepsTheLinesItHad)
{
    auto inscription = Make<TInscription>("надпись");
    TLineSource source({"Ввод", "Courier"});
    inscription->ReadText(source, false);
    EXPECT_EQ(inscription->Text(), "Ввод");
    EXPECT_EQ(inscription->Font().name, "Courier");
    EXPECT_EQ(inscription->Font().height, -15);

    // A picture whose block is cut short does not go looking for its file.
    auto picture = Make<TImagePrim>("рисунок");
    TLineSource pictureSource({"/missing.bmp", Byte(0), "50"});
    picture->ReadText(pictureSource, false);
    EXPECT_EQ(picture->Width(), 50);
    EXPECT_EQ(picture->FileName(), "");
    EXPECT_TRUE(images.probed.empty());
}

} // namespace
} // namespace velmora
