#pragma once

#include <string>

namespace velmora {

class TPrimitive;

// The computed parameters every primitive shows, by their number: up to 23 the catalogue
// position whose identifier, digits and unit the library gives them, and the number k of value
// slot n + k of a kind with n own parameters. Files and the command line keep them as numbers.
enum class ComputedSlot
{
    Feeder = 1, // the label of the primitive feeding it
    Fed = 2, // the labels of the primitives it feeds
    OwnImpedanceThreePhase = 3, // ohms, for a three-phase fault
    OwnImpedanceTwoPhase = 4,
    PathImpedanceThreePhase = 5, // ohms, from the source to here
    PathImpedanceTwoPhase = 6,
    InputVoltage = 7, // nominal, volts
    OutputVoltage = 8,
    FaultCurrentThreePhase = 9, // amperes
    FaultCurrentTwoPhase = 10,
    OwnLoad = 11, // volt-amperes
    TotalLoad = 12, // its own and all it feeds
    DesignLoad = 13, // the total with the load factors
    LoadCurrent = 14, // amperes
    DesignCurrent = 15, // with the load factors
    OwnVoltageDrop = 16, // volts
    PathVoltageDrop = 17, // from the source to here
    LoadedVoltage = 18, // volts under the load
    PowerFactor = 19, // of the load
    ZoneFaultCurrent = 20, // the least at the end of a device's protection zone
    ReserveZoneFaultCurrent = 21, // the least at the end of its reserve zone
    ReducedLength = 22, // metres of a cable reduced to a 50 mm2 section
    CableFactor = 23, // the reduction factor of a cable to 50 mm2
    // The extra computed values of the standards methods, empty in the classic method: not
    // catalogue positions but the slots after the type slot (see kExtraComputed).
    SinglePhaseFault = 24, // amperes, maximum
    SinglePhaseFaultMinimum = 25,
    PeakFault = 26,
};

// The texts of the computed parameters from OwnImpedanceThreePhase on come from the network
// calculations, a floor above the model. The model asks through this interface; the
// calculations register the one source when the program starts.
class ComputedSlotSource
{
public:
    virtual ~ComputedSlotSource() = default;
    // The text of a computed parameter of a primitive, its numbers printed with the given
    // decimals, for the calculation context the scheme holds (side, variant flag).
    virtual std::string Text(const TPrimitive &prim, ComputedSlot slot, int digits) const = 0;
};

void RegisterComputedSlotSource(const ComputedSlotSource &source);

// The registered source's text; empty while none is registered.
std::string ComputedSlotText(const TPrimitive &prim, ComputedSlot slot, int digits);

} // namespace velmora
