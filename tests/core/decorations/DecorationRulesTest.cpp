// The data rules of the decorations beyond their blocks: the grid of tables (rows, columns,
// widths, row height, cell areas, auto-size), rebuilding a table from a summary, finding and
// loading picture files, the edge-resizing geometry and selection. Engine level on an empty
// scheme with fixed-width metrics (a text is 7 pixels per character and |height| + 2 high).
#include "DecorationFixture.h"

#include "core/decorations/FramePrim.h"
#include "core/decorations/ImagePrim.h"
#include "core/decorations/Inscription.h"
#include "core/decorations/Paragraph.h"
#include "core/decorations/TablePrim.h"
#include "core/decorations/TextBlocks.h"

namespace velmora {
namespace {

using test::DecorationTest;
using test::FixedMetrics;
using test::HostEvent;

// Cells are addressed column first, then row. Growing the grid keeps the texts and widths it
// already holds, and the added cells start out empty.
TEST(SimpleStringGrid, ColumnsAndRowsKeepOneTextPerCell)
{
    FixedMetrics metrics;
    TextGrid grid(metrics, {});
    grid.SetColCount(1);
    grid.SetRowCount(2);
    grid.SetCell(0, 1, "a");
    // The 30 can be told from the 45 that an added column gets, so growing from one column to
    // three shows whether the old width survives.
    grid.SetColWidth(0, 30);
    grid.SetColCount(3);
    ASSERT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.ColWidth(0), 30);
    EXPECT_EQ(grid.ColWidth(1), 45);
    EXPECT_EQ(grid.ColWidth(2), 45);
    EXPECT_EQ(grid.Cell(0, 1), "a");
    EXPECT_EQ(grid.Cell(2, 1), "");
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Cell(2, 2), "");

    // A negative count is ignored rather than taken as zero, so the three columns stay.
    grid.SetColCount(-1);
    EXPECT_EQ(grid.ColCount(), 3);
    grid.SetColCount(1);
    grid.SetColCount(2);
    EXPECT_EQ(grid.ColWidth(1), 45) << "a removed column's width is not remembered";
    // Cutting back to one row drops "a", which stood in the second row; the first row, whose cell
    // was not filled, is the one that stays.
    grid.SetRowCount(1);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cell(0, 0), "");
}

TEST(SimpleStringGrid, ColumnWidthsStayPositive)
{
    FixedMetrics metrics;
    TextGrid grid(metrics, {});
    grid.SetColCount(1);
    grid.SetColWidth(0, 12);
    // Zero and negative widths are refused, not clamped to some smallest width: the last positive
    // one, 12, stays in force.
    grid.SetColWidth(0, 0);
    grid.SetColWidth(0, -5);
    EXPECT_EQ(grid.ColWidth(0), 12);
}

struct LineHeightCase
{
    // The sign does not count for the height: -15 gives a text 15 + 2 = 17 pixels high.
    int fontHeight;
    // A percentage added to the text height: the result is height * (100 + interval) / 100, so 0
    // leaves the height alone and -100 brings it to nothing.
    int interval;
    int expected;
};

class LineHeights : public ::testing::TestWithParam<LineHeightCase>
{ };

// "M0" is |height| + 2 pixels high; the interval scales it, halves going to the even side.
TEST_P(LineHeights, ScaleTheTextHeightAndRoundHalvesToEven)
{
    const auto &c = GetParam();
    FixedMetrics metrics;
    TextGrid grid(metrics, FontSpec {"Arial", 0, c.fontHeight, 0});
    grid.SetInterval(c.interval);
    EXPECT_EQ(grid.RowHeight(), c.expected);
    // The free function has to give the same number as the grid for the same font and interval, so
    // the two cannot drift apart in their rounding.
    EXPECT_EQ(LineHeight(metrics, grid.Font(), c.interval), c.expected);
}

