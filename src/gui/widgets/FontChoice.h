#pragma once

#include "core/host/TextMetrics.h"

class QFont;
class QWidget;

namespace velmora {

// The font dialog over a stored font description: true and the font changed when the user
// accepted. The toolkit's dialog chooses face, style and size; the colour stays as it was.
bool ChooseFont(FontSpec &font, QWidget *parent);

// The description of a font the dialog gave. Sizes are in points there and in pixels of the
// scheme plane in the description, at 96 pixels per inch, as the scheme files count them. A
// face that the old name already showed (a substitute such as Liberation Sans for "Arial Cyr")
// keeps the old name, so that the file does not change for nothing.
FontSpec FontSpecOf(const QFont &chosen, const FontSpec &previous);
// The stored font as the dialog shows it: the face that draws it, its pixel height in points.
QFont DialogFontOf(const FontSpec &font);

} // namespace velmora
