// velmora-cli library: runs the built program on a small library in tests/data/library and
// checks exactly what it prints on each stream and its exit code.
#include <gtest/gtest.h>

#include <cstdio>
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

CliRun RunCli(const std::string &args)
{
    const fs::path dir = fs::temp_directory_path()
        / ("velmora_cli_library_" + std::to_string(::getpid()) + "_"
            + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
    const std::string command = std::string("'") + VELMORA_CLI_PATH + "' " + args + " >'"
        + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    CliRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(dir / "out");
    run.err = ReadAll(dir / "err");
    fs::remove_all(dir);
    return run;
}

const std::string kLibrary = std::string(VELMORA_TEST_DATA_DIR) + "/library/LIBRARY.INI";

TEST(LibraryCommand, PrintsOneLinePerKindInGroupOrderThenTheUngroupedOnes)
{
    const CliRun run = RunCli("--library '" + kLibrary + "' library");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
        "Источники\tГенератор\tГ\tИсточник\tU,P\t2\tGEN.TXT/1\t0,0,40,51\n"
        "Линии\tКабель\tК\tКабель\tL\t1\t\t0,0,0,0\n"
        "\tПеремычка\tП\tПеремычка\t\t0\t\t0,0,0,0\n");
    EXPECT_EQ(run.err,
        "status: Загрузка библиотеки...\n"
        "error: Библиотека примитивов "
            + kLibrary
            + " Примитив [Кабель] Запрошен неопределенный идентефикатор параметра [Q]\n"
              "status: Определено видов: 3\n");
}

TEST(LibraryCommand, AMissingLibraryFileExitsWithTwo)
{
    const CliRun run = RunCli("--library /nonexistent/velmora/NONE.INI library");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
        "status: Загрузка библиотеки...\n"
        "error: Библиотека примитивов /nonexistent/velmora/NONE.INI не найдена\n"
        "status: Определено видов: 0\n");
}

TEST(LibraryCommand, ExtraArgumentsAreAUsageError)
{
    const CliRun run = RunCli("--library '" + kLibrary + "' library extra");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velmora-cli: library takes no arguments\n");
}

} // namespace
