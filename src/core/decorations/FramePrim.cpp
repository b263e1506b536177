/*
 * Keeps the line style and colour of a rectangle outline, decides which presses it takes and moves
 * its values to and from block lines. WriteText and ReadText must keep the same order, since the
 * lines carry no labels. Reading changes the object line by line, so values accepted before a
 * refused line stay in force.
 */
#include "core/decorations/FramePrim.h"

#include "core/decorations/BlockText.h"
#include "core/host/FontText.h"
#include "core/text/Strings.h"

namespace velmora {

TFramePrim::TFramePrim(TScheme &scheme, Point pos) : TDecoration(scheme, pos, 100, 100) { }

void TFramePrim::SetPenStyleCode(int code)
{
    // Checking the range first keeps the cast within TPenStyle: 3 gives DashDot, 7 gives Solid.
    penStyle_ = code >= 1 && code <= 4 ? static_cast<TPenStyle>(code) : TPenStyle::Solid;
}

bool TFramePrim::TakesPress(Point schemePoint) const
{
    if (IsSelected()) {
        return true;
    }
    const int x = schemePoint.x - Pos().x;
    const int y = schemePoint.y - Pos().y;
    // A frame narrower or lower than two bands has no inside and takes presses everywhere. A point
    // beyond the rectangle also comes out as taken, so the result alone does not prove a hit.
    const bool inside
        = kEdgeBand <= x && x <= Width() - kEdgeBand && kEdgeBand <= y && y <= Height() - kEdgeBand;
    return !inside;
}

void TFramePrim::WriteText(std::vector<std::string> &lines, bool) const
{
    lines.push_back(std::to_string(Width()));
    lines.push_back(std::to_string(Height()));
    lines.push_back(std::to_string(static_cast<int>(penStyle_)));
    lines.push_back(std::to_string(colour_));
}

std::string TFramePrim::ReadText(TLineSource &source, bool)
{
    const FieldsRead read = ReadFieldLines(source,
        {
            [this](const std::string &line) {
                const auto width = ParseInt(line);
                if (width) {
                    SetSize(*width, Height());
                }
                return width.has_value();
            },
            Field([this](const std::string &line) { SetSize(Width(), LeadingInt(line)); }),
            [this](const std::string &line) {
                const auto code = ParseInt(line);
                if (code) {
                    SetPenStyleCode(*code);
                }
                return code.has_value();
            },
            [this](const std::string &line) {
                const auto colour = ParseColour(line);
                if (colour) {
                    colour_ = *colour;
                }
                return colour.has_value();
            },
        });
    return LookAheadAfter(read, source);
}

} // namespace velmora
