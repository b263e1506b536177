#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The folder separator this program writes. Folders read from files written elsewhere may
// end in "\" already; both count as a folder end.
inline constexpr char kFolderSeparator = '/';

// A folder text ending in a separator, as the library and template lookups expect; an empty
// text stays empty (the current folder).
std::string EnsureTrailingSeparator(const std::string &folder);

// The name without its extension: scanning from the end for the first "." or "/", the name is
// cut before a "." that comes first; otherwise it is returned unchanged.
std::string StripExtension(const std::string &fileName);

// Whether the name ends in the extension (given in lower case with its dot, ".dxf") in any
// case, with something before it: a file named only ".dxf" has no extension.
bool HasExtension(std::string_view path, std::string_view extension);

} // namespace velmora
