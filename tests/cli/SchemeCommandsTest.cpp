// velmora-cli values, marks, roundtrip and generate: runs the built program on the examples
// and on generated schemes and checks what it prints and writes, and its exit codes.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using velmora::test::CliRun;
using velmora::test::ReadAll;

class SchemeCommands : public velmora::test::CliTest
{
protected:
    const std::string substation = std::string(VELMORA_EXAMPLES_DIR) + "/substation.vlm";
};

TEST_F(SchemeCommands, ValuesPrintsEverySlotOfTheNamedPrimitive)
{
    const CliRun run = Run({"values", substation, "КЗ1"});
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

TEST_F(SchemeCommands, TheSettingsChooseTheCableFactorFormula)
{
    // A 16 mm² cable: 3.06 from the table, 47.397 · 16^-0.9838 = 3.098 by the formula.
    const CliRun table = Run({"values", substation, "К2"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_NE(table.out.find("К2\t27\tКпр\t3.06\n"), std::string::npos) << table.out;

    const std::string settings = Temp("velmora.ini");
    std::ofstream(settings, std::ios::binary) << "AnaliticCableCalc=TRUE\r\n";
    const CliRun formula = Run({"--settings", settings, "values", substation, "К2"});
    ASSERT_EQ(formula.exitCode, 0) << formula.err;
    EXPECT_NE(formula.out.find("К2\t27\tКпр\t3.098\n"), std::string::npos) << formula.out;
}

TEST_F(SchemeCommands, TheMethodOptionChoosesTheFaultCurrentsAnywhereOnTheLine)
{
    // The substation's transformer is Y/Yн-0 without Z0: its single-phase values read "нет Z0".
    const struct
    {
        const char *name;
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {"before the command", {"--method", "gost", "values", substation, "КЗ1"},
            "КЗ1\t10\tIкз3\t1381\nКЗ1\t11\tIкз2\t926\n"},
        {"after the scheme", {"values", substation, "КЗ1", "--method", "iec"},
            "КЗ1\t26\tIкз1\tнет Z0\nКЗ1\t27\tIкз1мин\tнет Z0\nКЗ1\t28\tiуд\t2095\n"},
        {"the faults table", {"faults", substation, "--method", "gost"},
            "1\tКЗ1\tК2\t400\t1381\t926\tнет Z0\tнет Z0\t1953\n"},
    };
    for (const auto &c : cases) {
        const CliRun run = Run(c.args);
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.err;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << c.name << "\n" << run.out;
    }

    // The option overrides the settings file; a word it does not know is refused.
    const std::string settings = Temp("velmora.ini");
    std::ofstream(settings, std::ios::binary) << "FaultCurrentMethod=2\r\n";
    const CliRun classic
        = Run({"--settings", settings, "--method", "classic", "values", substation, "КЗ1"});
    EXPECT_NE(classic.out.find("КЗ1\t10\tIкз3\t2340\n"), std::string::npos) << classic.out;
    EXPECT_EQ(classic.out.find("Iкз1\t"), std::string::npos) << "no extra slots in classic";
    const CliRun wrong = Run({"--method", "ieee", "values", substation});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("--method needs classic, gost or iec"), std::string::npos);
}

TEST_F(SchemeCommands, AStandardsMethodListsTheKindsAddedParametersLast)
{
    // The cable's four classic parameters keep slots 1-4 and its computed ones 5-27; the
    // extra values follow the type name, then the conductor data the standards methods read.
    const std::string standards = std::string(VELMORA_EXAMPLES_DIR) + "/standards.vlm";
    const CliRun gost = Run({"--method", "gost", "values", standards, "К1"});
    ASSERT_EQ(gost.exitCode, 0) << gost.err;
    for (const char *line : {"К1\t4\tN\t1\n", "К1\t27\tКпр\t", "К1\t28\tPT\tКабель\n",
             "К1\t31\tiуд\t", "К1\t32\tМАТ\t\n", "К1\t34\tr1\t0\n", "К1\t37\tIдоп\t0\n"})
        EXPECT_NE(gost.out.find(line), std::string::npos) << line << "\n" << gost.out;
    EXPECT_EQ(gost.out.find("К1\t38\t"), std::string::npos) << gost.out;
    const CliRun classic = Run({"values", standards, "К1"});
    EXPECT_NE(classic.out.find("К1\t28\tPT\tКабель\n"), std::string::npos) << classic.out;
    EXPECT_EQ(classic.out.find("МАТ"), std::string::npos) << classic.out;
}

TEST_F(SchemeCommands, MarksPrintsEveryLabelWithItsVisibility)
{
    const CliRun run = Run({"marks", substation});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("T1\t4\t1\tIкз3=16397 А\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("M1\t3\t0\tIн=50.4 А\n"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("status: Схема загружена\n"), std::string::npos) << run.err;
}

TEST_F(SchemeCommands, GeneratedSchemeRoundTripsToTheSameBytes)
{
    for (const char *depth : {"", "1"}) {
        std::vector<std::string> generate {"generate", "--elements", "300"};
        if (*depth != '\0')
            generate.insert(generate.end(), {"--depth", depth});
        generate.insert(generate.end(), {"--out", Temp("g.vlm")});
        ASSERT_EQ(Run(generate).exitCode, 0);
        const CliRun run = Run({"roundtrip", Temp("g.vlm"), Temp("again.vlm")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("status-error"), std::string::npos) << run.err;
        EXPECT_EQ(ReadAll(dir / "g.vlm"), ReadAll(dir / "again.vlm")) << depth;
    }
    // About as many elements as asked for, fed from one source.
    const CliRun marks = Run({"values", Temp("g.vlm")});
    size_t elements = 0;
    for (size_t at = marks.out.find("\t0\tSN\t"); at != std::string::npos;
         at = marks.out.find("\t0\tSN\t", at + 1))
        ++elements;
    EXPECT_GE(elements, 300u * 9 / 10);
}

// A generated chain: every bus feeds one breaker, so the buses are about half the elements
// and each lists a single outgoing connection; it too comes back byte for byte.
TEST_F(SchemeCommands, GeneratedChainFeedsOneBranchFromEveryBus)
{
    ASSERT_EQ(
        Run({"generate", "--elements", "300", "--chain", "--out", Temp("c.vlm")}).exitCode, 0);
    const CliRun values = Run({"values", Temp("c.vlm")});
    ASSERT_EQ(values.exitCode, 0) << values.err;
    std::istringstream lines(values.out);
    size_t buses = 0;
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("\tОтх\t");
        if (line.rfind("Ш", 0) == 0 && at != std::string::npos) {
            ++buses;
            EXPECT_EQ(line.find(',', at), std::string::npos) << line;
        }
    }
    EXPECT_GE(buses, 300u / 2 - 2);
    ASSERT_EQ(Run({"roundtrip", Temp("c.vlm"), Temp("again.vlm")}).exitCode, 0);
    EXPECT_EQ(ReadAll(dir / "c.vlm"), ReadAll(dir / "again.vlm"));
}

TEST_F(SchemeCommands, APathWithSpacesAndQuotesIsOneArgument)
{
    const std::string copy = Temp("it's a \"copy\" $HOME.vlm");
    const CliRun run = Run({"roundtrip", substation, copy});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Run({"marks", copy}).out, Run({"marks", substation}).out);
}

TEST_F(SchemeCommands, RoundtripKeepsWhatTheLibraryCannotReadAndListsIt)
{
    // The small test library has a cable kind without most of the cable's parameters and
    // marks, and none of the other kinds: every example still comes back byte for byte.
    const std::string library = std::string(VELMORA_TEST_DATA_DIR) + "/library/LIBRARY.INI";
    for (const char *example : {"substation.vlm", "two-inputs.vlm", "decorations.vlm"}) {
        const std::string in = std::string(VELMORA_EXAMPLES_DIR) + "/" + example;
        const CliRun run = Run({"--library", library, "roundtrip", in, Temp("out.vlm")});
        EXPECT_EQ(run.exitCode, 1) << example << "\n" << run.err;
        EXPECT_EQ(ReadAll(Temp("out.vlm")), ReadAll(in)) << example;
    }
    const CliRun run = Run({"--library", library, "roundtrip", substation, Temp("out.vlm")});
    EXPECT_NE(run.err.find("warning: вид не определен в библиотеке, запись сохранена: вид M, M1\n"),
        std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("warning: параметр или пометка не определены в библиотеке, строка "
                           "сохранена: К1: МАРКА=ААШв 3х95\n"),
        std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("ошибка в файле"), std::string::npos) << run.err;
}

// A name the parameter dialog would refuse for a new primitive (here one with "/", as older
// files may hold) is kept as written: the copy is the same bytes, and the name is listed.
TEST_F(SchemeCommands, RoundtripKeepsANameTheDialogWouldRefuseAndListsIt)
{
    std::string text = ReadAll(substation);
    for (const std::string line : {":QF1\r\n", "\nQF1\r\n", "\nQF1:\r\n"}) {
        const std::string renamed
            = line.substr(0, line.find("QF1") + 3) + "/2" + line.substr(line.find("QF1") + 3);
        ASSERT_NE(text.find(line), std::string::npos) << line;
        for (size_t at = text.find(line); at != std::string::npos;
             at = text.find(line, at + renamed.size()))
            text.replace(at, line.size(), renamed);
    }
    const std::string in = Temp("odd-name.vlm");
    std::ofstream(in, std::ios::binary) << text;
    const CliRun run = Run({"roundtrip", in, Temp("out.vlm")});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(ReadAll(Temp("out.vlm")), text);
    EXPECT_NE(run.err.find("warning: имя не годится для нового примитива, оставлено как в файле: "
                           "[QF1/2]: в имени не может быть символа «/»"),
        std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("ошибка в файле"), std::string::npos) << run.err;
    // The primitive is the one of that name, with its links.
    EXPECT_NE(Run({"values", in, "QF1/2"}).out.find("QF1/2\t0\tSN\tQF1/2\n"), std::string::npos);
}

TEST_F(SchemeCommands, RoundtripOfAFileCutInHalfWritesItAndListsTheFaults)
{
    const std::string whole = ReadAll(substation);
    const std::string cut = Temp("cut.vlm");
    std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2);
    const CliRun run = Run({"roundtrip", cut, Temp("out.vlm")});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(fs::exists(Temp("out.vlm")));
    EXPECT_NE(run.err.find("warning: ошибка в файле: Нет секции [ссылки]: файл оборван\n"),
        std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("status-error: Схема загружена с ошибками"), std::string::npos)
        << run.err;
}

TEST_F(SchemeCommands, BadUsageAndMissingFilesExitWithTwo)
{
    EXPECT_EQ(Run({"values"}).exitCode, 2);
    EXPECT_EQ(Run({"values", Temp("missing.vlm")}).exitCode, 2);
    EXPECT_EQ(Run({"values", substation, "NOSUCH"}).exitCode, 2);
    EXPECT_EQ(Run({"marks"}).exitCode, 2);
    EXPECT_EQ(Run({"roundtrip", substation}).exitCode, 2);
    EXPECT_EQ(Run({"generate", "--elements", "many", "--out", Temp("g.vlm")}).exitCode, 2);
    EXPECT_EQ(Run({"generate", "--out", Temp("g.vlm")}).exitCode, 2);
    const CliRun missing = Run({"roundtrip", Temp("missing.vlm"), Temp("out.vlm")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("status-error: Ошибка открытия файла ["), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "out.vlm"));
}

TEST_F(SchemeCommands, HelpIsAnsweredOnStandardOutputAndBadUsageOnStandardError)
{
    for (const char *ask : {"--help", "-h", "help"}) {
        SCOPED_TRACE(ask);
        const CliRun help = Run({ask});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out.rfind("usage: velmora-cli", 0), 0u);
        EXPECT_NE(help.out.find("  values SCHEME"), std::string::npos);
        EXPECT_EQ(help.err, "");
    }
    const CliRun none = Run({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err.rfind("usage: velmora-cli", 0), 0u);
}

} // namespace
