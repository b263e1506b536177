/*
 * Pure text work on paths and file names; nothing here looks at the disk.
 */
#include "core/text/Paths.h"

#include <algorithm>
#include <cctype>

namespace velmora {

std::string EnsureTrailingSeparator(const std::string &folder)
{
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\')
        return folder;
    return folder + kFolderSeparator;
}

std::string StripExtension(const std::string &fileName)
{
    // "a.b.dxf" gives "a.b", while in "v1.2/part" the "/" is found first and the name stays whole.
    const auto pos = fileName.find_last_of("./");
    if (pos != std::string::npos && fileName[pos] == '.')
        return fileName.substr(0, pos);
    return fileName;
}

bool HasExtension(std::string_view path, std::string_view extension)
{
    // The size test comes first because it keeps the start of the compared tail inside the path.
    return path.size() > extension.size()
        && std::equal(extension.begin(), extension.end(), path.end() - extension.size(),
            [](char wanted, char c) {
                return wanted == std::tolower(static_cast<unsigned char>(c));
            });
}

} // namespace velmora