// With -13 and 50 the height is 15 * 1.5 = 22.5 and goes down to 22, while -15 and 50 give 25.5,
// which goes up to 26. Intervals are not limited: 5000 gives 17 * 51 = 867, and below -100 the
// height turns negative, where -8.5 and -7.5 both round to -8.
INSTANTIATE_TEST_SUITE_P(SimpleStringGrid, LineHeights,
    ::testing::Values(LineHeightCase {-15, 0, 17}, LineHeightCase {-15, 50, 26}, // 25.5
        LineHeightCase {-13, 50, 22}, // 22.5
        LineHeightCase {-15, -50, 8}, // 8.5
        LineHeightCase {-17, -50, 10}, // 9.5
        LineHeightCase {-15, 10, 19}, // 18.7
        LineHeightCase {-15, -100, 0}, LineHeightCase {-15, 5000, 867},
        LineHeightCase {-15, -150, -8}, // -8.5
        LineHeightCase {-13, -150, -8})); // -7.5

TEST(SimpleStringGrid, CellRectsIncludeTheLinesAfterThem)
{
    FixedMetrics metrics;
    TextGrid grid(metrics, FontSpec {"Arial", 0, -10, 0}); // rows of 12
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetColWidth(0, 20);
    grid.SetColWidth(1, 30);
    // A line is counted after each column and each row, the last ones included, but not before the
    // first, so the first cell starts at 0, 0.
    grid.SetVertLineWidth(2);
    grid.SetHorzLineWidth(3);
    EXPECT_EQ(grid.CellRect(0, 0), (Rect {0, 0, 22, 15}));
    // Column 1 starts at 20 + 2 = 22 and ends at 22 + 30 + 2 = 54; row 2 starts after two rows of
    // 12 + 3, at 30, and ends at 45. Right and bottom are where the next cell begins.
    EXPECT_EQ(grid.CellRect(1, 2), (Rect {22, 30, 54, 45}));
    // Column 2 was given no width and has the default 45, so it ends at 54 + 45 + 2 = 101, which
    // is also the width of the grid.
    EXPECT_EQ(grid.CellRect(2, 1), (Rect {54, 15, 101, 30}));
    EXPECT_EQ(grid.GridWidth(), 101);
    EXPECT_EQ(grid.GridHeight(), 45);
}

TEST_F(DecorationTest, AutoSizedTableTakesTheSizeOfItsGrid)
{
    auto table = Make<TTablePrim>("таблица");
    EXPECT_TRUE(table->AutoSize());
    EXPECT_EQ(table->BoundsRect(), (Rect {10, 20, 10 + 4 * 46, 20 + 4 * 18}));
    EXPECT_TRUE(table->SizesItself());

    // Auto-size goes off first so that the size set by hand holds. Switching it on again discards
    // the 50 x 60 and computes the size from the grid at once.
    table->SetAutoSize(false);
    table->SetColWidth(0, 100);
    table->SetSize(50, 60);
    EXPECT_EQ(table->Width(), 50);
    table->SetAutoSize(true);
    // No cell has a text, so the widened column keeps its 100: 100 + 3 * 45 and four 1-pixel lines
    // make 239.
    EXPECT_EQ(table->Width(), 100 + 3 * 45 + 4);
    EXPECT_EQ(table->Height(), 72);
}

// The auto-size switch precedes the font in the block; the size must still be the one of the
// font read, or a table pasted or restored by undo would keep the size of the default font.
TEST_F(DecorationTest, TableReadAutoSizesWithTheFontItRead)
{
    auto table = Make<TTablePrim>("таблица");
    // The ninth line switches auto-size on and the eleventh is the font. The zero width and height
    // on the fourth and fifth lines have to give way to the size of the grid.
    TLineSource source({"", "", "", "0", "0", "0", "1", "1", "1", "0", "Arial|\x01|-30|0"});
    table->ReadText(source, false);
    // A font height of -30 gives rows of 32 pixels and a line of 1, 132 for the four rows; the
    // default font would give 72.
    EXPECT_EQ(table->Height(), 4 * (32 + 1));
}

