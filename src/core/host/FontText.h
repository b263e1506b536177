#pragma once

#include "core/host/TextMetrics.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The text forms of fonts and colours shared by the settings file and the scheme file.

// A colour is any 32-bit value, written unsigned; older files may hold it signed.
std::optional<unsigned> ParseColour(std::string_view text);

// A font as "name|style|height|colour"; the style is the one character whose code is the
// style bits (0 to 15).
std::string FontToText(const FontSpec &font);
// Applies the fields present, from the left: name, style, height (a signed 16-bit value),
// colour. A height or colour that is not an integer, and an empty style, change nothing.
void TextToFont(const std::string &text, FontSpec &font);

} // namespace velmora
