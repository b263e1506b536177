#include "gui/app/ProgramIcon.h"

namespace velmora {

QIcon ProgramIcon()
{
    // Built into the program from data/desktop, so it shows wherever the program runs from.
    return QIcon(QStringLiteral(":/velmora/velmora.svg"));
}

} // namespace velmora