TEST_F(DecorationTest, TableWidthsLineChangesOnlyColumnsWithAPositiveWholeWidth)
{
    auto table = Make<TTablePrim>("таблица");
    // Of the six entries 30 is taken; 0 and -5 are not positive and 2.5 is not whole, so their
    // columns keep 45. The entries 70 and 80 lie past the fourth column and add no columns.
    TLineSource source({"", "", "30|0|-5|2.5|70|80|", "0", "0", "0", "1", "1", "0", "0", "Arial"});
    table->ReadText(source, false);
    ASSERT_EQ(table->ColCount(), 4);
    EXPECT_EQ(table->ColWidth(0), 30);
    EXPECT_EQ(table->ColWidth(1), 45);
    EXPECT_EQ(table->ColWidth(2), 45);
    EXPECT_EQ(table->ColWidth(3), 45);

    // A line with fewer entries than columns is no error: the first column goes from 30 to 60 and
    // the others keep their widths.
    TLineSource shorter({"", "", "60|", "0", "0", "0", "1", "1", "0", "0", "Arial"});
    table->ReadText(shorter, false);
    EXPECT_EQ(table->ColWidth(0), 60);
    EXPECT_EQ(table->ColWidth(1), 45);
}

// Puts a prepared summary in place of the scheme's own and records each request for one, so the
// tests can check both what a table asks for and what it does with the reply.
class TableRebuild : public DecorationTest
{
protected:
    TableRebuild()
    {
        // Installed before a test makes its table. The lambda reads the answer at each call, so a
        // test can change or reset it between two rebuilds.
        services.reporter = [this](const TPrimitives &collection, const TKind &kind,
                                const std::string &mask) -> std::optional<TReportTable> {
            calls.push_back({&collection, kind.Id(), mask});
            return answer;
        };
    }

    struct Call
    {
        // Kept as an address and compared with the scheme's own collections, which tells a request
        // for elements from one for wires.
        const TPrimitives *collection;
        std::string kind;
        std::string mask;
    };
    std::vector<Call> calls;
    // The first row holds the headers and the first column the row numbers, so a mask with two
    // ones goes with three columns. Resetting the optional makes the reporter refuse.
    std::optional<TReportTable> answer = TReportTable {
        {{"", "SN |Имя", "U |Напряжение, кВ"}, {"1", "Q1", "0.4"}, {"2", "Q2", "10"}}};
};

TEST_F(TableRebuild, FillsTheCellsFromTheSummaryOfItsKind)
{
    auto table = Make<TTablePrim>("таблица");
    table->SetColWidth(1, 80);
    // This cell lies outside the 3 x 3 summary and goes when the grid shrinks from its initial 4 x
    // 4.
    table->SetCell(3, 3, "old");
    table->SetKindId("Q");
    table->RebuildTable("11");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].collection, &scheme.Elems());
    EXPECT_EQ(calls[0].kind, "Q");
    EXPECT_EQ(calls[0].mask, "11");
    EXPECT_EQ(table->Mask(), "11");
    ASSERT_EQ(table->ColCount(), 3);
    ASSERT_EQ(table->RowCount(), 3);
    EXPECT_EQ(table->Cell(1, 0), "SN |Имя");
    EXPECT_EQ(table->Cell(2, 2), "10");
    EXPECT_EQ(table->ColWidth(1), 80) << "widths of the columns that remain are kept";
    // Rebuilding does not resize; the field refresh sets the size afterwards.
    EXPECT_EQ(table->Width(), 184);
}

// The table picks the collection by the kind it finds in the library: the fixture defines "К" as a
// wire kind, so the wires are passed instead of the elements.
TEST_F(TableRebuild, ListsAWireKindFromTheWires)
{
    auto table = Make<TTablePrim>("таблица");
    table->SetKindId("К");
    table->RebuildTable("1");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].collection, &scheme.Wires());
}

TEST_F(TableRebuild, KeepsItsCellsWithoutAKindOrWhenTheSummaryIsRefused)
{
    auto table = Make<TTablePrim>("таблица");
    table->SetCell(2, 1, "kept");
    table->SetKindId("НЕТ");
    table->RebuildTable("101");
    // The library has no such kind, so no summary is requested at all. The mask is stored even so,
    // and is therefore not lost when the block is written again.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(table->Mask(), "101");
    EXPECT_EQ(table->Cell(2, 1), "kept");

    answer.reset();
    table->SetKindId("Q");
    table->RebuildTable("1111");
    // This time the reporter is asked and returns nothing. The grid must not be resized or cleared
    // before the reply is known, or a refusal would cost the table its cells.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(table->ColCount(), 4);
    EXPECT_EQ(table->Cell(2, 1), "kept");
}

