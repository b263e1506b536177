// velmora-cli export: runs the built program, which draws offscreen whatever QT_QPA_PLATFORM
// the environment has, and reads back the header of the bitmap it wrote.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct CliRun
{
    int exitCode = -1;
    std::string err;
};

std::string ReadAll(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ExportCommandTest : public ::testing::Test
{
protected:
    ExportCommandTest()
        : dir(fs::temp_directory_path()
            / ("velmora_cli_export_" + std::to_string(::getpid()) + "_"
                + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ExportCommandTest() override { fs::remove_all(dir); }

    CliRun Run(const std::string &args) const
    {
        const std::string command = std::string("unset QT_QPA_PLATFORM; '") + VELMORA_CLI_PATH
            + "' " + args + " >/dev/null 2>'" + (dir / "err").string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(dir / "err")};
    }

    static int Field(const std::string &bmp, size_t at, int bytes)
    {
        int value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | static_cast<std::uint8_t>(bmp.at(at + static_cast<size_t>(i)));
        return value;
    }

    fs::path dir;
    const std::string scheme = std::string(VELMORA_TEST_DATA_DIR) + "/reports/substation.vlm";
};

TEST_F(ExportCommandTest, WritesTheBitmapInTheDepthAsked)
{
    for (const int bits : {1, 4, 8, 15, 16, 24, 32}) {
        const fs::path out = dir / "scheme.bmp";
        const CliRun run
            = Run("export '" + scheme + "' '" + out.string() + "' --depth " + std::to_string(bits));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("status: Схема сохранена как рисунок"), std::string::npos);
        const std::string bmp = ReadAll(out);
        ASSERT_GT(bmp.size(), 54u);
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(Field(bmp, 28, 2), bits == 15 ? 16 : bits);
        EXPECT_GT(Field(bmp, 18, 4), 50); // width
        EXPECT_GT(Field(bmp, 22, 4), 50); // height
    }
}

TEST_F(ExportCommandTest, BadUsageAndUnreadableInputExitWithTwo)
{
    const std::string out = (dir / "scheme.bmp").string();
    EXPECT_EQ(Run("export '" + scheme + "'").exitCode, 2);
    EXPECT_EQ(Run("export '" + scheme + "' '" + out + "' --depth 5").exitCode, 2);
    EXPECT_EQ(Run("export '" + scheme + "' '" + out + "' --depth").exitCode, 2);
    const CliRun missing = Run("export '" + (dir / "missing.vlm").string() + "' '" + out + "'");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot open scheme"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(out));

    const CliRun unwritable
        = Run("export '" + scheme + "' '" + (dir / "no folder" / "x.bmp").string() + "'");
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_NE(unwritable.err.find("error: Ошибка сохранения образа схемы"), std::string::npos)
        << unwritable.err;
}

} // namespace
