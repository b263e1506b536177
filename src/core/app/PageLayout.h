#pragma once

#include "core/app/Settings.h"
#include "core/library/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A scheme is printed as a grid of pages cut from its plane. One page is a rectangle of the
// plane whose size follows from the part of the sheet the printer can print on, the margins
// and the print scale: at 100 % one millimetre of paper holds 1.95 scheme pixels.

// A width and a height: of a page in scheme pixels, of a picture, of a window area.
struct PixelSize
{
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const PixelSize &, const PixelSize &) = default;
};

// The margins of a printed sheet in whole millimetres.
struct PageMargins
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const PageMargins &, const PageMargins &) = default;
};

PageMargins PageMarginsOf(const TSettings &settings);

// What a printer reports of the part of a sheet it can print on: its size in millimetres and
// in device pixels.
struct PrintableArea
{
    std::int32_t widthMm = 0;
    std::int32_t heightMm = 0;
    std::int32_t widthPx = 0;
    std::int32_t heightPx = 0;
};

// A stored print scale; 0 or less means 100 %.
std::int32_t EffectivePageScale(std::int32_t percent);

// The papers the page setup offers, by their names in the settings file.
enum class Paper
{
    A4,
    A3,
    A2,
    A1,
    A0,
    Letter,
};

struct PaperSpec
{
    Paper paper;
    const char *name;
    // Portrait, in whole millimetres (Letter is 215.9 × 279.4).
    std::int32_t widthMm;
    std::int32_t heightMm;
};

const std::array<PaperSpec, 6> &Papers();
// The paper a settings file names; A4 for a name the program does not know.
Paper PaperOfName(std::string_view name);
const char *PaperName(Paper paper);
// The sheet in millimetres, turned when landscape.
PixelSize SheetSizeMm(Paper paper, bool landscape);
// The sheet of the settings' paper and orientation. The program prints from the sheet's very
// edge, so the margins of the page setup are the only ones: this is the printable area.
PixelSize SheetSizeMm(const TSettings &settings);

// "Уместить на N × M листов": the sheets across and down a scheme is fitted to; off while
// either count is 0 or less.
struct SheetFit
{
    std::int32_t across = 0;
    std::int32_t down = 0;

    bool On() const { return across > 0 && down > 0; }
};

SheetFit SheetFitOf(const TSettings &settings);

// A page fitted to the sheets: its size in scheme pixels and the one print scale, in percent,
// both axes share. The scale is any positive value (a huge scheme on one sheet prints at far
// below 1 %).
struct FittedPage
{
    PixelSize page;
    double scalePercent = 100;
};

// The page on which a scheme reaching to `extent` fits `fit` sheets whose printable part is
// `printableMm` less the margins: the axis that needs the smaller scale is cut into exactly
// its count of pages (each ⌈extent / count⌉ pixels), the other takes the same scale and so
// needs its count of pages or fewer. An empty scheme prints at 100 %. None when the margins
// leave no room or the fit is off.
std::optional<FittedPage> FitPage(
    PixelSize printableMm, const PageMargins &margins, Point extent, SheetFit fit);

// The page in scheme pixels: (printable width − left − right margin) / scale across × 195 and
// the same down the page, each rounded to the nearest integer (halves to even). Zero or less
// when the margins leave no room.
PixelSize SchemePageSize(std::int32_t widthMm, std::int32_t heightMm, const PageMargins &margins,
    std::int32_t scaleX, std::int32_t scaleY);

// The page size for the printable area and the page setup of the settings: at the settings'
// scales, or fitted to the settings' sheets for a scheme reaching to `extent`.
PixelSize SchemePageSize(const PrintableArea &area, const TSettings &settings, Point extent);

// The part of the printable area a page is printed into, in device pixels: each margin turned
// into pixels at the printer's pixels per millimetre and rounded. None when the margins in
// pixels reach across the printable area either way.
std::optional<Rect> PrintedArea(const PrintableArea &area, const PageMargins &margins);

// A rectangle given in the units of a whole (a sheet in millimetres, the printable area in
// device pixels) drawn into a picture of that whole: every edge scaled by picture / whole and
// rounded.
Rect ScaleIntoPicture(const Rect &rect, PixelSize whole, PixelSize picture);

// The largest size with the aspect ratio aspect.width : aspect.height that fits the area:
// as high as the area when the area is relatively wider than the aspect, else as wide.
PixelSize FitToAspect(PixelSize area, PixelSize aspect);

// The pages of a scheme whose objects reach to `extent`: a = ⌈w / pw⌉ across and b = ⌈h / ph⌉
// down, at least one each way, numbered from 1 row by row. A scheme exactly one page wide has
// one page across, with no empty page after it, and an empty one has one page.
class PageGrid
{
public:
    // None when the page size leaves no room for a page.
    static std::optional<PageGrid> Of(Point extent, PixelSize page);

    std::int32_t Across() const { return across_; }
    std::int32_t Down() const { return down_; }
    std::int64_t Count() const { return std::int64_t {across_} * down_; }
    PixelSize Page() const { return page_; }
    // The scheme rectangle of page p (from 1).
    Rect PageRect(std::int64_t page) const;
    // The page that holds a scheme point; none when the point lies outside the grid. (Counting
    // columns past the right edge on into the next row would name a page far from the point.)
    std::optional<std::int64_t> PageAt(Point point) const;

private:
    PageGrid(std::int32_t across, std::int32_t down, PixelSize page)
        : across_(across), down_(down), page_(page)
    { }

    std::int32_t across_;
    std::int32_t down_;
    PixelSize page_;
};

// A run of consecutive pages of a print job, from `from` to `to` (both from 1, inclusive). A
// job is a list of runs in the order they print, so that a range of a million pages costs no
// more memory than a range of one.
struct PageRun
{
    std::int64_t from = 0;
    std::int64_t to = 0;

    friend bool operator==(const PageRun &, const PageRun &) = default;
};

// The pages of a job that a grid of `count` pages has, each run cut to 1..count; empty runs
// are dropped.
std::vector<PageRun> ClipPageRuns(const std::vector<PageRun> &runs, std::int64_t count);

// How many pages the runs hold, counting a page once per run it is in.
std::int64_t PageCount(const std::vector<PageRun> &runs);

// The most pages one print job may have. The 100 000-element generated scheme, far larger
// than any real one, prints some 75 000 pages; a job of millions comes only from an object
// far out on the plane, and would fill the disk or the printer's queue for hours.
inline constexpr std::int64_t kMaxPrintPages = 1'000'000;

// The message refusing a job of `count` pages, more than kMaxPrintPages.
std::string TooManyPagesMessage(std::int64_t count);

} // namespace velmora
