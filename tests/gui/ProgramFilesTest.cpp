// Where the program keeps its settings and finds its library, and the gauge: its range rules and
// its repaints.
#include "gui/app/ProgramFiles.h"
#include "gui/app/SimpleGauge.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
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

// Counts the repaints asked of a window and the paints its widgets get.
class RepaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++requests;
        else if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int requests = 0;
    int paints = 0;
};

// Loading a scheme steps the gauge once per record, often before the main window is on the
// screen: a bar that has not been painted yet must not be asked to repaint at every step.
TEST(SimpleGauge, StepsAskForARepaintOnlyWhereTheBarGrows)
{
    struct Case
    {
        const char *name;
        bool exposed;
    };
    for (const Case c :
        {Case {"shown, not yet on the screen", false}, Case {"on the screen", true}}) {
        QWidget window;
        window.resize(300, 20);
        auto *gauge = new SimpleGauge(&window);
        gauge->setGeometry(0, 0, 200, 20);
        gauge->SetMax(100000);
        window.show();
        if (c.exposed)
            QCoreApplication::processEvents();
        RepaintCounter counter;
        window.installEventFilter(&counter);
        gauge->installEventFilter(&counter);
        for (int position = 0; position <= 100000; ++position)
            gauge->SetPosition(position);
        EXPECT_LE(counter.requests + counter.paints, 2 * 200) << c.name;
        EXPECT_EQ(gauge->FilledWidth(), 200) << c.name;
    }
}

} // namespace
} // namespace velmora::test
