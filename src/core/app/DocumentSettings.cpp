#include "core/app/DocumentSettings.h"

namespace velmora {

void ApplySettings(TSchemeDocument &document, const TSettings &settings)
{
    document.Scheme().Calc().analyticCable = settings.analyticCableFactor;
    document.SetInscriptionFont(settings.inscriptionFont);
}

} // namespace velmora
