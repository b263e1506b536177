// The page arithmetic of printing, headless: the page size in scheme pixels, the page grid and
// its numbering, the printed area in device pixels, the pictures of the sheet, and the margin
// rules of the page setup. The worked numbers are those a user can check on paper.
#include "core/app/PageLayout.h"
#include "core/app/PageSetup.h"
#include "core/app/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

const PageMargins kDefaultMargins {20, 10, 10, 10};

TEST(PageSize, FollowsPrintableAreaMarginsAndScale)
{
    struct Case
    {
        const char *name;
        std::int32_t widthMm, heightMm;
        PageMargins margins;
        std::int32_t scaleX, scaleY;
        PixelSize expected;
    };
    const Case cases[] = {
        // (203 − 30) / 100 × 195 = 337.35 and (287 − 20) / 100 × 195 = 520.65.
        {"an A4 laser printer at 100 %", 203, 287, kDefaultMargins, 100, 100, {337, 521}},
        // Twice as large on paper: half as many scheme pixels per page.
        {"200 % across and down", 203, 287, kDefaultMargins, 200, 200, {169, 260}},
        // A stored scale of 0 or less is 100 %.
        {"scale 0 and -5 read as 100", 203, 287, kDefaultMargins, 0, -5, {337, 521}},
        // 10 / 100 × 195 = 19.5: a half, rounded to the even neighbour.
        {"halves round to even", 40, 50, {15, 15, 15, 15}, 100, 100, {20, 39}},
        {"margins filling the sheet leave nothing", 200, 100, {100, 50, 100, 50}, 100, 100, {0, 0}},
        {"margins wider than the sheet go below zero", 100, 100, {80, 0, 40, 0}, 100, 100,
            {-39, 195}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SchemePageSize(c.widthMm, c.heightMm, c.margins, c.scaleX, c.scaleY), c.expected)
            << c.name;
}

TEST(PageGrid, CountsPagesAcrossAndDownAndNumbersThemRowByRow)
{
    const PixelSize page {100, 200};
    struct Case
    {
        const char *name;
        Point extent;
        std::int32_t across, down;
    };
    const Case cases[] = {
        {"an empty scheme has one page", {0, 0}, 1, 1},
        {"just inside one page", {99, 199}, 1, 1},
        {"exactly one page wide has no empty page after it", {100, 200}, 1, 1},
        {"a pixel past the page's edge needs the next page", {101, 201}, 2, 2},
        {"two and a half pages down", {50, 500}, 1, 3},
        {"objects only left of and above the origin", {-40, -10}, 1, 1},
        {"the far edge of the plane", {2147483647, 1}, 21474837, 1},
    };
    for (const Case &c : cases) {
        const auto grid = PageGrid::Of(c.extent, page);
        ASSERT_TRUE(grid) << c.name;
        EXPECT_EQ(grid->Across(), c.across) << c.name;
        EXPECT_EQ(grid->Down(), c.down) << c.name;
        EXPECT_EQ(grid->Count(), c.across * c.down) << c.name;
    }

    const auto grid = PageGrid::Of({250, 300}, page);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->Across(), 3);
    // Page 5 of three across is the second page of the second row.
    EXPECT_EQ(grid->PageRect(5), (Rect {100, 200, 200, 400}));
    EXPECT_EQ(grid->PageRect(1), (Rect {0, 0, 100, 200}));
    EXPECT_EQ(grid->PageRect(6), (Rect {200, 200, 300, 400}));
}

TEST(PageGrid, NeedsAPageOfSomeSize)
{
    EXPECT_FALSE(PageGrid::Of({10, 10}, {0, 100}));
    EXPECT_FALSE(PageGrid::Of({10, 10}, {100, -3}));
}

