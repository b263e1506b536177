// Short-circuit currents by the standards methods, against numbers worked out by hand from the
// methods' formulas: the 0.4 kV bus behind a 630 kVA transformer, an aluminium and a copper
// cable behind it, the zero sequence that is not known and the faults above 1 kV. Model level:
// the bundled catalogue with test kinds that carry the standards methods' parameters.

#include "core/calc/StandardFaults.h"
#include "core/calc/CableData.h"
#include "core/calc/Impedances.h"

#include "StandardsFixture.h"

#include <algorithm>

namespace velmora::test {
namespace {

struct Currents
{
    double i3, i2, i1, i1min, peak;
};

class StandardFaults : public ReferenceFeedFixture
{
protected:
    void Use(FaultMethod method) { scheme->Calc().method = method; }

    static Currents CurrentsAt(const TPrimitive &prim)
    {
        return {StandardFaultCurrent(prim, StandardCurrent::ThreePhase),
            StandardFaultCurrent(prim, StandardCurrent::TwoPhase),
            StandardFaultCurrent(prim, StandardCurrent::SinglePhase),
            StandardFaultCurrent(prim, StandardCurrent::SinglePhaseMinimum),
            StandardFaultCurrent(prim, StandardCurrent::Peak)};
    }

    static void ExpectCurrents(const Currents &expected, const TPrimitive &prim)
    {
        const Currents actual = CurrentsAt(prim);
        // The expected values are worked out to 0.01 A.
        EXPECT_NEAR(actual.i3, expected.i3, 0.01) << "Iкз3";
        EXPECT_NEAR(actual.i2, expected.i2, 0.01) << "Iкз2";
        EXPECT_NEAR(actual.i1, expected.i1, 0.01) << "Iкз1";
        EXPECT_NEAR(actual.i1min, expected.i1min, 0.01) << "Iкз1мин";
        EXPECT_NEAR(actual.peak, expected.peak, 0.01) << "iуд";
    }
};

// The bus directly behind the transformer.
//
// Russian method: x_c = 400² / 500e6 = 0.00032 Ω; Z1 = 0.003064 + j0.013948, |Z1| = 14.2805 mΩ;
// Iкз3 = 400 / (√3 · 0.0142805) = 16171.63 A. Kc(14.2805) = 0.6 − 0.0357 + 0.4308 − 0.3153
// = 0.67977, Iкз2 = 400 / (2 · 0.0142805) · Kc = 9519.26 A. Z0 = Z1 of the transformer (Д/Ун-11,
// the system adds nothing): |2 Z1 + Z0| = |0.009192 + j0.041524| = 42.5292 mΩ, Iкз1 = √3 · 400
// / 0.0425292 = 16290.45 A, Iкз1мин = Iкз1 · Kc(14.1764) = 11063.79 A. φ = 77.61°, Kуд = 1 +
// sin φ · e^(−(π/2 + φ) / tg φ) = 1.51368, iуд = √2 · Kуд · Iкз3 = 34617.70 A.
//
// International method, maximum: Z_Q = 1.1 · 0.00032 = 0.000352 Ω, R/X 0.1: X = 0.00035025,
// R = 0.000035025; x_T = 0.013628 / (400² / 630e3) = 0.053661, KT = 0.95 · 1.05 / (1 + 0.6 ·
// 0.053661) = 0.966406; Z1 = 0.0029960 + j0.0135202, Iкз3 = 1.05 · 400 / (√3 · 0.0138482) =
// 17510.45 A; Z0 = KT · Z_T, Iкз1 = √3 · 1.05 · 400 / |2 Z1 + Z0| = 17659.01 A; κ = 1.02 + 0.98
// · e^(−3 · 0.2216) = 1.52411, iуд = 37741.89 A. Minimum (c_Q 1.00, no KT): Z1 = 0.0030958 +
// j0.0139464, Iкз2 = 0.95 · 400 / (2 · 0.0142859) = 13299.84 A, Iкз1мин = √3 · 0.95 · 400 /
// |2 Z1 + Z0| = 15472.03 A.
TEST_F(StandardFaults, BusBehindTheTransformerGivesTheWorkedCurrentsOfEitherMethod)
{
    const struct
    {
        const char *name;
        FaultMethod method;
        Currents expected;
    } cases[] = {
        {"Russian", FaultMethod::Gost, {16171.626, 9519.264, 16290.451, 11063.788, 34617.701}},
        {"international", FaultMethod::Iec,
            {17510.445, 13299.837, 17659.011, 15472.032, 37741.887}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.method);
        ExpectCurrents(c.expected, bus);
        EXPECT_EQ(SinglePhaseStateOf(bus), SinglePhaseState::Known);
    }
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

TEST_F(StandardFaults, ClassicMethodKeepsItsCurrentsAndShowsNoStandardsValues)
{
    EXPECT_NEAR(FaultCurrent(bus, kFaultThreePhase), 16980, 0.5);
    EXPECT_NEAR(FaultCurrent(bus, kFaultTwoPhase), 12938, 0.5);
    for (const char *id : {"Iкз1", "Iкз1мин", "iуд"})
        EXPECT_EQ(bus.GetText(bus.Kind().SlotOfId(id)), "") << id;
}

// An aluminium cable АВВГ 4×95, 120 m, after the bus: r1 = 0.320 Ω/km by the table (material
// from the mark), x1 = 0.08 Ω/km; hot (80 °C) r = 0.320 · 1.24 = 0.3968 Ω/km.
// Russian: Z1 = Z1(bus) + 0.0384 + j0.0096 + 0.0002 contacts = 0.041664 + j0.023548, Iкз3 =
// 400 / (√3 · 0.047858) = 4825.52 A; minimum Z1 = 0.050675 + j0.023548, |Z1| = 55.880 mΩ,
// Kc = 0.6 − 0.1397 + 0.8522 − 0.4984 = 0.81406, Iкз2 = 2910.47 A; Z0 = Z_T + (0.320 + 3 ·
// 0.320) · 0.12 + j4 · 0.08 · 0.12 + 0.0002 = 0.156864 + j0.052028, Iкз1 = √3 · 400 /
// |2 Z1 + Z0| = 2666.32 A, Iкз1мин (hot) = 1980.86 A; iуд = 6908.21 A.
// International: the same cable without the contacts, the bus values of the method above:
// Iкз3 = 5114.15 A, Iкз2 = 3398.21 A, Iкз1 = 2813.44 A, Iкз1мин = 2115.23 A, iуд = 7410.10 A.
//
// A copper cable ВВГ 4×16, 80 m, behind a breaker of Rкв = 1.3 mΩ, Xкв = 1.2 mΩ, on a system of
// 200 MVA: r1 = 1.15 Ω/km, so the cable adds 0.092 + j0.0064 (Z0: 0.368 + j0.0256); the
// breaker counts by the Russian method only. Russian: Iкз3 = 2331.68 A, Iкз2 = 1505.26 A,
// Iкз1 = 1211.30 A, Iкз1мин = 943.58 A, iуд = 3297.77 A; international: 2494.14, 1595.85,
// 1283.71, 942.24, 3597.80 A.
TEST_F(StandardFaults, CablesCountTheirMaterialTheirWarmingAndTheDevicesOnTheWay)
{
    TElem &alEnd = Elem("Э");
    TWire &aluminium = Wire("КМ", bus, alEnd);
    Set(aluminium, "МАРКА", "АВВГ 4х95");
    Set(aluminium, "F", "95");
    Set(aluminium, "L", "120");

    const struct
    {
        const char *name;
        FaultMethod method;
        Currents expected;
    } aluminiumCases[] = {
        {"Russian", FaultMethod::Gost, {4825.518, 2910.465, 2666.316, 1980.859, 6908.212}},
        {"international", FaultMethod::Iec, {5114.154, 3398.212, 2813.438, 2115.234, 7410.096}},
    };
    for (const auto &c : aluminiumCases) {
        SCOPED_TRACE(std::string("aluminium, ") + c.name);
        Use(c.method);
        ExpectCurrents(c.expected, alEnd);
    }

    Set(system, "Sк", "200");
    TElem &breaker = Elem("QFС");
    Link(bus, breaker);
    Set(breaker, "Rкв", "1.3");
    Set(breaker, "Xкв", "1.2");
    TElem &cuEnd = Elem("Э");
    TWire &copper = Wire("КМ", breaker, cuEnd);
    Set(copper, "МАРКА", "ВВГ 4х16");
    Set(copper, "F", "16");
    Set(copper, "L", "80");
    const struct
    {
        const char *name;
        FaultMethod method;
        Currents expected;
    } copperCases[] = {
        {"Russian", FaultMethod::Gost, {2331.677, 1505.257, 1211.297, 943.584, 3297.770}},
        {"international", FaultMethod::Iec, {2494.141, 1595.849, 1283.713, 942.236, 3597.796}},
    };
    for (const auto &c : copperCases) {
        SCOPED_TRACE(std::string("copper, ") + c.name);
        Use(c.method);
        ExpectCurrents(c.expected, cuEnd);
    }
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

TEST_F(StandardFaults, GivenConductorDataOverrideWhatTheMarkAndSectionSuggest)
{
    // An "А..." mark with МАТ = "медь" is copper; r1 given beats the table; a neutral of 50 mm²
    // on a 95 mm² copper cable: rN = 0.387 Ω/km. Russian maximum, 100 m:
    // Z1 = bus + 0.0193 + j0.008 + 0.0002; Z0 = Z_T + (0.193 + 3 · 0.387) · 0.1 + j0.032 + 0.0002.
    TElem &end = Elem("Э");
    TWire &cable = Wire("КМ", bus, end);
    Set(cable, "МАРКА", "АВВГ 4х95");
    Set(cable, "МАТ", "медь");
    Set(cable, "F", "95");
    Set(cable, "L", "100");
    Set(cable, "Fn", "50");
    Use(FaultMethod::Gost);
    const TComplex z1(0.003064 + 0.0193 + 0.0002, 0.013948 + 0.008);
    const TComplex z0(0.003064 + 0.1354 + 0.0002, 0.013628 + 0.032);
    EXPECT_NEAR(StandardFaultCurrent(end, StandardCurrent::SinglePhase),
        std::sqrt(3.0) * 400 / CAbs(2.0 * z1 + z0), 1e-6);
    EXPECT_EQ(CableConductor(cable), Conductor::Copper);

    Set(cable, "r1", "0.5");
    const TComplex given(0.003064 + 0.05 + 0.0002, 0.013948 + 0.008);
    EXPECT_NEAR(StandardFaultCurrent(end, StandardCurrent::ThreePhase),
        400 / (std::sqrt(3.0) * CAbs(given)), 1e-6);
}

TEST_F(StandardFaults, SinglePhaseValuesNeedAKnownZeroSequenceAndALowVoltage)
{
    Use(FaultMethod::Gost);
    TElem &high = Elem("Э");
    Link(system, high);
    const struct
    {
        const char *name;
        const char *group;
        const TPrimitive *at;
        std::string maximum;
        std::string minimum;
    } cases[] = {
        {"star/star with neutral: Z0 not known", "Y/Yн-0", &bus, "нет Z0", "нет Z0"},
        {"a Y/Yн-0 transformer whose R0, X0 are given", "Y/Yн-0 given", &bus, "16290", "11064"},
        {"above 1 kV", "Д/Ун-11", &high, "—", "—"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const bool given = std::string(c.group).ends_with(" given");
        Set(transformer, "СХЕМА", given ? "Y/Yн-0" : c.group);
        Set(transformer, "R0", given ? "0.003064" : "0");
        Set(transformer, "X0", given ? "0.013628" : "0");
        EXPECT_EQ(c.at->GetText(c.at->Kind().SlotOfId("Iкз1")), c.maximum);
        EXPECT_EQ(c.at->GetText(c.at->Kind().SlotOfId("Iкз1мин")), c.minimum);
    }
    // Fed straight from the source, without a transformer: no zero sequence either.
    TElem &direct = Elem("СС");
    Set(direct, "U", "400");
    Set(direct, "Sк", "10");
    TElem &load = Elem("Э");
    Link(direct, load);
    EXPECT_EQ(SinglePhaseStateOf(load), SinglePhaseState::NoZeroSequence);
}

TEST_F(StandardFaults, AboveOneKilovoltTheRussianMethodUsesTheInternationalFormulas)
{
    TElem &high = Elem("Э");
    Link(system, high);
    Use(FaultMethod::Gost);
    EXPECT_EQ(EffectiveMethod(high), FaultMethod::Iec);
    // 1.10 · 10000 / (√3 · |Z_Q|), Z_Q = 1.1 · 10000² / 500e6 = 0.22 Ω.
    EXPECT_NEAR(StandardFaultCurrent(high, StandardCurrent::ThreePhase),
        1.1 * 10000 / (std::sqrt(3.0) * 0.22), 1e-6);
    EXPECT_EQ(EffectiveMethod(bus), FaultMethod::Gost);
}

// A library from before the standards methods: its catalogue lacks their lines.
std::vector<std::string> OlderLibraryLines()
{
    std::vector<std::string> lines;
    for (const std::string &line : CalcTestLibraryLines()) {
        const std::string id = line.substr(line.find(':') + 1, line.find('|') - line.find(':') - 1);
        if (!IsStandardsParam(id))
            lines.push_back(line);
    }
    return lines;
}

class OlderLibrary : public CalcFixture
{
protected:
    OlderLibrary() : CalcFixture(OlderLibraryLines()) { }
};

TEST_F(OlderLibrary, ComputesWithTheDefaultsAndSaysOnceWhatIsMissing)
{
    // The test transformer kind has no vector group: the single-phase values are unknown,
    // the three-phase current follows from the system and the transformer alone.
    TElem &source = Source("10000", "500");
    TElem &transformer = Elem("T");
    Set(transformer, "K", "25");
    Set(transformer, "R", "0.003064");
    Set(transformer, "X", "0.013628");
    TElem &bus = Elem("Э");
    Link(source, transformer);
    Link(transformer, bus);
    scheme->Calc().method = FaultMethod::Gost;
    EXPECT_NEAR(FaultCurrent(bus, kFaultThreePhase), 16171.626, 0.01);
    EXPECT_EQ(SinglePhaseStateOf(bus), SinglePhaseState::NoZeroSequence);
    FaultCurrent(transformer, kFaultTwoPhase);
    const std::string said = "В библиотеке нет параметров расчета токов КЗ по стандартам "
                             "(Sкмин, RXс, R0, X0, МАТ, ИЗОЛ, r1, x1, Fn, Iдоп, Кмгн, Rкв, Xкв): "
                             "приняты значения по умолчанию";
    const std::vector<std::string> texts = host.StatusTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), said), 1) << host.Dump();
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

TEST(VectorGroups, DeltaStarAndStarZigzagCarryTheZeroSequence)
{
    const struct
    {
        const char *group;
        bool follows;
    } cases[] = {
        {"Д/Ун-11", true},
        {"D/Yn-11", true},
        {"Д / Ун - 11", true},
        {"Y/Zн-11", true},
        {"У/Zн-11", true},
        {"Dyn11", true},
        {"Y/Yн-0", false},
        {"Д/Ун-1", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZeroSequenceFollowsPositive(c.group), c.follows) << c.group;
}

TEST(ArcFactor, FollowsItsFormulaUpTo250MilliohmsAndStaysThereBeyond)
{
    // 0.6 − 0.0025 · Z + 0.114 · √Z − 0.13 · ∛Z
    EXPECT_NEAR(ArcFactor(1), 0.6 - 0.0025 + 0.114 - 0.13, 1e-12);
    EXPECT_NEAR(ArcFactor(64), 0.6 - 0.16 + 0.912 - 0.52, 1e-12);
    EXPECT_EQ(ArcFactor(1000), ArcFactor(250));
}

TEST(ConductorResistance, TableValuesAndTheResistivityOutsideTheTable)
{
    const struct
    {
        Conductor material;
        double section;
        double expected;
    } cases[] = {
        {Conductor::Copper, 16, 1.15},
        {Conductor::Aluminium, 95, 0.320},
        {Conductor::Copper, 20, 1000 * 0.0184 / 20},
        // Aluminium conductors below 10 mm² are not in the table.
        {Conductor::Aluminium, 4, 1000 * 0.0294 / 4},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(ConductorResistance(c.material, c.section), c.expected, 1e-12) << c.section;
}

} // namespace
} // namespace velmora::test
