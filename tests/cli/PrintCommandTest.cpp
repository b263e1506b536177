// velmora-cli print: runs the built program, which prints offscreen on Qt's PDF output, and
// reads the page count of the file it wrote with pdfinfo.
#include "CliRunner.h"

#include "core/text/TextFile.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;
using velmora::test::CliRun;

// What pdfinfo says after "FIELD:" on its line; empty when it says nothing of the kind.
std::string PdfInfo(const fs::path &pdf, const std::string &field)
{
    const std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        text += buffer;
    pclose(pipe);
    std::smatch match;
    return std::regex_search(text, match, std::regex(field + R"(:\s+([^\n]*))")) ? match[1].str()
                                                                                 : std::string();
}

// The "Pages:" line of pdfinfo; 0 when there is none.
int PdfPages(const fs::path &pdf)
{
    const std::string pages = PdfInfo(pdf, "Pages");
    return pages.empty() ? 0 : std::stoi(pages);
}

// The "Page size:" line of pdfinfo, as "595 x 842 pts (A4)".
std::string PdfPageSize(const fs::path &pdf)
{
    return PdfInfo(pdf, "Page size");
}

class PrintCommandTest : public velmora::test::CliTest
{
protected:
    PrintCommandTest()
    {
        // One frame reaching into the second column and the second row of A4 pages at the
        // default margins: four pages.
        velmora::WriteTextLines(
            scheme, {"[примитивы]", "400,600:рамка", "50", "50", "0", "0", "[ссылки]"});
    }

    CliRun Run(const std::vector<std::string> &args) const
    {
        return velmora::test::RunCli(args, dir, {"QT_QPA_PLATFORM"});
    }

    const std::string scheme = Temp("frame.vlm");
    const fs::path pdf = dir / "frame.pdf";
};

TEST_F(PrintCommandTest, WritesEveryPageOrTheRangeAsked)
{
    const CliRun all = Run({"print", scheme, pdf.string()});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(PdfPages(pdf), 4);
    EXPECT_NE(all.err.find("status: Печать страницы 4..."), std::string::npos) << all.err;
    EXPECT_NE(all.err.find("status: Отправлено страниц на печать: 4"), std::string::npos);

    const CliRun range = Run({"print", scheme, pdf.string(), "--pages", "2-3"});
    ASSERT_EQ(range.exitCode, 0) << range.err;
    EXPECT_EQ(PdfPages(pdf), 2);
    EXPECT_EQ(range.err.find("status: Печать страницы 1..."), std::string::npos) << range.err;

    // At 200 % the grid is twice as dense: the frame now lies in the third row.
    const std::string settings = Temp("velmora.ini");
    velmora::WriteTextLines(settings, {"PageScalePerCent.X=200", "PageScalePerCent.Y=200"});
    const CliRun doubled = Run({"--settings", settings, "print", scheme, pdf.string()});
    ASSERT_EQ(doubled.exitCode, 0) << doubled.err;
    EXPECT_EQ(PdfPages(pdf), 9);
}

