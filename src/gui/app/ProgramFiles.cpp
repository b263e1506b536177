/*
 * Settles the program's folders once, in the constructor, by trying to create a file beside the
 * program. The file getters then only join names onto the stored folders, which works because each
 * is stored with a trailing slash. The library search is different: it looks at the disk on every
 * call.
 */
#include "gui/app/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace velmora {

namespace {

// Whether a file can be made in the folder; the folder's permission bits do not tell, for
// example on a read-only mount.
bool CanWriteIn(const QString &folder)
{
    // The X's become a unique name, so no existing file is touched, and the probe is deleted when
    // it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".velmora-XXXXXX")));
    return probe.open();
}

QString WithSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

ProgramFiles::ProgramFiles(
    const QString &programPath, const QString &configFolder, const QString &dataFolder)
    : dataFolder_(WithSeparator(dataFolder))
{
    const QFileInfo program(programPath);
    programFolder_ = WithSeparator(program.absolutePath());
    // Drops only the last suffix: "velmora-1.2.exe" gives "velmora-1.2", hence "velmora-1.2.ini".
    baseName_ = program.completeBaseName();
    if (CanWriteIn(programFolder_)) {
        settingsFolder_ = programFolder_;
    } else {
        QDir().mkpath(configFolder);
        settingsFolder_ = WithSeparator(configFolder);
    }
}

ProgramFiles ProgramFiles::ForThisProgram()
{
    // Needs the application object to exist, with its names already set, since the standard
    // locations are built from them.
    return ProgramFiles(QCoreApplication::applicationFilePath(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString ProgramFiles::SettingsFile() const
{
    return settingsFolder_ + baseName_ + QStringLiteral(".ini");
}

QString ProgramFiles::RecentFilesFile() const
{
    return settingsFolder_ + baseName_ + QStringLiteral(".wrk");
}

QString ProgramFiles::RecoveryFolder() const
{
    return dataFolder_ + QStringLiteral("recovery/");
}

QString ProgramFiles::BundledLibraryFolder() const
{
    // Order is priority: the first folder holding LIBRARY.INI wins.
    QStringList candidates {programFolder_ + QStringLiteral("LIBRARY/"),
        // An installed program: bin/velmora beside share/velmora.
        programFolder_ + QStringLiteral("../share/velmora/LIBRARY/")};
    for (const QString &data :
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        candidates << WithSeparator(data) + QStringLiteral("velmora/LIBRARY/");
#ifdef VELMORA_SOURCE_LIBRARY_DIR
    candidates << WithSeparator(QStringLiteral(VELMORA_SOURCE_LIBRARY_DIR));
#endif
    for (const QString &folder : candidates) {
        if (QFileInfo::exists(folder + QStringLiteral("LIBRARY.INI")))
            return WithSeparator(QFileInfo(folder).canonicalFilePath());
    }
    return {};
}

} // namespace velmora
