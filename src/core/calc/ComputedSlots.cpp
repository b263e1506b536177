#include "core/calc/ComputedSlotKinds.h"

#include "core/text/Translation.h"

#include "core/calc/Impedances.h"
#include "core/calc/Loads.h"
#include "core/calc/StandardFaults.h"
#include "core/model/CalcContext.h"
#include "core/model/Primitive.h"
#include "core/model/Scheme.h"
#include "core/text/NumberText.h"

namespace velmora {

namespace {

std::string PowerFactorText(double factor, int digits)
{
    if (factor < 0) {
        return WithValues(Tr("ComputedSlots", "%1 (емк.)"), {FormatScaled(digits, -factor)});
    }
    return FormatScaled(digits, factor);
}

// A single-phase value by a standards method: "нет Z0" where the zero sequence of the feed is
// not known, "—" above 1 kV.
std::string SinglePhaseText(const TPrimitive &prim, StandardCurrent current, int digits)
{
    switch (SinglePhaseStateOf(prim)) {
    case SinglePhaseState::NoZeroSequence:
        return Tr("ComputedSlots", "нет Z0");
    case SinglePhaseState::AboveLowVoltage:
        return "—";
    case SinglePhaseState::Known:
        break;
    }
    return FormatScaled(digits, StandardFaultCurrent(prim, current));
}

// The one place where value texts meet the network calculations.
class NetworkComputedSlots final : public ComputedSlotSource
{
public:
    std::string Text(const TPrimitive &prim, ComputedSlot slot, int digits) const override;
};

// The values only the standards methods give; empty in the classic method.
std::string ExtraFaultText(const TPrimitive &prim, ComputedSlot slot, int digits)
{
    if (prim.Scheme().Calc().method == FaultMethod::Classic) {
        return {};
    }
    switch (slot) {
    case ComputedSlot::SinglePhaseFault:
        return SinglePhaseText(prim, StandardCurrent::SinglePhase, digits);
    case ComputedSlot::SinglePhaseFaultMinimum:
        return SinglePhaseText(prim, StandardCurrent::SinglePhaseMinimum, digits);
    default:
        return FormatScaled(digits, StandardFaultCurrent(prim, StandardCurrent::Peak));
    }
}

const NetworkComputedSlots kNetworkComputedSlots;
// Whatever links the calculations computes with them: the model asks the source registered
// here (the calculations' archive is linked whole, so this runs in every program).
const bool kRegistered = (RegisterComputedSlotSource(kNetworkComputedSlots), true);

std::string NetworkComputedSlots::Text(const TPrimitive &prim, ComputedSlot slot, int digits) const
{
    const auto real = [digits](double x) { return FormatScaled(digits, x); };
    const auto modulus = [digits](TComplex z) { return FormatScaled(digits, CAbs(z)); };
    switch (slot) {
    case ComputedSlot::OwnImpedanceThreePhase:
        return CToStr(OwnImpedance(prim, kFaultThreePhase), digits);
    case ComputedSlot::OwnImpedanceTwoPhase:
        return CToStr(OwnImpedance(prim, kFaultTwoPhase), digits);
    case ComputedSlot::PathImpedanceThreePhase:
        return CToStr(PathImpedance(prim, kFaultThreePhase), digits);
    case ComputedSlot::PathImpedanceTwoPhase:
        return CToStr(PathImpedance(prim, kFaultTwoPhase), digits);
    case ComputedSlot::InputVoltage:
        return prim.TypeCode() == kTypeSource ? "--" : real(InputVoltage(prim));
    case ComputedSlot::OutputVoltage:
        return real(OutputVoltage(prim));
    case ComputedSlot::FaultCurrentThreePhase:
        return real(FaultCurrent(prim, kFaultThreePhase));
    case ComputedSlot::FaultCurrentTwoPhase:
        return real(FaultCurrent(prim, kFaultTwoPhase));
    case ComputedSlot::OwnLoad:
        return modulus(OwnLoad(prim));
    // The design values are the same quantities computed with the load factors: the caller
    // sets the context's variant flag.
    case ComputedSlot::TotalLoad:
    case ComputedSlot::DesignLoad:
        return modulus(TotalLoad(prim));
    case ComputedSlot::LoadCurrent:
    case ComputedSlot::DesignCurrent:
        return modulus(LoadCurrent(prim));
    case ComputedSlot::OwnVoltageDrop:
        return modulus(OwnVoltageDrop(prim));
    case ComputedSlot::PathVoltageDrop:
        return modulus(PathVoltageDrop(prim));
    case ComputedSlot::LoadedVoltage:
        return real(LoadedVoltage(prim));
    case ComputedSlot::PowerFactor:
        return PowerFactorText(PowerFactor(prim), digits);
    case ComputedSlot::ZoneFaultCurrent:
        return real(ZoneFaultCurrent(prim, 1));
    case ComputedSlot::ReserveZoneFaultCurrent:
        return real(ZoneFaultCurrent(prim, 2));
    case ComputedSlot::ReducedLength:
        return real(ReducedLength(prim));
    case ComputedSlot::CableFactor:
        return real(CableFactor(prim));
    case ComputedSlot::SinglePhaseFault:
    case ComputedSlot::SinglePhaseFaultMinimum:
    case ComputedSlot::PeakFault:
        return ExtraFaultText(prim, slot, digits);
    case ComputedSlot::Feeder:
    case ComputedSlot::Fed:
        // The labels come from the model itself.
        break;
    }
    return {};
}

} // namespace

bool ComputedSlotDefinedFor(ComputedSlot slot, int typeCode)
{
    switch (slot) {
    case ComputedSlot::ReducedLength:
    case ComputedSlot::CableFactor:
        return typeCode == kTypeCable;
    case ComputedSlot::InputVoltage:
        return typeCode != kTypeSource;
    default:
        return true;
    }
}

} // namespace velmora
