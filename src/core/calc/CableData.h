#pragma once

#include <optional>
#include <string>

namespace velmora {

class TPrimitive;

enum class Conductor
{
    Copper,
    Aluminium,
};

enum class Insulation
{
    Pvc, // "ПВХ"
    Xlpe, // "СПЭ", cross-linked polyethylene
    Rubber, // "Р"
};

// The conductor material of a cable: its "МАТ" ("Cu", "Al", "медь", "алюминий"); without one
// aluminium when the mark begins with the Cyrillic "А" (АВВГ, ААБл, АПвБбШв), as Russian cable
// marks are formed, else copper.
Conductor CableConductor(const TPrimitive &cable);
// "ИЗОЛ"; "ПВХ" when not given or not recognised.
Insulation CableInsulation(const TPrimitive &cable);

// Resistance of a conductor at 20 °C, ohm/km: the maximum of stranded conductors of the
// standard sections; another section by the resistivity, ρ20 / F.
double ConductorResistance(Conductor material, double section);

// The factor k of the thermal withstand of a conductor, A·√s/mm²: the adiabatic heating from
// the insulation's continuous to its short-circuit temperature.
double ThermalFactor(Conductor material, Insulation insulation);

// A stored REAL found by its identifier: none when the kind does not carry it or its value is
// 0, which means "not given".
std::optional<double> GivenReal(const TPrimitive &prim, const char *id);
// A stored STRING found by its identifier, spaces trimmed; empty when not carried.
std::string GivenText(const TPrimitive &prim, const char *id);

} // namespace velmora