TEST(PageGrid, NamesThePageUnderAPointOnlyInsideTheGrid)
{
    // Two pages across, two down.
    const auto grid = PageGrid::Of({200, 250}, {100, 200});
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->Count(), 4);
    struct Case
    {
        Point point;
        std::optional<std::int64_t> page;
    };
    const Case cases[] = {
        {{0, 0}, 1},
        {{99, 199}, 1},
        {{100, 0}, 2},
        {{5, 200}, 3},
        {{199, 399}, 4},
        // A third column would be counted into the next row as page 3: it is off the grid.
        {{250, 10}, std::nullopt},
        {{10, 400}, std::nullopt},
        {{-1, 10}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(grid->PageAt(c.point), c.page) << c.point.x << "," << c.point.y;
}

// Fitting a scheme to sheets, through the settings the page setup stores: the one scale both
// axes share and the pages the grid then cuts, at the default margins (20 left, 10 elsewhere).
TEST(SheetFit, OneScaleFitsTheExtentOnTheSheetsAndNoPageIsEmpty)
{
    struct Case
    {
        const char *name;
        Point extent;
        SheetFit fit;
        const char *paper;
        bool landscape;
        double scale; // percent
        PixelSize page;
        std::int32_t across, down;
    };
    const Case cases[] = {
        // A4 less the margins is 180 × 277 mm; 3510 pixels on 180 mm is 19.5 a millimetre, a
        // tenth of the 1.95 at 100 %. The height takes the same scale: 277 × 19.5 = 5401.5.
        {"a wide scheme on one A4", {3510, 1000}, {1, 1}, "A4", false, 10, {3510, 5402}, 1, 1},
        // 267 × 190 mm: 3510 / 267 pixels a millimetre.
        {"the same turned to landscape", {3510, 1000}, {1, 1}, "A4", true, 195.0 * 267 / 3510,
            {3510, 2498}, 1, 1},
        // The width decides: two pages across, and the height, at that scale, fits one.
        {"two by two of a wide scheme is two across", {3510, 1000}, {2, 2}, "A4", false, 20,
            {1755, 2701}, 2, 1},
        // Letter landscape less margins is 249 × 196 mm; ⌈4000 / 3⌉ = 1334 pixels a page down.
        {"a tall scheme down three Letter sheets", {500, 4000}, {1, 3}, "Letter", true,
            195.0 * 196 / 1334, {1695, 1334}, 1, 3},
        // 390 × 277 mm for 100 pixels: drawn at more than seven times its size.
        {"a small scheme fills an A3", {100, 50}, {1, 1}, "A3", true, 195.0 * 390 / 100, {100, 72},
            1, 1},
        // Far below 1 %: 20 million pixels on 180 mm.
        {"a huge scheme on one A4", {20'000'000, 100}, {1, 1}, "A4", false,
            195.0 * 180 / 20'000'000, {20'000'000, 30'777'778}, 1, 1},
        // A0 less margins is 811 × 1169 mm.
        {"a huge scheme on one A0", {1'000'000, 700'000}, {1, 1}, "A0", false,
            195.0 * 811 / 1'000'000, {1'000'000, 1'441'431}, 1, 1},
        // Exactly two pages of 100 %: two sheets, where w div pw + 1 gave three by two.
        {"an extent that fits exactly", {702, 540}, {2, 1}, "A4", false, 100, {351, 541}, 2, 1},
        {"an empty scheme prints at 100 %", {0, 0}, {3, 2}, "A4", false, 100, {351, 540}, 1, 1},
        {"an unknown paper is A4", {3510, 1000}, {1, 1}, "B5", false, 10, {3510, 5402}, 1, 1},
    };
    for (const Case &c : cases) {
        TSettings settings;
        settings.paperName = c.paper;
        settings.paperLandscape = c.landscape;
        settings.fitSheetsAcross = c.fit.across;
        settings.fitSheetsDown = c.fit.down;
        const PixelSize sheet = SheetSizeMm(settings);
        const auto fitted = FitPage(sheet, PageMarginsOf(settings), c.extent, SheetFitOf(settings));
        ASSERT_TRUE(fitted) << c.name;
        EXPECT_NEAR(fitted->scalePercent, c.scale, c.scale * 1e-9) << c.name;
        EXPECT_EQ(fitted->page, c.page) << c.name;
        // The printer reports the whole sheet as its printable area; its pixels do not matter.
        EXPECT_EQ(
            SchemePageSize({sheet.width, sheet.height, 1000, 1000}, settings, c.extent), c.page)
            << c.name;
        const auto grid = PageGrid::Of(c.extent, fitted->page);
        ASSERT_TRUE(grid) << c.name;
        EXPECT_EQ(grid->Across(), c.across) << c.name;
        EXPECT_EQ(grid->Down(), c.down) << c.name;
        // Every page holds part of the extent: the last column and row start inside it.
        const Rect last = grid->PageRect(grid->Count());
        EXPECT_TRUE(last.left < std::max(c.extent.x, 1) && last.top < std::max(c.extent.y, 1))
            << c.name;
    }
}

TEST(SheetFit, IsOffWithoutSheetsAndNeedsRoomToPrint)
{
    const PixelSize a4 {210, 297};
    EXPECT_FALSE(FitPage(a4, kDefaultMargins, {1000, 1000}, {0, 0}));
    EXPECT_FALSE(FitPage(a4, kDefaultMargins, {1000, 1000}, {2, 0}));
    EXPECT_FALSE(FitPage(a4, {100, 10, 110, 10}, {1000, 1000}, {1, 1}));

    // Off, the page follows the scales as always.
    TSettings settings;
    settings.pageScaleX = 200;
    EXPECT_EQ(
        SchemePageSize({203, 287, 1000, 1000}, settings, {5000, 5000}), (PixelSize {169, 521}));
}

TEST(Paper, SheetsTurnForLandscapeAndNamesRoundTrip)
{
    EXPECT_EQ(SheetSizeMm(Paper::A4, false), (PixelSize {210, 297}));
    EXPECT_EQ(SheetSizeMm(Paper::A4, true), (PixelSize {297, 210}));
    EXPECT_EQ(SheetSizeMm(Paper::A0, false), (PixelSize {841, 1189}));
    EXPECT_EQ(SheetSizeMm(Paper::Letter, true), (PixelSize {279, 216}));
    for (const PaperSpec &spec : Papers())
        EXPECT_EQ(PaperOfName(PaperName(spec.paper)), spec.paper) << spec.name;
    EXPECT_EQ(PaperOfName("a3"), Paper::A4) << "names are exact";
}

TEST(PrintedArea, TurnsMarginsIntoDevicePixels)
{
    // 200 × 100 mm in 2000 × 1000 pixels: ten pixels a millimetre.
    const PrintableArea area {200, 100, 2000, 1000};
    EXPECT_EQ(PrintedArea(area, kDefaultMargins), (Rect {200, 100, 1900, 900}));
    // 3 mm of a 7-mm, 10-pixel area is 4.29 pixels: rounded to 4.
    EXPECT_EQ(PrintedArea({7, 7, 10, 10}, {3, 3, 3, 3}), (Rect {4, 4, 6, 6}));
    // The margins in pixels reach across the area: nothing to print on.
    EXPECT_FALSE(PrintedArea(area, {100, 10, 100, 10}));
    EXPECT_FALSE(PrintedArea(area, {10, 60, 10, 40}));
    // No printer data at all.
    EXPECT_FALSE(PrintedArea({0, 0, 0, 0}, kDefaultMargins));
}

TEST(SheetPictures, ScaleTheAreaAndKeepTheSheetsShape)
{
    // The printed area of 2000 × 1000 pixels into a preview bitmap of 200 × 100.
    EXPECT_EQ(ScaleIntoPicture({200, 100, 1900, 900}, {2000, 1000}, {200, 100}),
        (Rect {20, 10, 190, 90}));
    EXPECT_EQ(ScaleIntoPicture({1, 1, 2, 2}, {0, 10}, {100, 100}), Rect {});

    // A portrait sheet in a wide area fits its height; in a tall area, its width.
    EXPECT_EQ(FitToAspect({400, 300}, {210, 297}), (PixelSize {212, 300}));
    EXPECT_EQ(FitToAspect({100, 300}, {210, 297}), (PixelSize {100, 141}));
    EXPECT_EQ(FitToAspect({0, 300}, {210, 297}), PixelSize {});
}

TEST(PageSetup, MarginsAreTypedInCentimetresAndMustLeaveRoom)
{
    TSettings settings;
    TPageSetup setup(settings);
    setup.SetPrintableSize({200, 280});
    EXPECT_EQ(setup.MarginText(MarginSide::Left), "2.0");

    struct Case
    {
        const char *text;
        bool accepted;
        std::int32_t left; // the margin held afterwards
        const char *shown;
    };
    const Case cases[] = {
        {"2.25", true, 22, "2.2"}, // 22.5 mm, a half, rounded to even
        {"-1.5", true, 15, "1.5"}, // the sign is ignored
        {"abc", false, 15, "1.5"}, // not a number: the edit shows the margin again
        {"19", false, 15, "1.5"}, // 190 mm + 10 mm right leaves nothing of 200 mm
        {"18.9", true, 189, "18.9"},
        {"1e300", false, 189, "18.9"},
        {"0", true, 0, "0.0"},
        {"1,5", true, 15, "1.5"}, // a decimal comma, as Russian users type it
        {"1,5.0", false, 15, "1.5"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(setup.EnterMargin(MarginSide::Left, c.text), c.accepted) << c.text;
        EXPECT_EQ(setup.Margin(MarginSide::Left), c.left) << c.text;
        EXPECT_EQ(setup.MarginText(MarginSide::Left), c.shown) << c.text;
    }
}

TEST(PageSetup, SpinButtonsStepAMillimetreWithinTheRule)
{
    TSettings settings;
    settings.pageMarginTop = 1;
    settings.pageMarginBottom = 8;
    TPageSetup setup(settings);
    setup.SetPrintableSize({200, 10});
    setup.MarginUp(MarginSide::Top); // 2 + 8 would fill the height
    EXPECT_EQ(setup.Margin(MarginSide::Top), 1);
    setup.MarginDown(MarginSide::Top);
    setup.MarginDown(MarginSide::Top);
    EXPECT_EQ(setup.Margin(MarginSide::Top), 0);
    setup.MarginUp(MarginSide::Bottom);
    EXPECT_EQ(setup.Margin(MarginSide::Bottom), 9);
}

TEST(PageSetup, ANewSheetResetsMarginsThatNoLongerFit)
{
    TSettings settings;
    settings.pageMarginLeft = 100;
    settings.pageMarginRight = 90;
    settings.pageMarginTop = 30;
    settings.pageMarginBottom = 50;
    TPageSetup setup(settings);
    setup.SetPrintableSize({150, 80});
    EXPECT_EQ(setup.Margins(), (PageMargins {18, 8, 15, 8}));
    // Margins that fit stay as they are.
    setup.SetPrintableSize({150, 200});
    EXPECT_EQ(setup.Margins(), (PageMargins {18, 8, 15, 8}));
    // What is left to print on: the sheet less the margins.
    EXPECT_EQ(setup.PrintableSizeText(), "Область печати: 117 x 184 мм");
    // The sheet's picture: the printed area at the margins' share of the sheet.
    EXPECT_EQ(setup.PrintedAreaIn({75, 100}), (Rect {9, 4, 68, 96}));
}

TEST(PageSetup, OkWritesEveryValueBack)
{
    TSettings settings;
    TPageSetup setup(settings);
    setup.SetPrintableSize({200, 280});
    ASSERT_TRUE(setup.EnterMargin(MarginSide::Right, "3.1"));
    setup.SetScales(150, 250);
    setup.SetColorDepth(2);
    setup.SetCutLine(false);
    setup.ApplyTo(settings);
    EXPECT_EQ(settings.pageMarginRight, 31);
    EXPECT_EQ(settings.pageMarginLeft, 20);
    EXPECT_EQ(settings.pageScaleX, 150);
    EXPECT_EQ(settings.pageScaleY, 250);
    EXPECT_EQ(settings.printColorDepth, 2);
    EXPECT_FALSE(settings.showPageMargins);
    EXPECT_EQ(settings.paperName, "A4");
    EXPECT_FALSE(settings.paperLandscape);
    EXPECT_EQ(settings.fitSheetsAcross, 0);

    setup.SetPaper(Paper::A2, true);
    setup.SetFit({3, 2});
    setup.ApplyTo(settings);
    EXPECT_EQ(settings.paperName, "A2");
    EXPECT_TRUE(settings.paperLandscape);
    EXPECT_EQ(settings.fitSheetsAcross, 3);
    EXPECT_EQ(settings.fitSheetsDown, 2);
}

TEST(PageSetup, ThePaperSetsThePrintableAreaAndTheFitItsScale)
{
    TSettings settings;
    settings.paperName = "A3";
    settings.fitSheetsAcross = 1;
    settings.fitSheetsDown = 1;
    TPageSetup setup(settings, {3900, 100});
    EXPECT_EQ(setup.PrintableSize(), (PixelSize {297, 420}));
    EXPECT_EQ(setup.PrintableSizeText(), "Область печати: 267 x 400 мм");
    // 3900 pixels on 267 mm.
    ASSERT_TRUE(setup.FittedScale());
    EXPECT_NEAR(*setup.FittedScale(), 195.0 * 267 / 3900, 1e-9);

    setup.SetPaper(Paper::A3, true);
    EXPECT_EQ(setup.PrintableSizeText(), "Область печати: 390 x 277 мм");
    EXPECT_NEAR(*setup.FittedScale(), 195.0 * 390 / 3900, 1e-9);
    // Wider margins leave less room and a smaller scale.
    ASSERT_TRUE(setup.EnterMargin(MarginSide::Right, "5"));
    EXPECT_EQ(setup.PrintableSizeText(), "Область печати: 350 x 277 мм");
    EXPECT_NEAR(*setup.FittedScale(), 195.0 * 350 / 3900, 1e-9);

    setup.SetFit({});
    EXPECT_FALSE(setup.FittedScale());
    EXPECT_EQ(setup.FittedScaleText(), "");
}

TEST(PageSetup, TheFittedScaleIsShownRounded)
{
    struct Case
    {
        std::int32_t extentX; // on an A4 less the default margins, 180 mm across
        const char *shown;
    };
    const Case cases[] = {
        {46, "Масштаб: 763 %"},
        {351, "Масштаб: 100 %"},
        {2000, "Масштаб: 18 %"},
        {14'040, "Масштаб: 2,5 %"},
        {4'230'000, "Масштаб: 0,0083 %"},
    };
    for (const Case &c : cases) {
        TSettings settings;
        settings.fitSheetsAcross = 1;
        settings.fitSheetsDown = 1;
        EXPECT_EQ(TPageSetup(settings, {c.extentX, 1}).FittedScaleText(), c.shown) << c.extentX;
    }
}

} // namespace
} // namespace velmora