TEST_F(TableRebuild, ReadingABlockRebuildsBeforeTheWidthsAreApplied)
{
    auto table = Make<TTablePrim>("таблица");
    // Without auto-size, so that the widths read stay as they are.
    TLineSource source({"Q", "11", "20|30|40|50|", "93", "0", "0", "1", "1", "0", "0", "Arial"});
    // The kind and mask cut the grid to three columns before the widths are applied, so 20, 30 and
    // 40 land on the new columns and the 50 has none to go to. Applied the other way round, the
    // widths would be set on the old grid.
    table->ReadText(source, false);
    ASSERT_EQ(table->ColCount(), 3);
    EXPECT_EQ(table->ColWidth(2), 40);
    EXPECT_EQ(table->Cell(1, 1), "Q1");
    EXPECT_EQ(table->Width(), 20 + 30 + 40 + 3);
}

TEST_F(TableRebuild, AutoSizeFitsEachColumnToItsWidestText)
{
    auto table = Make<TTablePrim>("таблица");
    EXPECT_EQ(table->Width(), 4 * (45 + 1)) << "columns without text keep their width";
    // The widths read give way to the texts: 7 pixels a character and the padding.
    TLineSource source({"Q", "11", "20|30|40|50|", "0", "0", "0", "1", "1", "1", "0", "Arial"});
    table->ReadText(source, false);
    ASSERT_EQ(table->ColCount(), 3);
    // The padding is taken from the grid's constant, so changing it does not upset the expected
    // widths below.
    const int pad = TextGrid::kCellPadding;
    EXPECT_EQ(table->ColWidth(0), 7 * 1 + pad) << "the row numbers";
    // The header has 7 characters and the values "Q1" and "Q2" have 2, so the header row counts in
    // the fitting like the others.
    EXPECT_EQ(table->ColWidth(1), 7 * 7 + pad) << "the header «SN |Имя» is the widest";
    EXPECT_EQ(table->ColWidth(2), 7 * 17 + pad) << "«U |Напряжение, кВ»";
    EXPECT_EQ(table->Width(), table->GridWidth());

    // A longer value widens its column at the next refresh; switched off, the widths stay.
    answer->rows[2][1] = "Q2 ввод от ТП-1";
    // A refresh requests the summary again with the stored kind and mask, then fits the columns:
    // the new text has 15 characters against the 7 of the header.
    table->RefreshValues();
    EXPECT_EQ(table->ColWidth(1), 7 * 15 + pad);
    table->SetAutoSize(false);
    answer->rows[2][1] = "Q2";
    // The summary now holds a short text again, but with auto-size off the refresh leaves the
    // column at the width of the 15 characters.
    table->RefreshValues();
    EXPECT_EQ(table->ColWidth(1), 7 * 15 + pad);
}

// Without a replacement the table shows the scheme's own summary of its kind.
TEST_F(DecorationTest, TableListsThePrimitivesOfItsKind)
{
    const TKind *kind = library.KindOfId("Q");
    ASSERT_NE(kind, nullptr);
    TPrimitive *first = scheme.Elems().AddPrimitive(kind, {0, 0});
    TPrimitive *second = scheme.Elems().AddPrimitive(kind, {50, 0});
    ASSERT_TRUE(first && second);
    auto table = Make<TTablePrim>("таблица");
    table->SetKindId("Q");
    // One slot gives two columns, the row number and the text of slot 0; two primitives and the
    // header give three rows.
    table->RebuildTable("1");
    ASSERT_EQ(table->RowCount(), 3);
    ASSERT_EQ(table->ColCount(), 2);
    EXPECT_EQ(table->Cell(0, 2), "2");
    EXPECT_EQ(table->Cell(1, 1), first->GetText(0));
    EXPECT_EQ(table->Cell(1, 2), second->GetText(0));

    // A mask longer than the kind's slots is refused and the grid stays as it was.
    host.Clear();
    table->RebuildTable(std::string(26, '1'));
    // The refused mask is stored all the same, as it is for a kind the library lacks; the refusal
    // goes to the status line, not into a message box.
    EXPECT_EQ(table->Mask(), std::string(26, '1'));
    EXPECT_EQ(table->ColCount(), 2);
    EXPECT_EQ(table->Cell(1, 2), second->GetText(0));
    EXPECT_EQ(host.StatusErrors(), (std::vector<std::string> {"Ошибка создания сводки"}));
}

