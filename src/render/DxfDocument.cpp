/*
 * Turns a drawing held in memory into the text of a DXF file. The document gathers layers, blocks
 * and entities; Write() sends them through a stream that puts down pairs of group code and value
 * and deals out handles. EntityWriter chooses the groups of an entity by the shape its variant
 * holds. The order of the sections matters: block records get their handles among the tables, and
 * the block and entity sections after them name those handles as owners. Two helpers make names
 * and texts fit the format.
 */
#include "render/DxfDocument.h"

#include "core/text/Cp1251.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string_view>
#include <type_traits>

namespace velmora {

namespace {

// The group codes and values of the file, with the handles every table entry, block and
// entity of an AutoCAD 2000 drawing carries and the owner each points back to.
class DxfStream
{
public:
    // Readers take the lines in pairs, so a value must hold no line break of its own; one extra
    // line would shift the pairs after it.
    void Code(int code, const std::string &value)
    {
        out_ += std::to_string(code);
        out_ += "\r\n";
        out_ += value;
        out_ += "\r\n";
    }
    void Code(int code, int value) { Code(code, std::to_string(value)); }
    void Real(int code, double value)
    {
        // Values closer to zero than 1e-12 are written as 0, which keeps rounding leftovers such
        // as -1e-17 and the negative zero out of the file. Ten significant digits fit the 32
        // characters even with a sign and an exponent.
        std::array<char, 32> text {};
        std::snprintf(text.data(), text.size(), "%.10g", std::abs(value) < 1e-12 ? 0.0 : value);
        Code(code, text.data());
    }
    // The y and z of a point use the codes 10 and 20 above that of its x: code 11 gives 11, 21 and
    // 31. z is 0, as the drawing is flat.
    void Point(int code, DxfPoint p)
    {
        Real(code, p.x);
        Real(code + 10, p.y);
        Real(code + 20, 0);
    }
    // Handles are upper-case hexadecimal numbers counted up from 0x20: 20, 21, 22 and so on. The
    // counter belongs to the stream, so handles are unique only among those taken from the same
    // stream.
    std::string NewHandle()
    {
        std::array<char, 20> text {};
        std::snprintf(text.data(), text.size(), "%X", nextHandle_++);
        return text.data();
    }
    // The handle the next new one will be, for the header's seed (written last, see Text()).
    std::string Seed() const
    {
        std::array<char, 20> text {};
        std::snprintf(text.data(), text.size(), "%X", nextHandle_);
        return text.data();
    }
    const std::string &Text() const { return out_; }

private:
    std::string out_;
    unsigned nextHandle_ = 0x20;
};

// The nearest of the nine standard colours of the CAD palette; black is number 7, which CAD
// programs show black on a white background and white on a black one.
int StandardColourIndex(std::uint32_t rgb)
{
    struct Entry
    {
        int index;
        std::uint32_t rgb;
    };
    constexpr std::array<Entry, 9> palette {{{1, 0xFF0000}, {2, 0xFFFF00}, {3, 0x00FF00},
        {4, 0x00FFFF}, {5, 0x0000FF}, {6, 0xFF00FF}, {7, 0x000000}, {8, 0x808080}, {9, 0xC0C0C0}}};
    const auto channel
        = [](std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    // The distance is the sum of the squared channel differences, at most 3 * 255 * 255 = 195075.
    // The comparison below is strict, so the earlier entry wins a tie. Dark red 0x800000 is 127 *
    // 127 = 16129 from red and 128 * 128 = 16384 from black, so it becomes 1.
    int best = 7;
    long bestDistance = std::numeric_limits<long>::max();
    for (const Entry &entry : palette) {
        long distance = 0;
        for (int shift : {0, 8, 16}) {
            const long d = channel(rgb, shift) - channel(entry.rgb, shift);
            distance += d * d;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entry.index;
        }
    }
    return best;
}

void WriteColour(DxfStream &dxf, const DxfColour &colour)
{
    switch (colour.source) {
    case DxfColour::Source::ByLayer:
        // An entity without group 62 takes the colour of its layer, so nothing is written.
        break;
    case DxfColour::Source::ByBlock:
        // Colour number 0 means the colour of the insertion that draws the block.
        dxf.Code(62, 0);
        break;
    case DxfColour::Source::Rgb:
        dxf.Code(62, StandardColourIndex(colour.rgb));
        break;
    }
}

// The major axis of an ellipse is its longer one: a taller ellipse turns its parameters by a
// quarter turn.
void WriteEllipse(DxfStream &dxf, const DxfEllipse &e)
{
    dxf.Code(100, "AcDbEllipse");
    dxf.Point(10, e.centre);
    // The format gives the major axis as a vector from the centre and the minor one as a ratio of
    // at most 1. A half-width of 2 and a half-height of 4 give the axis (0, 4) and the ratio 0.5;
    // the whole range 0 to 2π becomes -π/2 to 3π/2, because parameters count from the major axis.
    const bool wide = e.halfWidth >= e.halfHeight;
    const double major = wide ? e.halfWidth : e.halfHeight;
    const double minor = wide ? e.halfHeight : e.halfWidth;
    dxf.Point(11, wide ? DxfPoint {major, 0} : DxfPoint {0, major});
    // An ellipse of no size would divide 0 by 0; it gets the ratio 1 instead.
    dxf.Real(40, major > 0 ? minor / major : 1.0);
    const double turn = wide ? 0.0 : std::numbers::pi / 2;
    dxf.Real(41, e.startParameter - turn);
    dxf.Real(42, e.endParameter - turn);
}

// The visitor for an entity's shape, with one call operator per alternative of the variant. Each
// writes the groups that follow the part common to entities. It holds a reference to the stream,
// so it must not outlive it.
struct EntityWriter
{
    DxfStream &dxf;

    void operator()(const DxfLine &line) const
    {
        dxf.Code(100, "AcDbLine");
        dxf.Point(10, line.from);
        dxf.Point(11, line.to);
    }
    void operator()(const DxfPolyline &polyline) const
    {
        dxf.Code(100, "AcDbPolyline");
        // The vertex count has to stand before the vertices. These are plain x and y pairs, not
        // written with Point(), as this entity has no z per vertex. The closed flag joins the last
        // point to the first, so the first need not be repeated.
        dxf.Code(90, static_cast<int>(polyline.points.size()));
        dxf.Code(70, polyline.closed ? 1 : 0);
        dxf.Real(43, 0);
        for (const DxfPoint &p : polyline.points) {
            dxf.Real(10, p.x);
            dxf.Real(20, p.y);
        }
    }
    void operator()(const DxfCircle &circle) const
    {
        dxf.Code(100, "AcDbCircle");
        dxf.Point(10, circle.centre);
        dxf.Real(40, circle.radius);
    }
    // An arc is a circle with its two angles.
    void operator()(const DxfArc &arc) const
    {
        (*this)(DxfCircle {arc.centre, arc.radius});
        // The centre and radius belong to the circle's subclass and the angles to this one, so the
        // circle's groups must come first.
        dxf.Code(100, "AcDbArc");
        dxf.Real(50, arc.startDegrees);
        dxf.Real(51, arc.endDegrees);
    }
    void operator()(const DxfEllipse &ellipse) const { WriteEllipse(dxf, ellipse); }
    void operator()(const DxfText &text) const
    {
        dxf.Code(100, "AcDbText");
        dxf.Point(10, text.at);
        dxf.Real(40, text.height);
        dxf.Code(1, DxfTextBytes(text.utf8));
        // Readers take a missing rotation as 0.
        if (text.rotationDegrees != 0)
            dxf.Real(50, text.rotationDegrees);
        dxf.Code(7, "Standard");
        // Not a duplicate: the format divides a text into two parts under the same subclass name,
        // and the second marker opens the part for vertical alignment, left at its default.
        dxf.Code(100, "AcDbText");
    }
    void operator()(const DxfInsert &insert) const
    {
        dxf.Code(100, "AcDbBlockReference");
        // Converted just as in the block record and at the head of the block, so that the names
        // agree byte for byte and the reader finds the block.
        dxf.Code(2, Utf8ToCp1251(insert.block));
        dxf.Point(10, insert.at);
    }
};

const char *EntityType(const DxfEntity &entity)
{
    // Indexed by the variant's position, so the names must stand in the order of the alternatives
    // of DxfEntity::shape. A new alternative needs its name at the same place; an index beyond the
    // array makes at() throw.
    constexpr std::array<const char *, 7> names {
        "LINE", "LWPOLYLINE", "CIRCLE", "ARC", "ELLIPSE", "TEXT", "INSERT"};
    return names.at(entity.shape.index());
}

// The groups common to entities go first, then those of the shape. The owner is the handle of the
// block record whose drawing the entities belong to.
void WriteEntities(DxfStream &dxf, const std::vector<DxfEntity> &entities, const std::string &owner)
{
    for (const DxfEntity &entity : entities) {
        dxf.Code(0, EntityType(entity));
        dxf.Code(5, dxf.NewHandle());
        dxf.Code(330, owner);
        dxf.Code(100, "AcDbEntity");
        dxf.Code(8, Utf8ToCp1251(entity.layer));
        WriteColour(dxf, entity.colour);
        std::visit(EntityWriter {dxf}, entity.shape);
    }
}

// A symbol table: its head, then each entry through `entry` with the table's handle as owner.
template<typename Entries>
void WriteTable(DxfStream &dxf, const char *name, int count, Entries entries)
{
    dxf.Code(0, "TABLE");
    dxf.Code(2, name);
    // The entries name this handle as their owner. The count goes out before they are written, so
    // the caller must keep it in step with what `entries` puts down.
    const std::string table = dxf.NewHandle();
    dxf.Code(5, table);
    dxf.Code(330, "0");
    dxf.Code(100, "AcDbSymbolTable");
    dxf.Code(70, count);
    if (std::string(name) == "DIMSTYLE")
        dxf.Code(100, "AcDbDimStyleTable");
    entries(table);
    dxf.Code(0, "ENDTAB");
}

// Opens a table entry; the caller goes on with its name and values. Dimension styles pass 105 as
// the handle's code, because group 5 has another meaning in them.
void EntryHead(DxfStream &dxf, const char *type, const std::string &table, const char *subclass,
    int handleCode = 5)
{
    dxf.Code(0, type);
    dxf.Code(handleCode, dxf.NewHandle());
    dxf.Code(330, table);
    dxf.Code(100, "AcDbSymbolTableRecord");
    dxf.Code(100, subclass);
}

// The start or the end of a block's drawing, owned by its block record, on layer 0.
void BlockMarker(DxfStream &dxf, const char *type, const std::string &owner, const char *subclass)
{
    dxf.Code(0, type);
    dxf.Code(5, dxf.NewHandle());
    dxf.Code(330, owner);
    dxf.Code(100, "AcDbEntity");
    dxf.Code(8, "0");
    dxf.Code(100, subclass);
}

struct Extent
{
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;

    void Add(DxfPoint p)
    {
        // The first point sets both corners. Starting from the zeros instead would draw the origin
        // into the extent: (5, 5) and (7, 9) must give just these two corners. With no point added
        // the extent stays at 0.
        if (empty) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            empty = false;
            return;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
};

// The points an entity reaches, near enough for the header's extent, which CAD programs
// only use to show the whole drawing at first.
void AddToExtent(Extent &extent, const DxfEntity &entity)
{
    // Arcs and partial ellipses count with their whole outline, texts and insertions with their
    // point alone, so the size of an inserted block is not measured. The last branch needs a
    // member `at`; a new shape without one does not compile until it has a branch of its own.
    std::visit(
        [&](const auto &shape) {
            using Shape = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<Shape, DxfLine>) {
                extent.Add(shape.from);
                extent.Add(shape.to);
            } else if constexpr (std::is_same_v<Shape, DxfPolyline>) {
                for (const DxfPoint &p : shape.points)
                    extent.Add(p);
            } else if constexpr (std::is_same_v<Shape,
                                     DxfCircle> || std::is_same_v<Shape, DxfArc>) {
                extent.Add({shape.centre.x - shape.radius, shape.centre.y - shape.radius});
                extent.Add({shape.centre.x + shape.radius, shape.centre.y + shape.radius});
            } else if constexpr (std::is_same_v<Shape, DxfEllipse>) {
                extent.Add({shape.centre.x - shape.halfWidth, shape.centre.y - shape.halfHeight});
                extent.Add({shape.centre.x + shape.halfWidth, shape.centre.y + shape.halfHeight});
            } else {
                extent.Add(shape.at);
            }
        },
        entity.shape);
}

} // namespace

void DxfDocument::AddLayer(const std::string &name)
{
    // Write() puts the layer "0" first by itself, so keeping it here would list it twice. A name
    // already present is ignored.
    if (name != "0" && std::find(layers_.begin(), layers_.end(), name) == layers_.end())
        layers_.push_back(name);
}

void DxfDocument::AddBlock(const std::string &name)
{
    // A name that exists keeps its entities and its place. The order of adding is held apart,
    // since the map sorts by name.
    if (blocks_.emplace(name, std::vector<DxfEntity> {}).second)
        blockOrder_.push_back(name);
}

bool DxfDocument::HasBlock(const std::string &name) const
{
    return blocks_.count(name) != 0;
}

void DxfDocument::AddToBlock(const std::string &block, DxfEntity entity)
{
    // Throws std::out_of_range for a block that was not added.
    blocks_.at(block).push_back(std::move(entity));
}

const std::vector<DxfEntity> &DxfDocument::BlockEntities(const std::string &block) const
{
    return blocks_.at(block);
}

std::string DxfDocument::Write() const
{
    DxfStream dxf;
    Extent extent;
    for (const DxfEntity &entity : entities_)
        AddToExtent(extent, entity);

    // The header's handle seed must be beyond every handle in the file; the body is written
    // first and the header put before it.
    DxfStream body;
    body.Code(0, "SECTION");
    body.Code(2, "CLASSES");
    body.Code(0, "ENDSEC");

    body.Code(0, "SECTION");
    body.Code(2, "TABLES");
    WriteTable(body, "VPORT", 1, [&](const std::string &table) {
        EntryHead(body, "VPORT", table, "AcDbViewportTableRecord");
        body.Code(2, "*ACTIVE");
        body.Code(70, 0);
        body.Real(10, 0);
        body.Real(20, 0);
        body.Real(11, 1);
        body.Real(21, 1);
        // The view is centred on the drawing and a tenth higher than it. An extent of 200 by 100
        // gives a height of 110 and a ratio of width to height of 2. The lower bound of 1 keeps an
        // empty or flat drawing from giving a view of no height or a division by zero.
        body.Real(12, (extent.minX + extent.maxX) / 2);
        body.Real(22, (extent.minY + extent.maxY) / 2);
        body.Real(40, std::max(extent.maxY - extent.minY, 1.0) * 1.1);
        body.Real(41,
            std::max(extent.maxX - extent.minX, 1.0) / std::max(extent.maxY - extent.minY, 1.0));
    });
    // The layers below name "Continuous", so it has to be in this table.
    constexpr std::array<const char *, 3> lineTypes {"ByBlock", "ByLayer", "Continuous"};
    WriteTable(body, "LTYPE", static_cast<int>(lineTypes.size()), [&](const std::string &table) {
        for (const char *type : lineTypes) {
            EntryHead(body, "LTYPE", table, "AcDbLinetypeTableRecord");
            body.Code(2, type);
            body.Code(70, 0);
            body.Code(3, std::string(type) == "Continuous" ? "Solid line" : "");
            body.Code(72, 65);
            body.Code(73, 0);
            body.Real(40, 0);
        }
    });
    std::vector<std::string> layers {"0"};
    layers.insert(layers.end(), layers_.begin(), layers_.end());
    WriteTable(body, "LAYER", static_cast<int>(layers.size()), [&](const std::string &table) {
        for (const std::string &layer : layers) {
            EntryHead(body, "LAYER", table, "AcDbLayerTableRecord");
            body.Code(2, Utf8ToCp1251(layer));
            body.Code(70, 0);
            // Number 7 for each layer: an entity coloured by its layer shows black on white or
            // white on black.
            body.Code(62, 7);
            body.Code(6, "Continuous");
        }
    });
    WriteTable(body, "STYLE", 1, [&](const std::string &table) {
        EntryHead(body, "STYLE", table, "AcDbTextStyleTableRecord");
        body.Code(2, "Standard");
        body.Code(70, 0);
        // A height of 0 leaves the style without a fixed one, so each text keeps its own.
        body.Real(40, 0);
        body.Real(41, 1);
        body.Real(50, 0);
        body.Code(71, 0);
        body.Real(42, 2.5);
        // A TrueType font with Cyrillic letters that every CAD program on every system has or
        // substitutes.
        body.Code(3, "arial.ttf");
        body.Code(4, "");
    });
    WriteTable(body, "VIEW", 0, [](const std::string &) {});
    WriteTable(body, "UCS", 0, [](const std::string &) {});
    WriteTable(body, "APPID", 1, [&](const std::string &table) {
        EntryHead(body, "APPID", table, "AcDbRegAppTableRecord");
        body.Code(2, "ACAD");
        body.Code(70, 0);
    });
    WriteTable(body, "DIMSTYLE", 1, [&](const std::string &table) {
        EntryHead(body, "DIMSTYLE", table, "AcDbDimStyleTableRecord", 105);
        body.Code(2, "Standard");
        body.Code(70, 0);
    });
    // The two spaces must stay at the front: the code below takes the first record as owner of the
    // drawing's entities and treats the names from index 2 on as the document's blocks.
    std::vector<std::string> blockNames {"*Model_Space", "*Paper_Space"};
    blockNames.insert(blockNames.end(), blockOrder_.begin(), blockOrder_.end());
    std::vector<std::string> recordHandles;
    WriteTable(
        body, "BLOCK_RECORD", static_cast<int>(blockNames.size()), [&](const std::string &table) {
            for (const std::string &name : blockNames) {
                body.Code(0, "BLOCK_RECORD");
                // Kept in the order of blockNames, so that the same index finds a block's name and
                // its record in the next section.
                recordHandles.push_back(body.NewHandle());
                body.Code(5, recordHandles.back());
                body.Code(330, table);
                body.Code(100, "AcDbSymbolTableRecord");
                body.Code(100, "AcDbBlockTableRecord");
                body.Code(2, Utf8ToCp1251(name));
            }
        });
    body.Code(0, "ENDSEC");

    body.Code(0, "SECTION");
    body.Code(2, "BLOCKS");
    for (size_t i = 0; i < blockNames.size(); ++i) {
        const std::string &owner = recordHandles[i];
        const std::string name = Utf8ToCp1251(blockNames[i]);
        BlockMarker(body, "BLOCK", owner, "AcDbBlockBegin");
        body.Code(2, name);
        body.Code(70, 0);
        body.Point(10, {0, 0});
        body.Code(3, name);
        body.Code(1, "");
        // The two spaces are not in blocks_, where at() would throw, and their blocks stay empty
        // here; the model space's entities follow in their own section.
        if (i >= 2)
            WriteEntities(body, blocks_.at(blockNames[i]), owner);
        BlockMarker(body, "ENDBLK", owner, "AcDbBlockEnd");
    }
    body.Code(0, "ENDSEC");

    body.Code(0, "SECTION");
    body.Code(2, "ENTITIES");
    WriteEntities(body, entities_, recordHandles.front());
    body.Code(0, "ENDSEC");

    body.Code(0, "SECTION");
    body.Code(2, "OBJECTS");
    // Both handles are taken before either dictionary is written, because the root names the group
    // dictionary ahead of its definition.
    const std::string root = body.NewHandle();
    const std::string groups = body.NewHandle();
    body.Code(0, "DICTIONARY");
    body.Code(5, root);
    body.Code(330, "0");
    body.Code(100, "AcDbDictionary");
    body.Code(281, 1);
    body.Code(3, "ACAD_GROUP");
    body.Code(350, groups);
    body.Code(0, "DICTIONARY");
    body.Code(5, groups);
    body.Code(330, root);
    body.Code(100, "AcDbDictionary");
    body.Code(281, 1);
    body.Code(0, "ENDSEC");
    body.Code(0, "EOF");

    dxf.Code(999, "Velmora");
    dxf.Code(0, "SECTION");
    dxf.Code(2, "HEADER");
    dxf.Code(9, "$ACADVER");
    dxf.Code(1, "AC1015");
    dxf.Code(9, "$DWGCODEPAGE");
    dxf.Code(3, "ANSI_1251");
    dxf.Code(9, "$INSBASE");
    dxf.Point(10, {0, 0});
    dxf.Code(9, "$EXTMIN");
    dxf.Point(10, {extent.minX, extent.minY});
    dxf.Code(9, "$EXTMAX");
    dxf.Point(10, {extent.maxX, extent.maxY});
    // Millimetres, metric.
    dxf.Code(9, "$INSUNITS");
    dxf.Code(70, 4);
    dxf.Code(9, "$MEASUREMENT");
    dxf.Code(70, 1);
    dxf.Code(9, "$HANDSEED");
    // Taken from the body, as the header's stream deals out no handles. This has to come after the
    // last NewHandle() of the body, or the seed would repeat a handle in use.
    dxf.Code(5, body.Seed());
    dxf.Code(0, "ENDSEC");
    return dxf.Text() + body.Text();
}

std::string DxfSymbolName(const std::string &utf8)
{
    std::string name;
    for (char c : utf8) {
        // Unsigned, because the bytes of a Cyrillic letter may be negative as char and would then
        // pass for control characters. Working byte by byte suits UTF-8, whose multi-byte
        // characters hold no ASCII bytes. "A/B:1" becomes "A_B_1"; different names can come out
        // alike, as "A/B" and "A:B" do.
        const auto byte = static_cast<unsigned char>(c);
        const bool reserved
            = byte < 0x20 || std::string_view("<>/\\\":;?*|,=`").find(c) != std::string_view::npos;
        name += reserved ? '_' : c;
    }
    return name.empty() ? "_" : name;
}

std::string DxfTextBytes(const std::string &utf8)
{
    return Utf8ToCp1251(utf8, [](char32_t code) {
        // The escape has room for four hexadecimal digits, hence the limit. The Greek capital
        // omega, U+03A9, becomes \U+03A9: seven characters and the closing zero, within the 12 of
        // the buffer.
        if (code == kMalformed || code > 0xFFFF)
            return std::string("?");
        std::array<char, 12> escape {};
        std::snprintf(escape.data(), escape.size(), "\\U+%04X", static_cast<unsigned>(code));
        return std::string(escape.data());
    });
}

} // namespace velmora
