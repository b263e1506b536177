#include "core/model/ComputedSlots.h"

#include "core/calc/Impedances.h"
#include "core/calc/Loads.h"
#include "core/model/CalcContext.h"
#include "core/model/Primitive.h"
#include "core/text/NumberText.h"

namespace velmora {

namespace {

std::string PowerFactorText(double factor, int digits)
{
    if (factor < 0) {
        return FormatScaled(digits, -factor) + " (емк.)";
    }
    return FormatScaled(digits, factor);
}

// The one place where value texts meet the network calculations.
class NetworkComputedSlots final : public ComputedSlotSource
{
public:
    std::string Text(const TPrimitive &prim, int k, int digits) const override;
};

const NetworkComputedSlots kNetworkComputedSlots;
// Whatever links the calculations computes with them: the model asks the source registered
// here (the calculations' archive is linked whole, so this runs in every program).
const bool kRegistered = (RegisterComputedSlotSource(kNetworkComputedSlots), true);

std::string NetworkComputedSlots::Text(const TPrimitive &prim, int k, int digits) const
{
    const auto real = [digits](double x) { return FormatScaled(digits, x); };
    const auto modulus = [digits](TComplex z) { return FormatScaled(digits, CAbs(z)); };
    switch (k) {
    case 3:
        return CToStr(OwnImpedance(prim, kFaultThreePhase), digits);
    case 4:
        return CToStr(OwnImpedance(prim, kFaultTwoPhase), digits);
    case 5:
        return CToStr(PathImpedance(prim, kFaultThreePhase), digits);
    case 6:
        return CToStr(PathImpedance(prim, kFaultTwoPhase), digits);
    case 7:
        return prim.TypeCode() == kTypeSource ? "--" : real(InputVoltage(prim));
    case 8:
        return real(OutputVoltage(prim));
    case 9:
        return real(FaultCurrent(prim, kFaultThreePhase));
    case 10:
        return real(FaultCurrent(prim, kFaultTwoPhase));
    case 11:
        return modulus(OwnLoad(prim));
    case 12:
    case 13:
        return modulus(TotalLoad(prim));
    case 14:
    case 15:
        return modulus(LoadCurrent(prim));
    case 16:
        return modulus(OwnVoltageDrop(prim));
    case 17:
        return modulus(PathVoltageDrop(prim));
    case 18:
        return real(LoadedVoltage(prim));
    case 19:
        return PowerFactorText(PowerFactor(prim), digits);
    case 20:
        return real(ZoneFaultCurrent(prim, 1));
    case 21:
        return real(ZoneFaultCurrent(prim, 2));
    case 22:
        return real(ReducedLength(prim));
    case 23:
        return real(CableFactor(prim));
    default:
        return {};
    }
}

} // namespace

} // namespace velmora
