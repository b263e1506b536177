// velmora-cli values, marks, roundtrip and generate: runs the built program on the examples
// and on generated schemes and checks what it prints and writes, and its exit codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct CliRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SchemeCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path()
            / ("velmora_cli_scheme_" + std::to_string(::getpid()) + "_"
                + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    CliRun Run(const std::string &args) const
    {
        const std::string command = std::string("'") + VELMORA_CLI_PATH + "' " + args + " >'"
            + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
        const int status = std::system(command.c_str());
        CliRun run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadAll(dir / "out");
        run.err = ReadAll(dir / "err");
        return run;
    }
    std::string In(const std::string &name) const { return "'" + (dir / name).string() + "'"; }

    const std::string substation = std::string("'") + VELMORA_EXAMPLES_DIR + "/substation.vlm'";
    fs::path dir;
};

TEST_F(SchemeCommands, ValuesPrintsEverySlotOfTheNamedPrimitive)
{
    const CliRun run = Run("values " + substation + " КЗ1");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Own parameter Обозн, 23 computed ones, then the type name.
    std::istringstream lines(run.out);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);)
        all.push_back(line);
    ASSERT_EQ(all.size(), 26u) << run.out;
    EXPECT_EQ(all[0], "КЗ1\t0\tSN\tКЗ1");
    EXPECT_EQ(all[1], "КЗ1\t1\tОбозн\tКЗ1");
    EXPECT_EQ(all[10], "КЗ1\t10\tIкз3\t2340");
    EXPECT_EQ(all[25], "КЗ1\t25\tPT\tТочка КЗ");
}

TEST_F(SchemeCommands, MarksPrintsEveryLabelWithItsVisibility)
{
    const CliRun run = Run("marks " + substation);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("T1\t4\t1\tIкз3=16397 А\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("M1\t3\t0\tIн=50.4 А\n"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("status: Схема загружена\n"), std::string::npos) << run.err;
}

TEST_F(SchemeCommands, GeneratedSchemeRoundTripsToTheSameBytes)
{
    for (const char *depth : {"", "--depth 1"}) {
        ASSERT_EQ(
            Run(std::string("generate --elements 300 ") + depth + " --out " + In("g.vlm")).exitCode,
            0);
        const CliRun run = Run("roundtrip " + In("g.vlm") + " " + In("again.vlm"));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("status-error"), std::string::npos) << run.err;
        EXPECT_EQ(ReadAll(dir / "g.vlm"), ReadAll(dir / "again.vlm")) << depth;
    }
    // About as many elements as asked for, fed from one source.
    const CliRun marks = Run("values " + In("g.vlm"));
    size_t elements = 0;
    for (size_t at = marks.out.find("\t0\tSN\t"); at != std::string::npos;
         at = marks.out.find("\t0\tSN\t", at + 1))
        ++elements;
    EXPECT_GE(elements, 300u * 9 / 10);
}

TEST_F(SchemeCommands, BadUsageAndMissingFilesExitWithTwo)
{
    EXPECT_EQ(Run("values").exitCode, 2);
    EXPECT_EQ(Run("values " + In("missing.vlm")).exitCode, 2);
    EXPECT_EQ(Run("values " + substation + " NOSUCH").exitCode, 2);
    EXPECT_EQ(Run("marks").exitCode, 2);
    EXPECT_EQ(Run("roundtrip " + substation).exitCode, 2);
    EXPECT_EQ(Run("generate --elements many --out " + In("g.vlm")).exitCode, 2);
    EXPECT_EQ(Run("generate --out " + In("g.vlm")).exitCode, 2);
    const CliRun missing = Run("roundtrip " + In("missing.vlm") + " " + In("out.vlm"));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("status-error: Ошибка открытия файла ["), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "out.vlm"));
}

TEST_F(SchemeCommands, HelpIsAnsweredOnStandardOutputAndBadUsageOnStandardError)
{
    for (const char *ask : {"--help", "-h", "help"}) {
        SCOPED_TRACE(ask);
        const CliRun help = Run(ask);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out.rfind("usage: velmora-cli", 0), 0u);
        EXPECT_NE(help.out.find("  values SCHEME"), std::string::npos);
        EXPECT_EQ(help.err, "");
    }
    const CliRun none = Run("");
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err.rfind("usage: velmora-cli", 0), 0u);
}

} // namespace
