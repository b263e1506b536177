#pragma once

#include "core/analysis/AnalysisLog.h"
#include "core/analysis/AnalysisOptions.h"
#include "core/model/Scheme.h"

namespace velmora {

// Lists the elements whose voltage drop from the source exceeds the admissible fraction
// "VoltLoss" of their nominal voltage. "VoltLossTest" chooses the elements: 0 the consumers
// (kinds that carry an active power), 1 the end elements, 2 all. A "Комбайн" is checked on
// both inputs; short-circuit points are never checked. A finding gives the loss and its limit
// in per cent ("Н1 - потеря напряжения 2,8 % > 2,5 %"); the checked counter counts the elements
// chosen, not every element visited. Nothing in the scheme changes.
void VoltageLossCheck(const TScheme &scheme, const AnalysisOptions &settings, TAnalysisLog &log);

// An element that feeds nothing: none of its outputs is linked to anything but a
// short-circuit point.
bool IsEndElem(const TElem &elem);

} // namespace velmora
