// The bundled cable template gives the standards fault methods their conductor data: every row
// applied to a cable must leave a material, an insulation and a 20 °C resistance that agree
// with the cable's mark and section, as the calculation reads them; the templates are written
// back as read; and an aluminium feeder placed from the template rows is computed as
// aluminium. Model level: TScheme on the real library files, one fresh cable per row (a
// "пусто" cell leaves a value as it is).

#include "core/calc/CableData.h"
#include "core/calc/Impedances.h"
#include "core/calc/StandardFaults.h"
#include "core/model/Scheme.h"
#include "core/model/Templates.h"
#include "core/text/TextFile.h"
#include "support/BundledLibrary.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {
namespace {

TEST(BundledCables, EveryTemplateRowGivesTheConductorItsMarkAndSectionSay)
{
    RecordingHost host;
    TLibrary library;
    ASSERT_TRUE(LoadBundledLibrary(library, host)) << host.Dump();
    TScheme scheme(host, library);
    const TKind &kind = *library.KindOfId("К");
    const auto lines = ReadTextLines(library.Path() + kind.TemplateFile());
    ASSERT_TRUE(lines.has_value());
    const TTemplateTable table = ReadTemplateTable(kind, *lines);
    ASSERT_GE(table.RowCount(), 70);

    // The series by the start of the mark; ААБл (paper) is none of the three insulations.
    const struct
    {
        const char *series;
        Conductor material;
        Insulation insulation;
    } series[] = {
        {"ВВГ", Conductor::Copper, Insulation::Pvc},
        {"ВБбШв", Conductor::Copper, Insulation::Pvc},
        {"АВВГ", Conductor::Aluminium, Insulation::Pvc},
        {"АПвБбШв", Conductor::Aluminium, Insulation::Xlpe},
        {"ААБл", Conductor::Aluminium, Insulation::Pvc},
    };
    for (int row = 1; row <= table.RowCount(); ++row) {
        TWire &cable = *scheme.Wires().AddWire(&kind, {0, 10 * row});
        ApplyTemplateRow(cable, row);
        const std::string mark = GivenText(cable, "МАРКА");
        SCOPED_TRACE(mark);
        const auto *found = std::find_if(std::begin(series), std::end(series),
            [&](const auto &s) { return mark.starts_with(s.series); });
        ASSERT_NE(found, std::end(series));
        // Given in the row, not left to the mark rule.
        EXPECT_FALSE(GivenText(cable, "МАТ").empty());
        EXPECT_EQ(CableConductor(cable), found->material);
        EXPECT_EQ(CableInsulation(cable), found->insulation);
        const std::optional<double> section = GivenReal(cable, "F");
        const std::optional<double> r1 = GivenReal(cable, "r1");
        ASSERT_TRUE(section && r1);
        const double expected = ConductorResistance(found->material, *section);
        EXPECT_NEAR(*r1, expected, 5e-5 * expected) << "F = " << *section;
        // No reactance is given: the calculation's default applies.
        EXPECT_FALSE(GivenReal(cable, "x1").has_value());
    }
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST(BundledCables, TemplatesAreWrittenBackAsReadAndAnEditedCellChangesOnlyItsRow)
{
    RecordingHost host;
    TLibrary library;
    ASSERT_TRUE(LoadBundledLibrary(library, host)) << host.Dump();
    for (const auto &kind : library.Kinds()) {
        if (kind->TemplateFile().empty())
            continue;
        SCOPED_TRACE(kind->TemplateFile());
        const auto lines = ReadTextLines(library.Path() + kind->TemplateFile());
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(TemplateTableLines(*kind, ReadTemplateTable(*kind, *lines)), *lines);
    }
    // The paper-insulated cable given an insulation in the column the cable kind gained.
    const TKind &cable = *library.KindOfId("К");
    const auto lines = ReadTextLines(library.Path() + cable.TemplateFile());
    ASSERT_TRUE(lines.has_value());
    TTemplateTable table = ReadTemplateTable(cable, *lines);
    const int last = table.RowCount() - 1;
    ASSERT_EQ(table.Cell(last, 0), "ААБл-10 3х240");
    table.SetCell(last, cable.SlotOfId("ИЗОЛ") - 1, "СПЭ");
    std::vector<std::string> expected = *lines;
    ASSERT_EQ(expected.back(), "ААБл-10 3х240\t240\tAl\tпусто\t0.125");
    expected.back() = "ААБл-10 3х240\t240\tAl\tСПЭ\t0.125";
    EXPECT_EQ(TemplateTableLines(cable, table), expected);
}

// The row (from 1) of the kind's template with the values given by identifier.
int RowWith(const TLibrary &library, const TKind &kind,
    const std::vector<std::pair<std::string, std::string>> &values)
{
    const auto lines = ReadTextLines(library.Path() + kind.TemplateFile());
    if (!lines)
        return 0;
    const TTemplateTable table = ReadTemplateTable(kind, *lines);
    for (int row = 0; row < table.RowCount(); ++row) {
        if (std::all_of(values.begin(), values.end(), [&](const auto &value) {
                return table.Cell(row, kind.SlotOfId(value.first) - 1) == value.second;
            }))
            return row + 1;
    }
    ADD_FAILURE() << "no row " << values.front().second;
    return 0;
}

// 120 m of АВВГ 4×95 behind ТМГ-630/10 (Д/Ун-11) on a 10 kV system of 500 MVA, every element
// with its template row as the editor gives it. The classic method reduces the cable to copper
// of 50 mm² and gives 7434 A; with the material and resistance the row now carries, the
// standards methods give the currents worked out for this feeder in StandardFaultsTest
// (r1 = 0.320 Ω/km, x1 = 0.08 Ω/km by default): Russian Iкз3 = 4825.52 A, Iкз1 = 2666.32 A;
// international Iкз3 = 5114.15 A, Iкз1 = 2813.44 A.
TEST(BundledCables, TheAluminiumFeederOfTheTemplatesIsComputedAsAluminium)
{
    RecordingHost host;
    TLibrary library;
    ASSERT_TRUE(LoadBundledLibrary(library, host)) << host.Dump();
    TScheme scheme(host, library);
    const auto place = [&](const char *id, int row) -> TPrimitive & {
        const TKind &kind = *library.KindOfId(id);
        TPrimitive &prim = kind.IsWireKind()
            ? static_cast<TPrimitive &>(*scheme.Wires().AddWire(&kind, {0, 0}))
            : *scheme.Elems().AddElem(&kind, {0, 0});
        ApplyTemplateRow(prim, row);
        return prim;
    };
    TElem &system = *place("С", RowWith(library, *library.KindOfId("С"), {{"Sк", "500"}})).AsElem();
    TElem &transformer = *place("T",
        RowWith(library, *library.KindOfId("T"), {{"МАРКА", "ТМГ-630/10"}, {"СХЕМА", "Д/Ун-11"}}))
                              .AsElem();
    TWire &cable
        = *place("К", RowWith(library, *library.KindOfId("К"), {{"МАРКА", "АВВГ 4х95"}})).AsWire();
    cable.SetParam(cable.Kind().SlotOfId("L"), "120");
    TElem &point = *place("КЗ", 0).AsElem();
    transformer.AddPin({0, 0});
    point.AddPin({0, 0});
    system.SetPinLink(system.AddPin({0, 10}), &transformer);
    transformer.SetPinLink(1, &system);
    transformer.SetPinLink(transformer.AddPin({0, 10}), &cable);
    cable.SetStartElem(&transformer);
    point.SetPinLink(1, &cable);
    cable.SetEndElem(&point);
    ASSERT_EQ(GivenReal(system, "U"), 10000.0);
    ASSERT_EQ(GivenText(transformer, "СХЕМА"), "Д/Ун-11");

    EXPECT_NEAR(FaultCurrent(point, kFaultThreePhase), 7434, 0.5);
    const struct
    {
        const char *name;
        FaultMethod method;
        double i3, i1;
    } cases[] = {
        {"Russian", FaultMethod::Gost, 4825.518, 2666.316},
        {"international", FaultMethod::Iec, 5114.154, 2813.438},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        scheme.Calc().method = c.method;
        EXPECT_NEAR(StandardFaultCurrent(point, StandardCurrent::ThreePhase), c.i3, 0.01);
        EXPECT_NEAR(StandardFaultCurrent(point, StandardCurrent::SinglePhase), c.i1, 0.01);
    }
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

} // namespace
} // namespace velmora::test
