#pragma once

#include "core/analysis/AnalysisLog.h"
#include "core/analysis/AnalysisOptions.h"
#include "core/model/Scheme.h"

namespace velmora {

// The checks a design is signed off with, beside the protection and voltage-loss checks. Each
// lists its findings with their primitives and ends with its summary lines; nothing in the
// scheme changes.

// "Условия отключения": every protective device must see at the far end of its zone a
// minimum single-phase current of at least k · Iуст: k = 1.4 · Кмгн for a breaker of a frame
// (Iном) up to 100 A, 1.25 · Кмгн above, 3 for a fuse or a breaker without Кмгн. It needs the
// single-phase values of a standards method: in the classic method one line says so.
void DisconnectionCheck(const TScheme &scheme, const AnalysisOptions &settings, TAnalysisLog &log);

// "Отключающая способность": the breaking capacity Iотк (kA) of every protective device must
// be at least the three-phase current at its output.
void BreakingCapacityCheck(const TScheme &scheme, TAnalysisLog &log);

// "Кабели": the design current within the permissible current Iдоп, the setting of the
// protective device feeding the cable within Iдоп (overload protection), and the thermal
// withstand of the three-phase current at the cable's start over the fault clearing time:
// (I / N)² · t ≤ k² · F², k by conductor and insulation. A cable without Iдоп is skipped by the
// first two and counted.
void CableCheck(const TScheme &scheme, const AnalysisOptions &settings, TAnalysisLog &log);

} // namespace velmora