// Gives the scheme and the program a folder each, so that the paths recorded by the fake probe
// show where a name was looked up and in which order.
class PictureFiles : public DecorationTest
{
protected:
    PictureFiles()
    {
        services.schemeFolder = "/schemes";
        services.programFolder = "/program";
    }
};

TEST_F(PictureFiles, RelativeNameIsLookedUpBesideTheSchemeFirst)
{
    images.files["/schemes/pics/a.bmp"] = {10, 10};
    images.files["/program/pics/a.bmp"] = {20, 20};
    auto picture = Make<TImagePrim>("рисунок");
    picture->LoadPicture("pics/a.bmp");
    // The name stays as it was given and the path is where the file was found. The block stores
    // the name, so a relative one stays relative.
    EXPECT_EQ(picture->FileName(), "pics/a.bmp");
    EXPECT_EQ(picture->PicturePath(), "/schemes/pics/a.bmp");
}

TEST_F(PictureFiles, ThenBesideTheProgram)
{
    images.files["/program/a.ico"] = {32, 32};
    auto picture = Make<TImagePrim>("рисунок");
    picture->LoadPicture("a.ico");
    EXPECT_EQ(images.probed, (std::vector<std::string> {"/schemes/a.ico", "/program/a.ico"}));
    EXPECT_EQ(picture->PicturePath(), "/program/a.ico");
    ASSERT_TRUE(picture->PictureSize());
    EXPECT_EQ(picture->PictureSize()->width, 32);
    // A miss in the first folder is not reported as long as the second one has the file.
    EXPECT_TRUE(host.events.empty()) << host.Dump();
}

TEST_F(PictureFiles, SchemeWithoutFileLooksOnlyBesideTheProgram)
{
    services.schemeFolder.clear();
    auto picture = Make<TImagePrim>("рисунок");
    picture->LoadPicture("a.wmf");
    // An empty scheme folder is left out of the search, so no path is built from it.
    EXPECT_EQ(images.probed, (std::vector<std::string> {"/program/a.wmf"}));
}

TEST_F(PictureFiles, AbsoluteNameIsTakenAsItIs)
{
    images.files["/elsewhere/a.bmp"] = {5, 5};
    auto picture = Make<TImagePrim>("рисунок");
    picture->LoadPicture("/elsewhere/a.bmp");
    // A single probe: neither folder is put in front of the name or tried after it.
    EXPECT_EQ(images.probed, (std::vector<std::string> {"/elsewhere/a.bmp"}));
    EXPECT_EQ(picture->FileName(), "/elsewhere/a.bmp");
}

TEST_F(PictureFiles, MissingFileIsReportedAndItsNameKept)
{
    images.files["/schemes/old.bmp"] = {40, 30};
    auto picture = Make<TImagePrim>("рисунок");
    // A picture is loaded first so that the failed read has something to clear: the old path and
    // size must not stay behind under the new name.
    picture->LoadPicture("old.bmp");
    TLineSource source({"gone.bmp", "\x01", "100", "100", "next"});
    // The missing file does not end reading early: the size lines are still consumed and the line
    // after the block is handed back.
    EXPECT_EQ(picture->ReadText(source, false), "next");
    ASSERT_EQ(host.events.size(), 1u) << host.Dump();
    const HostEvent &message = host.events[0];
    EXPECT_EQ(message.kind, MsgKind::Error);
    EXPECT_EQ(message.buttons, MsgButtons::OkHelp);
    EXPECT_EQ(message.text, "Не могу загрузить рисунок\rgone.bmp");
    // The name is saved again (a scheme copied without its pictures keeps them); only the
    // outline is drawn in the picture's place.
    EXPECT_EQ(picture->FileName(), "gone.bmp");
    EXPECT_EQ(picture->PicturePath(), "");
    EXPECT_FALSE(picture->PictureSize());
    EXPECT_EQ(Block(*picture)[0], "gone.bmp");
}

