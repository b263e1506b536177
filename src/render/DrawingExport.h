#pragma once

#include "core/app/Settings.h"
#include "core/editor/SchemeEditor.h"
#include "render/DxfDocument.h"
#include "render/SchemePainter.h"

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Drawings of a scheme for the programs a design is handed on to: a CAD drawing (DXF) and a
// vector picture (SVG). Both show what the picture export shows, every control from the third
// on, without the pin markers (they show the window's state of a pin, not the scheme).

enum class DrawingFormat
{
    Dxf,
    Svg,
};

// The format a file name's extension asks for, whatever its case; none for other names.
std::optional<DrawingFormat> DrawingFormatOf(const std::string &path);

// The layers of the CAD drawing, one per role of what is drawn.
inline constexpr const char *kDxfElementsLayer = "ELEMENTS";
inline constexpr const char *kDxfWiresLayer = "WIRES";
inline constexpr const char *kDxfMarksLayer = "MARKS";
inline constexpr const char *kDxfDecorationsLayer = "DECORATIONS";
inline constexpr const char *kDxfFramesLayer = "FRAMES";

// Millimetres of paper per scheme pixel at the page setup's horizontal print scale.
double DrawingMillimetresPerPixel(const TSettings &settings);

// The scheme as a CAD drawing: each element kind's picture a block (its lines, rectangles,
// ellipses, arcs and polylines as such), inserted once per element; wires as polylines; marks
// and decorations as the scheme's painter draws them, texts as texts; frames as rectangles.
DxfDocument SchemeDrawing(const std::vector<TControl> &controls, Point extent,
    const PaintLook &look, PictureCache &pictures, double millimetresPerPixel);

// The scheme painted by the scheme's painter as an SVG picture of the scheme's extent in
// scheme pixels, texts as texts.
QByteArray SchemeSvg(const std::vector<TControl> &controls, Point extent, const PaintLook &look,
    PictureCache &pictures, const std::string &title);

// Saves the scheme of the window as a drawing in the format, written as every file is (a
// temporary file renamed over the target once complete). The selection is cleared first.
// Shows the progress in the status line; on failure an error box naming the path and why,
// and the file is not replaced. The scheme's file name, saved state and history stay.
bool SaveDrawing(TSchemeEditor &editor, const TSettings &settings, const std::string &path,
    PictureCache &pictures, DrawingFormat format);

} // namespace velmora
