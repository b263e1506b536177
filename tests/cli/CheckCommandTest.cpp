// velmora-cli check: runs the built program on the schemes in tests/data/schemes (a 400 V
// network of a transformer, a bus, a breaker QF1 of 160 A and a motor; the same with QF1 set
// to 5000 A against 5411 A of fault current; the same with a cable whose end the motor does
// not link back) and checks its exact output streams, exit codes and saved schemes.
#include "CliRunner.h"
#include "core/text/Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using velmora::test::CliRun;

// The lines of a text that start with none of the load's status prefixes.
std::string WithoutStatus(const std::string &text)
{
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("status: ")) {
            kept += line + "\n";
        }
    }
    return kept;
}

class CheckCommand : public velmora::test::CliTest
{
protected:
    static std::string Scheme(const std::string &name)
    {
        return std::string(VELMORA_TEST_DATA_DIR) + "/schemes/" + name;
    }

    // A settings file with the lines given; every other key keeps its default.
    std::string Settings(const std::string &lines) const
    {
        std::ofstream(dir / "velmora.ini", std::ios::binary) << lines;
        return Temp("velmora.ini");
    }

    CliRun Run(const std::vector<std::string> &args) const
    {
        CliRun run = CliTest::Run(args);
        run.err = WithoutStatus(run.err);
        return run;
    }
};

const char *const kCleanLines = "===Проверка взаимосвязей===\n"
                                "Проверено примитивов: 9\n"
                                "Примитивов с ошибками: 0\n"
                                "Исправлено примитивов: 0\n"
                                "===Проверка уставок защиты===\n"
                                "Всего защит: 1\n"
                                "Слабых защит: 0\n"
                                "Исправлено защит: 0\n"
                                "===Проверка потерь напряжения===\n"
                                "Проверено элементов: 1\n"
                                "Неустойчивых элементов: 0\n";

TEST_F(CheckCommand, ACleanSchemePassesEveryStep)
{
    const CliRun run = Run({"check", Scheme("analysis-clean.vlm")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, kCleanLines);
    EXPECT_EQ(run.err,
        "total 9 errors 0 fixed 0\n"
        "total 1 errors 0 fixed 0\n"
        "total 1 errors 0 fixed 0\n"); // the motor is the one consumer
}

TEST_F(CheckCommand, AWeakBreakerIsAFinding)
{
    const CliRun run = Run({"check", Scheme("analysis-weak-breaker.vlm"), "--protection"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out,
        "===Проверка уставок защиты===\n"
        "QF1 - завышена: Kч=1.082; завышена: Kч.рез=1.082... игнорировано\n"
        "Всего защит: 1\n"
        "Слабых защит: 1\n"
        "Исправлено защит: 0\n");
    EXPECT_EQ(run.err, "total 1 errors 1 fixed 0\n");
}

TEST_F(CheckCommand, CorrectedSettingsAreSavedAndThenPass)
{
    const std::string settings = Settings("SafeCorr=2\r\n");
    const CliRun run = Run({"--settings", settings, "check", Scheme("analysis-weak-breaker.vlm"),
        "--protection", "--save", Temp("fixed.vlm")});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(
        run.out.find("QF1 - завышена: Kч=1.082; завышена: Kч.рез=1.082... установлено по Iав\n"),
        std::string::npos)
        << run.out;
    EXPECT_EQ(run.err, "total 1 errors 1 fixed 1\n");

    const CliRun again = Run({"check", Temp("fixed.vlm")});
    EXPECT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(again.out, kCleanLines);
}

TEST_F(CheckCommand, AQuestionIsShownAndSkipped)
{
    const std::string settings = Settings("SafeCorr=4\r\n");
    const CliRun run = Run(
        {"--settings", settings, "check", Scheme("analysis-weak-breaker.vlm"), "--protection"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("... пропущено\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "question: Уставка защиты QF1\ntotal 1 errors 1 fixed 0\n");
}

// The link question names both primitives; its cancel answer ends the link check with the
// line that says where and how far it got, in place of the totals.
TEST_F(CheckCommand, ALinkQuestionIsShownAndEndsTheLinkCheck)
{
    const std::string settings = Settings("WireElemTest=3\r\nFreeElemPins=FALSE\r\n");
    const CliRun run = Run({"--settings", settings, "check", Scheme("analysis-one-sided-link.vlm"),
        "--links", "--fix-links"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out,
        "===Проверка взаимосвязей===\n"
        "К2(2): односторонняя ссылка на элемент M1... игнорирована\n"
        "Проверка прервана на К2: проверено примитивов 8 из 9\n");
    EXPECT_EQ(run.err,
        "question: Односторонняя ссылка провода на элемент К2(2) ссылается на M1, а M1 на К2 не "
        "ссылается\n"
        "total 8 errors 1 fixed 0\n");
}

TEST_F(CheckCommand, LinksAreOnlyReportedUnlessFixingIsAsked)
{
    const std::string scheme = Scheme("analysis-one-sided-link.vlm");
    const CliRun report = Run({"check", scheme, "--links", "--save", Temp("same.vlm")});
    EXPECT_EQ(report.exitCode, 1) << report.err;
    EXPECT_EQ(report.out,
        "===Проверка взаимосвязей===\n"
        "К2(2): односторонняя ссылка на элемент M1... игнорирована\n"
        "Проверено примитивов: 9\n"
        "Примитивов с ошибками: 1\n"
        "Исправлено примитивов: 0\n");
    EXPECT_EQ(Run({"check", Temp("same.vlm"), "--links"}).out, report.out);

    const CliRun fix
        = Run({"check", scheme, "--links", "--fix-links", "--save", Temp("fixed.vlm")});
    EXPECT_EQ(fix.exitCode, 1) << fix.err;
    EXPECT_NE(fix.out.find("К2(2): односторонняя ссылка на элемент M1... добавлен вход элемента\n"),
        std::string::npos)
        << fix.out;
    // The motor's free input goes first, a finding repaired; the wire's repair then gives it
    // an input again.
    EXPECT_NE(fix.out.find("M1: удалено пустых выводов... 1\n"), std::string::npos) << fix.out;
    EXPECT_EQ(fix.err, "total 9 errors 2 fixed 2\n");
    EXPECT_EQ(Run({"check", Temp("fixed.vlm")}).exitCode, 0);
}

TEST_F(CheckCommand, BadUsageAndUnreadableInput)
{
    struct Case
    {
        const char *args;
        const char *err;
    } cases[] = {
        {"check", "velmora-cli: check needs a scheme file\n"},
        {"check a.vlm --loud", "velmora-cli: check: unexpected argument --loud\n"},
        {"check a.vlm --save", "velmora-cli: check: --save needs a file name\n"},
    };
    for (const Case &c : cases) {
        const CliRun run = Run(velmora::SplitAll(c.args, ' '));
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_EQ(run.err, c.err) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
    }
    const CliRun missing = Run({"check", Temp("missing.vlm")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot open scheme"), std::string::npos) << missing.err;
}

} // namespace
