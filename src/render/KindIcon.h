#pragma once

#include <QImage>

#include <string>

namespace velmora {

class TKind;

// The picture of a kind for a button of the palette, `size` pixels square on a transparent
// ground: an element kind's picture as the sheet shows it, shrunk to fit when it is larger; a
// wire kind a wire across; an entry without a kind (a decoration) the first letter of its
// name.
QImage KindIcon(const TKind *kind, const std::string &name, int size);

} // namespace velmora
