// A small 10/0.4 kV network from the bundled library's kinds, with the values of their
// default template rows: system (10 kV, 200 MVA) → transformer ТМГ-630/10 → bus → two
// breakers → cables of 50 mm² (100 m) and 95 mm² (50 m) → a load of 10 kW and a motor of
// 7.5 kW. Every computed slot of every primitive is compared with values derived by hand
// from the network's formulas. Model level: TScheme on the real library files.

#include "core/model/Scheme.h"
#include "core/text/NumberText.h"
#include "support/BundledLibrary.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace velmora::test {
namespace {

const double kSqrt3 = std::sqrt(3.0);

// What a primitive of this network shows, worked out from its place in the network.
struct Expected
{
    TComplex own3, own2, path3, path2;
    double u1 = 0, u2 = 0;
    TComplex ownLoad, total, totalVariant;
    // The voltage its current is drawn at: the input of a consumer, the output otherwise.
    double currentVoltage = 0;
    TComplex pathDrop;
    double zone1 = 0, zone2 = 0, reducedLength = 0, factor = 1;
    bool source = false;
};

class BundledNetwork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadBundledLibrary(library, host));
        scheme = std::make_unique<TScheme>(host, library);
        host.Clear();
    }

    TElem &Elem(const std::string &id)
    {
        TElem &elem = *scheme->Elems().AddElem(library.KindOfId(id), {0, 0});
        for (int i = 0; i < elem.InputCount(); ++i) {
            elem.AddPin({0, 0});
        }
        return elem;
    }
    void Link(TElem &from, TElem &to)
    {
        from.SetPinLink(from.AddPin({0, 10}), &to);
        to.SetPinLink(1, &from);
    }
    TWire &Cable(TElem &from, TElem &to)
    {
        TWire &wire = *scheme->Wires().AddWire(library.KindOfId("К"), {0, 0});
        from.SetPinLink(from.AddPin({0, 10}), &wire);
        wire.SetStartElem(&from);
        to.SetPinLink(1, &wire);
        wire.SetEndElem(&to);
        return wire;
    }
    void Set(TPrimitive &prim, const std::string &id, const std::string &value)
    {
        const int slot = prim.Kind().SlotOfParam(library.Catalogue().IndexOfId(id));
        ASSERT_GE(slot, 1) << prim.Name() << " " << id;
        prim.SetParam(slot, value);
    }
    static TComplex Load(double kw, double cos)
    {
        return {kw * 1000, kw * 1000 * std::sqrt(1 / (cos * cos) - 1)};
    }

    RecordingHost host;
    TLibrary library;
    std::unique_ptr<TScheme> scheme;
};

