// Loads, currents and voltage drops: the consumer of 10 kW at cos φ 0.8 behind the 400 V
// source and its 100 m cable, load coefficients, the ways a kind gives its reactive power,
// and the two sides of a "Комбайн". Model level: TScheme with test kinds, no window.

#include "core/calc/Loads.h"
#include "core/calc/Impedances.h"

#include "CalcFixture.h"

#include <cmath>

namespace velmora::test {
namespace {

class Loads : public CalcFixture
{
protected:
    // source 400 V, 100 MVA → cable 50 mm², 100 m → consumer 10 kW, cos φ 0.8.
    void BuildConsumerChain()
    {
        source = &Source("400", "100");
        consumer = &Elem("Н");
        cable = &Cable(*source, *consumer, "50", "100");
        Set(*consumer, "P", "10");
        Set(*consumer, "cosф", "0.8");
    }

    TElem *source = nullptr;
    TElem *consumer = nullptr;
    TWire *cable = nullptr;
};

TEST_F(Loads, ConsumerBehindACable)
{
    BuildConsumerChain();
    const double d = std::sqrt(3.0) * 400;
    EXPECT_TRUE(Near(TComplex(10000, 7500), OwnLoad(*consumer)));
    EXPECT_TRUE(Near(0.8, PowerFactor(*consumer)));
    EXPECT_TRUE(Near(TComplex(10000 / d, 7500 / d), LoadCurrent(*consumer)));
    EXPECT_NEAR(LoadCurrent(*consumer).real(), 14.4338, 0.00005);
    EXPECT_NEAR(LoadCurrent(*consumer).imag(), 10.8253, 0.00005);
    EXPECT_NEAR(CAbs(LoadCurrent(*consumer)), 18.042, 0.0005);
    // Everything the cable and the source feed is the consumer's load.
    EXPECT_TRUE(Near(TComplex(10000, 7500), TotalLoad(*source)));
    EXPECT_TRUE(Near(TComplex(0.769375, 0.87), OwnVoltageDrop(*cable)));
    EXPECT_TRUE(Near(TComplex(-0.03, 0.04), OwnVoltageDrop(*source)));
    EXPECT_TRUE(Near(TComplex(0.739375, 0.91), PathVoltageDrop(*consumer)));
    EXPECT_TRUE(Near(std::hypot(0.739375, 0.91), CAbs(PathVoltageDrop(*consumer))));
    EXPECT_TRUE(Near(400 - std::hypot(0.739375, 0.91), LoadedVoltage(*consumer)));
    EXPECT_NEAR(LoadedVoltage(*consumer), 398.8275, 0.00005);

    EXPECT_EQ(Text(*consumer, "S"), "12500");
    EXPECT_EQ(Text(*consumer, "I"), "18");
    EXPECT_EQ(Text(*cable, "dU"), "1.16");
    EXPECT_EQ(Text(*consumer, "dUсум"), "1.17");
    EXPECT_EQ(Text(*consumer, "Uнагр"), "398.8");
    EXPECT_EQ(Text(*consumer, "cosфсум"), "0.8");
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

TEST_F(Loads, LoadCoefficientAppliesOnlyToTheVariantSlots)
{
    BuildConsumerChain();
    Set(*consumer, "Кз", "0.7");
    EXPECT_TRUE(Near(12500, CAbs(TotalLoad(*consumer))));
    scheme->Calc().variant = true;
    EXPECT_TRUE(Near(8750, CAbs(TotalLoad(*consumer))));
    scheme->Calc().variant = false;

    EXPECT_EQ(Text(*source, "Sсум"), "12500");
    EXPECT_EQ(Text(*source, "Sрасч"), "8750");
    EXPECT_EQ(Text(*cable, "I"), "18");
    EXPECT_EQ(Text(*cable, "Iрасч"), FormatScaled(1, 8750 / (std::sqrt(3.0) * 400)));
    // The slot leaves the context as it found it.
    EXPECT_FALSE(scheme->Calc().variant);
}

struct OwnLoadCase
{
    const char *name;
    const char *kind;
    std::vector<std::pair<std::string, std::string>> values;
    TComplex load;
    const char *powerFactorText;
};

class OwnLoads : public Loads, public ::testing::WithParamInterface<OwnLoadCase>
{ };

TEST_P(OwnLoads, TakeTheReactivePowerFromCosPhiOrQ)
{
    const OwnLoadCase &c = GetParam();
    TElem &load = Elem(c.kind);
    for (const auto &[id, value] : c.values) {
        Set(load, id, value);
    }
    EXPECT_TRUE(Near(c.load, OwnLoad(load)));
    EXPECT_EQ(Text(load, "cosфсум"), c.powerFactorText);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OwnLoads,
    ::testing::Values(OwnLoadCase {"ReactivePowerWithoutCosPhi", "НQ", {{"P", "3"}, {"Q", "4"}},
                          {3000, 4000}, "0.6"},
        // A carried cos φ overrides Q.
        OwnLoadCase {"CosPhiOverridesQ", "НПQ", {{"P", "6"}, {"cosф", "0.6"}, {"Q", "1"}},
            {6000, 8000}, "0.6"},
        OwnLoadCase {"CosPhiZeroGivesNoReactivePower", "НПQ",
            {{"P", "6"}, {"cosф", "0"}, {"Q", "1"}}, {6000, 0}, "1"},
        OwnLoadCase {"ActiveOnly", "НQ", {{"P", "5"}, {"Q", "0"}}, {5000, 0}, "1"},
        OwnLoadCase {"Capacitive", "НQ", {{"P", "3"}, {"Q", "-4"}}, {3000, -4000}, "0.6 (емк.)"},
        OwnLoadCase {"NoLoad", "НQ", {}, {0, 0}, "0"}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(Loads, ElementWithoutFeederCarriesNoCurrent)
{
    TElem &load = Elem("Н");
    Set(load, "P", "10");
    EXPECT_EQ(LoadCurrent(load), TComplex());
    EXPECT_EQ(PathVoltageDrop(load), TComplex());
    EXPECT_EQ(LoadedVoltage(load), 0);
}

TEST_F(Loads, TransformerRefersTheDropAboveItByItsRatio)
{
    TElem &system = Source("10000", "200");
    TElem &transformer = Elem("T");
    Link(system, transformer);
    Set(transformer, "K", "25");
    Set(transformer, "R", "0.0031");
    Set(transformer, "X", "0.0136");
    TElem &load = Elem("Н");
    Link(transformer, load);
    Set(load, "P", "100");
    Set(load, "cosф", "0.8");

    const TComplex s(100000, 75000);
    // The transformer carries the load at 400 V, the source at 10 kV.
    const TComplex atTransformer = TComplex(0.0031, 0.0136) * s / 400.0;
    const TComplex atSource = TComplex(0, 0.5) * s / 10000.0;
    EXPECT_TRUE(Near(atTransformer, OwnVoltageDrop(transformer)));
    EXPECT_TRUE(Near(atSource, OwnVoltageDrop(system)));
    EXPECT_TRUE(Near(atTransformer + atSource / 25.0, PathVoltageDrop(load)));
}

// Two sources feed a "Комбайн" at its two inputs; its outputs feed a consumer.
class CombinedElement : public Loads
{
protected:
    void SetUp() override
    {
        Loads::SetUp();
        first = &Source("400", "100");
        second = &Source("380", "50");
        avr = &Elem("АВР");
        Set(*avr, "P1", "2");
        Set(*avr, "cosф1", "0.8");
        Set(*avr, "P2", "1");
        Set(*avr, "cosф2", "0");
        Set(*avr, "Кз1", "0.5");
        Set(*avr, "Кз2", "0.25");
        in1 = &Cable(*first, *avr, "50", "100", 1);
        in2 = &Cable(*second, *avr, "25", "100", 2);
        consumer = &Elem("Н");
        Set(*consumer, "P", "10");
        Set(*consumer, "cosф", "0.8");
        Set(*consumer, "Кз", "0.7");
        out = &Cable(*avr, *consumer, "50", "10");
    }

    TElem *first = nullptr;
    TElem *second = nullptr;
    TElem *avr = nullptr;
    TWire *in1 = nullptr;
    TWire *in2 = nullptr;
    TWire *out = nullptr;
};

TEST_F(CombinedElement, SideOneCountsTheOutputsSideTwoOnlyItsOwnLoad)
{
    EXPECT_TRUE(Near(TComplex(12000, 9000), TotalLoad(*avr)));
    EXPECT_TRUE(Near(TComplex(12000, 9000), TotalLoad(*first)));
    // The second input sees only the second side's own load.
    EXPECT_TRUE(Near(TComplex(1000, 0), TotalLoad(*second)));
    scheme->Calc().side = 2;
    EXPECT_TRUE(Near(TComplex(1000, 0), TotalLoad(*avr)));
    EXPECT_EQ(InputVoltage(*avr), 380);
    // The path leaves by the second input: the second cable and source.
    EXPECT_TRUE(Near(PathImpedance(*in2, 3) + OwnImpedance(*avr, 3), PathImpedance(*avr, 3)));
    scheme->Calc().side = 1;
    EXPECT_TRUE(Near(PathImpedance(*in1, 3), PathImpedance(*avr, 3)));
    EXPECT_EQ(InputVoltage(*avr), 400);
    // The output voltage always follows the first input.
    scheme->Calc().side = 2;
    EXPECT_EQ(OutputVoltage(*avr), 400);
    scheme->Calc().side = 1;
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

TEST_F(CombinedElement, SlotsShowBothSides)
{
    EXPECT_EQ(Text(*avr, "U1"), "400/380");
    EXPECT_EQ(Text(*avr, "U2"), "400/400");
    EXPECT_EQ(Text(*avr, "S"), "2500/1000");
    EXPECT_EQ(Text(*avr, "Sсум"), "15000/1000");
    // Load coefficients: 0.5 for side 1's own 2.5 kVA, 0.7 for the consumer, 0.25 for side 2.
    EXPECT_EQ(Text(*avr, "Sрасч"), FormatScaled(0, 0.5 * 2500 + 0.7 * 12500) + "/250");
    EXPECT_EQ(Text(*avr, "I"),
        FormatScaled(1, 15000 / (std::sqrt(3.0) * 400)) + "/"
            + FormatScaled(1, 1000 / (std::sqrt(3.0) * 380)));
    EXPECT_EQ(Text(*avr, "cosфсум"), "0.8/1");
    // Own impedances and cable quantities have one side only.
    EXPECT_EQ(Text(*avr, "Z3"), "0");
    EXPECT_EQ(Text(*avr, "Кпр"), "1");
    const std::string z1 = CToStr(PathImpedance(*in1, 3), 5);
    const std::string z2 = CToStr(PathImpedance(*in2, 3), 5);
    EXPECT_EQ(Text(*avr, "Zсум3"), z1 + "/" + z2);
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

} // namespace
} // namespace velmora::test
