/*
 * Works out how a scheme is cut into printed pages and where each page lands on paper. Settings,
 * margins and either a print scale or a sheet fit give a page size in scheme pixels; PageGrid
 * divides the scheme's extent by that size and converts between page numbers and places on the
 * plane. PrintedArea does the device side, turning the same margins into printer pixels. Page runs
 * are then cut to the grid's count and totalled. Sizes that leave no room come back as an empty
 * optional or as zero or less, so callers must check before dividing by them.
 */
#include "core/app/PageLayout.h"

#include "core/text/Translation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

// Scheme pixels per millimetre of paper at 100 %, times 100.
constexpr double kUnitsPerMmPercent = 195;

std::int32_t RoundToInt(double v)
{
    // The clamp precedes the cast because converting a double outside the integer's range is
    // undefined.
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(v), lo, hi));
}

std::int32_t ClampToInt(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A margin of `mm` millimetres in device pixels of an area `px` pixels and `sizeMm` wide.
std::int32_t MarginPixels(std::int32_t mm, std::int32_t px, std::int32_t sizeMm)
{
    // The product is formed in double, so it cannot overflow 32 bits. The caller must rule out a
    // zero sizeMm first. For example, 10 mm on an area 210 mm and 4960 pixels wide gives 236.19,
    // so 236.
    return RoundToInt(static_cast<double>(mm) * px / sizeMm);
}

} // namespace

PageMargins PageMarginsOf(const TSettings &settings)
{
    return {settings.pageMarginLeft, settings.pageMarginTop, settings.pageMarginRight,
        settings.pageMarginBottom};
}

std::int32_t EffectivePageScale(std::int32_t percent)
{
    return percent > 0 ? percent : 100;
}

PixelSize SchemePageSize(std::int32_t widthMm, std::int32_t heightMm, const PageMargins &margins,
    std::int32_t scaleX, std::int32_t scaleY)
{
    const auto units = [](double printableMm, std::int32_t scale) {
        // With 200 mm left between the margins, 100 % gives 390 scheme pixels and 50 % gives 780:
        // a smaller scale puts more of the scheme on a page.
        return RoundToInt(printableMm / EffectivePageScale(scale) * kUnitsPerMmPercent);
    };
    return {units(static_cast<double>(widthMm) - margins.left - margins.right, scaleX),
        units(static_cast<double>(heightMm) - margins.top - margins.bottom, scaleY)};
}

const std::array<PaperSpec, 6> &Papers()
{
    // The rows must stand in the order of the Paper values, because PaperName and SheetSizeMm use
    // the enum's number as the index.
    static const std::array<PaperSpec, 6> papers {{
        {Paper::A4, "A4", 210, 297},
        {Paper::A3, "A3", 297, 420},
        {Paper::A2, "A2", 420, 594},
        {Paper::A1, "A1", 594, 841},
        {Paper::A0, "A0", 841, 1189},
        {Paper::Letter, "Letter", 216, 279},
    }};
    return papers;
}

Paper PaperOfName(std::string_view name)
{
    for (const PaperSpec &spec : Papers())
        if (name == spec.name)
            return spec.paper;
    return Paper::A4;
}

const char *PaperName(Paper paper)
{
    return Papers()[static_cast<size_t>(paper)].name;
}

PixelSize SheetSizeMm(Paper paper, bool landscape)
{
    const PaperSpec &spec = Papers()[static_cast<size_t>(paper)];
    return landscape ? PixelSize {spec.heightMm, spec.widthMm}
                     : PixelSize {spec.widthMm, spec.heightMm};
}

PixelSize SheetSizeMm(const TSettings &settings)
{
    return SheetSizeMm(PaperOfName(settings.paperName), settings.paperLandscape);
}

SheetFit SheetFitOf(const TSettings &settings)
{
    return {settings.fitSheetsAcross, settings.fitSheetsDown};
}

