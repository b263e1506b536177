// The recent-files list: its order and limit, the same-file rule, the menu texts, and the list
// file in code page 1251 beside the settings. Runs on the list itself and a temporary folder.
#include "core/app/WorkFiles.h"
#include "core/text/Cp1251.h"
#include "core/text/TextFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Files = std::vector<std::string>;

// Drives the recent-files list in memory and through its file. One order runs through everything:
// index 0 is the newest entry, the first line of the file and the first menu item. Nothing is read
// before ReadList or stored before WriteList, so each test sets the order of those calls itself.
// Lists made by List() within one test share a file, which lets a second object check what the
// first one wrote.
class WorkFilesTest : public ::testing::Test
{
protected:
    std::string ListFile() const { return folder_.PathOf("velmora.wrk"); }
    // The result is empty even when the file exists. The limit is set here, ahead of any ReadList,
    // because it also decides how many lines are taken in.
    TWorkFiles List(int maxCount = 5) const
    {
        TWorkFiles list(ListFile());
        list.SetMaxCount(maxCount);
        return list;
    }

    test::TempFolder folder_;
};

TEST_F(WorkFilesTest, OpeningPutsTheFileOnTopAndAFullListDropsTheOldest)
{
    TWorkFiles list = List();
    for (const char *path : {"/s/1.vlm", "/s/2.vlm", "/s/3.vlm", "/s/4.vlm", "/s/5.vlm"})
        list.AddFile(path);
    EXPECT_EQ(list.Files(), Files({"/s/5.vlm", "/s/4.vlm", "/s/3.vlm", "/s/2.vlm", "/s/1.vlm"}));
    list.AddFile("/s/6.vlm");
    EXPECT_EQ(list.Files(), Files({"/s/6.vlm", "/s/5.vlm", "/s/4.vlm", "/s/3.vlm", "/s/2.vlm"}));
}

TEST_F(WorkFilesTest, AFileAlreadyListedMovesUpInItsNewLetterCase)
{
    TWorkFiles list = List();
    for (const char *path : {"/s/Old.vlm", "/s/b.vlm", "/s/c.vlm", "/s/d.vlm", "/s/e.vlm"})
        list.AddFile(path);
    // A full list must not lose its oldest entry for a file it already holds.
    list.AddFile("/S/OLD.VLM");
    // The entry moves from last place to first and takes the new spelling. The count stays at
    // five, so /s/b.vlm is not pushed out.
    EXPECT_EQ(list.Files(), Files({"/S/OLD.VLM", "/s/e.vlm", "/s/d.vlm", "/s/c.vlm", "/s/b.vlm"}));
}

TEST_F(WorkFilesTest, OnlyLatinLettersMatchInEitherCase)
{
    TWorkFiles list = List();
    list.AddFile("/схемы/Подстанция.vlm");
    list.AddFile("/other.vlm");
    // Cyrillic capitals make a different path, while .VLM alone still matches. The index is 1
    // because /other.vlm was added later and stands on top.
    EXPECT_EQ(list.IndexOfFile("/СХЕМЫ/Подстанция.VLM"), -1);
    EXPECT_EQ(list.IndexOfFile("/схемы/Подстанция.VLM"), 1);
    // The whole path has to match; a mere beginning of it does not count.
    EXPECT_EQ(list.IndexOfFile("/схемы/Подстанция.vl"), -1);
}

TEST_F(WorkFilesTest, TheMaximumCountLimitsTheListAndItsFile)
{
    ASSERT_TRUE(WriteTextLines(ListFile(), {"/a.vlm", "/b.vlm", "/c.vlm", "/d.vlm", "/e.vlm"}).ok);
    TWorkFiles three = List(3);
    three.ReadList();
    EXPECT_EQ(three.Files(), Files({"/a.vlm", "/b.vlm", "/c.vlm"}));
    three.AddFile("/f.vlm");
    EXPECT_EQ(three.Files(), Files({"/f.vlm", "/a.vlm", "/b.vlm"}));

    // Out-of-range counts from a hand-edited settings file are held to the menu's five slots.
    EXPECT_EQ(List(0).MaxCount(), 1);
    EXPECT_EQ(List(9).MaxCount(), 5);
    // A limit of 0 becomes 1, so the second file replaces the first and the list does not stay
    // empty.
    TWorkFiles one = List(0);
    one.AddFile("/x.vlm");
    one.AddFile("/y.vlm");
    EXPECT_EQ(one.Files(), Files({"/y.vlm"}));
}

