#pragma once

#include "core/app/Settings.h"
#include "core/document/SchemeDocument.h"

namespace velmora {

// What a scheme document takes from the program's settings: whether its calculations take
// cable factors from the formula or the table, the short-circuit method and the conductor
// temperature of its minimum currents, and the font of inscriptions placed from now on
// (those already placed keep theirs). A document gets it when it is created and again whenever
// the settings change.
void ApplySettings(TSchemeDocument &document, const TSettings &settings);

// The short-circuit method the options choose.
FaultMethod SettingsFaultMethod(const AnalysisOptions &options);

} // namespace velmora
