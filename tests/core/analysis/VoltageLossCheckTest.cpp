// The voltage-loss check on schemes built in memory: which elements are checked under each
// choice of "VoltLossTest", the exact lines with their losses, and the counters. The base
// network is the low-voltage example of the calculations: 400 V, 100 MVA, a 50 mm² cable of
// 100 m and a consumer of 10 kW at cos φ 0.8, whose path drop is 1.1725 V.

#include "core/analysis/VoltageLossCheck.h"

#include "core/analysis/AnalysisFixture.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class VoltageLossCheckTest : public AnalysisFixture
{
protected:
    TElem &Consumer(TElem &from)
    {
        TElem &load = Elem("Н");
        Set(load, "P", "10");
        Set(load, "cosф", "0.8");
        Cable(from, load, "50", "100");
        return load;
    }

    std::vector<std::string> Run()
    {
        log.ClearLines();
        VoltageLossCheck(*scheme, settings, log);
        return log.Lines();
    }
};

TEST_F(VoltageLossCheckTest, TheExampleConsumerPassesAtATenthAndFailsAtTwoThousandths)
{
    Consumer(Source("400", "100"));
    // Only the consumer is checked: the source is counted nowhere.
    EXPECT_THAT(Run(),
        ElementsAre("===Проверка потерь напряжения===", "Проверено элементов: 1",
            "Неустойчивых элементов: 0"));

    settings.voltLoss = 0.002; // 0.8 V < 1.1725 V
    EXPECT_THAT(Run(),
        ElementsAre("===Проверка потерь напряжения===", "Н1 - потеря напряжения 0,3 % > 0,2 %",
            "Проверено элементов: 1", "Неустойчивых элементов: 1"))
        << Listing();
    EXPECT_EQ(log.Counters(), (TCheckCounters {1, 1, 0}));
}

// The loss of the example consumer, 1.1725 V of 400 V (0.293 %), against limits of different
// decimals: the limit reads as set, the loss with one decimal or as many as it takes to read as
// more than the limit.
TEST_F(VoltageLossCheckTest, TheLossIsShownInPerCentBesideItsLimit)
{
    struct Case
    {
        double voltLoss;
        const char *line; // empty: the consumer passes
    };
    const Case cases[] = {
        {0.1, ""},
        {0.025, ""},
        {0.002, "Н1 - потеря напряжения 0,3 % > 0,2 %"},
        {0, "Н1 - потеря напряжения 0,3 % > 0 %"},
        {0.0001, "Н1 - потеря напряжения 0,3 % > 0,01 %"},
        {0.0029, "Н1 - потеря напряжения 0,3 % > 0,29 %"},
        {0.00293, "Н1 - потеря напряжения 0,3 % > 0,293 %"},
        {0.003, ""},
    };
    Consumer(Source("400", "100"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.voltLoss);
        settings.voltLoss = c.voltLoss;
        const std::vector<std::string> lines = Run();
        if (*c.line == '\0') {
            EXPECT_EQ(lines.size(), 3U) << Listing();
        } else {
            ASSERT_EQ(lines.size(), 4U) << Listing();
            EXPECT_EQ(lines[1], c.line);
        }
    }
}

TEST_F(VoltageLossCheckTest, EndElementsFeedNothingButShortCircuitPoints)
{
    TElem &source = Source("400", "100");
    TElem &nearBus = Elem("Ш");
    Cable(source, nearBus, "50", "100");
    Link(nearBus, Elem("КЗ"));
    TElem &farBus = Elem("Ш");
    Cable(source, farBus, "50", "100");
    Consumer(farBus);
    settings.voltLossTest = 1;
    settings.voltLoss = 0; // every drop is too much

    const std::vector<std::string> lines = Run();
    ASSERT_EQ(lines.size(), 5U) << Listing();
    EXPECT_THAT(lines[1], StartsWith("Ш1 - потеря напряжения "));
    EXPECT_THAT(lines[2], StartsWith("Н1 - потеря напряжения "));
    // The near bus and the consumer; the source and the far bus feed cables, and the
    // short-circuit point is never counted.
    EXPECT_EQ(lines[3], "Проверено элементов: 2");
    EXPECT_EQ(lines[4], "Неустойчивых элементов: 2");
    EXPECT_TRUE(IsEndElem(nearBus));
    EXPECT_FALSE(IsEndElem(farBus));
    EXPECT_FALSE(IsEndElem(source));
}

