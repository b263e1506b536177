#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// What a text the user types must be so that the scheme file gives it back exactly as typed:
// the file is code page 1251 and one text per line, so a character the code page cannot hold
// would come back as "?", and a line break would split the text into lines the reader takes
// for the file's own structure.

// Why the one-line text cannot be stored as typed, as a sentence for the user; none when it
// can. Characters outside the code page are named, with the text in its nearest storable form
// where one is known ("мм²" → "мм2").
std::optional<std::string> TypedTextFault(std::string_view text);

// Why a font the user chose cannot be stored by its name: the name is written into the same
// code page 1251 files (the face the fonts dialog lists may be named in any script). None when
// it can.
std::optional<std::string> FontNameFault(std::string_view fontName);

// The text with the characters outside the code page that have a usual plain form replaced by
// it ("²" by "2", "Ω" by "Ом", "≥" by ">="); others stay as they are.
std::string NearestCp1251Form(std::string_view text);

// A stored text as a window shows it, where the screen holds more than the code page: square
// millimetres, "мм2" in files, as "мм²". Files, marks and prints keep the stored form.
std::string ScreenForm(std::string_view text);

} // namespace velmora
