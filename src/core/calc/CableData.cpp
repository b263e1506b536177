/*
 * Turns the stored parameters of a cable into conductor material, insulation, resistance and
 * thermal factor. GivenReal and GivenText find a parameter by its catalogue identifier and give an
 * empty result when there is nothing to use; CableConductor and CableInsulation classify such text
 * and fall back to a default. The enum values they return are the arguments of ConductorResistance
 * and ThermalFactor, which work on plain values and never see the primitive.
 */
#include "core/calc/CableData.h"

#include "core/model/Primitive.h"
#include "core/text/Strings.h"

#include <array>
#include <cmath>

namespace velmora {

namespace {

// Maximum resistance of class 2 (stranded) conductors at 20 °C, ohm/km, by section; 0 where
// aluminium conductors of the section are not made.
struct SectionResistance
{
    double section;
    double copper;
    double aluminium;
};
// Sections are compared exactly, and the first row with a usable value wins, so a section belongs
// here once.
constexpr std::array<SectionResistance, 16> kResistances {{
    {1.5, 12.1, 0},
    {2.5, 7.41, 0},
    {4, 4.61, 0},
    {6, 3.08, 0},
    {10, 1.83, 3.08},
    {16, 1.15, 1.91},
    {25, 0.727, 1.20},
    {35, 0.524, 0.868},
    {50, 0.387, 0.641},
    {70, 0.268, 0.443},
    {95, 0.193, 0.320},
    {120, 0.153, 0.253},
    {150, 0.124, 0.206},
    {185, 0.0991, 0.164},
    {240, 0.0754, 0.125},
    {300, 0.0601, 0.100},
}};
// Resistivity at 20 °C, ohm·mm²/m.
constexpr double kCopperResistivity = 0.0184;
constexpr double kAluminiumResistivity = 0.0294;

// "А" in UTF-8: the first letter of an aluminium cable's mark.
constexpr std::string_view kCyrillicA = "\xD0\x90";

// Gives -1 both for an identifier the catalogue lacks and for one the primitive's kind has no slot
// for. The slot is asked for only once the index is known to be valid.
int IndexOf(const TPrimitive &prim, const char *id)
{
    const int index = prim.Kind().Catalogue().IndexOfId(id);
    return index >= 1 && prim.Kind().SlotOfParam(index) >= 1 ? index : -1;
}

} // namespace

std::optional<double> GivenReal(const TPrimitive &prim, const char *id)
{
    const int index = IndexOf(prim, id);
    if (index < 0) {
        return std::nullopt;
    }
    const std::optional<double> value = prim.StoredReal(index);
    // Only an exact 0 is dropped; a negative number is returned as it stands.
    if (!value || *value == 0) {
        return std::nullopt;
    }
    return value;
}

std::string GivenText(const TPrimitive &prim, const char *id)
{
    const int index = IndexOf(prim, id);
    return index < 0 ? std::string() : TrimSpaces(prim.StoredText(index).value_or(""));
}

Conductor CableConductor(const TPrimitive &cable)
{
    // A recognised material decides alone; an empty or unknown one falls through to the mark. The
    // Cyrillic words pass through ToUpper as the stored text does, so both sides have the same
    // form.
    const std::string material = ToUpper(GivenText(cable, "МАТ"));
    if (material == "AL" || material == ToUpper("алюминий")) {
        return Conductor::Aluminium;
    }
    if (material == "CU" || material == ToUpper("медь")) {
        return Conductor::Copper;
    }
    const std::string mark = GivenText(cable, "МАРКА");
    // The mark is compared as written, by the two bytes of the Cyrillic capital; a mark starting
    // with a Latin "A" counts as copper.
    return mark.starts_with(kCyrillicA) ? Conductor::Aluminium : Conductor::Copper;
}

Insulation CableInsulation(const TPrimitive &cable)
{
    const std::string insulation = ToUpper(GivenText(cable, "ИЗОЛ"));
    if (insulation == ToUpper("СПЭ")) {
        return Insulation::Xlpe;
    }
    if (insulation == ToUpper("Р")) {
        return Insulation::Rubber;
    }
    return Insulation::Pvc;
}

double ConductorResistance(Conductor material, double section)
{
    const bool copper = material == Conductor::Copper;
    for (const SectionResistance &row : kResistances) {
        const double r = copper ? row.copper : row.aluminium;
        // A 0 in the table falls through to the formula: aluminium of 6 mm² gives 1000 * 0.0294 /
        // 6 = 4.9 ohm/km. The section must not be 0, since it divides there.
        if (row.section == section && r != 0) {
            return r;
        }
    }
    // ohm·mm²/m over mm² gives ohm/m, that is 1000 times the ohm/km.
    return 1000 * (copper ? kCopperResistivity : kAluminiumResistivity) / section;
}

double ThermalFactor(Conductor material, Insulation insulation)
{
    const bool copper = material == Conductor::Copper;
    switch (insulation) {
    case Insulation::Xlpe:
        return copper ? 143 : 94;
    case Insulation::Rubber:
        return copper ? 141 : 93;
    // PVC takes the return after the switch. Without a default label, a compiler can warn when a
    // new insulation has no case.
    case Insulation::Pvc:
        break;
    }
    return copper ? 115 : 76;
}

} // namespace velmora
