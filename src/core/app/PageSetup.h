#pragma once

#include "core/app/PageLayout.h"
#include "core/app/Settings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The names of the print colour depths 0 to 7, as the page setup lists them.
const std::array<const char *, 8> &PrintColorDepthNames();

enum class MarginSide
{
    Left,
    Top,
    Right,
    Bottom,
};

// What the page setup dialog holds and the rules it keeps: the paper and its orientation, the
// margins, which must always leave room to print on the sheet, the scales or the sheets the
// scheme is fitted to, the colour depth and the cut-line flag. The dialog shows these values
// and forwards what the user does; OK applies them.
class TPageSetup
{
public:
    // `extent` is where the objects of the scheme being set up for reach to: a fit to sheets
    // shows the scale it gives that scheme.
    explicit TPageSetup(const TSettings &settings, Point extent = {});

    // The printable area in millimetres: the whole sheet of the paper chosen. Margins that no
    // longer leave room are set back to an eighth (left) and a tenth (right) of the width, a
    // tenth of the height (top and bottom).
    void SetPrintableSize(PixelSize sizeMm);
    // The paper and orientation, which set the printable area.
    Paper PaperChosen() const { return paper_; }
    bool Landscape() const { return landscape_; }
    void SetPaper(Paper paper, bool landscape);
    PixelSize PrintableSize() const { return printableMm_; }

    const PageMargins &Margins() const { return margins_; }
    std::int32_t Margin(MarginSide side) const;
    // The margin in centimetres with one decimal, as its edit shows it.
    std::string MarginText(MarginSide side) const;
    // A margin typed in centimetres: the text's absolute value in whole millimetres (halves to
    // even), taken only when it leaves room to print. False for a text that is not a number or
    // a margin refused; the margin held is kept.
    bool EnterMargin(MarginSide side, std::string_view text);
    // The spin buttons: a millimetre less while above 0, a millimetre more while that leaves
    // room to print.
    void MarginDown(MarginSide side);
    void MarginUp(MarginSide side);

    // The printed area drawn into a picture of the sheet.
    Rect PrintedAreaIn(PixelSize picture) const;
    // "Область печати: W x H мм", the sheet less the margins.
    std::string PrintableSizeText() const;

    // The scales across and down in percent, the print colour depth (0 to 7) and whether a cut
    // line is printed around the printed area.
    std::int32_t ScaleX() const { return scaleX_; }
    std::int32_t ScaleY() const { return scaleY_; }
    void SetScales(std::int32_t x, std::int32_t y);
    // The sheets across and down the scheme is fitted to; off prints at the scales.
    SheetFit Fit() const { return fit_; }
    void SetFit(SheetFit fit) { fit_ = fit; }
    // The one scale in percent the fit gives the scheme; none while the fit is off or the
    // margins leave no room.
    std::optional<double> FittedScale() const;
    // "Масштаб: S %" of the fit, S rounded to two significant digits below 10 % and to whole
    // percent above ("0,0083", "2,5", "760"); empty while the fit gives no scale.
    std::string FittedScaleText() const;
    std::uint8_t ColorDepth() const { return colorDepth_; }
    void SetColorDepth(std::uint8_t depth) { colorDepth_ = depth; }
    bool CutLine() const { return cutLine_; }
    void SetCutLine(bool on) { cutLine_ = on; }

    // OK: paper, orientation, margins, scales, fit, cut-line flag and colour depth into the
    // settings.
    void ApplyTo(TSettings &settings) const;

private:
    bool LeavesRoom(MarginSide side, std::int64_t value) const;
    std::int32_t &MarginRef(MarginSide side);

    PageMargins margins_;
    PixelSize printableMm_;
    Paper paper_;
    bool landscape_;
    SheetFit fit_;
    Point extent_;
    std::int32_t scaleX_;
    std::int32_t scaleY_;
    std::uint8_t colorDepth_;
    bool cutLine_;
};

} // namespace velmora
