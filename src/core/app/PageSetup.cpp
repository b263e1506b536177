/*
 * Holds the page setup's working values between reading them from the settings and writing them
 * back. The constructor copies the values in, later changes touch the members alone, and ApplyTo
 * copies them out. Margins are whole millimetres and are checked against the printable size, in
 * pairs of opposite sides, when the sheet changes or a margin is entered or stepped up. The texts,
 * the fitted scale and the preview rectangle are worked out from the members on each call.
 */
#include "core/app/PageSetup.h"

#include "core/text/Translation.h"

#include "core/text/NumberText.h"
#include "core/text/Strings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {

const std::array<const char *, 8> &PrintColorDepthNames()
{
    // The index is the depth value itself, so 0 names the screen's colours and 3 names 256
    // colours; the order must stay.
    static const std::array<const char *, 8> names
        = {TrNoop("ColorDepth", "(цвета экрана)"), TrNoop("ColorDepth", "1 бит (2 цвета)"),
            TrNoop("ColorDepth", "4 бита (16 цветов)"), TrNoop("ColorDepth", "8 бит (256 цветов)"),
            TrNoop("ColorDepth", "15 бит"), TrNoop("ColorDepth", "16 бит"),
            TrNoop("ColorDepth", "24 бит"), TrNoop("ColorDepth", "32 бит")};
    return names;
}

TPageSetup::TPageSetup(const TSettings &settings, Point extent)
    : margins_(PageMarginsOf(settings)), paper_(PaperOfName(settings.paperName)),
      landscape_(settings.paperLandscape), fit_(SheetFitOf(settings)), extent_(extent),
      scaleX_(settings.pageScaleX), scaleY_(settings.pageScaleY),
      colorDepth_(settings.printColorDepth), cutLine_(settings.showPageMargins)
{
    // Drops whatever sheet counts came with a fit that is off, so ApplyTo writes the default ones.
    if (!fit_.On())
        fit_ = {};
    // Stored margins may not suit this paper, so they go through the same check as a paper change.
    SetPrintableSize(SheetSizeMm(paper_, landscape_));
}

void TPageSetup::SetPaper(Paper paper, bool landscape)
{
    paper_ = paper;
    landscape_ = landscape;
    // Margins reset here for a small sheet do not come back when the larger one is chosen again.
    SetPrintableSize(SheetSizeMm(paper, landscape));
}

std::optional<double> TPageSetup::FittedScale() const
{
    const auto fitted = FitPage(printableMm_, margins_, extent_, fit_);
    return fitted ? std::optional<double>(fitted->scalePercent) : std::nullopt;
}

std::string TPageSetup::FittedScaleText() const
{
    const std::optional<double> scale = FittedScale();
    if (!scale)
        return {};
    // Decimals for two significant digits, none from 10 % up.
    const int decimals = *scale >= 10 ? 0 : 1 - static_cast<int>(std::floor(std::log10(*scale)));
    char text[64];
    // For 2.5 the logarithm's floor is 0, giving one decimal; for 0.0083 it is -3, giving four.
    std::snprintf(text, sizeof text, "%.*f", decimals, *scale);
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '.', ',');
    return WithValues(Tr("PageSetup", "Масштаб: %1 %"), {shown});
}

void TPageSetup::SetPrintableSize(PixelSize sizeMm)
{
    printableMm_ = sizeMm;
    // The sum is taken in 64 bits so that two large stored margins cannot overflow. Equality
    // counts as no room, and both sides of the pair are reset together: a 210 mm width gives 26
    // and 21.
    if (std::int64_t {margins_.left} + margins_.right >= sizeMm.width) {
        margins_.left = sizeMm.width / 8;
        margins_.right = sizeMm.width / 10;
    }
    if (std::int64_t {margins_.top} + margins_.bottom >= sizeMm.height) {
        margins_.top = sizeMm.height / 10;
        margins_.bottom = sizeMm.height / 10;
    }
}

std::int32_t &TPageSetup::MarginRef(MarginSide side)
{
    switch (side) {
    case MarginSide::Left:
        return margins_.left;
    case MarginSide::Top:
        return margins_.top;
    case MarginSide::Right:
        return margins_.right;
    case MarginSide::Bottom:
        break;
    }
    // Bottom is returned after the switch so that every path yields a reference.
    return margins_.bottom;
}