std::optional<FittedPage> FitPage(
    PixelSize printableMm, const PageMargins &margins, Point extent, SheetFit fit)
{
    const double widthMm = static_cast<double>(printableMm.width) - margins.left - margins.right;
    const double heightMm = static_cast<double>(printableMm.height) - margins.top - margins.bottom;
    if (!fit.On() || widthMm <= 0 || heightMm <= 0)
        return std::nullopt;
    const double w = std::max(extent.x, 0);
    const double h = std::max(extent.y, 0);
    // Without this exit an empty scheme would give zero pixels per millimetre, and the scale at
    // the end would divide by it.
    if (w == 0 && h == 0) {
        const PixelSize page
            = SchemePageSize(printableMm.width, printableMm.height, margins, 100, 100);
        return FittedPage {page, 100};
    }
    // The scheme pixels one page must hold across and down, and which of the two limits the
    // scale: the one needing more scheme pixels per millimetre of paper.
    const double perPageX = w / fit.across;
    const double perPageY = h / fit.down;
    // Take a 1000 × 700 scheme on one sheet with 200 × 280 mm free: across needs 5 pixels per
    // millimetre and down only 2.5, so across limits. The page becomes 1000 × 1400 pixels and the
    // scale 195 / 5 = 39 %.
    const bool acrossLimits = perPageX / widthMm >= perPageY / heightMm;
    // Whole pixels on the limiting axis, rounded up so that the count of pages holds it; the
    // other axis at the same pixels per millimetre, rounded up too, so that it needs no more
    // pages than it may have.
    const double limitingPixels = std::ceil(acrossLimits ? perPageX : perPageY);
    const double pixelsPerMm = limitingPixels / (acrossLimits ? widthMm : heightMm);
    const double otherPixels = std::ceil((acrossLimits ? heightMm : widthMm) * pixelsPerMm);
    const std::int32_t limiting = RoundToInt(std::max(limitingPixels, 1.0));
    const std::int32_t other = RoundToInt(std::max(otherPixels, 1.0));
    const PixelSize page = acrossLimits ? PixelSize {limiting, other} : PixelSize {other, limiting};
    return FittedPage {page, kUnitsPerMmPercent / pixelsPerMm};
}

PixelSize SchemePageSize(const PrintableArea &area, const TSettings &settings, Point extent)
{
    const PageMargins margins = PageMarginsOf(settings);
    // A fit that works takes precedence over the stored scales; they count only when it is off or
    // the margins leave no room.
    if (const auto fitted
        = FitPage({area.widthMm, area.heightMm}, margins, extent, SheetFitOf(settings)))
        return fitted->page;
    return SchemePageSize(
        area.widthMm, area.heightMm, margins, settings.pageScaleX, settings.pageScaleY);
}

std::optional<Rect> PrintedArea(const PrintableArea &area, const PageMargins &margins)
{
    if (area.widthMm <= 0 || area.heightMm <= 0 || area.widthPx <= 0 || area.heightPx <= 0)
        return std::nullopt;
    const std::int32_t left = MarginPixels(margins.left, area.widthPx, area.widthMm);
    const std::int32_t right = MarginPixels(margins.right, area.widthPx, area.widthMm);
    const std::int32_t top = MarginPixels(margins.top, area.heightPx, area.heightMm);
    const std::int32_t bottom = MarginPixels(margins.bottom, area.heightPx, area.heightMm);
    // The sums are widened to 64 bits so that large margins cannot overflow. Equality is refused
    // too, so a returned rectangle is at least one pixel each way.
    if (std::int64_t {left} + right >= area.widthPx || std::int64_t {top} + bottom >= area.heightPx)
        return std::nullopt;
    return Rect {left, top, area.widthPx - right, area.heightPx - bottom};
}

Rect ScaleIntoPicture(const Rect &rect, PixelSize whole, PixelSize picture)
{
    if (whole.width <= 0 || whole.height <= 0)
        return {};
    // Each edge is scaled on its own rather than as a position plus a size, so rectangles that
    // share an edge still share it in the picture.
    const auto x = [&](std::int32_t v) {
        return RoundToInt(static_cast<double>(v) * picture.width / whole.width);
    };
    const auto y = [&](std::int32_t v) {
        return RoundToInt(static_cast<double>(v) * picture.height / whole.height);
    };
    return {x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)};
}

