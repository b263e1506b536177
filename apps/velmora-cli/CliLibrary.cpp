/*
 * Finds the bundled base library, first beside the running executable and then in the data folder
 * fixed at build time, and loads either it or the file the options name.
 */
#include "CliLibrary.h"

#include <filesystem>
#include <system_error>

namespace velmora::cli {

namespace fs = std::filesystem;

std::string BundledLibraryFile()
{
    std::error_code ec;
    // The error_code overloads keep a failed lookup from throwing; it then falls through to the
    // build-time folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = exe.parent_path() / "LIBRARY" / kDefaultBaseFile;
        if (fs::is_regular_file(beside, ec))
            return beside.string();
    }
    return std::string(VELMORA_DATA_DIR) + "/LIBRARY/" + kDefaultBaseFile;
}

bool LoadCliLibrary(const CommonOptions &options, TLibrary &library, UiHost &host)
{
    const fs::path file = options.libraryFile.empty() ? BundledLibraryFile() : options.libraryFile;
    library.SetPath(file.parent_path().string());
    library.SetBaseFile(file.filename().string());
    return library.Load(host);
}

} // namespace velmora::cli
