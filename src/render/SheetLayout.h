#pragma once

#include "core/app/Settings.h"

class QPagedPaintDevice;

namespace velmora {

// Sets a printer (or any paged device) to the paper and orientation of the page setup, printing
// from the sheet's very edge: the page setup's margins are the only margins, and the printable
// area the device then reports is the whole sheet. A printer that cannot print to its edges
// leaves its own unprinted strip inside those margins.
void UseSheetOf(QPagedPaintDevice &device, const TSettings &settings);

} // namespace velmora
