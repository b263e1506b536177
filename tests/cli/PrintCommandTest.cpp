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

// The "Pages:" line of pdfinfo; 0 when there is none.
int PdfPages(const fs::path &pdf)
{
    const std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return 0;
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        text += buffer;
    pclose(pipe);
    std::smatch match;
    return std::regex_search(text, match, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(match[1])
                                                                           : 0;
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
