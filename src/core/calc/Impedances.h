#pragma once

#include "core/library/Complex.h"

namespace velmora {

class TPrimitive;

// Impedances, nominal voltages and short-circuit currents of one primitive, computed from the
// stored parameters by walking the radial scheme towards the source. Every operation reads
// the calculation context of the primitive's scheme (side, "AnaliticCableCalc"), reports its
// faults in the status line and goes on with what it has. Impedances and voltages beyond a
// transformer are referred to the primitive's side by the ratios met on the way.

// The reduction coefficient of a cable to a 50 mm² conductor, from its cross-section: 1 for
// anything that is not a cable, 0 for a cross-section of 0 or less.
double CableFactor(const TPrimitive &prim);
// Cable length times its reduction coefficient; 0 for anything that is not a cable.
double ReducedLength(const TPrimitive &prim);

// The primitive's own impedance, ohms, for fault mode 3 (three-phase) or 2 (two-phase). A
// cable kind with a number of parallel cables below 1 gets 1 stored there.
TComplex OwnImpedance(const TPrimitive &prim, int mode);
// From the primitive up to and including its source, referred to the primitive's voltage; at
// a "Комбайн" the path follows the input of the context's side.
TComplex PathImpedance(const TPrimitive &prim, int mode);

// Nominal voltage at the output (U2) and at the input (U1, 0 for a source), volts. The
// output voltage always follows pin 1; the input of a "Комбайн" follows the context's side.
double OutputVoltage(const TPrimitive &prim);
double InputVoltage(const TPrimitive &prim);

// Short-circuit current at the primitive, amperes: mode 3 the maximum three-phase current,
// mode 2 the minimum two-phase one. 0 without a voltage, 1e38 for a zero impedance.
double FaultCurrent(const TPrimitive &prim, int mode);

// The smallest two-phase short-circuit current in the zone the primitive protects, referred to
// its output voltage. The zone is everything it feeds down to, not including, the next
// protective devices (depth 1); depth 2 adds the zones of those devices, the backup zone.
double ZoneFaultCurrent(const TPrimitive &prim, int depth);

} // namespace velmora
