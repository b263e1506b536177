// velmora-cli report, cables and faults: runs the built program on a small substation scheme
// (a system source, two cables, a short-circuit point on the first cable) with the bundled
// library and checks what scripts rely on: the rows on standard output, the file that --out
// writes, the messages on standard error and the exit codes. Columns that the network
// calculations fill are checked only where they name primitives.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using velmora::test::CliRun;
using velmora::test::ReadAll;

const std::string kScheme = std::string(VELMORA_TEST_DATA_DIR) + "/reports/substation.vlm";

// Splits at line feeds and drops them. A final line feed adds no empty line, so "a\nb\n" gives two
// lines, and an empty text gives none.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

using ReportCommands = velmora::test::CliTest;

TEST_F(ReportCommands, ReportPrintsTheRowsOfTheKindWithTheChosenColumns)
{
    // The five ones of the mask select the first five slots: the unique name and the cable's four
    // own parameters.
    const CliRun run = Run({"report", kScheme, "К", "11111"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The header opens with an empty corner cell above the row numbers. Each title reads "name
    // |description, unit", so one without a unit ends in a comma and a space.
    EXPECT_EQ(run.out,
        "\tSN |Уникальное имя, \tМАРКА |Марка, \tF |Сечение жилы, мм2\tL |Длина линии, м"
        "\tN |Число параллельных кабелей, \n"
        "1\tК1\tАВВГ 4х50\t50\t120\t1\n"
        "2\tК2\tВВГ 3х2.5\t2.5\t35\t1\n");
    // Both statuses are matched as one string, which also proves that nothing is printed between
    // them.
    EXPECT_NE(
        run.err.find("status: Формирование сводки...\nstatus: Сводка создана\n"), std::string::npos)
        << run.err;
}

TEST_F(ReportCommands, CablesListsEveryCableWithItsFeeder)
{
    const CliRun run = Run({"cables", kScheme});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    // The checks below index the lines, so a wrong count must end the test here.
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0],
        "\tМАРКА |Марка, \tF |Сечение жилы, мм2\tL |Длина линии, м"
        "\tN |Число параллельных кабелей, \tПит |Питающий элемент, \tОтх |Питаемые элементы, "
        "\tZ3 |Собственное сопротивление при трехфазном КЗ, Ом"
        "\tZ2 |Собственное сопротивление при двухфазном КЗ, Ом"
        "\tZсум3 |Сопротивление до источника при трехфазном КЗ, Ом"
        "\tZсум2 |Сопротивление до источника при двухфазном КЗ, Ом"
        "\tU1 |Номинальное напряжение на входе, В\tU2 |Номинальное напряжение на выходе, В"
        "\tIкз3 |Ток трехфазного КЗ, А\tdU |Собственная потеря напряжения, В"
        "\tUнагр |Напряжение под нагрузкой, В\tcosфсум |Коэффициент мощности нагрузки, "
        "\tLпр |Приведенная длина кабеля, м\tКпр |Коэффициент приведения кабеля к 50 мм2, ");
    // rfind with position 0 can match only at the start, so this is a prefix test. The prefix ends
    // after the feeder С1, leaving the calculated columns free to change.
    EXPECT_EQ(lines[1].rfind("1\tАВВГ 4х50\t50\t120\t1\tС1\t", 0), 0u) << lines[1];
    // The second cable has a dash both for its feeder and for the elements it feeds.
    EXPECT_EQ(lines[2].rfind("2\tВВГ 3х2.5\t2.5\t35\t1\t-\t-\t", 0), 0u) << lines[2];
}

TEST_F(ReportCommands, FaultsListsTheShortCircuitPointsWithTheirFeeder)
{
    const CliRun run = Run({"faults", kScheme});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0],
        "\tОбозн |Обозначение, \tПит |Питающий элемент, \tU1 |Номинальное напряжение на входе, В"
        "\tIкз3 |Ток трехфазного КЗ, А\tIкз2 |Ток двухфазного КЗ, А");
    // The point lies on the first cable, so its feeder is К1 and not the source С1 further up.
    EXPECT_EQ(lines[1].rfind("1\tКЗ1\tК1\t", 0), 0u) << lines[1];
}