TEST_F(PictureFiles, AutoSizedPictureTakesThePictureSizeAndCannotBeDragged)
{
    images.files["/schemes/a.bmp"] = {64, 48};
    auto picture = Make<TImagePrim>("рисунок", {0, 0});
    // The second line switches auto-size on, so the 100 x 100 that follows gives way to the 64 x
    // 48 of the file.
    TLineSource source({"a.bmp", "\x01", "100", "100"});
    picture->ReadText(source, false);
    EXPECT_EQ(picture->BoundsRect(), (Rect {0, 0, 64, 48}));
    // The last pixel of the corner lies in both bands, yet no edge is offered while the picture
    // sizes itself. With auto-size off the same point gives both edges.
    EXPECT_FALSE(picture->EdgesAt({63, 47}).Any());
    picture->SetAutoSize(false);
    EXPECT_EQ(picture->EdgesAt({63, 47}), (EdgeFlags {true, true}));
}

struct EdgeCase
{
    Point at;
    // The right edge comes first, then the bottom one.
    EdgeFlags edges;
    SizingCursor cursor;
};

class Edges : public DecorationTest, public ::testing::WithParamInterface<EdgeCase>
{ };

// A 100 x 100 paragraph at (10, 20): its right band is x from 105 on, its bottom band y from 115.
TEST_P(Edges, BandsOfFivePixelsAlongTheRightAndBottom)
{
    const auto &c = GetParam();
    auto paragraph = Make<TParagraph>("абзац");
    const EdgeFlags edges = paragraph->EdgesAt(c.at);
    EXPECT_EQ(edges, c.edges);
    EXPECT_EQ(CursorOf(edges), c.cursor);
}

// The right side is exclusive at 10 + 100 = 110, so its band holds x from 105 to 109 and 104 is
// the last point outside it. In the corner both bands apply and the cursor turns diagonal.
INSTANTIATE_TEST_SUITE_P(Decorations, Edges,
    ::testing::Values(EdgeCase {{50, 50}, {false, false}, SizingCursor::Arrow},
        EdgeCase {{104, 50}, {false, false}, SizingCursor::Arrow},
        EdgeCase {{105, 50}, {true, false}, SizingCursor::Horizontal},
        EdgeCase {{50, 115}, {false, true}, SizingCursor::Vertical},
        EdgeCase {{109, 119}, {true, true}, SizingCursor::Diagonal}));

TEST_F(DecorationTest, DraggedEdgesFollowThePointDownToTheSmallestSize)
{
    auto frame = Make<TFramePrim>("рамка");
    frame->DragEdges({true, true}, {70, 90});
    EXPECT_EQ(frame->BoundsRect(), (Rect {10, 20, 70, 90}));
    // Below 5 wide or 10 high an edge stays where it was.
    frame->DragEdges({true, true}, {14, 29});
    EXPECT_EQ(frame->BoundsRect(), (Rect {10, 20, 70, 90}));
    // Exactly 5 wide and 10 high is still accepted, since 15 - 10 = 5 and 30 - 20 = 10; the point
    // before it would have given 4 and 9.
    frame->DragEdges({true, true}, {15, 30});
    EXPECT_EQ(frame->BoundsRect(), (Rect {10, 20, 15, 30}));
    // Only the flagged edge moves.
    frame->DragEdges({false, true}, {200, 200});
    EXPECT_EQ(frame->BoundsRect(), (Rect {10, 20, 15, 200}));
}

TEST_F(DecorationTest, SelfSizingDecorationsHaveNoEdges)
{
    auto inscription = Make<TInscription>("надпись", {0, 0});
    EXPECT_FALSE(inscription->EdgesAt({inscription->Width() - 1, 0}).Any());
    auto table = Make<TTablePrim>("таблица", {0, 0});
    // The new table is 184 x 72, so this is its last pixel, inside both bands once auto-size is
    // off.
    EXPECT_FALSE(table->EdgesAt({183, 71}).Any());
    table->SetAutoSize(false);
    EXPECT_EQ(table->EdgesAt({183, 71}), (EdgeFlags {true, true}));
}

