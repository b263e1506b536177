#pragma once

#include <QString>

namespace velmora {

// Where the program keeps its files. The settings file and the recent-files list live beside
// the program, named after it, as long as that folder can be written; an installed program
// cannot write beside itself, and then both live in the user's configuration folder instead,
// so that no setting is lost at each exit.
class ProgramFiles
{
public:
    // `programPath` is the program file; `configFolder` the user's configuration folder;
    // `dataFolder` the user's own data folder, where the recovery copies go.
    ProgramFiles(
        const QString &programPath, const QString &configFolder, const QString &dataFolder);
    // This program, for this user.
    static ProgramFiles ForThisProgram();

    QString ProgramFolder() const { return programFolder_; }
    // The folder the two files below are in, created if needed.
    QString SettingsFolder() const { return settingsFolder_; }
    QString SettingsFile() const;
    QString RecentFilesFile() const;
    // The recovery copies of changed schemes, never beside the schemes themselves.
    QString RecoveryFolder() const;

    // The bundled primitive library, with a trailing separator: LIBRARY beside the program,
    // else the installed data folder, else the source tree of a developer build. Empty when
    // none of them exists.
    QString BundledLibraryFolder() const;

private:
    QString programFolder_;
    QString baseName_;
    QString settingsFolder_;
    QString dataFolder_;
};

} // namespace velmora
