#pragma once

#include "core/library/Complex.h"

namespace velmora {

class TPrimitive;

// Powers, currents and voltage drops of one primitive. Loads are entered at consumers (and
// at any primitive whose kind carries power parameters) and summed towards the source through
// everything a primitive feeds. Powers are in volt-amperes (P + jQ), currents in amperes,
// voltages in volts. The context's variant flag applies the load coefficients; its side
// selects the parameters of a "Комбайн" and the input path walks leave it by.

// The power the primitive takes itself.
TComplex OwnLoad(const TPrimitive &prim);
// Its own power plus the total load of everything it feeds. A "Комбайн" fed through its
// second input counts only its second side's own power there: its outputs belong to side 1.
TComplex TotalLoad(const TPrimitive &prim);
// cos φ of the total load, negative for a capacitive one; 0 without load.
double PowerFactor(const TPrimitive &prim);
// The current drawn through the primitive: its total load over √3 times its voltage (the
// input voltage of a consumer or a "Комбайн", the output voltage of anything else).
TComplex LoadCurrent(const TPrimitive &prim);
// The voltage drop across the primitive's own impedance.
TComplex OwnVoltageDrop(const TPrimitive &prim);
// The drop from the source down to the primitive, referred to its voltage level; each
// primitive on the way contributes with everything it feeds.
TComplex PathVoltageDrop(const TPrimitive &prim);
// The output voltage less the modulus of the path's drop.
double LoadedVoltage(const TPrimitive &prim);

} // namespace velmora
