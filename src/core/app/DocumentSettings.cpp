/*
 * Carries the program's calculation settings and inscription font into one document, turning the
 * stored method code into an enum on the way; a code other than 1 or 2 gives the classic method.
 */
#include "core/app/DocumentSettings.h"

namespace velmora {

FaultMethod SettingsFaultMethod(const AnalysisOptions &options)
{
    switch (options.faultMethod) {
    case 1:
        return FaultMethod::Gost;
    case 2:
        return FaultMethod::Iec;
    default:
        return FaultMethod::Classic;
    }
}

void ApplySettings(TSchemeDocument &document, const TSettings &settings)
{
    TCalcContext &calc = document.Scheme().Calc();
    calc.analyticCable = settings.analyticCableFactor;
    calc.method = SettingsFaultMethod(settings);
    calc.hotConductorTemperature = settings.hotConductorTemperature;
    document.SetInscriptionFont(settings.inscriptionFont);
}

} // namespace velmora
