#include "CliSession.h"

#include "CliLibrary.h"

#include <filesystem>
#include <system_error>

namespace velmora::cli {

bool OpenCliSession(
    const CommonOptions &options, CliSession &session, CliHost &host, std::ostream &err)
{
    namespace fs = std::filesystem;
    session.settings
        = DefaultSettings(fs::path(BundledLibraryFile()).parent_path().parent_path().string());
    if (!options.settingsFile.empty()) {
        std::error_code ec;
        if (!fs::is_regular_file(options.settingsFile, ec)) {
            err << "velmora-cli: cannot open settings file " << options.settingsFile << '\n';
            return false;
        }
        LoadSettings(options.settingsFile, session.settings, host);
    }
    if (!LoadCliLibrary(options, session.library, host)) {
        err << "velmora-cli: cannot read library "
            << (options.libraryFile.empty() ? BundledLibraryFile() : options.libraryFile) << '\n';
        return false;
    }
    return true;
}

} // namespace velmora::cli
