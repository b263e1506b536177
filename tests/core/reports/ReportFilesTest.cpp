// Summaries for spreadsheets: which cells are numbers, and CSV a Russian spreadsheet opens.
#include "core/reports/ReportFiles.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace velmora {
namespace {

TEST(ReportFilesTest, NumbersAreTheSummariesOwnNumberTexts)
{
    const struct
    {
        const char *cell;
        int decimals;
    } cases[] = {
        {"400", 0}, {"-12", 0}, {"0.95", 2}, {"9993.6", 1}, {"", -1}, {"-", -1}, {"1.", -1},
        {".5", -1}, {"4х16", -1}, {"0.08845+j0.01823", -1}, {"1e5", -1},
        {"1234567890123456", -1}, // beyond what a double holds exactly
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberDecimals(c.cell), c.decimals) << c.cell;
}

TEST(ReportFilesTest, CsvQuotesWhatWouldSplitACellAndWritesDecimalCommas)
{
    const TReportTable table {
        {{"", "Марка", "L, м"}, {"1", "ВВГ; 4х16", "85.5"}, {"2", "\"А\"\nБ", "-3"}}};
    EXPECT_EQ(ReportCsv(table),
        "\xEF\xBB\xBF;Марка;L, м\r\n"
        "1;\"ВВГ; 4х16\";85,5\r\n"
        "2;\"\"\"А\"\"\nБ\";-3\r\n");
}

TEST(ReportFilesTest, TheExtensionChoosesTheFormat)
{
    EXPECT_EQ(ReportFormatOf("a/b.XLSX"), ReportFormat::Xlsx);
    EXPECT_EQ(ReportFormatOf("b.csv"), ReportFormat::Csv);
    EXPECT_EQ(ReportFormatOf("b.txt"), ReportFormat::Text);
    EXPECT_EQ(ReportFormatOf(".csv/b"), ReportFormat::Text);
    EXPECT_EQ(ReportFormatOf(".csv"), ReportFormat::Text);
}

// A workbook or CSV that cannot be written says so as the text save does, and the folder in
// the way stays a folder.
TEST(ReportFilesTest, AFailedSaveSaysWhyInEveryFormat)
{
    test::TempFolder folder;
    const TReportTable table {{{"", "Марка"}, {"1", "ВВГ"}}};
    for (const char *name : {"taken.xlsx", "taken.csv", "no/such/folder.xlsx"}) {
        const std::string path = folder.PathOf(name);
        if (std::string(name).rfind("taken", 0) == 0)
            std::filesystem::create_directory(path);
        test::RecordingHost host;
        EXPECT_FALSE(SaveReport(path, {"Сводка", "s.vlm", "01.01.2027"}, table, host)) << name;
        ASSERT_NE(host.LastMessage(), nullptr) << name;
        EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
        EXPECT_EQ(host.Messages().front().rfind("Ошибка создания [" + path + "]\r\n", 0), 0u)
            << host.Messages().front();
        EXPECT_EQ(host.busyDepth, 0);
    }
}

} // namespace
} // namespace velmora