TEST_F(WorkFilesTest, TheListFileRoundTripsNonAsciiPathsInTheCodePage)
{
    const Files paths = {"/home/инженер/Схемы/Подстанция №2.vlm", "/srv/a b/c.vlm", ""};
    TWorkFiles written = List();
    // Added in reverse because each AddFile goes on top; the list then stands in the order of
    // paths.
    for (auto it = paths.rbegin(); it != paths.rend(); ++it)
        written.AddFile(*it);
    ASSERT_TRUE(written.WriteList());

    const auto bytes = ReadFileBytes(ListFile());
    ASSERT_TRUE(bytes);
    // The empty path is written as a bare CR LF, hence the doubled line end. Reading must keep it,
    // yet add no further entry after the final CR LF.
    EXPECT_EQ(
        *bytes, Utf8ToCp1251("/home/инженер/Схемы/Подстанция №2.vlm\r\n/srv/a b/c.vlm\r\n\r\n"));

    TWorkFiles read = List();
    read.ReadList();
    EXPECT_EQ(read.Files(), paths) << "an empty line is an entry as well";
}

TEST_F(WorkFilesTest, APathTheCodePageCannotHoldIsNotWritten)
{
    TWorkFiles written = List();
    written.AddFile("/s/kept.vlm");
    written.AddFile("/s/日本語.vlm");
    // Leaving a path out is not a failure: the write still succeeds with the remaining entry.
    ASSERT_TRUE(written.WriteList());
    TWorkFiles read = List();
    read.ReadList();
    EXPECT_EQ(read.Files(), Files({"/s/kept.vlm"})) << "never as /s/???.vlm";
}

TEST_F(WorkFilesTest, AnEmptyListEmptiesItsFileAndAMissingFileGivesAnEmptyList)
{
    TWorkFiles missing = List();
    missing.ReadList();
    EXPECT_TRUE(missing.Files().empty());

    ASSERT_TRUE(WriteTextLines(ListFile(), {"/a.vlm"}).ok);
    TWorkFiles emptied = List();
    emptied.ReadList();
    emptied.Delete(0);
    ASSERT_TRUE(emptied.WriteList());
    // No entries means no bytes at all; a single CR LF would read back as one empty path.
    EXPECT_EQ(ReadFileBytes(ListFile()), std::string());
}

TEST_F(WorkFilesTest, AListFileThatCannotBeWrittenIsReported)
{
    TWorkFiles list(folder_.PathOf("no/such/folder/velmora.wrk"));
    list.AddFile("/a.vlm");
    FileError error;
    EXPECT_FALSE(list.WriteList(&error));
    EXPECT_FALSE(error.reason.empty()) << "the user is told why";
}

TEST_F(WorkFilesTest, MenuEntriesAreNumberedWithTheFileNameAndHintedWithThePath)
{
    TWorkFiles list = List();
    list.AddFile("/s/Котельная.vlm");
    list.AddFile("/s/b.vlm");
    list.AddFile("/s/c.vlm");
    // The newest stands first, so index 1 is /s/b.vlm, the middle of the three.
    list.Delete(1);
    const auto entries = list.MenuEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].caption, "&1 c.vlm");
    EXPECT_EQ(entries[0].hint, "Открывает /s/c.vlm");
    // Numbers follow the current position and not the order of adding: this entry was third before
    // the deletion. The "&" marks the digit as the menu's access key.
    EXPECT_EQ(entries[1].caption, "&2 Котельная.vlm") << "the entries close up";
    EXPECT_EQ(entries[1].hint, "Открывает /s/Котельная.vlm");
}

} // namespace
} // namespace velmora