TEST_F(BundledNetwork, EveryComputedSlotMatchesTheHandDerivedValues)
{
    TElem &system = Elem("С");
    Set(system, "U", "10000"); // SYSTEM.TXT, default row 3
    Set(system, "Sк", "200");
    TElem &transformer = Elem("T"); // TRANS.TXT, default row 8: ТМГ-630/10
    Set(transformer, "K", "25");
    Set(transformer, "R", "0.003064");
    Set(transformer, "X", "0.013628");
    Link(system, transformer);
    TElem &bus = Elem("Ш");
    Link(transformer, bus);
    TElem &qf1 = Elem("QF"); // BREAKER.TXT, default row 16
    TElem &qf2 = Elem("QF");
    Set(qf1, "Iуст", "100");
    Set(qf2, "Iуст", "100");
    Link(bus, qf1);
    Link(bus, qf2);
    TElem &load = Elem("Н");
    Set(load, "P", "10");
    Set(load, "cosф", "0.8");
    Set(load, "Кз", "0.7");
    TElem &motor = Elem("M");
    Set(motor, "P", "7.5");
    Set(motor, "cosф", "0.85");
    Set(motor, "Кз", "1");
    TWire &c1 = Cable(qf1, load);
    Set(c1, "F", "50"); // CABLE.TXT, default row 9
    Set(c1, "L", "100");
    TWire &c2 = Cable(qf2, motor);
    Set(c2, "F", "95");
    Set(c2, "L", "50");

    // Impedances: the system's 0.5 ohm at 10 kV is 0.5 / 25² at 0.4 kV.
    const TComplex zs(0, 10000.0 * 10000 / 200e6);
    const TComplex zt3(0.003064, 0.013628), zt2(0.003064 * 1.5, 0.013628);
    const TComplex zc1_3(100 * 0.000364, 100 * 0.000075), zc1_2(100 * 0.000423, 100 * 0.000075);
    const double l2 = 50 * 0.54; // 95 mm² is a table point
    const TComplex zc2_3(l2 * 0.000364, l2 * 0.000075), zc2_2(l2 * 0.000423, l2 * 0.000075);
    const TComplex atT3 = zt3 + zs / 625.0, atT2 = zt2 + zs / 625.0;

    const TComplex s1 = Load(10, 0.8), s2 = Load(7.5, 0.85);
    const TComplex all = s1 + s2, allVariant = 0.7 * s1 + s2;

    const auto fc3
        = [](double u, TComplex z) { return (u < 5500 ? u * 1.05 : u) / (kSqrt3 * std::abs(z)); };
    const auto fc2
        = [](double u, TComplex z) { return (u < 5500 ? u * 0.95 : u) / (2 * std::abs(z)); };

    std::map<const TPrimitive *, Expected> expected;
    expected[&system]
        = {zs, zs, zs, zs, 0, 10000, {}, all, allVariant, 10000, {}, 0, 0, 0, 1, true};
    expected[&transformer]
        = {zt3, zt2, atT3, atT2, 10000, 400, {}, all, allVariant, 400, {}, 0, 0, 0, 1, false};
    const Expected low {
        {}, {}, atT3, atT2, 400, 400, {}, all, allVariant, 400, {}, 0, 0, 0, 1, false};
    expected[&bus] = low;
    expected[&qf1] = {{}, {}, atT3, atT2, 400, 400, {}, s1, 0.7 * s1, 400, {}, 0, 0, 0, 1, false};
    expected[&qf2] = {{}, {}, atT3, atT2, 400, 400, {}, s2, s2, 400, {}, 0, 0, 0, 1, false};
    expected[&c1] = {zc1_3, zc1_2, atT3 + zc1_3, atT2 + zc1_2, 400, 400, {}, s1, 0.7 * s1, 400, {},
        0, 0, 100, 1, false};
    expected[&c2] = {zc2_3, zc2_2, atT3 + zc2_3, atT2 + zc2_2, 400, 400, {}, s2, s2, 400, {}, 0, 0,
        l2, 0.54, false};
    expected[&load] = {
        {}, {}, atT3 + zc1_3, atT2 + zc1_2, 400, 400, s1, s1, 0.7 * s1, 400, {}, 0, 0, 0, 1, false};
    expected[&motor]
        = {{}, {}, atT3 + zc2_3, atT2 + zc2_2, 400, 400, s2, s2, s2, 400, {}, 0, 0, 0, 1, false};

    // Own voltage drops with the installed loads; path drops summed from each primitive up,
    // the system's drop referred to 0.4 kV by the ratio.
    const auto ownDrop = [&](const TPrimitive *p) {
        const Expected &e = expected[p];
        return kSqrt3 * (e.own3 * (e.total / (kSqrt3 * e.currentVoltage)));
    };
    const std::map<const TPrimitive *, std::vector<const TPrimitive *>> paths = {
        {&system, {&system}},
        {&transformer, {&transformer, &system}},
        {&bus, {&bus, &transformer, &system}},
        {&qf1, {&qf1, &bus, &transformer, &system}},
        {&qf2, {&qf2, &bus, &transformer, &system}},
        {&c1, {&c1, &qf1, &bus, &transformer, &system}},
        {&c2, {&c2, &qf2, &bus, &transformer, &system}},
        {&load, {&load, &c1, &qf1, &bus, &transformer, &system}},
        {&motor, {&motor, &c2, &qf2, &bus, &transformer, &system}},
    };
    for (auto &[prim, path] : paths) {
        TComplex sum;
        double ratio = 1;
        for (const TPrimitive *on : path) {
            sum += ownDrop(on) / ratio;
            ratio *= on == &transformer ? 25 : 1;
        }
        expected[prim].pathDrop = sum;
    }
    // Zones: the smallest two-phase current down to the next breakers, the backup zone one
    // breaker further; the far ends of the cables carry the smallest currents.
    const double atLoad = fc2(400, atT2 + zc1_2), atMotor = fc2(400, atT2 + zc2_2);
    const double atBus = fc2(400, atT2);
    const double furthest = std::min(atLoad, atMotor);
    const double atSystem = fc2(10000, zs);
    const auto setZones = [&](const TPrimitive *p, double z1, double z2) {
        expected[p].zone1 = z1;
        expected[p].zone2 = z2;
    };
    setZones(&system, std::min(atSystem, atBus / 25), std::min(atSystem, furthest / 25));
    setZones(&transformer, atBus, furthest);
    setZones(&bus, atBus, furthest);
    setZones(&qf1, atLoad, atLoad);
    setZones(&qf2, atMotor, atMotor);
    setZones(&c1, atLoad, atLoad);
    setZones(&c2, atMotor, atMotor);
    setZones(&load, atLoad, atLoad);
    setZones(&motor, atMotor, atMotor);

    const ParamCatalogue &catalogue = library.Catalogue();
    for (auto &[prim, e] : expected) {
        const auto digits = [&](int k) { return catalogue.ParamDigits(k, host); };
        const auto real = [&](int k, double x) { return FormatScaled(digits(k), x); };
        const TComplex current = e.total / (kSqrt3 * e.currentVoltage);
        const TComplex currentVariant = e.totalVariant / (kSqrt3 * e.currentVoltage);
        const std::map<int, std::string> texts = {
            {3, CToStr(e.own3, digits(3))},
            {4, CToStr(e.own2, digits(4))},
            {5, CToStr(e.path3, digits(5))},
            {6, CToStr(e.path2, digits(6))},
            {7, e.source ? "--" : real(7, e.u1)},
            {8, real(8, e.u2)},
            {9, real(9, fc3(e.u2, e.path3))},
            {10, real(10, fc2(e.u2, e.path2))},
            {11, real(11, std::abs(e.ownLoad))},
            {12, real(12, std::abs(e.total))},
            {13, real(13, std::abs(e.totalVariant))},
            {14, real(14, std::abs(current))},
            {15, real(15, std::abs(currentVariant))},
            {16, real(16, std::abs(kSqrt3 * (e.own3 * current)))},
            {17, real(17, std::abs(e.pathDrop))},
            {18, real(18, e.u2 - std::abs(e.pathDrop))},
            {19, real(19, e.total.real() / std::abs(e.total))},
            {20, real(20, e.zone1)},
            {21, real(21, e.zone2)},
            {22, real(22, e.reducedLength)},
            {23, real(23, e.factor)},
        };
        const int n = prim->Kind().ParamCount();
        for (const auto &[k, text] : texts) {
            EXPECT_EQ(prim->GetText(n + k), text) << prim->Name() << ", computed parameter " << k;
        }
    }
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

} // namespace
} // namespace velmora::test
