/*
 * Shows a summary table in a modal grid that can be sorted, rearranged, copied from and saved. The
 * model keeps the table as it came and sorts only a list of row numbers. Three numberings meet
 * here: table rows, where 0 is the header; model rows, which follow the sort; and the header
 * views' visual positions, which follow dragging. Copying and saving translate between them, so
 * both follow the screen.
 */
#include "gui/reports/ReportWindow.h"

#include "core/reports/ReportOrder.h"
#include "gui/reports/ReportSave.h"
#include "gui/widgets/DialogButtons.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace velmora {

namespace {

// The summaries share the topic of the column chooser they are made with.
constexpr int kDefaultColumnWidth = 100;
constexpr int kWidestColumn = 400;
constexpr int kNumberColumnWidth = 28;
constexpr int kRowHeight = 24;

// Cell returns a reference, so its answer for a missing cell has to outlive the call. A row
// shorter than the header thus shows empty cells.
const std::string kNoCell;

} // namespace

// Members are initialised in declaration order, so order_ is sized from table_ once the table has
// been moved in. The empty table is tested first because size() - 1 would wrap round for it. A
// table of four rows starts with the order 1, 2, 3.
ReportTableModel::ReportTableModel(TReportTable table, QObject *parent)
    : QAbstractTableModel(parent), table_(std::move(table)),
      order_(table_.rows.empty() ? 0 : table_.rows.size() - 1)
{
    std::iota(order_.begin(), order_.end(), size_t {1});
}

void ReportTableModel::sort(int column, Qt::SortOrder order)
{
    // Views may turn their selection into persistent indexes on this signal, so it has to come
    // before the order changes and before the list of those indexes is read.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<size_t> before = order_;
    if (column < 0)
        std::iota(order_.begin(), order_.end(), size_t {1});
    else
        order_ = SortedRows(table_, static_cast<size_t>(column) + 1, order == Qt::DescendingOrder);
    // The selection and the current cell stay on their cells.
    std::vector<int> rowOf(table_.rows.size());
    // Inverts the order: rowOf gives the model row of a table row. If the order goes from 1, 2, 3
    // to 3, 1, 2, then rowOf[1] is 1, so an index on model row 0, which showed table row 1, moves
    // to model row 1.
    for (size_t row = 0; row < order_.size(); ++row)
        rowOf[order_[row]] = static_cast<int>(row);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    for (const QModelIndex &index : from)
        to << this->index(rowOf[before[static_cast<size_t>(index.row())]], index.column());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

const std::string &ReportTableModel::Cell(size_t row, size_t column) const
{
    if (row >= table_.rows.size() || column >= table_.rows[row].size())
        return kNoCell;
    return table_.rows[row][column];
}

int ReportTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || table_.rows.empty() ? 0 : static_cast<int>(table_.rows.size()) - 1;
}

int ReportTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || table_.rows.empty() || table_.rows[0].empty())
        return 0;
    return static_cast<int>(table_.rows[0].size()) - 1;
}

QVariant ReportTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return QString::fromStdString(
        Cell(TableRow(index.row()), static_cast<size_t>(index.column()) + 1));
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A first click on a column sorts it ascending.
    if (role == Qt::InitialSortOrderRole && orientation == Qt::Horizontal)
        return static_cast<int>(Qt::AscendingOrder);
    if (role != Qt::DisplayRole || section < 0)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return QString::fromStdString(ScreenCaption(Cell(0, static_cast<size_t>(section) + 1)));
    // TableRow throws for a row beyond the order, so the section is checked first; the horizontal
    // branch can rely on Cell, which answers a missing column with empty text.
    if (section >= rowCount())
        return {};
    return QString::fromStdString(Cell(TableRow(section), 0));
}

