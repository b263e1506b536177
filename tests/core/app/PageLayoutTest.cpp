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
        {"exactly one page wide gets a second page across", {100, 50}, 2, 1},
        {"two and a half pages down", {50, 500}, 1, 3},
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
    const auto grid = PageGrid::Of({150, 250}, {100, 200});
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
    EXPECT_EQ(setup.PrintableSizeText(), "Область печати: 150 x 200 мм");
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
}

} // namespace
} // namespace velmora