TEST_F(ReportCommands, OutWritesTheSavedFileWithItsTitleInCodePage1251)
{
    const std::string file = Temp("cables.txt");
    const CliRun run = Run({"cables", kScheme, "--out", file});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // With --out the table goes to the file alone, and standard output stays empty.
    EXPECT_EQ(run.out, "");
    // Read as raw bytes, since the file is in code page 1251 while the strings of this source are
    // not. The expected title is therefore spelled in escapes.
    const std::string bytes = ReadAll(file);
    // "Сводка [Кабель]", an empty line, then the header starting with the empty corner cell.
    EXPECT_EQ(bytes.rfind("\xD1\xE2\xEE\xE4\xEA\xE0 [\xCA\xE0\xE1\xE5\xEB\xFC]\r\n\r\n\t", 0), 0u);
    // The first data row follows a CRLF, as the title and the header do.
    EXPECT_NE(bytes.find("\r\n1\t"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_NE(run.err.find("information: Файл [" + file + "] сохранен\n"), std::string::npos)
        << run.err;
}

TEST_F(ReportCommands, OutIntoAMissingFolderFailsWithTwo)
{
    // Two folder levels are missing, and the command is expected to report that instead of
    // creating them.
    const std::string file = (dir / "no" / "such" / "cables.txt").string();
    const CliRun run = Run({"cables", kScheme, "--out", file});
    EXPECT_EQ(run.exitCode, 2);
    // The reason is taken from strerror, so the test follows the system's wording for ENOENT
    // instead of fixing it here.
    EXPECT_NE(run.err.find("error: Ошибка создания [" + file + "] " + std::strerror(ENOENT) + "\n"),
        std::string::npos)
        << run.err;
}

TEST_F(ReportCommands, MaskLongerThanTheKindIsRefused)
{
    // The cable kind has four own parameters: 29 slots at most.
    const std::string mask(30, '1');
    // The 29 slots are the unique name, 4 own parameters, 23 computed ones and the type name: 1 +
    // 4 + 23 + 1. Thirty ones are therefore a single character too many.
    const CliRun run = Run({"report", kScheme, "К", mask});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // The two messages must be adjacent and in this order: first the cause with the mask quoted in
    // full, then the status that the report failed.
    EXPECT_NE(run.err.find("error: Слишком много параметров ключа сводки [" + mask
                  + "]\nstatus-error: Ошибка создания сводки\n"),
        std::string::npos)
        << run.err;
}

TEST_F(ReportCommands, BadUsageAndUnreadableInputExitWithTwo)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> args;
        std::string errLine;
    };
    // The cases fail at different stages: some on the shape of the command line, one on looking
    // the kind up in the library, and one on opening the scheme. All must leave standard output
    // empty, so a script never takes a partial table for a result.
    const Case cases[] = {
        {"report without a mask", {"report", kScheme, "К"},
            "velmora-cli: report takes SCHEME KIND MASK [--out FILE]\n"},
        {"cables with two schemes", {"cables", kScheme, kScheme},
            "velmora-cli: cables takes SCHEME [--out FILE]\n"},
        {"--out without a file", {"faults", kScheme, "--out"},
            "velmora-cli: --out needs a file name\n"},
        {"a kind the library lacks", {"report", kScheme, "ЯЯ", "1"},
            "velmora-cli: the library has no kind ЯЯ\n"},
        {"a scheme that does not exist", {"faults", "/nonexistent/velmora/none.vlm"}, ""},
    };
    // EXPECT lets the remaining cases run after a failure, and the case name in each message tells
    // which one it was.
    for (const Case &c : cases) {
        const CliRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.name << "\n" << run.err;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_NE(run.err.find(c.errLine), std::string::npos) << c.name << "\n" << run.err;
    }
}

} // namespace