TEST_F(VoltageLossCheckTest, ConsumersAreTheKindsThatCarryAnActivePower)
{
    TElem &source = Source("10000", "200");
    TElem &transformer = Elem("ТН");
    Set(transformer, "K", "25");
    Set(transformer, "R", "0.0031");
    Set(transformer, "X", "0.0136");
    Set(transformer, "P", "100");
    Cable(source, transformer, "50", "100");
    // A consumer of a kind without active power, fed by the transformer.
    Cable(transformer, Elem("НБ"), "50", "100");
    settings.voltLoss = 0;

    const std::vector<std::string> lines = Run();
    ASSERT_EQ(lines.size(), 4U) << Listing();
    EXPECT_THAT(lines[1], StartsWith("ТН1 - потеря напряжения "));
    // The transformer alone: neither the source nor the consumer without power.
    EXPECT_EQ(lines[2], "Проверено элементов: 1");
}

struct CombinedCase
{
    const char *name;
    double voltLoss;
    const char *line; // empty: no line
};

class CombinedElement : public VoltageLossCheckTest,
                        public ::testing::WithParamInterface<CombinedCase>
{ };

// Side 1 carries 10 kW (1.1725 V of drop), side 2 20 kW (2.345 V), both at 400 V.
TEST_P(CombinedElement, IsCheckedOnBothInputs)
{
    const CombinedCase &c = GetParam();
    TElem &combined = Elem("АВР");
    Set(combined, "P1", "10");
    Set(combined, "cosф1", "0.8");
    Set(combined, "P2", "20");
    Set(combined, "cosф2", "0.8");
    Cable(Source("400", "100"), combined, "50", "100", 1);
    Cable(Source("400", "100"), combined, "50", "100", 2);
    settings.voltLoss = c.voltLoss;

    std::vector<std::string> expected = {"===Проверка потерь напряжения==="};
    if (*c.line != '\0') {
        expected.emplace_back(c.line);
    }
    // The combined element is checked whatever the choice; the sources are not consumers.
    expected.emplace_back("Проверено элементов: 1");
    expected.push_back(std::string("Неустойчивых элементов: ") + (*c.line != '\0' ? "1" : "0"));
    EXPECT_EQ(Run(), expected) << Listing();
}

INSTANTIATE_TEST_SUITE_P(Sides, CombinedElement,
    ::testing::Values(CombinedCase {"Neither", 0.01, ""},
        CombinedCase {"SecondOnly", 0.004, "АВР1 - ввод 2: потеря напряжения 0,6 % > 0,4 %"},
        CombinedCase {"Both", 0.001,
            "АВР1 - ввод 1: потеря напряжения 0,3 % > 0,1 %; ввод 2: потеря напряжения 0,6 % > "
            "0,1 %"}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(VoltageLossCheckTest, AllElementsIncludeSourcesByTheirOwnVoltage)
{
    // The source's own drop is |(-0.03, 0.04)| = 0.05 V of 400 V: 0,0125 %, which reads as
    // more than its limit only with three decimals.
    Consumer(Source("400", "100"));
    Elem("Э"); // no feeding path: no voltage and no drop, which passes
    settings.voltLossTest = 2;
    settings.voltLoss = 0.0001;
    EXPECT_THAT(Run(),
        ElementsAre("===Проверка потерь напряжения===", "С1 - потеря напряжения 0,013 % > 0,01 %",
            "Н1 - потеря напряжения 0,3 % > 0,01 %", "Проверено элементов: 3",
            "Неустойчивых элементов: 2"))
        << Listing();
    EXPECT_EQ(window.gauge.str(), "start 3;1;2;3;stop;");
}

TEST_F(VoltageLossCheckTest, AnUndefinedDropFails)
{
    TElem &load = Consumer(Source("400", "100"));
    Set(load, "cosф", "1.5"); // no real reactive power
    EXPECT_EQ(Run().at(1), "Н1 - потеря напряжения не определена");
}

} // namespace
} // namespace velmora::test