PixelSize FitToAspect(PixelSize area, PixelSize aspect)
{
    if (area.width <= 0 || area.height <= 0 || aspect.width <= 0 || aspect.height <= 0)
        return {};
    // Relatively wider: area.width / area.height > aspect.width / aspect.height.
    if (std::int64_t {area.width} * aspect.height > std::int64_t {area.height} * aspect.width)
        return {RoundToInt(static_cast<double>(area.height) * aspect.width / aspect.height),
            area.height};
    // An area of 100 × 200 with the aspect 210 : 297 comes here, as 100 × 297 is less than 200 ×
    // 210; the result is 100 × 141.
    return {area.width, RoundToInt(static_cast<double>(area.width) * aspect.height / aspect.width)};
}

std::optional<PageGrid> PageGrid::Of(Point extent, PixelSize page)
{
    if (page.width <= 0 || page.height <= 0)
        return std::nullopt;
    // Whole pages: a scheme that ends on a page's edge needs no page past it.
    const auto pages = [](std::int32_t length, std::int32_t pageLength) {
        // Adding pageLength - 1 makes the integer division round up: with pages of 390 pixels, a
        // length of 390 needs one page and 391 needs two. The sum is taken in 64 bits as it may
        // pass the 32-bit limit.
        return std::max<std::int32_t>(1,
            static_cast<std::int32_t>(
                (std::int64_t {std::max(length, 0)} + pageLength - 1) / pageLength));
    };
    return PageGrid(pages(extent.x, page.width), pages(extent.y, page.height), page);
}

Rect PageGrid::PageRect(std::int64_t page) const
{
    // Page numbers start at 1, so one is taken off before the split into column and row. In a grid
    // three pages across, page 5 is in the second column of the second row.
    const std::int64_t left = (page - 1) % across_ * page_.width;
    const std::int64_t top = (page - 1) / across_ * page_.height;
    return {ClampToInt(left), ClampToInt(top), ClampToInt(left + page_.width),
        ClampToInt(top + page_.height)};
}

std::optional<std::int64_t> PageGrid::PageAt(Point point) const
{
    // Negative points must be turned away before the division, which truncates towards zero and
    // would put -5 in the first column.
    if (point.x < 0 || point.y < 0)
        return std::nullopt;
    const std::int64_t column = point.x / page_.width;
    const std::int64_t row = point.y / page_.height;
    if (column >= across_ || row >= down_)
        return std::nullopt;
    // The inverse of PageRect: column and row count from 0, the page from 1.
    return row * across_ + column + 1;
}

std::vector<PageRun> ClipPageRuns(const std::vector<PageRun> &runs, std::int64_t count)
{
    std::vector<PageRun> clipped;
    for (const PageRun &run : runs) {
        // With five pages, a run 3 to 10 becomes 3 to 5, while 7 to 9 becomes 7 to 5 and is
        // dropped as empty.
        const PageRun cut {std::max<std::int64_t>(run.from, 1), std::min(run.to, count)};
        if (cut.from <= cut.to)
            clipped.push_back(cut);
    }
    return clipped;
}

std::int64_t PageCount(const std::vector<PageRun> &runs)
{
    std::int64_t count = 0;
    // Both ends are counted, so 3 to 5 is three pages; a reversed run adds nothing instead of
    // lowering the total.
    for (const PageRun &run : runs)
        if (run.from <= run.to)
            count += run.to - run.from + 1;
    return count;
}

std::string TooManyPagesMessage(std::int64_t count)
{
    return WithValues(Tr("PageLayout", "Слишком много страниц для печати: %1 (не более %2)"),
        {std::to_string(count), std::to_string(kMaxPrintPages)});
}

} // namespace velmora
