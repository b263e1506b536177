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
enum class GPrimKind
{
    Line, // LINE(x1,y1,x2,y2)
    Rect, // RECT(x1,y1,x2,y2)
    Ellipse, // ELL(x1,y1,x2,y2): inscribed in that rectangle
    Arc, // ARC(x1,y1,x2,y2,x3,y3,x4,y4): counter-clockwise from the radial through (x3,y3)
    PLine, // PLINE([x,y][x,y]...): an open polyline
};

class TGPrim
{
public:
    virtual ~TGPrim() = default;
    virtual GPrimKind Kind() const = 0;
    // The rectangle the shape occupies; lines and polylines count their end pixels in.
    virtual Rect Bounds() const = 0;
};

// A shape given by a fixed list of coordinates, filled in the order the picture text lists
// them: x1, y1, x2, y2 (and for arcs x3, y3, x4, y4). Coordinates never given stay 0.
class TCoordsGP : public TGPrim
{
public:
    int CoordCount() const { return count_; }
    std::int32_t Coord(int k) const { return coords_.at(static_cast<size_t>(k)); }
    // Coordinates past the shape's count are ignored, as the picture text allows them.
    void SetCoord(int k, std::int32_t value);

    Point P1() const { return {coords_[0], coords_[1]}; }
    Point P2() const { return {coords_[2], coords_[3]}; }

protected:
    explicit TCoordsGP(int count) : count_(count) { }
    // The rectangle spanned by (x1, y1) and (x2, y2).
    Rect Box() const;

private:
    std::array<std::int32_t, 8> coords_ {};
    int count_;
};

class TLineGP final : public TCoordsGP
{
public:
    TLineGP() : TCoordsGP(4) { }
    GPrimKind Kind() const override { return GPrimKind::Line; }
    Rect Bounds() const override;
};

class TRectGP final : public TCoordsGP
{
public:
    TRectGP() : TCoordsGP(4) { }
    GPrimKind Kind() const override { return GPrimKind::Rect; }
    Rect Bounds() const override { return Box(); }
};

class TEllipseGP final : public TCoordsGP
{
public:
    TEllipseGP() : TCoordsGP(4) { }
    GPrimKind Kind() const override { return GPrimKind::Ellipse; }
    Rect Bounds() const override { return Box(); }
};

class TArcGP final : public TCoordsGP
{
public:
    TArcGP() : TCoordsGP(8) { }
    GPrimKind Kind() const override { return GPrimKind::Arc; }
    // The arc's ellipse box only: the radial points may lie anywhere.
    Rect Bounds() const override { return Box(); }
    Point Start() const { return {Coord(4), Coord(5)}; }
    Point End() const { return {Coord(6), Coord(7)}; }
};

class TPLineGP final : public TGPrim
{
public:
    GPrimKind Kind() const override { return GPrimKind::PLine; }
    Rect Bounds() const override;
    // Appends a point and returns its index (from 0).
    int AddPoint(Point p);
    int PointCount() const { return static_cast<int>(points_.size()); }
    const std::vector<Point> &Points() const { return points_; }

private:
    std::vector<Point> points_;
};

using GPrimList = std::vector<std::unique_ptr<TGPrim>>;

// Parses one picture line into its shapes, "|" separating them, and appends them to the list.
// Every fault is a warning and parsing goes on with the next value or shape; a shape with
// faulty values is still added with those values at 0.
void ParsePictureLine(const std::string &line, GPrimList &shapes, UiHost &host);

// (0, 0, 1, 1) extended by the bounds of every shape.
Rect PictureBoundsOf(const GPrimList &shapes);

} // namespace velmora
