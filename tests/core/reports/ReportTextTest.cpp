// A saved summary is read by spreadsheets and scripts, so its bytes are fixed: the title and
// an empty line, then one line per row with the cells joined by tabs, in code page 1251 with
// CR LF. A failed save must say so and leave whatever was at the target untouched. File level:
// real files in a temporary folder.

#include "core/reports/ReportText.h"
#include "core/text/TextFile.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class ReportTextFile : public ::testing::Test
{
protected:
    test::TempFolder folder;
    test::RecordingHost host;
};

const TReportTable kTwoCables {{
    {"", "SN |Имя, ", "L |Длина, м"},
    {"1", "К1", "10"},
    {"2", "К2", ""},
}};

TEST_F(ReportTextFile, TitleEmptyLineThenTabSeparatedRowsInCodePage1251)
{
    const std::string path = folder.PathOf("cables.txt");
    ASSERT_TRUE(SaveReportText(path, "Сводка [Кабель]", kTwoCables, host)) << host.Dump();

    // "Сводка [Кабель]" and the cells spelled in code page 1251 bytes.
    const std::string expected = "\xD1\xE2\xEE\xE4\xEA\xE0 [\xCA\xE0\xE1\xE5\xEB\xFC]\r\n"
                                 "\r\n"
                                 "\tSN |\xC8\xEC\xFF, \tL |\xC4\xEB\xE8\xED\xE0, \xEC\r\n"
                                 "1\t\xCA"
                                 "1\t10\r\n"
                                 "2\t\xCA"
                                 "2\t\r\n";
    EXPECT_EQ(ReadFileBytes(path), expected);
    ASSERT_NE(host.LastMessage(), nullptr);
    EXPECT_EQ(host.LastMessage()->kind, MsgKind::Information);
    EXPECT_EQ(host.LastMessage()->title, "Сохранение");
    EXPECT_EQ(host.Messages(), (std::vector<std::string> {"Файл [" + path + "] сохранен"}));
    EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(ReportTextFile, WithoutTitleTheRowsComeFirstAndCellsGoOutUnchanged)
{
    const TReportTable table {{{"", "a\tb"}, {"1", "x"}}};
    EXPECT_EQ(ReportTextLines("", table), (std::vector<std::string> {"\ta\tb", "1\tx"}));
}

TEST_F(ReportTextFile, TableWithoutCellsIsNothingToSave)
{
    const std::string path = folder.PathOf("empty.txt");
    for (const TReportTable &table : {TReportTable {}, TReportTable {{{}, {}}}}) {
        host.Clear();
        EXPECT_FALSE(SaveReportText(path, "Сводка", table, host));
        ASSERT_NE(host.LastMessage(), nullptr);
        EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
        EXPECT_EQ(host.LastMessage()->title, "Сохранение");
        EXPECT_EQ(host.Messages(), (std::vector<std::string> {"Нечего сохранять"}));
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ReportTextFile, FailedSaveSaysSoAndLeavesTheTargetAsItWas)
{
    // A folder where the file should go cannot be replaced by a file.
    const std::string taken = folder.PathOf("taken.txt");
    fs::create_directory(taken);
    const std::string missingFolder = folder.PathOf("no/such/folder.txt");
    const std::pair<std::string, int> cases[] = {{taken, EISDIR}, {missingFolder, ENOENT}};
    for (const auto &[path, reason] : cases) {
        host.Clear();
        EXPECT_FALSE(SaveReportText(path, "Сводка", kTwoCables, host));
        ASSERT_NE(host.LastMessage(), nullptr);
        EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
        EXPECT_EQ(host.LastMessage()->title, "Сохранение");
        EXPECT_EQ(host.Messages(),
            (std::vector<std::string> {
                "Ошибка создания [" + path + "]\r\n" + std::strerror(reason)}));
        EXPECT_EQ(host.busyDepth, 0);
    }
    EXPECT_TRUE(fs::is_directory(taken));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
        << "no temporary file left behind";
}

TEST_F(ReportTextFile, SavingAgainReplacesTheOldFile)
{
    const std::string path = folder.PathOf("again.txt");
    ASSERT_TRUE(SaveReportText(path, "Сводка [Кабель]", kTwoCables, host));
    ASSERT_TRUE(SaveReportText(path, "", TReportTable {{{"", "x"}}}, host));
    EXPECT_EQ(ReadFileBytes(path), "\tx\r\n");
}

TEST_F(ReportTextFile, CharacterOutsideTheCodePageBecomesAQuestionMarkAndIsReported)
{
    const std::string path = folder.PathOf("lossy.txt");
    ASSERT_TRUE(SaveReportText(path, "", TReportTable {{{"", "中"}}}, host));
    EXPECT_EQ(ReadFileBytes(path), "\t?\r\n");
    EXPECT_EQ(host.StatusErrors().size(), 1u) << host.Dump();
}

} // namespace
} // namespace velmora
