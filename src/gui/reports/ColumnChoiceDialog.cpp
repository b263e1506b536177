/*
 * Lets the user mark the slots of a kind that become columns of a summary. The dialog owns the
 * choice, and the model keeps only a pointer to it, so the grid shows and changes the very state
 * that Mask() reads. Mouse presses and the Space key both end in ColumnChoiceModel::Toggle, which
 * changes the choice and tells the view to redraw the mark.
 */
#include "gui/reports/ColumnChoiceDialog.h"

#include "gui/widgets/DialogButtons.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// The order is that of the columns on screen. ColumnCount must stay last, as its value, 4, is what
// columnCount() returns.
enum Column
{
    SlotColumn,
    MarkColumn,
    CaptionColumn,
    IdColumn,
    ColumnCount,
};

} // namespace

// A table has no rows below a cell, so a valid parent gets 0.
int ColumnChoiceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : choice_->RowCount();
}

int ColumnChoiceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ColumnChoiceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // The name column falls through to the empty value further down and so keeps the view's
    // default alignment.
    if (role == Qt::TextAlignmentRole && index.column() != CaptionColumn)
        return QVariant::fromValue(Qt::AlignCenter);
    // A long name is cut at the column's edge; its hint shows the whole of it.
    if (role == Qt::ToolTipRole && index.column() == CaptionColumn)
        return QString::fromStdString(choice_->SlotTitle(index.row()));
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case SlotColumn:
        // Slots are numbered from 0, the same as the rows.
        return index.row();
    case MarkColumn:
        return choice_->Marked(index.row()) ? QStringLiteral("*") : QString();
    case IdColumn:
        return QString::fromStdString(choice_->SlotId(index.row()));
    default:
        return QString::fromStdString(choice_->SlotTitle(index.row()));
    }
}

QVariant ColumnChoiceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case MarkColumn:
        return tr("П");
    case CaptionColumn:
        return tr("Параметр");
    case IdColumn:
        return tr("Обозначение");
    // The slot number column is left without a heading.
    default:
        return QString();
    }
}

void ColumnChoiceModel::Toggle(int row)
{
    // Row -1 arrives here when Space is pressed while the grid has no current cell.
    if (row < 0 || row >= choice_->RowCount())
        return;
    choice_->Toggle(row);
    // Without this signal the view would go on showing the old mark.
    emit dataChanged(index(row, MarkColumn), index(row, MarkColumn));
}

ColumnChoiceDialog::ColumnChoiceDialog(const TKind &kind, QWidget *parent, std::string_view mask)
    : QDialog(parent), choice_(kind, mask)
{
    setObjectName("ColumnChoiceDialog");
    setWindowTitle(tr("Столбцы сводки [%1]").arg(QString::fromStdString(kind.Name())));
    setSizeGripEnabled(true);

    model_ = new ColumnChoiceModel(choice_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName("StringGrid");
    grid_->setModel(model_);
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    // Narrow number and mark columns, as wide as their texts need at the least.
    const int digits = grid_->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 10;
    // Room for two digits plus 10 pixels, with a floor for each column: if "00" is 8 pixels wide,
    // digits is 18, so the number column gets 20 and the mark column 18.
    grid_->setColumnWidth(SlotColumn, std::max(20, digits));
    grid_->setColumnWidth(MarkColumn, std::max(17, digits));
    grid_->setColumnWidth(CaptionColumn, 400);
    grid_->resizeColumnToContents(IdColumn);
    // From here on the name column takes the width the others leave, and the user cannot drag it.
    grid_->horizontalHeader()->setSectionResizeMode(CaptionColumn, QHeaderView::Stretch);
    // Acts as the button goes down, not on release. A press on the slot number only selects the
    // row, which gives a way to move the current row without changing its mark.
    connect(grid_, &QTableView::pressed, this, [this](const QModelIndex &index) {
        if (index.column() != SlotColumn)
            model_->Toggle(index.row());
    });
    grid_->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    AddAcceptingButtonRow(*this, *layout);
    resize(680, 560);
}

bool ColumnChoiceDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The keyboard marks a slot too: Space on the current row.
    if (watched == grid_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        model_->Toggle(grid_->currentIndex().row());
        // The key stops here, so the grid does not also handle Space in its own way.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// An empty result means cancelled, so callers must test for it before using the text as a mask.
std::string ChooseParams(const TKind &kind, QWidget *parent, std::string_view mask)
{
    ColumnChoiceDialog dialog(kind, parent, mask);
    return dialog.exec() == QDialog::Accepted ? dialog.Mask() : std::string();
}

} // namespace velmora