ReportWindow::ReportWindow(const TSummary &summary, const ReportOrigin &origin,
    const QString &proposed, UiHost &host, QWidget *parent)
    : QDialog(parent), title_(summary.title), scheme_(origin.scheme), proposed_(proposed),
      host_(&host)
{
    setObjectName("ReportDlg");
    // The file keeps the summary's own title, which other programs read.
    setWindowTitle(origin.scheme.isEmpty()
            ? QString::fromStdString(title_)
            : QString::fromStdString(title_) + QStringLiteral(" - ") + origin.scheme);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
    setSizeGripEnabled(true);

    model_ = new ReportTableModel(summary.table, this);
    grid_ = new QTableView(this);
    grid_->setObjectName("StringGrid");
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    for (QHeaderView *header : {grid_->horizontalHeader(), grid_->verticalHeader()}) {
        header->setSectionsMovable(true);
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setHighlightSections(true);
    }
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    grid_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Opened in creation order: no column sorted yet.
    grid_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Turning sorting on sorts at once by the indicator's section, so the indicator has to be
    // cleared before this.
    grid_->setSortingEnabled(true);
    connect(grid_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
        &ReportWindow::ShowRowsInModelOrder);
    SizeColumns();

    // The filter sees a key press before the grid does, which lets it take over the copy shortcut.
    grid_->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // The window shows a summary: it is closed, not confirmed.
    const DialogButtons row
        = AddDialogButtons(*this, *buttons, ButtonRowOptions::Captions(tr("&Закрыть"), QString()));
    connect(row.ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *save = new QPushButton(tr("&Сохранить..."), this);
    save->setObjectName("SaveBitBtn");
    connect(save, &QPushButton::clicked, this, &ReportWindow::Save);
    buttons->insertWidget(buttons->indexOf(row.help), save);
    layout->addLayout(buttons);
    // Comes last, as it reads the layout's margins and the widths set by SizeColumns.
    FitWidth();
}

void ReportWindow::FitWidth()
{
    // As wide as its columns, within the screen and never narrower than its buttons.
    int width = grid_->verticalHeader()->width() + grid_->frameWidth() * 2
        + grid_->verticalScrollBar()->sizeHint().width() + layout()->contentsMargins().left()
        + layout()->contentsMargins().right();
    for (int c = 0; c < model_->columnCount(); ++c)
        width += grid_->columnWidth(c);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int widest = screen ? screen->availableGeometry().width() * 9 / 10 : 1200;
    // std::clamp needs an upper bound no less than the lower one. On a screen 500 pixels wide the
    // limit would be 450, so it is raised to 480.
    resize(std::clamp(width, 480, std::max(480, widest)), 500);
}

void ReportWindow::SizeColumns()
{
    // Every column at least as wide as its caption, so that the header can be read; the data
    // are not measured, as a summary may hold many thousand rows.
    const QHeaderView *header = grid_->horizontalHeader();
    const QFontMetrics metrics(header->font());
    for (int c = 0; c < model_->columnCount(); ++c) {
        const int caption = metrics.horizontalAdvance(
                                model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString())
            + 16;
        // The text width plus 16 is kept between 100 and 400: a caption of 60 pixels gives 100,
        // one of 150 gives 166, and one of 500 gives 400.
        grid_->setColumnWidth(c, std::clamp(caption, kDefaultColumnWidth, kWidestColumn));
    }
    // The number column: narrow, yet wide enough for the largest row number. Fixed before the
    // window takes its width, so that the width counts it as shown.
    const int numbers = grid_->verticalHeader()->fontMetrics().horizontalAdvance(
                            QString::number(model_->rowCount()))
        + 12;
    grid_->verticalHeader()->setFixedWidth(std::max(kNumberColumnWidth, numbers));
}

bool ReportWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The view itself would copy only the current cell.
    if (watched == grid_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        CopySelection();
        // Returning true stops the event here, so the view's own copy does not replace the
        // clipboard afterwards.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ReportWindow::ShowRowsInModelOrder()
{
    QHeaderView *rows = grid_->verticalHeader();
    // Each step moves one row to its own position and leaves the rows above it settled. From the
    // visual order 2, 0, 1 the first step gives 0, 2, 1 and the second 0, 1, 2.
    for (int row = 0; row < rows->count(); ++row)
        rows->moveSection(rows->visualIndex(row), row);
}

TReportTable ReportWindow::ScreenTable() const
{
    const TReportTable &table = model_->Table();
    if (table.rows.empty())
        return table;
    const QHeaderView *rows = grid_->verticalHeader();
    const QHeaderView *columns = grid_->horizontalHeader();
    // Keeps the row number first and picks the other cells by logical column, shifted by one past
    // the number column. With the second data column dragged to the front, the row 1, a, b becomes
    // 1, b, a.
    const auto reorder = [&](const std::vector<std::string> &row) {
        if (row.empty())
            return row;
        std::vector<std::string> shown {row[0]};
        for (int visual = 0; visual < columns->count(); ++visual)
            shown.push_back(row.at(static_cast<size_t>(columns->logicalIndex(visual)) + 1));
        return shown;
    };
    TReportTable screen;
    // The header is taken from the table and not through headerData, so a saved file gets the
    // captions as stored, without ScreenCaption applied.
    screen.rows.push_back(reorder(table.rows[0]));
    // Two steps lead from the screen to the table: logicalIndex undoes the dragging, TableRow
    // undoes the sorting.
    for (int visual = 0; visual < rows->count(); ++visual)
        screen.rows.push_back(reorder(table.rows.at(model_->TableRow(rows->logicalIndex(visual)))));
    return screen;
}

QString ReportWindow::SelectedText() const
{
    const QHeaderView *rows = grid_->verticalHeader();
    const QHeaderView *columns = grid_->horizontalHeader();
    // Keyed by visual position, so the ordered maps put the cells in screen order whatever order
    // the selection lists them in.
    std::map<int, std::map<int, QString>> cells;
    std::set<int> shownColumns;
    for (const QModelIndex &index : grid_->selectionModel()->selectedIndexes()) {
        cells[rows->visualIndex(index.row())][columns->visualIndex(index.column())]
            = index.data().toString();
        shownColumns.insert(columns->visualIndex(index.column()));
    }
    if (cells.empty())
        return {};
    QStringList captions;
    for (const int column : shownColumns)
        captions << model_
                        ->headerData(columns->logicalIndex(column), Qt::Horizontal, Qt::DisplayRole)
                        .toString();
    QStringList lines {captions.join(QLatin1Char('\t'))};
    for (const auto &[row, rowCells] : cells) {
        QStringList line;
        for (const auto &[column, text] : rowCells)
            line << text;
        lines << line.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

void ReportWindow::CopySelection() const
{
    QApplication::clipboard()->setText(SelectedText());
}

bool ReportWindow::Save()
{
    return SaveReportFile(
        ScreenTable(), {title_, scheme_.toStdString(), TodayText()}, proposed_, *host_, this);
}

bool HasNoPrimitives(const TSummary &summary)
{
    // Every primitive's row has its number.
    const auto &rows = summary.table.rows;
    // A single primitive also gives two rows, but its row starts with a number, so the answer is
    // false. The size is tested first so that rows[1] exists when it is read.
    return rows.size() == 2 && !rows[1].empty() && rows[1][0].empty();
}

void ShowReport(const TSummary &summary, const ReportOrigin &origin, const QString &proposed,
    UiHost &host, QWidget *parent)
{
    if (HasNoPrimitives(summary)) {
        host.Information(ReportWindow::tr("Нет примитивов вида %1").arg(origin.kind).toStdString(),
            MsgButtons::Ok, summary.title);
        return;
    }
    ReportWindow dialog(summary, origin, proposed, host, parent);
    dialog.exec();
}

} // namespace velmora
