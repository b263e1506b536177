// The protection check at the level of a scheme built in memory: exact list lines, counters,
// corrections stored in the devices, and the question dialog scripted. Currents come from
// real calculations: a 10 kV source of 2.4 MVA gives a two-phase fault current of 120 A
// everywhere below it, and a consumer of 1645.448 kW at cos φ = 1 draws 95 A.

#include "core/analysis/ProtectionCheck.h"

#include "core/analysis/AnalysisFixture.h"
#include "core/calc/CalcInputs.h"
#include "core/calc/Impedances.h"
#include "core/calc/Loads.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using Action = TSettingAnswer::Action;

class ProtectionCheckTest : public AnalysisFixture
{
protected:
    // Source, then a 100 A breaker, then (when the load is not empty) a consumer of that
    // active power.
    TElem &Breaker(const std::string &setting = "100", const std::string &loadKw = "")
    {
        TElem &source = Source("10000", "2.4");
        TElem &breaker = Elem("QF");
        Set(breaker, "Iуст", setting);
        Link(source, breaker);
        if (!loadKw.empty()) {
            TElem &load = Elem("Н");
            Set(load, "P", loadKw);
            Set(load, "cosф", "1");
            Link(breaker, load);
        }
        return breaker;
    }

    // 95 × √3 × 10 kW, its last digit rounded up: a current a hair below 95 A would make
    // Int(1.1 × 95 + 0.5) fall to 104.
    static constexpr const char *kLoad95A = "1645.4482671905";

    std::vector<std::string> Run()
    {
        log.ClearLines();
        EXPECT_EQ(ProtectionCheck(*scheme, settings, log), TCheckEnd::Completed) << Listing();
        return log.Lines();
    }

    static double SettingOf(const TElem &device)
    {
        return device.StoredReal(pos::kProtectionSetting).value_or(-1);
    }
};

TEST_F(ProtectionCheckTest, TheCurrentsOfTheFixtureAreTheOnesTheCasesAssume)
{
    TElem &breaker = Breaker("100", kLoad95A);
    EXPECT_TRUE(Near(120, ZoneFaultCurrent(breaker, 1)));
    EXPECT_TRUE(Near(120, ZoneFaultCurrent(breaker, 2)));
    EXPECT_TRUE(Near(95, std::abs(LoadCurrent(breaker))));
}

// Iуст 100 against Iав 120 with Kч 1.5: 150 > 120. Each correction rule either sets a new
// value or says why it cannot.
struct CorrectionCase
{
    const char *name;
    int safeCorr;
    const char *lineEnd;
    double setting;
    int fixed;
};

class ProtectionCorrection : public ProtectionCheckTest,
                             public ::testing::WithParamInterface<CorrectionCase>
{ };

TEST_P(ProtectionCorrection, WeakSensitivity)
{
    const CorrectionCase &c = GetParam();
    TElem &breaker = Breaker();
    settings.protectionCheck = 1;
    settings.safeCorr = static_cast<std::uint8_t>(c.safeCorr);

    EXPECT_THAT(Run(),
        ElementsAre(
            "===Проверка уставок защиты===", std::string("QF1 - завышена: Kч=1.2... ") + c.lineEnd,
            "Всего защит: 1", "Слабых защит: 1", "Исправлено защит: " + std::to_string(c.fixed)));
    EXPECT_EQ(SettingOf(breaker), c.setting);
    EXPECT_EQ(log.Counters(), (TCheckCounters {1, 1, c.fixed}));
}

