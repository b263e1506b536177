#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

// A drawing in the exchange format of CAD programs, as far as a scheme needs it: layers, blocks
// (an element kind's picture drawn once), and lines, polylines, circles, arcs, ellipses, texts
// and block insertions, in millimetres with y growing upwards. Written as an AutoCAD 2000
// drawing whose texts are in code page 1251 (the drawing says so in its header), characters the
// code page lacks as \U+XXXX escapes, which CAD readers of that version decode.

struct DxfPoint
{
    double x = 0;
    double y = 0;
};

// A colour of an entity: by its layer (the default), by the block it is inserted with, or an
// RGB value.
struct DxfColour
{
    enum class Source
    {
        ByLayer,
        ByBlock,
        Rgb,
    };
    Source source = Source::ByLayer;
    std::uint32_t rgb = 0;

    static DxfColour Of(std::uint32_t rgb) { return {Source::Rgb, rgb}; }
};

struct DxfLine
{
    DxfPoint from, to;
};
struct DxfPolyline
{
    std::vector<DxfPoint> points;
    bool closed = false;
};
struct DxfCircle
{
    DxfPoint centre;
    double radius = 0;
};
// Counter-clockwise from the start angle to the end angle, in degrees.
struct DxfArc
{
    DxfPoint centre;
    double radius = 0;
    double startDegrees = 0, endDegrees = 0;
};
// An ellipse with horizontal and vertical half-axes, or a part of it counter-clockwise between
// two of its parameters (radians; 0 to 2π is the whole).
struct DxfEllipse
{
    DxfPoint centre;
    double halfWidth = 0, halfHeight = 0;
    double startParameter = 0, endParameter = 0;
};
// One line of text, its baseline starting at the point.
struct DxfText
{
    DxfPoint at;
    double height = 0;
    double rotationDegrees = 0;
    std::string utf8;
};
struct DxfInsert
{
    std::string block;
    DxfPoint at;
};

struct DxfEntity
{
    std::variant<DxfLine, DxfPolyline, DxfCircle, DxfArc, DxfEllipse, DxfText, DxfInsert> shape;
    std::string layer;
    DxfColour colour;
};

class DxfDocument
{
public:
    // Layer names are kept as given; the layer "0" every drawing has is always there.
    void AddLayer(const std::string &name);
    // A new block of that name, empty; its base point is (0, 0).
    void AddBlock(const std::string &name);
    bool HasBlock(const std::string &name) const;

    void Add(DxfEntity entity) { entities_.push_back(std::move(entity)); }
    // An entity of the block's own drawing; the block must have been added.
    void AddToBlock(const std::string &block, DxfEntity entity);

    const std::vector<DxfEntity> &Entities() const { return entities_; }
    const std::vector<DxfEntity> &BlockEntities(const std::string &block) const;

    // The whole drawing file: group codes and values, a line each, CR LF line ends.
    std::string Write() const;

private:
    std::vector<std::string> layers_;
    std::vector<std::string> blockOrder_;
    std::map<std::string, std::vector<DxfEntity>> blocks_;
    std::vector<DxfEntity> entities_;
};

// A name CAD programs accept for a layer or a block: the characters they reserve
// (< > / \ " : ; ? * | , = `) and control characters become "_"; an empty name becomes "_".
std::string DxfSymbolName(const std::string &utf8);

// A text as the drawing holds it: code page 1251 where the code page has the character, else
// \U+XXXX (characters beyond U+FFFF become "?"); a backslash stays a backslash.
std::string DxfTextBytes(const std::string &utf8);

} // namespace velmora
