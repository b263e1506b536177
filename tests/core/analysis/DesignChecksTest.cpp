// The disconnection, breaking-capacity and cable checks on a 0.4 kV feeder worked out by hand:
// system 500 MVA → 630 kVA Д/Ун-11 transformer → bus → breaker (frame 250 A, setting 250 A,
// Кмгн 10, Iотк 4.5 kA) → ВВГ 4×16, 80 m → load. Model level, lines as the window lists them.

#include "core/analysis/DesignChecks.h"

#include "core/analysis/DesignFeedFixture.h"

namespace velmora::test {
namespace {

class DesignChecks : public DesignFeedFixture
{
protected:
    std::vector<std::string> Lines(
        void (*check)(const TScheme &, const AnalysisOptions &, TAnalysisLog &))
    {
        TAnalysisLog log(window);
        check(*scheme, options, log);
        return log.Lines();
    }
};

// Russian method at the load (sums of the case worked in the fault tests, 500 MVA): minimum
// Z1 = 0.003064 + 0.0002 + 1.15 · 1.24 · 0.08 + j(0.013948 + 0.0064) = 0.117344 + j0.020348,
// Z0 = 0.003064 + 0.0002 + 4 · 1.426 · 0.08 + j(0.013628 + 0.0256) = 0.459584 + j0.039228;
// |2 Z1 + Z0| = 0.698857, √3 · 400 / 0.698857 = 991.36 A, Kc(698.857 / 3) = 0.95768, Iкз1мин =
// 949.41 A < 1.25 · 10 · 250 = 3125 A (frame above 100 A).
TEST_F(DesignChecks, DisconnectionComparesTheZoneMinimumWithTheInstantaneousRelease)
{
    const struct
    {
        const char *name;
        const char *frame;
        const char *multiple;
        std::string finding;
    } cases[] = {
        {"a frame above 100 A", "250", "10",
            "QFС1 - не обеспечено отключение: Iкз1мин=949 А (КМ1) < 1,25·Iмгн=3125 А"},
        {"a frame of 100 A", "100", "10",
            "QFС1 - не обеспечено отключение: Iкз1мин=949 А (КМ1) < 1,4·Iмгн=3500 А"},
        {"no release multiple: 3 · 250 = 750 A is reached", "250", "0", "Проверено аппаратов: 1"},
    };
    scheme->Calc().method = FaultMethod::Gost;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Set(breaker, "Iном", c.frame);
        Set(breaker, "Кмгн", c.multiple);
        const std::vector<std::string> lines = Lines(DisconnectionCheck);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.finding);
        EXPECT_EQ(lines.back(), "Не проверено (нет Z0): 0");
    }
    // A setting the zone's current does not reach: 949.41 < 3 · 320 = 960.
    Set(breaker, "Iуст", "320");
    EXPECT_EQ(Lines(DisconnectionCheck),
        (std::vector<std::string> {"===Проверка условий отключения===",
            "QFС1 - не обеспечено отключение: Iкз1мин=949 А (КМ1) < 3·Iуст=960 А",
            "Проверено аппаратов: 1", "Не обеспечено отключение: 1", "Не проверено (нет Z0): 0"}));
}

TEST_F(DesignChecks, DisconnectionNeedsTheZeroSequenceAndAStandardsMethod)
{
    scheme->Calc().method = FaultMethod::Iec;
    Set(transformer, "СХЕМА", "Y/Yн-0");
    EXPECT_EQ(Lines(DisconnectionCheck).at(1), "QFС1 - нет Z0: условие отключения не проверено");
    scheme->Calc().method = FaultMethod::Classic;
    const std::vector<std::string> classic = Lines(DisconnectionCheck);
    ASSERT_EQ(classic.size(), 2u);
    EXPECT_NE(classic[1].find("ГОСТ 28249-93 или IEC 60909-0"), std::string::npos);
}

// Iкз3 at the breaker's output is the bus current: classic 16980 A, Russian 16172 A.
TEST_F(DesignChecks, BreakingCapacityIsComparedWithTheThreePhaseCurrentAtTheOutput)
{
    const auto lines = [&] {
        TAnalysisLog log(window);
        BreakingCapacityCheck(*scheme, log);
        return log.Lines();
    };
    EXPECT_EQ(lines().at(1), "QFС1 - отключающая способность: Iкз3=16980 А > Iотк=4500 А");
    scheme->Calc().method = FaultMethod::Gost;
    EXPECT_EQ(lines().at(1), "QFС1 - отключающая способность: Iкз3=16172 А > Iотк=4500 А");
    Set(breaker, "Iотк", "25");
    EXPECT_EQ(lines().size(), 4u) << "25 kA is enough";
    Set(breaker, "Iотк", "0");
    EXPECT_EQ(lines().at(1), "QFС1 - Iотк не задан");
}

// The load of 70 kW at cos φ 0.9 draws 70000 / 0.9 / (√3 · 400) = 112.3 A through the cable;
// the breaker's 250 A exceed the cable's 100 A; tдоп = (115 · 16 / 16172)² = 0.013 s by the
// Russian method (the current at the cable's start, the breaker's output).
TEST_F(DesignChecks, CablesAreCheckedForLoadOverloadProtectionAndThermalWithstand)
{
    scheme->Calc().method = FaultMethod::Gost;
    EXPECT_EQ(Lines(CableCheck),
        (std::vector<std::string> {
            "===Проверка кабелей===", "КМ1 - перегрузка: Iрасч=112,3 А > Iдоп=100 А",
            "КМ1 - защита от перегрузки: Iуст(QFС1)=250 А > Iдоп=100 А",
            "КМ1 - термическая стойкость: tдоп=0,013 с < t=0,1 с", "Проверено кабелей: 1",
            "Кабелей с нарушениями: 1", "Без Iдоп (нагрузка и защита не проверены): 0"}));
    // Without Iдоп only the thermal withstand is checked; a cross-linked polyethylene cable of
    // 50 mm² stands (143 · 50 / 16172)² = 0.195 s.
    Set(cable, "Iдоп", "0");
    Set(cable, "F", "50");
    Set(cable, "ИЗОЛ", "СПЭ");
    EXPECT_EQ(Lines(CableCheck),
        (std::vector<std::string> {"===Проверка кабелей===", "Проверено кабелей: 1",
            "Кабелей с нарушениями: 0", "Без Iдоп (нагрузка и защита не проверены): 1"}));
}

} // namespace
} // namespace velmora::test
