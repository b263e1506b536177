#pragma once

#include <QIcon>

namespace velmora {

// The program's own icon, the one the desktop entry shows, for every window of the program
// (the main window, the scheme windows inside it and the dialogs) in place of the toolkit's.
QIcon ProgramIcon();

} // namespace velmora
