// velmora-cli export: runs the built program, which draws offscreen whatever QT_QPA_PLATFORM
// the environment has, and reads back the header of the bitmap it wrote.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using velmora::test::CliRun;
using velmora::test::ReadAll;

class ExportCommandTest : public velmora::test::CliTest
{
protected:
    // The program picks its own offscreen platform when the environment names none.
    CliRun Run(const std::vector<std::string> &args) const
    {
        return velmora::test::RunCli(args, dir, {"QT_QPA_PLATFORM"});
    }

    // Reads a little-endian number from the highest byte down: for bytes 18 00 in hex, the first
    // pass gives 0 and the second 0 << 8 | 0x18 = 24. The cast to an unsigned byte keeps values
    // from 0x80 up from being sign-extended, and at() throws when the field lies past the end of
    // the data.
    static int Field(const std::string &bmp, size_t at, int bytes)
    {
        int value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | static_cast<std::uint8_t>(bmp.at(at + static_cast<size_t>(i)));
        return value;
    }

    const std::string scheme = std::string(VELMORA_TEST_DATA_DIR) + "/reports/substation.vlm";
};

TEST_F(ExportCommandTest, WritesTheBitmapInTheDepthAsked)
{
    for (const int bits : {1, 4, 8, 15, 16, 24, 32}) {
        // Each depth writes over the same file, so the header read below has to come from the
        // latest run.
        const fs::path out = dir / "scheme.bmp";
        const CliRun run = Run({"export", scheme, out.string(), "--depth", std::to_string(bits)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("status: Схема сохранена как рисунок"), std::string::npos);
        const std::string bmp = ReadAll(out);
        // 54 bytes are the 14-byte file header plus the 40-byte info header; stopping here when
        // the file is shorter keeps the Field offsets below within the data.
        ASSERT_GT(bmp.size(), 54u);
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        // The bit count of a bitmap header has no value 15: such pixels are stored in 16 bits, so
        // depth 15 is expected to read back as 16.
        EXPECT_EQ(Field(bmp, 28, 2), bits == 15 ? 16 : bits);
        EXPECT_GT(Field(bmp, 18, 4), 50); // width
        EXPECT_GT(Field(bmp, 22, 4), 50); // height
    }
}

// The extension chooses the format; every other name keeps the bitmap.
TEST_F(ExportCommandTest, TheExtensionChoosesTheFormat)
{
    const struct
    {
        const char *name;
        // Kept as a string because its length decides how many leading bytes of the output are
        // compared. The upper-case PDF name shows that the case of the extension does not matter.
        std::string magic;
    } cases[] = {
        {"scheme.png", "\x89PNG"},
        {"scheme.PDF", "%PDF"},
        {"scheme.svg", "<?xml"},
        {"scheme.dxf", "999\r\nVelmora"},
        {"scheme.picture", "BM"},
    };
    for (const auto &c : cases) {
        const fs::path out = dir / c.name;
        const CliRun run = Run({"export", scheme, out.string()});
        ASSERT_EQ(run.exitCode, 0) << c.name << run.err;
        EXPECT_EQ(ReadAll(out).substr(0, c.magic.size()), c.magic) << c.name;
    }
    // A depth is refused for a PDF, even one that a bitmap accepts.
    EXPECT_EQ(Run({"export", scheme, (dir / "x.pdf").string(), "--depth", "8"}).exitCode, 2);
}

TEST_F(ExportCommandTest, BadUsageAndUnreadableInputExitWithTwo)
{
    // The bad depth, the missing depth value and the missing scheme all name this path, so the
    // check that it does not exist covers all three runs.
    const std::string out = (dir / "scheme.bmp").string();
    EXPECT_EQ(Run({"export", scheme}).exitCode, 2);
    EXPECT_EQ(Run({"export", scheme, out, "--depth", "5"}).exitCode, 2);
    EXPECT_EQ(Run({"export", scheme, out, "--depth"}).exitCode, 2);
    const CliRun missing = Run({"export", Temp("missing.vlm"), out});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot open scheme"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(out));

    // The scheme is readable here but the target's parent folder does not exist, so the failure
    // comes from saving and carries a different message.
    const CliRun unwritable = Run({"export", scheme, (dir / "no folder" / "x.bmp").string()});
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_NE(unwritable.err.find("error: Ошибка сохранения образа схемы"), std::string::npos)
        << unwritable.err;
}

} // namespace
