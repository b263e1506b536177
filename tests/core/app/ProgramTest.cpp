// The program object at start-up and shutdown, headless over a temporary folder: which library
// folder wins, how many recent files the settings keep, and what shutdown writes back.
#include "core/app/Program.h"

#include "core/text/TextFile.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

// Builds a Program over two paths in a temporary folder, loads it with a recording host, and
// compares its settings, recent files, library or messages with what the test put in. A later
// start is imitated by a second Program over the same settings file, so a value it holds beyond
// the defaults has come through the disk. The fixture writes no file by itself: settings or list
// lines have to be written before LoadSettings to have an effect.
class ProgramTest : public ::testing::Test
{
protected:
    std::string SettingsFile() const { return folder_.PathOf("velmora.ini"); }
    std::string ListFile() const { return folder_.PathOf("velmora.wrk"); }
    void WriteSettings(const Lines &lines) const { WriteTextLines(SettingsFile(), lines); }

    test::TempFolder folder_;
    test::RecordingHost host_;
};

TEST_F(ProgramTest, TheSettingsFileNamesTheLibraryElseTheBundledOneElseTheProgramsFolder)
{
    struct Case
    {
        const char *name;
        Lines settingsFile;
        std::string bundled;
        std::string libraryPath;
    };
    const Case cases[] = {
        {"no file, nothing bundled", {}, "", "/opt/velmora/LIBRARY/"},
        {"no file, a bundled library", {}, "/usr/share/velmora/LIBRARY/",
            "/usr/share/velmora/LIBRARY/"},
        {"the file names one", {"Library.Path=/home/u/lib/"}, "/usr/share/velmora/LIBRARY/",
            "/home/u/lib/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The folder lasts for the whole test, so the file is written anew for each case;
        // otherwise a line from one case could decide the next.
        WriteSettings(c.settingsFile);
        Program program(SettingsFile(), ListFile());
        program.LoadSettings("/opt/velmora", c.bundled, host_);
        EXPECT_EQ(program.Settings().libraryPath, c.libraryPath);
    }
    EXPECT_TRUE(host_.Messages().empty());
}

TEST_F(ProgramTest, TheRecentFilesListKeepsAsManyEntriesAsTheSettingsFileAllows)
{
    WriteTextLines(ListFile(), {"/s/1.vlm", "/s/2.vlm", "/s/3.vlm", "/s/4.vlm"});
    WriteSettings({"WorkFilesMaxCount=2"});
    Program program(SettingsFile(), ListFile());
    program.LoadSettings("/opt/velmora", "", host_);
    EXPECT_EQ(program.RecentFiles().MaxCount(), 2);
    // Four entries with a limit of 2 keep the first two lines, which are the most recent ones
    // because the list is stored newest first.
    EXPECT_EQ(program.RecentFiles().Files(), Lines({"/s/1.vlm", "/s/2.vlm"}));
}

TEST_F(ProgramTest, ShutdownWritesTheSettingsAndTheListThatTheNextStartReads)
{
    Program program(SettingsFile(), ListFile());
    program.LoadSettings("/opt/velmora", "", host_);
    // 13 differs from the default step of 8, so a settings file that was not written would show in
    // the comparison below.
    program.Settings().gridStepX = 13;
    program.Settings().pageScaleX = 150;
    program.RecentFiles().AddFile("/s/схема.vlm");
    ASSERT_TRUE(program.SaveFiles());

    Program next(SettingsFile(), ListFile());
    next.LoadSettings("/opt/velmora", "", host_);
    EXPECT_EQ(next.Settings(), program.Settings());
    EXPECT_EQ(next.RecentFiles().Files(), Lines({"/s/схема.vlm"}));
}

TEST_F(ProgramTest, AListThatCannotBeWrittenIsReportedAndTheSettingsAreWrittenAnyway)
{
    // Only the list's path leads into a folder that does not exist; the settings path stays
    // writable, which keeps the two results apart.
    Program program(SettingsFile(), folder_.PathOf("missing/velmora.wrk"));
    program.LoadSettings("/opt/velmora", "", host_);
    program.Settings().gridStepY = 21;
    FileError error;
    EXPECT_FALSE(program.SaveFiles(&error));
    EXPECT_FALSE(error.reason.empty());

    Program next(SettingsFile(), ListFile());
    next.LoadSettings("/opt/velmora", "", host_);
    EXPECT_EQ(next.Settings().gridStepY, 21);
}

TEST_F(ProgramTest, TheLibraryComesFromTheSettingsFolderAndBaseFile)
{
    Program program(SettingsFile(), ListFile());
    // LoadSettings has to come before LoadLibrary because it decides the path. With no settings
    // file written, the bundled folder given here wins.
    program.LoadSettings("/opt/velmora", VELMORA_DATA_DIR "/LIBRARY/", host_);
    program.LoadLibrary(host_);
    EXPECT_EQ(program.Library().Path(), VELMORA_DATA_DIR "/LIBRARY/");
    EXPECT_FALSE(program.Library().Kinds().empty());
    EXPECT_TRUE(host_.Messages().empty()) << host_.Dump();
}

} // namespace
} // namespace velmora
