#pragma once

#include "core/host/TextMetrics.h"

#include <QColor>
#include <QFont>

namespace velmora {

// Schemes name Windows fonts ("Arial Cyr", "MS Sans Serif", "Times New Roman", ...). They are
// replaced by the metric-compatible Liberation families, so texts keep the widths the schemes
// were laid out with. Call once, after the application object exists and before any text is
// measured; the program and the picture export both do.
void InstallFontSubstitutes();

// A colour as the scheme stores it: red + 256 * green + 65536 * blue.
QColor ToQColor(unsigned colour);
unsigned StoredColour(const QColor &colour);

// The font of a stored font description. A negative height is the character height in pixels,
// a positive one the height of the character cell; both become the pixel size, as the texts
// are laid out in pixels of the scheme plane.
QFont ToQFont(const FontSpec &font);

} // namespace velmora
