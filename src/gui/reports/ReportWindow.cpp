#include "gui/reports/ReportWindow.h"

#include "gui/help/Help.h"
#include "gui/reports/ReportSave.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace velmora {

namespace {

// The summaries share the topic of the column chooser they are made with.
constexpr int kDefaultColumnWidth = 100;
constexpr int kWidestColumn = 400;
constexpr int kNumberColumnWidth = 28;
constexpr int kRowHeight = 24;

const std::string kNoCell;

} // namespace

ReportTableModel::ReportTableModel(TReportTable table, QObject *parent)
    : QAbstractTableModel(parent), table_(std::move(table))
{ }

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
        Cell(static_cast<size_t>(index.row()) + 1, static_cast<size_t>(index.column()) + 1));
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return QAbstractTableModel::headerData(section, orientation, role);
    const size_t s = static_cast<size_t>(section) + 1;
    return QString::fromStdString(
        orientation == Qt::Horizontal ? ScreenCaption(Cell(0, s)) : Cell(s, 0));
}

ReportWindow::ReportWindow(
    const TSummary &summary, const QString &proposed, UiHost &host, QWidget *parent)
    : QDialog(parent), proposed_(proposed), host_(&host)
{
    setObjectName("ReportDlg");
    setWindowTitle(QString::fromStdString(summary.title));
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
    SizeColumns();

    grid_->installEventFilter(this);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close
        = buttons->addButton(QStringLiteral("&Закрыть"), QDialogButtonBox::AcceptRole);
    close->setObjectName("OKBtn");
    close->setDefault(true);
    QPushButton *save
        = buttons->addButton(QStringLiteral("&Сохранить..."), QDialogButtonBox::ActionRole);
    save->setObjectName("SaveBitBtn");
    QPushButton *help = buttons->addButton(QStringLiteral("&Помощь"), QDialogButtonBox::HelpRole);
    help->setObjectName("HelpBtn");
    ConnectHelp(*this, help, HelpTopic::Library);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(save, &QPushButton::clicked, this, &ReportWindow::Save);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(buttons);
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
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TReportTable ReportWindow::ScreenTable() const
{
    const TReportTable &table = model_->Table();
    if (table.rows.empty())
        return table;
    const QHeaderView *rows = grid_->verticalHeader();
    const QHeaderView *columns = grid_->horizontalHeader();
    const auto reorder = [&](const std::vector<std::string> &row) {
        if (row.empty())
            return row;
        std::vector<std::string> shown {row[0]};
        for (int visual = 0; visual < columns->count(); ++visual)
            shown.push_back(row.at(static_cast<size_t>(columns->logicalIndex(visual)) + 1));
        return shown;
    };
    TReportTable screen;
    screen.rows.push_back(reorder(table.rows[0]));
    for (int visual = 0; visual < rows->count(); ++visual)
        screen.rows.push_back(
            reorder(table.rows.at(static_cast<size_t>(rows->logicalIndex(visual)) + 1)));
    return screen;
}

QString ReportWindow::SelectedText() const
{
    const QHeaderView *rows = grid_->verticalHeader();
    const QHeaderView *columns = grid_->horizontalHeader();
    std::map<int, std::map<int, QString>> cells;
    for (const QModelIndex &index : grid_->selectionModel()->selectedIndexes())
        cells[rows->visualIndex(index.row())][columns->visualIndex(index.column())]
            = index.data().toString();
    QStringList lines;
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
    return SaveReportText(ScreenTable(), windowTitle().toStdString(), proposed_, *host_, this);
}

void ShowReport(const TSummary &summary, const QString &proposed, UiHost &host, QWidget *parent)
{
    ReportWindow dialog(summary, proposed, host, parent);
    dialog.exec();
}

} // namespace velmora
