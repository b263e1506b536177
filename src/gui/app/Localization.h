#pragma once

class QApplication;

namespace velmora {

// The program speaks Russian: Qt's own dialogs and buttons are translated to match, and the
// Windows font names that schemes carry are drawn with metric-compatible installed fonts.
void InstallRussianInterface(QApplication &app);

} // namespace velmora
