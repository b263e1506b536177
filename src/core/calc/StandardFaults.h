#pragma once

#include "core/library/Complex.h"
#include "core/model/CalcContext.h"

#include <string>

namespace velmora {

class TPrimitive;

// Short-circuit currents by the standards methods: every element on the feed path gives its
// positive- and zero-sequence impedances Z1 and Z0, referred to the fault's voltage by the
// ratios on the way as the classic path sums are, and the currents follow from the sums.
//
// The maximum currents take cold conductors, the system's Sк and (by the international
// method) the voltage factor c_max and the transformer correction KT; the minimum currents take
// conductors warmed to the context's temperature, the system's minimum power Sкмин and c_min.
// The Russian method adds the arc's reduction factor to the minimum currents, the resistance of
// the protective devices' coils and contacts and of every cable end. It covers networks up to
// 1 kV: a fault above uses the international formulas.

enum class FaultExtreme
{
    Maximum,
    Minimum,
};

// The path sums of a primitive, ohms. z0 is known once the path meets a transformer whose zero
// sequence is known (it carries the zero sequence of everything it feeds; what lies above it
// adds nothing).
struct SequenceImpedances
{
    TComplex z1;
    TComplex z0;
    bool z0Known = false;
};

// The currents a standards method gives at a primitive; a single-phase value may be missing.
enum class StandardCurrent
{
    ThreePhase, // "Iкз3", maximum
    TwoPhase, // "Iкз2", minimum, with the arc by the Russian method
    SinglePhase, // "Iкз1", maximum
    SinglePhaseMinimum, // "Iкз1мин"
    Peak, // "iуд", of the maximum three-phase current
};

// Why a single-phase value is missing.
enum class SinglePhaseState
{
    Known,
    NoZeroSequence, // no transformer on the path, or one whose Z0 is not known: "нет Z0"
    AboveLowVoltage, // computed at 1 kV and below only: "—"
};

// The method the primitive's currents are computed by: a context's method, except that the
// Russian one gives way to the international one above 1 kV.
FaultMethod EffectiveMethod(const TPrimitive &prim);

// The primitive's own positive-sequence impedance, ohms (at its own voltage).
TComplex StandardOwnImpedance(const TPrimitive &prim, FaultExtreme extreme);
// The sums from the primitive up to its source, at the primitive's voltage.
SequenceImpedances StandardPathImpedances(const TPrimitive &prim, FaultExtreme extreme);

SinglePhaseState SinglePhaseStateOf(const TPrimitive &prim);
// Amperes; 0 without a voltage, 1e38 for a zero impedance, 0 for a missing single-phase value
// (see SinglePhaseStateOf).
double StandardFaultCurrent(const TPrimitive &prim, StandardCurrent current);

// The arc's reduction factor at the initial moment of a low-voltage fault, for an impedance in
// milliohms; beyond 250 mΩ, where its formula ends, the value at 250 mΩ.
double ArcFactor(double milliohms);

// Whether a transformer's vector group lets its zero sequence be taken equal to the positive
// one: the delta/star-with-neutral and star/zigzag groups of 11 o'clock.
bool ZeroSequenceFollowsPositive(const std::string &vectorGroup);

} // namespace velmora
