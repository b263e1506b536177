#pragma once

#include "core/library/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class UiHost;

// The shapes an element picture is made of. They are plain data in the element's own picture
// space, (0, 0) being the element's position; the painter draws them with whatever pen and
// brush it has set, scaling every coordinate.
enum class ShapeKind
{
    Line, // LINE(x1,y1,x2,y2)
    Rect, // RECT(x1,y1,x2,y2)
    Ellipse, // ELL(x1,y1,x2,y2): inscribed in that rectangle
    Arc, // ARC(x1,y1,x2,y2,x3,y3,x4,y4): counter-clockwise from the radial through (x3,y3)
    PLine, // PLINE([x,y][x,y]...): an open polyline
};

class Shape
{
public:
    virtual ~Shape() = default;
    virtual ShapeKind Kind() const = 0;
    // The rectangle the shape occupies; lines and polylines count their end pixels in.
    virtual Rect Bounds() const = 0;
};

// A shape given by a fixed list of coordinates, filled in the order the picture text lists
// them: x1, y1, x2, y2 (and for arcs x3, y3, x4, y4). Coordinates never given stay 0.
class CornerShape : public Shape
{
public:
    int CoordCount() const { return count_; }
    std::int32_t Coord(int k) const { return coords_.at(static_cast<size_t>(k)); }
    // Coordinates past the shape's count are ignored, as the picture text allows them.
    void SetCoord(int k, std::int32_t value);

    Point P1() const { return {coords_[0], coords_[1]}; }
    Point P2() const { return {coords_[2], coords_[3]}; }

protected:
    explicit CornerShape(int count) : count_(count) { }
    // The rectangle spanned by (x1, y1) and (x2, y2).
    Rect Box() const;

private:
    std::array<std::int32_t, 8> coords_ {};
    int count_;
};

class LineShape final : public CornerShape
{
public:
    LineShape() : CornerShape(4) { }
    ShapeKind Kind() const override { return ShapeKind::Line; }
    Rect Bounds() const override;
};

class RectShape final : public CornerShape
{
public:
    RectShape() : CornerShape(4) { }
    ShapeKind Kind() const override { return ShapeKind::Rect; }
    Rect Bounds() const override { return Box(); }
};

class EllipseShape final : public CornerShape
{
public:
    EllipseShape() : CornerShape(4) { }
    ShapeKind Kind() const override { return ShapeKind::Ellipse; }
    Rect Bounds() const override { return Box(); }
};

class ArcShape final : public CornerShape
{
public:
    ArcShape() : CornerShape(8) { }
    ShapeKind Kind() const override { return ShapeKind::Arc; }
    // The arc's ellipse box only: the radial points may lie anywhere.
    Rect Bounds() const override { return Box(); }
    Point Start() const { return {Coord(4), Coord(5)}; }
    Point End() const { return {Coord(6), Coord(7)}; }
};

class Polyline final : public Shape
{
public:
    ShapeKind Kind() const override { return ShapeKind::PLine; }
    Rect Bounds() const override;
    // Appends a point and returns its index (from 0).
    int AddPoint(Point p);
    int PointCount() const { return static_cast<int>(points_.size()); }
    const std::vector<Point> &Points() const { return points_; }

private:
    std::vector<Point> points_;
};

using ShapeList = std::vector<std::unique_ptr<Shape>>;

// Parses one picture line into its shapes, "|" separating them, and appends them to the list.
// Every fault is a warning and parsing goes on with the next value or shape; a shape with
// faulty values is still added with those values at 0.
void ParsePictureLine(const std::string &line, ShapeList &shapes, UiHost &host);

// (0, 0, 1, 1) extended by the bounds of every shape.
Rect PictureBoundsOf(const ShapeList &shapes);

} // namespace velmora
