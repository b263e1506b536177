#pragma once

#include <QStringList>

class QTableView;

namespace velmora {

// The width that shows a grid column's header and the text of each of its cells with room
// around them, and at least `minimum`. `more` are texts the column may come to show, such as
// the choices its editor offers.
int FittingColumnWidth(
    const QTableView &grid, int column, int minimum, const QStringList &more = {});

} // namespace velmora
