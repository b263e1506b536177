// Impedances, voltages and short-circuit currents of single primitives and small feeding
// chains, checked against numbers worked out by hand. Model level: a TScheme with the bundled
// catalogue and test kinds, no window; status errors are read from the recording host.

#include "core/calc/Impedances.h"

#include "CalcFixture.h"

#include <cmath>

namespace velmora::test {
namespace {

class Impedances : public CalcFixture
{ };

// ---------------------------------------------------------------------------------------------
// Cable factors

struct FactorCase
{
    const char *name;
    const char *section;
    bool analytic;
    double expected; // to the 4 decimals worked out by hand
};

class CableFactors : public Impedances, public ::testing::WithParamInterface<FactorCase>
{ };

TEST_P(CableFactors, FollowTheTableCurveOrTheFormula)
{
    const FactorCase &c = GetParam();
    TElem &a = Elem("Э");
    TElem &b = Elem("Э");
    TWire &cable = Cable(a, b, c.section, "100");
    scheme->Calc().analyticCable = c.analytic;
    EXPECT_NEAR(CableFactor(cable), c.expected, 0.00005);
    EXPECT_NEAR(ReducedLength(cable), 100 * c.expected, 0.005);
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

INSTANTIATE_TEST_SUITE_P(Sections, CableFactors,
    ::testing::Values(FactorCase {"Table20", "20", false, 2.4937},
        FactorCase {"Analytic20", "20", true, 2.4877}, FactorCase {"Table5", "5", false, 10.1625},
        // Outside the table the formula is used whatever the setting says.
        FactorCase {"Above150", "185", false, 0.2788}, FactorCase {"Below4", "2.5", false, 19.2423},
        FactorCase {"Zero", "0", false, 0}, FactorCase {"Negative", "-5", true, 0}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(Impedances, TableCurvePassesThroughEveryTablePoint)
{
    TElem &a = Elem("Э");
    TElem &b = Elem("Э");
    TWire &cable = Cable(a, b, "50", "1");
    const double sections[] = {4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150};
    const double factors[] = {12.3, 8.22, 4.92, 3.06, 1.97, 1.41, 1.0, 0.72, 0.54, 0.43, 0.35};
    for (int i = 0; i < 11; ++i) {
        Set(cable, "F", FormatScaled(0, sections[i]));
        EXPECT_TRUE(Near(factors[i], CableFactor(cable))) << sections[i];
    }
}

TEST_F(Impedances, CableFactorSlotsShowOneForWhatIsNotACable)
{
    TElem &source = Source("400", "100");
    EXPECT_EQ(Text(source, "Кпр"), "1");
    EXPECT_EQ(Text(source, "Lпр"), "0");
    TElem &load = Elem("Н");
    TWire &jumper = Wire("П", source, load);
    EXPECT_EQ(CableFactor(jumper), 1);
    EXPECT_EQ(OwnImpedance(jumper, 3), TComplex());
}

TEST_F(Impedances, CableWithoutCrossSectionIsReportedAndHasNoLength)
{
    TElem &a = Elem("Э");
    TElem &b = Elem("Э");
    TWire &cable = Wire("КС", a, b);
    Set(cable, "L", "100");
    EXPECT_EQ(ReducedLength(cable), 0);
    EXPECT_EQ(host.StatusErrors(),
        std::vector<std::string> {"Кабель [КС1]: должен иметь параметр типа N33"});
}

// ---------------------------------------------------------------------------------------------
// The 400 V source with a 100 m cable of 50 mm²

TEST_F(Impedances, LowVoltageSourceWithCable)
{
    TElem &source = Source("400", "100");
    TElem &end = Elem("Э");
    TWire &cable = Cable(source, end, "50", "100");

    EXPECT_TRUE(Near(TComplex(0, 0.0016), OwnImpedance(source, 3)));
    EXPECT_EQ(CableFactor(cable), 1);
    EXPECT_EQ(ReducedLength(cable), 100);
    EXPECT_TRUE(Near(TComplex(0.0364, 0.0075), OwnImpedance(cable, 3)));
    EXPECT_TRUE(Near(TComplex(0.0423, 0.0075), OwnImpedance(cable, 2)));
    EXPECT_TRUE(Near(TComplex(0.0364, 0.0091), PathImpedance(cable, 3)));
    EXPECT_TRUE(Near(TComplex(0.0423, 0.0091), PathImpedance(cable, 2)));
    EXPECT_EQ(OutputVoltage(cable), 400);
    EXPECT_EQ(InputVoltage(cable), 400);
    EXPECT_EQ(InputVoltage(source), 0);

    // Below 5500 V the voltage is raised by 5 % for the maximum current and lowered by 5 % for
    // the minimum one.
    const double z3 = std::hypot(0.0364, 0.0091);
    const double z2 = std::hypot(0.0423, 0.0091);
    EXPECT_TRUE(Near(400 * 1.05 / (std::sqrt(3.0) * z3), FaultCurrent(cable, 3)));
    EXPECT_TRUE(Near(400 * 0.95 / (2 * z2), FaultCurrent(cable, 2)));
    EXPECT_NEAR(FaultCurrent(cable, 3), 6462.8, 0.05);
    EXPECT_NEAR(FaultCurrent(cable, 2), 4391.3, 0.05);

    // The element at the cable's end has no impedance of its own: the same values.
    EXPECT_EQ(Text(end, "Iкз3"), "6463");
    EXPECT_EQ(Text(end, "Iкз2"), "4391");
    EXPECT_EQ(Text(cable, "Z3"), "0.0364+j0.0075");
    EXPECT_EQ(Text(cable, "Zсум2"), "0.0423+j0.0091");
    EXPECT_EQ(Text(source, "U1"), "--");
    EXPECT_EQ(Text(end, "U1"), "400");
    EXPECT_EQ(Text(cable, "Кпр"), "1");
    EXPECT_EQ(Text(cable, "Lпр"), "100");
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

TEST_F(Impedances, TransformerRefersTheNetworkAboveByTheSquareOfItsRatio)
{
    TElem &source = Source("10000", "200");
    TElem &transformer = Elem("T");
    Link(source, transformer);
    Set(transformer, "K", "25");
    Set(transformer, "R", "0.0031");
    Set(transformer, "X", "0.0136");

    EXPECT_TRUE(Near(TComplex(0, 0.5), OwnImpedance(source, 3)));
    EXPECT_EQ(OutputVoltage(transformer), 400);
    EXPECT_EQ(InputVoltage(transformer), 10000);
    EXPECT_TRUE(Near(TComplex(0.0031, 0.0144), PathImpedance(transformer, 3)));
    EXPECT_TRUE(Near(TComplex(0.0031 * 1.5, 0.0144), PathImpedance(transformer, 2)));
    // The source itself stays at 10 kV, where the voltage factors do not apply.
    EXPECT_TRUE(Near(10000 / (std::sqrt(3.0) * 0.5), FaultCurrent(source, 3)));
    EXPECT_TRUE(Near(10000 / (2 * 0.5), FaultCurrent(source, 2)));
    EXPECT_EQ(Text(transformer, "Zсум3"), "0.0031+j0.0144");
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

TEST_F(Impedances, MissingTransformerReactanceIsReportedAndTheResistanceKept)
{
    TElem &transformer = Elem("ТБ");
    Set(transformer, "R", "0.01");
    EXPECT_TRUE(Near(TComplex(0.015, 0), OwnImpedance(transformer, 2)));
    EXPECT_EQ(host.StatusErrors(),
        std::vector<std::string> {"Трансформатор [ТБ1]: должен иметь параметр типа N28"});
}

TEST_F(Impedances, ParallelCablesDivideTheImpedanceAndACountBelowOneIsStoredAsOne)
{
    TElem &source = Source("400", "100");
    TElem &end = Elem("Э");
    TWire &cable = Cable(source, end, "50", "100");
    Set(cable, "N", "2");
    EXPECT_TRUE(Near(TComplex(0.0182, 0.00375), OwnImpedance(cable, 3)));

    Set(cable, "N", "0");
    EXPECT_TRUE(Near(TComplex(0.0364, 0.0075), OwnImpedance(cable, 3)));
    EXPECT_EQ(cable.GetText(cable.Kind().SlotOfParam(51)), "1");
}

TEST_F(Impedances, SourceWithoutShortCircuitPowerFeedsAnInfiniteCurrent)
{
    TElem &source = Source("400", "0");
    TElem &end = Elem("Э");
    Link(source, end);
    EXPECT_EQ(OwnImpedance(source, 3), TComplex());
    EXPECT_EQ(FaultCurrent(end, 3), 1e38);
    EXPECT_EQ(FaultCurrent(end, 2), 1e38);
}

TEST_F(Impedances, SourceKindWithoutVoltageIsReported)
{
    TElem &source = Elem("СН");
    Set(source, "Sк", "100");
    TElem &end = Elem("Э");
    Link(source, end);

    // The reactance stays at Sк × 10⁶ when the voltage to square is missing.
    EXPECT_TRUE(Near(TComplex(0, 1e8), OwnImpedance(source, 3)));
    EXPECT_EQ(host.StatusErrors(),
        std::vector<std::string> {"Источник [СН1]: должен иметь параметр типа N24"});
    host.Clear();
    EXPECT_EQ(OutputVoltage(end), 0);
    EXPECT_EQ(FaultCurrent(end, 3), 0);
    EXPECT_EQ(host.StatusErrors().front(),
        "Вид [Источник без U] должен содержать параметр [Напряжение источника]");
}

TEST_F(Impedances, ElementWithoutFeederHasNoVoltageAndOnlyItsOwnImpedance)
{
    TElem &transformer = Elem("T");
    Set(transformer, "K", "25");
    Set(transformer, "R", "0.0031");
    Set(transformer, "X", "0.0136");
    EXPECT_EQ(OutputVoltage(transformer), 0);
    EXPECT_EQ(InputVoltage(transformer), 0);
    EXPECT_EQ(FaultCurrent(transformer, 3), 0);
    EXPECT_EQ(FaultCurrent(transformer, 2), 0);
    EXPECT_TRUE(Near(TComplex(0.0031, 0.0136), PathImpedance(transformer, 3)));
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

// ---------------------------------------------------------------------------------------------
// Zones of protective devices

// source → QF1 → cable → QF2 → cable → QF3 → cable → load: every device's zone ends before
// the next device; the backup zone takes in the next device's zone but not the third's.
TEST_F(Impedances, ZonesStopAtTheNextProtectiveDevices)
{
    TElem &source = Source("400", "100");
    TElem &qf1 = Elem("QF");
    Link(source, qf1);
    TElem &qf2 = Elem("QF");
    TWire &c1 = Cable(qf1, qf2, "50", "100");
    TElem &qf3 = Elem("QF");
    TWire &c2 = Cable(qf2, qf3, "50", "100");
    TElem &load = Elem("Н");
    TWire &c3 = Cable(qf3, load, "50", "100");

    EXPECT_EQ(ZoneFaultCurrent(qf1, 1), FaultCurrent(c1, 2));
    EXPECT_EQ(ZoneFaultCurrent(qf1, 2), FaultCurrent(c2, 2));
    EXPECT_EQ(ZoneFaultCurrent(qf2, 1), FaultCurrent(c2, 2));
    EXPECT_EQ(ZoneFaultCurrent(qf3, 2), FaultCurrent(c3, 2));
    EXPECT_LT(FaultCurrent(c3, 2), FaultCurrent(c2, 2));
    EXPECT_EQ(Text(qf1, "Iкззон"), FormatScaled(0, FaultCurrent(c1, 2)));
    EXPECT_EQ(Text(qf1, "Iкзрез"), FormatScaled(0, FaultCurrent(c2, 2)));
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

// A zone on the 10 kV side that reaches through a transformer: the currents behind it are
// referred back to 10 kV by its ratio.
TEST_F(Impedances, ZoneThroughATransformerIsReferredToTheDevice)
{
    TElem &source = Source("10000", "200");
    TElem &qf = Elem("QF");
    Link(source, qf);
    TElem &transformer = Elem("T");
    Set(transformer, "K", "25");
    Set(transformer, "R", "0.0031");
    Set(transformer, "X", "0.0136");
    Cable(qf, transformer, "50", "10");
    TElem &bus = Elem("Ш");
    Link(transformer, bus);
    TElem &load = Elem("Н");
    TWire &c2 = Cable(bus, load, "50", "200");

    EXPECT_TRUE(Near(FaultCurrent(c2, 2) / 25, ZoneFaultCurrent(qf, 1)));
    // The transformer's own zone stays at its output voltage.
    EXPECT_EQ(ZoneFaultCurrent(transformer, 1), FaultCurrent(c2, 2));
}

// A "Комбайн" belongs to the zone of the wire at its first input only.
TEST_F(Impedances, CombinedElementIsInTheZoneOfItsFirstInputOnly)
{
    TElem &source = Source("400", "100");
    TElem &qf1 = Elem("QF");
    TElem &qf2 = Elem("QF");
    Link(source, qf1);
    Link(source, qf2);
    TElem &avr = Elem("АВР");
    TWire &first = Cable(qf1, avr, "50", "100", 1);
    TWire &second = Cable(qf2, avr, "50", "10", 2);
    TElem &load = Elem("Н");
    TWire &out = Cable(avr, load, "50", "300");

    EXPECT_EQ(ZoneFaultCurrent(qf1, 1), FaultCurrent(out, 2));
    EXPECT_EQ(ZoneFaultCurrent(qf2, 1), FaultCurrent(second, 2));
    EXPECT_LT(FaultCurrent(out, 2), FaultCurrent(first, 2));
}

} // namespace
} // namespace velmora::test