TEST_F(DecorationTest, UnselectedFrameTakesOnlyPressesInItsBands)
{
    auto frame = Make<TFramePrim>("рамка", {0, 0});
    EXPECT_FALSE(frame->TakesPress({50, 50}));
    // This point is just inside both limits: the top band ends at y = 4 and the right one starts
    // at x = 96. Unlike the resizing edges, these bands run along all four sides.
    EXPECT_FALSE(frame->TakesPress({95, 5}));
    EXPECT_TRUE(frame->TakesPress({50, 4}));
    EXPECT_TRUE(frame->TakesPress({96, 50}));
    EXPECT_TRUE(frame->TakesPress({50, 96}));
    EXPECT_TRUE(frame->TakesPress({4, 50}));
    // Once selected, the frame takes presses in its interior too.
    frame->SetSelected(true);
    EXPECT_TRUE(frame->TakesPress({50, 50}));
}

TEST_F(DecorationTest, SelectionFollowsSetSelected)
{
    TDecoration *frame = scheme.AddDecoration(CreateDecoration("рамка", scheme, {}, services));
    TDecoration *table = scheme.AddDecoration(CreateDecoration("таблица", scheme, {}, services));
    frame->SetSelected(true);
    table->SetSelected(true);
    // Selecting an object twice neither adds it again nor moves it to the end; the order is that
    // of the first selection.
    frame->SetSelected(true);
    EXPECT_EQ(scheme.Selection().Items(), (std::vector<TSchemeObject *> {frame, table}));
    frame->SetSelected(false);
    EXPECT_FALSE(frame->IsSelected());
    EXPECT_EQ(scheme.Selection().Items(), (std::vector<TSchemeObject *> {table}));
    // The selection holds plain pointers, so a deleted decoration has to leave it or a dangling
    // one would remain.
    scheme.DeleteDecoration(table);
    EXPECT_TRUE(scheme.Selection().IsEmpty());

    // One destroyed outside the scheme leaves the selection too.
    auto loose = CreateDecoration("абзац", scheme, {}, services);
    loose->SetSelected(true);
    // This decoration was not added to the scheme, so its own destruction has to take it out of
    // the selection.
    loose.reset();
    EXPECT_TRUE(scheme.Selection().IsEmpty());
}

TEST_F(DecorationTest, FactoryKnowsTheFiveKeywords)
{
    for (const char *keyword : {"надпись", "абзац", "рамка", "таблица", "рисунок"}) {
        EXPECT_TRUE(IsDecorationKeyword(keyword));
        auto decoration = CreateDecoration(keyword, scheme, {7, 8}, services);
        ASSERT_NE(decoration, nullptr) << keyword;
        EXPECT_EQ(decoration->Keyword(), keyword);
        EXPECT_EQ(decoration->Pos(), (Point {7, 8}));
    }
    // The match is exact: a capital letter or a trailing space is enough to fail. "К" is a wire
    // kind of the fixture's library, which does not make it a decoration keyword. Unknown words
    // give a null pointer, which callers must check.
    for (const char *word : {"Надпись", "надпись ", "", "К"}) {
        EXPECT_FALSE(IsDecorationKeyword(word)) << word;
        EXPECT_EQ(CreateDecoration(word, scheme, {}, services), nullptr) << word;
    }
}

TEST_F(DecorationTest, NewDecorationsCopyTheInscriptionFont)
{
    auto inscription = Make<TInscription>("надпись");
    // The font is copied when a decoration is made, so a later change reaches the paragraph and
    // the table made after it but not the inscription made before.
    services.inscriptionFont.name = "Courier";
    EXPECT_EQ(inscription->Font().name, "Arial Cyr");
    EXPECT_EQ(Make<TParagraph>("абзац")->Font().name, "Courier");
    EXPECT_EQ(Make<TTablePrim>("таблица")->Font().name, "Courier");
}

} // namespace
} // namespace velmora
