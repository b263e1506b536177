#pragma once

#include "core/analysis/AnalysisLog.h"
#include "core/analysis/AnalysisOptions.h"
#include "core/analysis/CheckEnd.h"
#include "core/model/Scheme.h"

namespace velmora {

// Checks the setting current Iуст of every protective device (an element whose kind carries
// the setting) against the tests "SafeTest" selects:
//   1 sensitivity: Kч × Iуст must not exceed Iав, the smallest fault current of its own zone;
//   2 backup sensitivity: Kч.рез × Iуст must not exceed Iав.рез, the same over the zones of
//     the next devices too;
//   4 reliability: Kнад × Iн, the load current, must not exceed Iуст.
// A weak setting is listed and, as "SafeCorr" says, left alone, recalculated or asked for;
// a new setting is stored in the device at once and is not recorded for undo. Only a setting
// that differs from the old one counts as corrected. The user's abort at the question ends the
// check with a line naming the device and how many devices were done, instead of the totals.
TCheckEnd ProtectionCheck(TScheme &scheme, const AnalysisOptions &settings, TAnalysisLog &log);

} // namespace velmora
