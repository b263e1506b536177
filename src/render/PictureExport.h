#pragma once

#include "core/app/Settings.h"
#include "core/editor/SchemeEditor.h"
#include "render/SchemePainter.h"

#include <QImage>

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The controls that touch a rectangle of the scheme plane, as the window's list has them: the
// pin frame and the cross cursor first, then those of the objects.
using ControlsInRect = std::function<std::vector<TControl>(const Rect &area)>;

// A rectangle of the scheme plane drawn on white as the picture has it, into `tile` (made
// anew only when it is not of the rectangle's size): every control from the third on (the pin
// frame and the cross cursor are the window's own) of those that touch it. False when the
// image cannot be created.
bool PaintPictureTile(QImage &tile, const ControlsInRect &controlsIn, const Rect &area,
    const PaintLook &look, PictureCache &pictures);

// Saves the scheme of the window as a Windows bitmap file, whatever the file's extension, in
// the colour depth of the "PictureColorDepth" setting: the scheme plane from (0, 0) to the
// right-most and bottom-most object, one band of rows at a time from the top, each band at
// most `stripRows` high (0: as many rows as keep its bytes within a few tens of megabytes) and
// painted in tiles of a bounded size, each from the controls that touch it and a few at once in
// threads of their own, so that a scheme too large for one image in memory can still be drawn
// and the cost follows the pixels; a tile no control touches is written white undrawn. The
// selection is cleared first, so that nothing is drawn in its selected look. Shows the progress in
// the status line; on failure an error box naming the path and an error in the status line, and the
// file is not replaced. The scheme's file name, saved state and history stay as they were.
bool SavePicture(TSchemeEditor &editor, const TSettings &settings, const std::string &path,
    PictureCache &pictures, int stripRows = 0);

} // namespace velmora
