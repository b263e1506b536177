#include "model/ComputedSlots.h"

#include "calc/Impedances.h"
#include "calc/Loads.h"
#include "library/GreekSuf.h"
#include "model/CalcContext.h"
#include "model/Primitive.h"

namespace velmora {

namespace {

std::string PowerFactorText(double factor, int digits)
{
    if (factor < 0) {
        return EngToStr(digits, -factor) + " (емк.)";
    }
    return EngToStr(digits, factor);
}

} // namespace

std::string ComputedSlotText(const TPrimitive &prim, int k, int digits)
{
    const auto real = [digits](double x) { return EngToStr(digits, x); };
    const auto modulus = [digits](TComplex z) { return EngToStr(digits, CAbs(z)); };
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

} // namespace velmora
