/*
 * Owns the state the windows share and moves it between disk and memory. LoadSettings must come
 * before LoadLibrary, which takes its folder and base file from the settings.
 */
#include "core/app/Program.h"

namespace velmora {

Program::Program(std::string settingsFile, std::string recentFilesFile)
    : settingsFile_(std::move(settingsFile)), recentFiles_(std::move(recentFilesFile))
{ }

void Program::LoadSettings(
    const std::string &programFolder, const std::string &bundledLibrary, UiHost &host)
{
    settings_ = DefaultSettings(programFolder);
    if (!bundledLibrary.empty())
        settings_.libraryPath = bundledLibrary;
    // The qualifier is needed: the plain name would find this member function instead.
    velmora::LoadSettings(settingsFile_, settings_, host);
    recentFiles_.SetMaxCount(settings_.workFilesMaxCount);
    recentFiles_.ReadList();
}

void Program::LoadLibrary(UiHost &host)
{
    library_.SetPath(settings_.libraryPath);
    library_.SetBaseFile(settings_.libraryBaseFile);
    library_.Load(host);
}

bool Program::SaveFiles(FileError *error) const
{
    SaveSettings(settingsFile_, settings_);
    return recentFiles_.WriteList(error);
}

} // namespace velmora
