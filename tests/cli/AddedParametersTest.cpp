// The bundled kinds carry the parameters of the standards fault methods after their classic
// ones. The same library without them, as it was before, must give every example scheme the
// same values, marks, summaries, tables and saved bytes in the classic method: masks, the values
// command's slot numbers and the fixed summaries keep their meaning when a kind gains
// parameters, and a parameter not given is not written.
#include "CliRunner.h"
#include "core/library/ParamCatalogue.h"
#include "core/text/Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using velmora::test::CliRun;
using velmora::test::ReadAll;

class AddedParameters : public velmora::test::CliTest
{
protected:
    void SetUp() override
    {
        const fs::path bundled = fs::path(VELMORA_DATA_DIR) / "LIBRARY";
        const fs::path classic = dir / "classic";
        fs::create_directory(classic);
        for (const auto &entry : fs::directory_iterator(bundled))
            fs::copy_file(entry.path(), classic / entry.path().filename());
        // A kind lists a parameter by its identifier alone on a line; the catalogue's
        // definitions of them ("REAL:Sкмин|...") stay.
        std::vector<std::string> ids;
        for (const std::string_view id : velmora::kStandardsParamIds)
            ids.push_back(velmora::Utf8ToCp1251(id) + "\r");
        const std::string text = ReadAll(bundled / "LIBRARY.INI");
        std::string stripped;
        size_t removed = 0;
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size() - 1);
            const std::string line = text.substr(start, end - start);
            if (std::find(ids.begin(), ids.end(), line) != ids.end())
                ++removed;
            else
                stripped += line + "\n";
            start = end + 1;
        }
        ASSERT_GT(removed, 6u) << "the bundled kinds list the added parameters";
        std::ofstream(classic / "LIBRARY.INI", std::ios::binary | std::ios::trunc) << stripped;
        bundledLibrary = (bundled / "LIBRARY.INI").string();
        classicLibrary = (classic / "LIBRARY.INI").string();
    }

    std::string bundledLibrary;
    std::string classicLibrary;
};

TEST_F(AddedParameters, EveryExampleGivesTheSameOutputAndBytesAsWithoutThem)
{
    // Masks of every own parameter and every computed one, as stored tables and scripts hold
    // them: the cable's four, the breaker's seven and the transformer's eleven.
    const std::string allCable = std::string(5 + 23, '1') + "1";
    const std::string allBreaker = std::string(8 + 23, '1') + "1";
    const std::string transformer = "1111111111110000000001";
    const std::vector<std::vector<std::string>> commands {
        {"values"},
        {"marks"},
        {"cables"},
        {"faults"},
        {"report", "К", allCable},
        {"report", "QF", allBreaker},
        {"report", "T", transformer},
        {"check", "--breaking", "--cables"},
    };
    for (const char *example :
        {"substation.vlm", "two-inputs.vlm", "decorations.vlm", "standards.vlm"}) {
        const std::string scheme = std::string(VELMORA_EXAMPLES_DIR) + "/" + example;
        for (const auto &command : commands) {
            SCOPED_TRACE(std::string(example) + " " + command.front());
            std::vector<std::string> args {command.front(), scheme};
            args.insert(args.end(), command.begin() + 1, command.end());
            std::vector<std::string> old {"--library", classicLibrary};
            std::vector<std::string> gained {"--library", bundledLibrary};
            old.insert(old.end(), args.begin(), args.end());
            gained.insert(gained.end(), args.begin(), args.end());
            const CliRun before = Run(old);
            const CliRun after = Run(gained);
            EXPECT_EQ(after.exitCode, before.exitCode) << after.err;
            EXPECT_EQ(after.out, before.out);
            EXPECT_FALSE(after.out.empty());
        }
        SCOPED_TRACE(example);
        ASSERT_EQ(
            Run({"--library", bundledLibrary, "roundtrip", scheme, Temp("again.vlm")}).exitCode, 0);
        Run({"--library", classicLibrary, "roundtrip", scheme, Temp("old.vlm")});
        EXPECT_EQ(ReadAll(dir / "again.vlm"), ReadAll(scheme));
        EXPECT_EQ(ReadAll(dir / "old.vlm"), ReadAll(scheme));
    }
    // A table's cells are built from its stored mask when the scheme is read; the file keeps
    // only the mask and the column widths, so the drawing shows whether the columns are the
    // same. The example's cable table, given the three-phase current after the own columns
    // and sized to them.
    std::string text = ReadAll(fs::path(VELMORA_EXAMPLES_DIR) / "decorations.vlm");
    const std::string table
        = "\r\n11110\r\n30|130|100|120|110|\r\n495\r\n133\r\n30\r\n1\r\n1\r\n0\r\n";
    const size_t at = text.find(table);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, table.size(),
        "\r\n11111000000001\r\n30|130|100|120|110|\r\n495\r\n133\r\n30\r\n1\r\n1\r\n1\r\n");
    const std::string decorated = Temp("decorated.vlm");
    std::ofstream(decorated, std::ios::binary) << text;
    ASSERT_EQ(
        Run({"--library", bundledLibrary, "export", decorated, Temp("gained.bmp")}).exitCode, 0);
    ASSERT_EQ(Run({"--library", classicLibrary, "export", decorated, Temp("old.bmp")}).exitCode, 0);
    EXPECT_FALSE(ReadAll(dir / "old.bmp").empty());
    EXPECT_TRUE(ReadAll(dir / "gained.bmp") == ReadAll(dir / "old.bmp"));
}

} // namespace
