#include "core/library/PictureShapes.h"

#include "core/text/Translation.h"

#include "core/host/UiHost.h"
#include "core/text/Strings.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// Lines and polylines cover their last pixel; at the edge of the coordinate range the box
// stays at the largest value instead of wrapping round.
void IncludeLastPixel(Rect &r)
{
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (r.right < kMax)
        ++r.right;
    if (r.bottom < kMax)
        ++r.bottom;
}

} // namespace

void CornerShape::SetCoord(int k, std::int32_t value)
{
    if (k >= 0 && k < count_)
        coords_[static_cast<size_t>(k)] = value;
}

Rect CornerShape::Box() const
{
    return {std::min(coords_[0], coords_[2]), std::min(coords_[1], coords_[3]),
        std::max(coords_[0], coords_[2]), std::max(coords_[1], coords_[3])};
}

// A line is drawn with its end pixels, so its box reaches one pixel further right and down:
// a vertical line at x = 40 then lies inside a control 41 pixels wide.
Rect LineShape::Bounds() const
{
    Rect r = Box();
    IncludeLastPixel(r);
    return r;
}

Rect Polyline::Bounds() const
{
    if (points_.empty())
        return {0, 0, 1, 1};
    Rect r {points_[0].x, points_[0].y, points_[0].x, points_[0].y};
    for (const Point &p : points_)
        r = UniteRects(r, {p.x, p.y, p.x, p.y});
    IncludeLastPixel(r);
    return r;
}

int Polyline::AddPoint(Point p)
{
    points_.push_back(p);
    return PointCount() - 1;
}

namespace {

// The shapes given by a fixed list of coordinates; none for another keyword.
std::unique_ptr<CornerShape> CreateCornerShape(const std::string &keyword)
{
    if (keyword == "LINE")
        return std::make_unique<LineShape>();
    if (keyword == "RECT")
        return std::make_unique<RectShape>();
    if (keyword == "ELL")
        return std::make_unique<EllipseShape>();
    if (keyword == "ARC")
        return std::make_unique<ArcShape>();
    return nullptr;
}

// Points of a polyline: "[x,y]" groups; text after the last "]" is ignored. One pass over the
// text, however many points a long outline has.
void ReadPolylinePoints(std::string_view args, Polyline &pline, UiHost &host)
{
    for (size_t start = 0, close = args.find(']'); close != std::string_view::npos;
         start = close + 1, close = args.find(']', start)) {
        const std::string_view taken = args.substr(start, close - start);
        const auto open = taken.find('[');
        if (open == std::string_view::npos) {
            host.Warning(
                WithValues(Tr("PictureShapes", "PLine: Нет скобки [ в %1"), {std::string(taken)}));
            continue;
        }
        const std::string_view pair = taken.substr(open + 1);
        const auto comma = pair.find(',');
        if (comma == std::string_view::npos) {
            host.Warning(
                WithValues(Tr("PictureShapes", "PLine: Нет запятой , в %1"), {std::string(pair)}));
            continue;
        }
        const auto x = ParseInt(pair.substr(0, comma));
        if (!x) {
            host.Warning(WithValues(
                Tr("PictureShapes", "PLine: Неверное число X: %1"), {std::string(pair)}));
            continue;
        }
        const auto y = ParseInt(pair.substr(comma + 1));
        if (!y) {
            host.Warning(WithValues(
                Tr("PictureShapes", "PLine: Неверное число Y: %1"), {std::string(pair)}));
            continue;
        }
        pline.AddPoint({*x, *y});
    }
}

// Coordinates in the order the shape lists them; a faulty value leaves its field at 0 but
// still takes its place, so the values after it land where the author meant them.
void ReadCoords(const std::string &args, CornerShape &shape, UiHost &host)
{
    const auto values = SplitAll(args, ',');
    const int used = std::min(static_cast<int>(values.size()), shape.CoordCount());
    for (int k = 0; k < used; ++k) {
        const std::string &value = values[static_cast<size_t>(k)];
        if (const auto v = ParseInt(value))
            shape.SetCoord(k, *v);
        else
            host.Warning(WithValues(Tr("PictureShapes", "Ошибочная координата %1"), {value}));
    }
}

} // namespace

void ParsePictureLine(const std::string &line, ShapeList &shapes, UiHost &host)
{
    for (const std::string &piece : SplitAll(line, '|')) {
        const auto open = piece.find('(');
        if (open == std::string::npos) {
            host.Warning(
                WithValues(Tr("PictureShapes", "Не заданы параметры графпримитива %1"), {piece}));
            continue;
        }
        const std::string keyword = ToUpper(piece.substr(0, open));
        // The closing ")" is taken as read: the piece's last character goes whatever it is.
        // A piece that ends at its "(" has no argument text at all.
        const std::string args
            = piece.size() > open + 1 ? piece.substr(open + 1, piece.size() - open - 2) : "";
        if (keyword == "PLINE") {
            auto pline = std::make_unique<Polyline>();
            ReadPolylinePoints(args, *pline, host);
            shapes.push_back(std::move(pline));
            continue;
        }
        auto shape = CreateCornerShape(keyword);
        if (!shape) {
            host.Warning(
                WithValues(Tr("PictureShapes", "Не могу создать графпримитив %1"), {keyword}));
            continue;
        }
        ReadCoords(args, *shape, host);
        shapes.push_back(std::move(shape));
    }
}

Rect PictureBoundsOf(const ShapeList &shapes)
{
    Rect r {0, 0, 1, 1};
    for (const auto &shape : shapes)
        r = UniteRects(r, shape->Bounds());
    return r;
}

} // namespace velmora
