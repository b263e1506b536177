/*
 * Shows the marks of a primitive as a grid, one row for each mark, and lets the user switch them
 * by mouse or space bar. The constructor builds rows_ from the primitive, fills the grid and fits
 * the columns to their texts. Toggle changes rows_ and then redraws the row from it, so rows_
 * holds the data and the grid only displays it. EditMarks returns the edited rows on OK and leaves
 * applying them to the caller.
 */
#include "gui/model/MarksDialog.h"

#include "gui/widgets/DialogButtons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// The header is only marked for translation here and looked up by tr in the constructor; the width
// is the least the column gets, in pixels.
struct GridColumn
{
    const char *header;
    int width;
};
// The mark number, the three states, the mask and the caption.
constexpr GridColumn kColumns[] = {{"", 20}, {QT_TRANSLATE_NOOP("velmora::MarksDialog", "Д"), 15},
    {QT_TRANSLATE_NOOP("velmora::MarksDialog", "П"), 15},
    {QT_TRANSLATE_NOOP("velmora::MarksDialog", "В"), 15},
    {QT_TRANSLATE_NOOP("velmora::MarksDialog", "Маска"), 130},
    {QT_TRANSLATE_NOOP("velmora::MarksDialog", "Показ"), 200}};
constexpr int kCellPadding = 12;

// The order must match kColumns, as one column number indexes both. The pointers lead into the row
// itself, so they must not outlive it.
std::vector<const std::string *> Cells(const TMarkRow &row)
{
    return {&row.number, &row.enabled, &row.visible, &row.vertical, &row.mask, &row.caption};
}

} // namespace

MarksDialog::MarksDialog(TPrimitive &primitive, QWidget *parent)
    : QDialog(parent), rows_(MarksDialogRows(primitive))
{
    setObjectName("MarksDialog");
    setWindowTitle(QString::fromStdString(MarksDialogCaption(primitive)));
    auto *layout = new QVBoxLayout(this);
    // Without marks this is 1 while rows_ is empty, so a grid row is not always an index into
    // rows_; ShowRow and Toggle check for that.
    const int rowCount = std::max<int>(1, static_cast<int>(rows_.size()));
    grid_ = new QTableWidget(rowCount, static_cast<int>(std::size(kColumns)), this);
    grid_->setObjectName("StringGrid1");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setStretchLastSection(true);
    QStringList headers;
    for (const GridColumn &column : kColumns)
        headers << (*column.header ? tr(column.header) : QString());
    grid_->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < rowCount; ++row) {
        // A new table has no items and item() would return null, so each cell gets one before
        // ShowRow writes to it.
        for (int column = 0; column < grid_->columnCount(); ++column)
            grid_->setItem(row, column, new QTableWidgetItem);
        ShowRow(row);
    }
    const QFontMetrics metrics = grid_->fontMetrics();
    // Adds up the final column widths and both frame edges, so that the layout cannot squeeze the
    // grid below them.
    int total = 2 * grid_->frameWidth();
    for (int column = 0; column < grid_->columnCount(); ++column) {
        // The widest text, header included, decides unless the column's least width is larger: a
        // longest mask of 140 pixels gives 152 with the padding, while one of 100 gives 112 and
        // the column stays at 130.
        int width = metrics.horizontalAdvance(headers[column]);
        for (const TMarkRow &row : rows_)
            width = std::max(width,
                metrics.horizontalAdvance(
                    QString::fromStdString(*Cells(row)[static_cast<size_t>(column)])));
        grid_->setColumnWidth(column, std::max(kColumns[column].width, width + kCellPadding));
        total += grid_->columnWidth(column);
    }
    grid_->setMinimumWidth(total);
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellPressed, this, &MarksDialog::Toggle);
    layout->addWidget(grid_);

    auto *panel = new QHBoxLayout;
    panel->addStretch();
    const DialogButtons buttons = AddDialogButtons(*this, *panel);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(panel);
    resize(total + 24, 90 + rowCount * grid_->verticalHeader()->defaultSectionSize() + 60);
}

void MarksDialog::ShowRow(int row)
{
    if (row >= static_cast<int>(rows_.size()))
        return;
    const auto cells = Cells(rows_[static_cast<size_t>(row)]);
    for (int column = 0; column < grid_->columnCount(); ++column) {
        QTableWidgetItem *item = grid_->item(row, column);
        item->setText(QString::fromStdString(*cells[static_cast<size_t>(column)]));
        // The number and the three stars stand in the middle of their narrow columns.
        if (column <= 3)
            item->setTextAlignment(Qt::AlignCenter);
    }
}

void MarksDialog::Toggle(int row, int column)
{
    // A kind without marks shows one empty row, which holds nothing to turn on.
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    // What a column changes is left to ToggleMarkCell, so the whole row is shown again and not
    // just the pressed cell.
    ToggleMarkCell(rows_[static_cast<size_t>(row)], column);
    ShowRow(row);
}

bool MarksDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The filter gets the key before the grid does, and returning true keeps the table from
    // handling it as well. With no current cell the row is -1, which Toggle turns away.
    if (watched == grid_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        Toggle(grid_->currentRow(), grid_->currentColumn());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<std::vector<TMarkRow>> MarksDialog::EditMarks(TPrimitive &primitive, QWidget *parent)
{
    MarksDialog dialog(primitive, parent);
    // On Cancel the changes go with the dialog. No value means cancelled, whereas an accepted
    // dialog for a kind without marks returns an empty list.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Rows();
}

} // namespace velmora
