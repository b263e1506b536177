// Where the program keeps its settings and finds its library, and the gauge's range rules.
#include "gui/app/ProgramFiles.h"
#include "gui/app/SimpleGauge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(ProgramFiles, SettingsLiveBesideAProgramWhoseFolderIsWritable)
{
    QTemporaryDir folder;
    const ProgramFiles files(
        folder.filePath("velmora"), folder.filePath("config"), folder.filePath("data"));
    EXPECT_EQ(files.SettingsFile(), folder.path() + "/velmora.ini");
    EXPECT_EQ(files.RecentFilesFile(), folder.path() + "/velmora.wrk");
    EXPECT_FALSE(QDir(folder.filePath("config")).exists());
    EXPECT_EQ(files.RecoveryFolder(), folder.path() + "/data/recovery/")
        << "recovery copies go to the user's data folder, not beside the program";
}

TEST(ProgramFiles, SettingsMoveToTheConfigurationFolderOfAnInstalledProgram)
{
    QTemporaryDir folder;
    const QString bin = folder.filePath("bin");
    QDir().mkpath(bin);
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner);
    const ProgramFiles files(bin + "/velmora", folder.filePath("config"), folder.filePath("data"));
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (files.SettingsFolder() == bin + "/")
        GTEST_SKIP() << "this user writes into read-only folders";
    EXPECT_EQ(files.SettingsFile(), folder.path() + "/config/velmora.ini");
    EXPECT_TRUE(QDir(folder.filePath("config")).exists());
}

TEST(ProgramFiles, TheLibraryBesideTheProgramComesFirst)
{
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath("LIBRARY"));
    QFile library(folder.filePath("LIBRARY/LIBRARY.INI"));
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    library.close();
    const ProgramFiles files(
        folder.filePath("velmora"), folder.filePath("config"), folder.filePath("data"));
    EXPECT_EQ(files.BundledLibraryFolder(), QDir(folder.path()).canonicalPath() + "/LIBRARY/");

    // Without it, a developer build falls back on the source tree's library.
    QTemporaryDir empty;
    const ProgramFiles developer(
        empty.filePath("velmora"), empty.filePath("config"), empty.filePath("data"));
    EXPECT_TRUE(QFile::exists(developer.BundledLibraryFolder() + "LIBRARY.INI"));
}

TEST(SimpleGauge, TheRangeKeepsItsMaximumAboveItsMinimum)
{
    SimpleGauge gauge;
    gauge.SetMin(150);
    EXPECT_EQ(gauge.Max(), 151);
    SimpleGauge other;
    other.SetMax(0);
    EXPECT_EQ(other.Min(), -1);
    other.SetPosition(5);
    EXPECT_EQ(other.Position(), 0) << "clamped to the maximum";
}

TEST(SimpleGauge, FillsInProportionToThePosition)
{
    SimpleGauge gauge;
    gauge.resize(200, 10);
    gauge.SetPosition(50);
    EXPECT_EQ(gauge.FilledWidth(), 100);
    gauge.SetMax(3);
    gauge.SetPosition(1);
    EXPECT_EQ(gauge.FilledWidth(), 66) << "integer division truncates";
}

} // namespace
} // namespace velmora::test
