#pragma once

#include "core/app/Settings.h"
#include "core/app/WorkFiles.h"
#include "core/document/Clipboard.h"
#include "core/library/Library.h"

#include <string>

namespace velmora {

// What lives as long as the program and is shared by every scheme window: the settings (with
// the page setup), the primitive library, the internal clipboard and the recent-files list.
// The windows take these from here; the main window only holds it.
class Program
{
public:
    // The settings file and the recent-files list the program reads at start-up and writes at
    // shutdown.
    Program(std::string settingsFile, std::string recentFilesFile);

    // Start-up, in its fixed order: the defaults of a program in programFolder, the bundled
    // library folder over the default one (unless empty), the settings file over both; then
    // the recent-files list, as many entries as the settings keep.
    void LoadSettings(
        const std::string &programFolder, const std::string &bundledLibrary, UiHost &host);
    // The library of the settings' folder and base file; what reading finds goes to the host.
    void LoadLibrary(UiHost &host);
    // Shutdown: the settings file, whose failure loses this run's changes silently, and the
    // recent-files list; false (and why, in error) when the list cannot be written.
    bool SaveFiles(FileError *error = nullptr) const;

    TSettings &Settings() { return settings_; }
    const TSettings &Settings() const { return settings_; }
    TLibrary &Library() { return library_; }
    const TLibrary &Library() const { return library_; }
    TClipboard &Clipboard() { return clipboard_; }
    TWorkFiles &RecentFiles() { return recentFiles_; }
    const TWorkFiles &RecentFiles() const { return recentFiles_; }

private:
    std::string settingsFile_;
    TSettings settings_;
    TLibrary library_;
    TClipboard clipboard_;
    TWorkFiles recentFiles_;
};

} // namespace velmora
