#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// What a primitive's name must be for the scheme text to give it back: the name stands alone
// after the second ":" of its record's header, as a whole line of the link section ("name:" to
// open its record, "name" in another record's pin lines, where "-" means no link), and the
// readers tell their lines apart by ":", "=" (a parameter line), "|" (pin and segment lines),
// "/" (mark lines) and a leading "[" (a section).

// A new name holds at most this many characters. Files with longer names still load.
inline constexpr std::size_t kMaxNameLength = 255;

// Why the text cannot be a name in scheme text, as a sentence for the user; none when it can.
// Length is not checked: that rule is for names the user gives, not for names a file holds.
std::optional<std::string> NameFormatFault(std::string_view name);

// NameFormatFault, and the length of a new name.
std::optional<std::string> NewNameFault(std::string_view name);

// The name as a message shows it: a name too long to read is shown by its start and "…".
std::string ShortenedName(std::string_view name);

} // namespace velmora
