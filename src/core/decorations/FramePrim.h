#pragma once

#include "core/model/Decoration.h"

namespace velmora {

// Line styles of a frame, by the code its block stores.
enum class TPenStyle
{
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
};

// A rectangle outline that does not hide what lies inside it.
class TFramePrim final : public TDecoration
{
public:
    TFramePrim(TScheme &scheme, Point pos);

    std::string ClassName() const override { return "TFramePrim"; }
    DecorationKind Kind() const override { return DecorationKind::Frame; }

    using TDecoration::SetSize;
    TPenStyle PenStyle() const { return penStyle_; }
    // A code from 1 to 4 is its style, any other code solid.
    void SetPenStyleCode(int code);
    unsigned Colour() const { return colour_; }
    void SetColour(unsigned colour) { colour_ = colour; }

    // An unselected frame lets presses inside it through to what lies beneath, so that the
    // elements it encloses stay reachable: it takes only those in the bands along its four
    // edges. A selected frame takes every press.
    bool TakesPress(Point schemePoint) const override;

    // Width, height, the style code as one digit, the colour.
    void WriteText(std::vector<std::string> &lines, bool relative) const override;
    // Stops at a width, style or colour line that is not an integer and hands that line back.
    std::string ReadText(TLineSource &source, bool relative) override;

private:
    TPenStyle penStyle_ = TPenStyle::Dash;
    unsigned colour_ = 0; // black
};

} // namespace velmora