// Fitting to sheets on the paper asked for: a frame at the origin and one ending 2000 pixels
// across, 1000 down, fitted on sheets of 1000 scheme pixels across each.
TEST_F(PrintCommandTest, FitsTheSchemeOnTheSheetsOfThePaperAsked)
{
    const std::string wide = Temp("wide.vlm");
    velmora::WriteTextLines(wide,
        {"[примитивы]", "0,0:рамка", "50", "50", "0", "0", "1950,950:рамка", "50", "50", "0", "0",
            "[ссылки]"});
    struct Case
    {
        const char *name;
        std::vector<std::string> options;
        int pages;
        const char *pageSize;
    };
    const Case cases[] = {
        // 2000 pixels on two sheets is 1000 each: exactly two across, no empty third, and the
        // height, 1000 pixels at that scale, fits one A4 row (277 mm hold 1539 pixels).
        {"two across on A4", {"--fit", "2x1"}, 2, "595 x 842 pts (A4)"},
        {"one sheet of A3 landscape", {"--fit", "1X1", "--paper", "A3", "--landscape"}, 1,
            "1191 x 842 pts (A3)"},
        {"four asked, the width decides", {"--fit", "2x2", "--paper", "Letter"}, 2,
            "612 x 792 pts (letter)"},
        // Without a fit the scales of the settings hold, on the paper asked for: at 100 % A0
        // less the margins holds 1581 × 2280 pixels, A4 landscape 521 × 370.
        {"A0 at 100 %", {"--paper", "A0"}, 2, "2384 x 3370 pts (A0)"},
        {"A4 landscape at 100 %", {"--landscape"}, 12, "842 x 595 pts (A4)"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args {"print", wide, pdf.string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const velmora::test::CliRun run = Run(args);
        ASSERT_EQ(run.exitCode, 0) << c.name << ":\n" << run.err;
        EXPECT_EQ(PdfPages(pdf), c.pages) << c.name;
        EXPECT_EQ(PdfPageSize(pdf), c.pageSize) << c.name;
    }
}

// A mark font of DejaVu Serif 8 at 50 % made the example's extent reach a few pixels past the
// page that the printer's own margins left, and printed a second, empty sheet. From the sheet's
// edge less the page setup's margins the scheme fits one page.
TEST_F(PrintCommandTest, TheExampleAtHalfScaleIsOnePageWithoutABlankOne)
{
    const std::string settings = Temp("velmora.ini");
    velmora::WriteTextLines(settings,
        {"MarkFont=DejaVu Serif|\x01|-11|0", "PageScalePerCent.X=50", "PageScalePerCent.Y=50"});
    const CliRun run = Run({"--settings", settings, "print",
        std::string(VELMORA_EXAMPLES_DIR) + "/substation.vlm", pdf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(PrintCommandTest, RefusesWhatCannotBePrinted)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> args;
        const char *message;
    };
    const std::string settings = Temp("velmora.ini");
    velmora::WriteTextLines(settings, {"PageMarginOnMM.Left=300"});
    const std::string unwritable = (dir / "no folder" / "x.pdf").string();
    const Case cases[] = {
        {"no PDF file named", {"print", scheme}, "print needs a scheme file and a PDF file"},
        {"a range past the last page", {"print", scheme, pdf.string(), "--pages", "2-5"},
            "the scheme has 4 pages"},
        {"a range backwards", {"print", scheme, pdf.string(), "--pages", "3-2"},
            "--pages needs FROM-TO"},
        {"no sheets down", {"print", scheme, pdf.string(), "--fit", "2x0"},
            "--fit needs COLSxROWS"},
        {"a fit that is not two counts", {"print", scheme, pdf.string(), "--fit", "2"},
            "--fit needs COLSxROWS"},
        {"a paper the page setup does not offer", {"print", scheme, pdf.string(), "--paper", "B5"},
            "--paper needs A4, A3, A2, A1, A0 or Letter"},
        {"no paper named", {"print", scheme, pdf.string(), "--paper"}, "--paper needs"},
        {"margins leaving no room", {"--settings", settings, "print", scheme, pdf.string()},
            "error: Слишком большие поля страницы!"},
        {"a file that cannot be written", {"print", scheme, unwritable}, "error: Ошибка печати"},
    };
    for (const Case &c : cases) {
        const CliRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ":\n" << run.err;
        EXPECT_FALSE(fs::exists(pdf)) << c.name;
    }
    EXPECT_FALSE(fs::exists(unwritable));
}

TEST_F(PrintCommandTest, AJobOfMillionsOfPagesIsRefusedAndARangeOfItPrints)
{
    // An object at the far right edge of the plane: millions of pages in one row.
    const std::string far = Temp("far.vlm");
    velmora::WriteTextLines(
        far, {"[примитивы]", "2147483000,10:рамка", "50", "50", "0", "0", "[ссылки]"});
    const CliRun all = Run({"print", far, pdf.string()});
    EXPECT_EQ(all.exitCode, 2) << all.err;
    const std::smatch count = [&] {
        std::smatch match;
        std::regex_search(all.err, match,
            std::regex("error: Слишком много страниц для печати: (\\d+) \\(не более 1000000\\)\n"));
        return match;
    }();
    ASSERT_FALSE(count.empty()) << all.err;
    EXPECT_GT(std::stoll(count[1]), 1000000);
    EXPECT_EQ(all.err.find("Печать страницы"), std::string::npos) << "nothing is printed";
    EXPECT_FALSE(fs::exists(pdf));

    // The last pages, where the frame is, are a job of three.
    const std::int64_t last = std::stoll(count[1]);
    const CliRun range = Run({"print", far, pdf.string(), "--pages",
        std::to_string(last - 2) + "-" + std::to_string(last)});
    ASSERT_EQ(range.exitCode, 0) << range.err;
    EXPECT_EQ(PdfPages(pdf), 3);
}

TEST_F(PrintCommandTest, APrintThatFailsLeavesTheOldPdfWholeAndNoTemporaryFile)
{
    ASSERT_EQ(Run({"print", scheme, pdf.string()}).exitCode, 0);
    const std::string old = velmora::test::ReadAll(pdf);
    ASSERT_GT(old.size(), 100u);
    CliRun failed;
    {
        // A disk that takes only half of the new file; the limit holds for the program run.
        const velmora::test::FileSizeLimit full(old.size() / 2);
        failed = Run({"print", scheme, pdf.string()});
    }
    EXPECT_EQ(failed.exitCode, 2) << failed.err;
    EXPECT_NE(failed.err.find("error: Ошибка печати " + pdf.string()), std::string::npos)
        << failed.err;
    EXPECT_EQ(velmora::test::ReadAll(pdf), old);
    for (const auto &entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".velmora-tmp."), std::string::npos)
            << entry.path();
}

} // namespace
