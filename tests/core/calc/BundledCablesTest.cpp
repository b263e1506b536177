// The bundled cable template gives the standards fault methods their conductor data: every row
// applied to a cable must leave a material, an insulation and a 20 °C resistance that agree
// with the cable's mark and section, as the calculation reads them. Model level: TScheme on
// the real library files, one fresh cable per row (a "пусто" cell leaves a value as it is).

#include "core/calc/CableData.h"
#include "core/model/Scheme.h"
#include "core/model/Templates.h"
#include "core/text/TextFile.h"
#include "support/BundledLibrary.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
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

} // namespace
} // namespace velmora::test