std::int32_t TPageSetup::Margin(MarginSide side) const
{
    // The cast lets reading share the switch in MarginRef; the value is only copied out, so the
    // object stays unchanged.
    return const_cast<TPageSetup &>(*this).MarginRef(side);
}

std::string TPageSetup::MarginText(MarginSide side) const
{
    // Whole millimetres as centimetres: exact, and "." whatever the locale.
    const std::int64_t mm = Margin(side);
    // The sign is handled apart because -5 / 10 is 0 and would lose it: -5 mm must read "-0.5".
    const std::int64_t magnitude = std::llabs(mm);
    return (mm < 0 ? "-" : "") + std::to_string(magnitude / 10) + "."
        + std::to_string(magnitude % 10);
}

// Tests a proposed value against the opposite margin as it stands. With a width of 210 and a right
// margin of 21, a left margin of 188 passes and 189 is refused.
bool TPageSetup::LeavesRoom(MarginSide side, std::int64_t value) const
{
    switch (side) {
    case MarginSide::Left:
        return value + margins_.right < printableMm_.width;
    case MarginSide::Right:
        return value + margins_.left < printableMm_.width;
    case MarginSide::Top:
        return value + margins_.bottom < printableMm_.height;
    case MarginSide::Bottom:
        break;
    }
    return value + margins_.top < printableMm_.height;
}

bool TPageSetup::EnterMargin(MarginSide side, std::string_view text)
{
    const std::optional<double> cm = ParseTypedReal(text);
    if (!cm)
        return false;
    // nearbyint rounds halves to even in the default rounding mode.
    const double mm = std::nearbyint(std::fabs(*cm) * 10);
    // Wider than any sheet: refused before it could overflow.
    if (!(mm < 1e9) || !LeavesRoom(side, static_cast<std::int64_t>(mm)))
        return false;
    // The value is below 1e9 here, so it fits 32 bits. The negated comparison above also turns
    // away NaN, for which every ordering test is false.
    MarginRef(side) = static_cast<std::int32_t>(mm);
    return true;
}

void TPageSetup::MarginDown(MarginSide side)
{
    // No room check is needed, since a smaller margin only adds room.
    if (Margin(side) > 0)
        --MarginRef(side);
}

void TPageSetup::MarginUp(MarginSide side)
{
    if (LeavesRoom(side, std::int64_t {Margin(side)} + 1))
        ++MarginRef(side);
}

void TPageSetup::SetScales(std::int32_t x, std::int32_t y)
{
    scaleX_ = x;
    scaleY_ = y;
}

Rect TPageSetup::PrintedAreaIn(PixelSize picture) const
{
    // Right and bottom are edge positions measured from the sheet's top left corner, not margin
    // widths: 210 less a right margin of 21 gives 189.
    const Rect printed {margins_.left, margins_.top, printableMm_.width - margins_.right,
        printableMm_.height - margins_.bottom};
    return ScaleIntoPicture(printed, printableMm_, picture);
}

std::string TPageSetup::PrintableSizeText() const
{
    const std::int64_t width = std::int64_t {printableMm_.width} - margins_.left - margins_.right;
    const std::int64_t height = std::int64_t {printableMm_.height} - margins_.top - margins_.bottom;
    return WithValues(Tr("PageSetup", "Область печати: %1 x %2 мм"),
        {std::to_string(width), std::to_string(height)});
}

void TPageSetup::ApplyTo(TSettings &settings) const
{
    settings.pageMarginLeft = margins_.left;
    settings.pageMarginTop = margins_.top;
    settings.pageMarginRight = margins_.right;
    settings.pageMarginBottom = margins_.bottom;
    settings.pageScaleX = scaleX_;
    settings.pageScaleY = scaleY_;
    settings.showPageMargins = cutLine_;
    // Paper is stored by name, matching the constructor, which looks it up with PaperOfName.
    settings.paperName = PaperName(paper_);
    settings.paperLandscape = landscape_;
    settings.fitSheetsAcross = fit_.across;
    settings.fitSheetsDown = fit_.down;
    settings.printColorDepth = colorDepth_;
}

} // namespace velmora
