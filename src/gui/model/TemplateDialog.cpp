#include "gui/model/TemplateDialog.h"

#include "core/model/Primitive.h"
#include "core/model/Scheme.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/GridColumns.h"

#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace velmora {

namespace {

constexpr int kNumberColumnWidth = 20;
constexpr int kMinColumnWidth = 64;

} // namespace

// The template table with one column per own parameter of the kind, headed by the parameter
// names; a kind without own parameters shows one empty column. Rows are numbered by position
// in the row header, which is also where they are dragged.
class TemplateGridModel final : public QAbstractTableModel
{
public:
    TemplateGridModel(const TKind &kind, TTemplateTable &table, QObject *parent)
        : QAbstractTableModel(parent), kind_(kind), table_(table)
    { }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : table_.RowCount();
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : std::max(1, table_.ColumnCount());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if ((role != Qt::DisplayRole && role != Qt::EditRole)
            || index.column() >= table_.ColumnCount())
            return {};
        return QString::fromStdString(table_.Cell(index.row(), index.column()));
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole || index.column() >= table_.ColumnCount())
            return false;
        const std::string text = value.toString().toStdString();
        if (text == table_.Cell(index.row(), index.column()))
            return false;
        table_.SetCell(index.row(), index.column(), text);
        emit dataChanged(index, index);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags result = QAbstractTableModel::flags(index);
        if (index.column() < table_.ColumnCount())
            result |= Qt::ItemIsEditable;
        return result;
    }

    // A column is headed by its parameter's identifier, short as the file's own header; the
    // name, which can be a whole sentence, and the unit are its hint.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        if (orientation == Qt::Vertical)
            return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
        if (section >= table_.ColumnCount())
            return QString();
        const int slot = section + 1;
        if (role == Qt::DisplayRole)
            return QString::fromStdString(kind_.SlotId(slot));
        const std::string unit = kind_.SlotUnit(slot);
        return QString::fromStdString(
            unit.empty() ? kind_.SlotName(slot) : kind_.SlotName(slot) + ", " + unit);
    }

    void Reset(const std::function<void()> &change)
    {
        beginResetModel();
        change();
        endResetModel();
    }

private:
    const TKind &kind_;
    TTemplateTable &table_;
};

TemplateDialog::TemplateDialog(const TKind &kind, TTemplateTable &table, QWidget *parent)
    : QDialog(parent), table_(table)
{
    setObjectName("TemplateDialog");
    setWindowTitle(tr("Шаблон [%1]").arg(QString::fromStdString(kind.Name())));
    auto *layout = new QVBoxLayout(this);
    grid_ = new QTableView(this);
    grid_->setObjectName("StringGrid1");
    gridModel_ = new TemplateGridModel(kind, table_, this);
    grid_->setModel(gridModel_);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    QHeaderView *numbers = grid_->verticalHeader();
    numbers->setSectionsMovable(true);
    numbers->setDefaultAlignment(Qt::AlignCenter);
    numbers->setMinimumWidth(kNumberColumnWidth);
    numbers->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    layout->addWidget(grid_);

    auto *panel = new QHBoxLayout;
    auto *add = new QPushButton(tr("&Добавить"), this);
    add->setObjectName("AddBtn");
    del_ = new QPushButton(tr("&Удалить"), this);
    del_->setObjectName("DelBtn");
    panel->addWidget(add);
    panel->addWidget(del_);
    panel->addStretch();
    const DialogButtons buttons = AddDialogButtons(*this, *panel);
    layout->addLayout(panel);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(add, &QPushButton::clicked, this, &TemplateDialog::AddClick);
    connect(del_, &QPushButton::clicked, this, &TemplateDialog::DelClick);
    connect(numbers, &QHeaderView::sectionMoved, this, &TemplateDialog::RowDragged);
    // The row OK copies is the selected one, not the cursor's: the grid puts its cursor on the
    // first row as soon as it gets the keyboard, and Enter would then copy a row nobody chose.
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList selected = grid_->selectionModel()->selectedIndexes();
        if (selected.isEmpty())
            table_.ClearCurrent();
        else
            table_.SetCurrent(selected.first().row());
        del_->setEnabled(table_.CanDeleteRow());
    });

    int total = numbers->minimumWidth() + grid_->verticalScrollBar()->sizeHint().width()
        + 2 * grid_->frameWidth();
    for (int column = 0; column < gridModel_->columnCount(); ++column) {
        grid_->setColumnWidth(column, FittingColumnWidth(*grid_, column, kMinColumnWidth));
        total += grid_->columnWidth(column);
    }
    // Never wider than most of the screen: a kind with many parameters scrolls across.
    const QScreen *shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const int widest = shown != nullptr ? shown->availableGeometry().width() * 3 / 4 : 800;
    resize(std::clamp(total + 24, 420, std::max(420, widest)), 360);
    ShowTable();
}

void TemplateDialog::ShowTable()
{
    del_->setEnabled(table_.CanDeleteRow());
    const QModelIndex current = gridModel_->index(table_.Current(), 0);
    grid_->setCurrentIndex(current);
    grid_->scrollTo(current);
}

void TemplateDialog::AddClick()
{
    gridModel_->Reset([this] { table_.AddRow(); });
    ShowTable();
}

void TemplateDialog::DelClick()
{
    gridModel_->Reset([this] { table_.DeleteRow(); });
    ShowTable();
}

void TemplateDialog::RowDragged(int, int from, int to)
{
    // The header only moved its section; the table itself takes the row to its new place and
    // the header goes back to numbering rows by position.
    QHeaderView *numbers = grid_->verticalHeader();
    {
        const QSignalBlocker blocker(numbers);
        numbers->moveSection(to, from);
    }
    gridModel_->Reset([&] { table_.MoveRow(from, to); });
    table_.SetCurrent(to);
    ShowTable();
}

std::optional<std::vector<std::pair<int, std::string>>> TemplateDialog::EditTemplate(
    const TPrimitive &primitive, const std::function<std::string(int slot)> &valueOf,
    QWidget *parent)
{
    const TKind &kind = primitive.Kind();
    UiHost &host = primitive.Host();
    const auto opened = OpenTemplate(kind, primitive.Scheme().Library(), host);
    if (!opened)
        return std::nullopt;
    TTemplateTable table = ReadTemplateTable(kind, opened->lines);
    if (const int row = table.RowMatching(valueOf); row >= 0)
        table.SetCurrent(row);
    else
        table.ClearCurrent();
    std::optional<std::vector<std::pair<int, std::string>>> chosen;
    {
        TemplateDialog dialog(kind, table, parent);
        while (dialog.exec() == QDialog::Accepted) {
            // OK stays open on a cell the file could not give back, so that it can be fixed.
            if (const auto fault = TemplateTableFault(kind, table)) {
                host.Warning(*fault);
                continue;
            }
            chosen = table.ChosenValues();
            break;
        }
    }
    OfferTemplateSave(kind, table, opened->path, host);
    return chosen;
}

} // namespace velmora
