/*
 * Finds the width a table column needs from the widest of its header, its cells and the extra
 * texts, measured in the grid's own font.
 */
#include "gui/widgets/GridColumns.h"

#include <QTableView>

#include <algorithm>

namespace velmora {

namespace {

// Room a cell needs around its text.
constexpr int kCellPadding = 12;

} // namespace

int FittingColumnWidth(const QTableView &grid, int column, int minimum, const QStringList &more)
{
    const QFontMetrics metrics = grid.fontMetrics();
    const QAbstractItemModel &model = *grid.model();
    int width = metrics.horizontalAdvance(model.headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < model.rowCount(); ++row)
        width = std::max(
            width, metrics.horizontalAdvance(model.index(row, column).data().toString()));
    for (const QString &text : more)
        width = std::max(width, metrics.horizontalAdvance(text));
    // With a minimum of 40, a widest text of 50 gives 62, while one of 20 gives 40.
    return std::max(minimum, width + kCellPadding);
}

} // namespace velmora
