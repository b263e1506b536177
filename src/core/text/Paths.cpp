#include "core/text/Paths.h"

namespace velmora {

std::string EnsureTrailingSeparator(const std::string &folder)
{
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\')
        return folder;
    return folder + kFolderSeparator;
}

std::string StripExtension(const std::string &fileName)
{
    const auto pos = fileName.find_last_of("./");
    if (pos != std::string::npos && fileName[pos] == '.')
        return fileName.substr(0, pos);
    return fileName;
}

} // namespace velmora
