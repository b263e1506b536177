// velmora-cli library: runs the built program on a small library in tests/data/library and
// checks exactly what it prints on each stream and its exit code.
#include "CliRunner.h"

#include <gtest/gtest.h>

namespace {

using velmora::test::CliRun;

using LibraryCommand = velmora::test::CliTest;

const std::string kLibrary = std::string(VELMORA_TEST_DATA_DIR) + "/library/LIBRARY.INI";

TEST_F(LibraryCommand, PrintsOneLinePerKindInGroupOrderThenTheUngroupedOnes)
{
    const CliRun run = Run({"--library", kLibrary, "library"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Fields are separated by tabs and an ungrouped kind keeps its empty first field, so the
    // columns stay aligned. Comparing the whole stream makes any extra line a failure.
    EXPECT_EQ(run.out,
        "Источники\tГенератор\tГ\tИсточник\tU,P\t2\tGEN.TXT/1\t0,0,40,51\n"
        "Линии\tКабель\tК\tКабель\tL\t1\t\t0,0,0,0\n"
        "\tПеремычка\tП\tПеремычка\t\t0\t\t0,0,0,0\n");
    // An unknown parameter is reported but does not drop its kind: Кабель is still listed above
    // with L, counts among the 3 kinds, and the exit code stays 0.
    EXPECT_EQ(run.err,
        "status: Загрузка библиотеки...\n"
        "error: Библиотека примитивов "
            + kLibrary
            + " Примитив [Кабель] Запрошен неопределенный идентификатор параметра [Q]\n"
              "status: Определено видов: 3\n");
}

TEST_F(LibraryCommand, AMissingLibraryFileExitsWithTwo)
{
    const CliRun run = Run({"--library", "/nonexistent/velmora/NONE.INI", "library"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // The closing count is printed even after the failure, as 0.
    EXPECT_EQ(run.err,
        "status: Загрузка библиотеки...\n"
        "error: Библиотека примитивов /nonexistent/velmora/NONE.INI не найдена\n"
        "status: Определено видов: 0\n");
}

TEST_F(LibraryCommand, ExtraArgumentsAreAUsageError)
{
    const CliRun run = Run({"--library", kLibrary, "library", "extra"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // No loading status comes first, so the arguments are refused before the library is read.
    EXPECT_EQ(run.err, "velmora-cli: library takes no arguments\n");
}

} // namespace