INSTANTIATE_TEST_SUITE_P(EveryRule, ProtectionCorrection,
    ::testing::Values(CorrectionCase {"None", 0, "игнорировано", 100, 0},
        // No load current to set by.
        CorrectionCase {"ByReliability", 1, "пропущено", 100, 0},
        // Int(120 / 1.5 - 0.5) = Int(79.5)
        CorrectionCase {"BySensitivity", 2, "установлено по Iав", 79, 1},
        // Int(120 / 1.25 - 0.5) = Int(95.5)
        CorrectionCase {"ByBackupSensitivity", 3, "установлено по Iав.рез", 95, 1},
        // The question is answered with the skip button.
        CorrectionCase {"AskSkipped", 4, "пропущено", 100, 0},
        // A value the settings dialog never offers corrects nothing.
        CorrectionCase {"Unknown", 9, "игнорировано", 100, 0}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(ProtectionCheckTest, TheBackupTestPassesOnItsOwnCoefficient)
{
    Breaker();
    settings.protectionCheck = 3;
    settings.reserveSensitivityFactor = 1.0; // 100 <= 120
    EXPECT_EQ(Run().at(1), "QF1 - завышена: Kч=1.2... игнорировано");

    settings.reserveSensitivityFactor = 1.25; // 125 > 120
    EXPECT_EQ(Run().at(1), "QF1 - завышена: Kч=1.2; завышена: Kч.рез=1.2... игнорировано");
}

TEST_F(ProtectionCheckTest, OverloadOnlyStartsWithoutSeparatorAndIsSetByReliability)
{
    TElem &breaker = Breaker("100", kLoad95A);
    settings.protectionCheck = 4;
    settings.safeCorr = 1;
    // 1.1 × 95 = 104.5 > 100; Int(104.5 + 0.5) = 105.
    EXPECT_EQ(Run().at(1), "QF1 - перегружена: Kнад=1.053... установлено по надежности");
    EXPECT_EQ(SettingOf(breaker), 105);
    EXPECT_EQ(breaker.GetText(breaker.Kind().SlotOfParam(pos::kProtectionSetting)), "105");

    // The new setting passes its own test.
    EXPECT_THAT(Run(),
        ElementsAre("===Проверка уставок защиты===", "Всего защит: 1", "Слабых защит: 0",
            "Исправлено защит: 0"));
}

TEST_F(ProtectionCheckTest, EveryTestFailingJoinsThePartsInOrder)
{
    Breaker("100", kLoad95A);
    EXPECT_EQ(Run().at(1),
        "QF1 - завышена: Kч=1.2; завышена: Kч.рез=1.2; перегружена: Kнад=1.053... "
        "игнорировано");
}

TEST_F(ProtectionCheckTest, FaultCurrentBelowTheLoadMakesProtectionImpossible)
{
    // 120 A of fault current against 142.5 A of load.
    Breaker("100", "2468.1724007856");
    settings.protectionCheck = 1;
    EXPECT_EQ(Run().at(1),
        "QF1 - завышена: Kч=1.2... защита невозможна... резервная защита невозможна... "
        "игнорировано");
}

TEST_F(ProtectionCheckTest, DeviceWithoutFeedingPathHasNoFaultCurrent)
{
    TElem &lone = Elem("QF");
    Set(lone, "Iуст", "100");
    settings.safeCorr = 2;
    EXPECT_EQ(Run().at(1),
        "QF1 - завышена: Kч=0; завышена: Kч.рез=0... защита невозможна... резервная защита "
        "невозможна... установлено по Iав");
    // Int(0 / 1.5 - 0.5) is 0: rounding goes towards zero.
    EXPECT_EQ(SettingOf(lone), 0);
}

TEST_F(ProtectionCheckTest, RatioOverAZeroCurrentIsInfinite)
{
    // A negative setting is below even no load at all.
    Elem("QF");
    Set(scheme->Elems().Elem(0), "Iуст", "-5");
    settings.protectionCheck = 4;
    EXPECT_EQ(Run().at(1),
        "QF1 - перегружена: Kнад=oo... защита невозможна... резервная защита невозможна... "
        "игнорировано");
}

TEST_F(ProtectionCheckTest, OnlyDevicesCountAndPassingOnesMakeNoLine)
{
    Breaker("70", "100");
    Elem("Э");
    settings.protectionCheck = 7;
    EXPECT_THAT(Run(),
        ElementsAre("===Проверка уставок защиты===", "Всего защит: 1", "Слабых защит: 0",
            "Исправлено защит: 0"));
    // The gauge runs over every element (source, breaker, consumer, plain element).
    EXPECT_EQ(window.gauge.str(), "start 4;1;2;3;4;stop;");
    EXPECT_EQ(window.shown, log.Lines());
}

TEST_F(ProtectionCheckTest, TheQuestionShowsTheDeviceAndTakesTheAcceptedSetting)
{
    TElem &breaker = Breaker("100", kLoad95A);
    settings.safeCorr = 4;
    window.answers = {{Action::Accept, "1.2k"}};
    EXPECT_EQ(Run().at(1),
        "QF1 - завышена: Kч=1.2; завышена: Kч.рез=1.2; перегружена: Kнад=1.053... "
        "переопределено");
    EXPECT_EQ(SettingOf(breaker), 1200);
    ASSERT_EQ(window.questions.size(), 1U);
    const TSettingQuestion &q = window.questions[0];
    EXPECT_EQ(q.elemName, "QF1");
    EXPECT_EQ(q.faultCurrent, "120");
    EXPECT_EQ(q.backupFaultCurrent, "120");
    EXPECT_EQ(q.loadCurrent, "95");
    EXPECT_EQ(q.setting, "100");
    EXPECT_EQ(log.Counters(), (TCheckCounters {1, 1, 1}));
}

// "Принять" with the setting as it was, however it is typed, changes nothing: the line says
// so and nothing counts as corrected. So does a rule that gives back the same setting.
TEST_F(ProtectionCheckTest, OnlyASettingThatDiffersCountsAsCorrected)
{
    struct Case
    {
        const char *what;
        int safeCorr;
        const char *accepted; // the text accepted in the question
        const char *remark;
        double setting;
        int fixed;
    };
    const Case cases[] = {
        {"accepted as shown", 4, "104", "оставлено без изменений", 104, 0},
        {"accepted typed otherwise", 4, "0,104k", "оставлено без изменений", 104, 0},
        {"accepted changed", 4, "105", "переопределено", 105, 1},
        // Kнад × Iн = 104.2 A: above the setting, and rounded half up the same 104 A.
        {"reliability rule giving it back", 1, "", "оставлено без изменений", 104, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        scheme->Wires().Clear();
        scheme->Elems().Clear();
        TElem &breaker = Breaker("104", kLoad95A);
        settings.protectionCheck = 4;
        settings.overLoadKoef = 104.2 / 95;
        settings.safeCorr = static_cast<std::uint8_t>(c.safeCorr);
        window.answers = {{Action::Accept, c.accepted}};
        const std::vector<std::string> lines = Run();
        ASSERT_EQ(lines.size(), 5U) << Listing();
        EXPECT_EQ(lines[1], std::string("QF1 - перегружена: Kнад=1.095... ") + c.remark);
        EXPECT_EQ(lines[4], "Исправлено защит: " + std::to_string(c.fixed));
        EXPECT_EQ(SettingOf(breaker), c.setting);
        EXPECT_EQ(log.Counters(), (TCheckCounters {1, 1, c.fixed}));
    }
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(ProtectionCheckTest, AnUnreadableAcceptedSettingIsWarnedAndIgnored)
{
    TElem &breaker = Breaker();
    settings.safeCorr = 4;
    window.answers = {{Action::Accept, "сто"}};
    EXPECT_EQ(Run().at(1), "QF1 - завышена: Kч=1.2; завышена: Kч.рез=1.2... игнорировано");
    EXPECT_EQ(SettingOf(breaker), 100);
    ASSERT_EQ(host.Messages().size(), 1U) << host.Dump();
    EXPECT_EQ(host.Messages()[0], "Iуст (Уставка защиты): ожидается число, например 630 или 0,63k");
    EXPECT_EQ(log.Counters().fixed, 0);
}

TEST_F(ProtectionCheckTest, AbortEndsTheCheckWithAnAbortLineInsteadOfTheSummary)
{
    TElem &first = Breaker();
    TElem &second = Breaker();
    TElem &third = Breaker();
    settings.safeCorr = 4;
    window.answers = {{Action::Accept, "50"}, {Action::Abort, ""}};
    EXPECT_EQ(ProtectionCheck(*scheme, settings, log), TCheckEnd::Aborted);
    EXPECT_THAT(log.Lines(),
        ElementsAre("===Проверка уставок защиты===",
            "QF1 - завышена: Kч=1.2; завышена: Kч.рез=1.2... переопределено",
            // No line for the device asked about: where the check stopped, and how far it got.
            "Проверка прервана на QF2: проверено защит 1 из 3"));
    EXPECT_EQ(SettingOf(first), 50);
    EXPECT_EQ(SettingOf(second), 100);
    EXPECT_EQ(SettingOf(third), 100);
    // The weak device asked about counts as found, not as checked.
    EXPECT_EQ(log.Counters(), (TCheckCounters {1, 2, 1}));
    EXPECT_FALSE(window.gaugeVisible);
}

TEST_F(ProtectionCheckTest, TheChecksLeaveTheSchemesCalculationContextAsItWas)
{
    Breaker();
    scheme->Calc().side = 2;
    scheme->Calc().variant = true;
    Run();
    EXPECT_EQ(scheme->Calc().side, 2);
    EXPECT_TRUE(scheme->Calc().variant);
    EXPECT_EQ(scheme->Calc().memo, nullptr);
}

} // namespace
} // namespace velmora::test
