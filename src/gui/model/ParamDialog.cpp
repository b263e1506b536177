/*
 * Shows the parameter rows of one primitive in a grid and passes what the user does there on to
 * model_, which holds the rows. The grid reads them through ParamGridModel, which keeps no copy,
 * so rows changed other than by typing need Reload before the grid shows them. OK hands over to
 * model_.Accept and closes only if that succeeds, while Cancel goes through reject. One index
 * serves for a row of model_, a row of the grid and a slot asked for by the template dialog.
 */
#include "gui/model/ParamDialog.h"

#include "core/editor/AssemblyBuild.h"
#include "core/editor/SchemeEditor.h"
#include "core/model/Elem.h"
#include "core/model/Primitive.h"
#include "gui/model/AssemblyDialog.h"
#include "gui/model/MarksDialog.h"
#include "gui/model/TemplateDialog.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/GridColumns.h"

#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// The grid's columns after the slot numbers, which the row header shows, with their widths.
struct GridColumn
{
    // Marked for translation in the ParamDialog context, which is the one headerData looks it up
    // in; with another context here the lookup would give back the Russian source text.
    const char *header;
    // In pixels. SizeColumns passes it to FittingColumnWidth for the first three columns and uses
    // it as it stands for the value column.
    int width;
};
constexpr GridColumn kColumns[] = {{QT_TRANSLATE_NOOP("velmora::ParamDialog", "Имя"), 70},
    {QT_TRANSLATE_NOOP("velmora::ParamDialog", "Название"), 270},
    {QT_TRANSLATE_NOOP("velmora::ParamDialog", "ЕИ"), 30},
    {QT_TRANSLATE_NOOP("velmora::ParamDialog", "Значение"), 170}};
// Least width of the row header; SizeColumns goes above it when the row numbers need more.
constexpr int kSlotColumnWidth = 18;
// Index into kColumns, so it has to move with that table: setData, flags and SizeColumns all use
// it to find the value column.
constexpr int kValueColumn = 3;
// Room a cell needs around its text.
constexpr int kCellPadding = 12;

} // namespace

// The dialog's rows as a table: identifier, name, unit and value of each slot; only the value
// of the name and of the own parameters can be edited.
class ParamGridModel final : public QAbstractTableModel
{
public:
    // The model is held by reference and belongs to the dialog, so it has to outlive every use of
    // this object.
    explicit ParamGridModel(ParamDialogModel &model, QObject *parent)
        : QAbstractTableModel(parent), model_(model)
    { }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A valid parent is a cell, and cells have no children in a flat table, so both counts are
        // 0 there.
        return parent.isValid() ? 0 : model_.RowCount();
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(std::size(kColumns));
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const TParamRow &row = model_.Row(index.row());
        // The rows the user cannot type into, the computed values and the type name, are
        // greyed as read-only.
        if (!row.editable && (role == Qt::ForegroundRole || role == Qt::BackgroundRole)) {
            const QPalette palette = QGuiApplication::palette();
            return role == Qt::ForegroundRole ? palette.color(QPalette::Disabled, QPalette::Text)
                                              : palette.color(QPalette::Window);
        }
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        // Picked by column number, so the order must match kColumns: column 0 gives the
        // identifier, column 3 the value.
        const std::string *texts[] = {&row.id, &row.name, &row.unit, &row.value};
        return QString::fromStdString(*texts[index.column()]);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // The row's editable mark is not checked here; flags is what keeps the view from opening
        // an editor on a read-only row.
        if (role != Qt::EditRole || index.column() != kValueColumn)
            return false;
        // The text is stored as typed. Refusal comes later, when OkClick calls Accept.
        model_.SetValue(index.row(), value.toString().toStdString());
        emit dataChanged(index, index);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags result = QAbstractTableModel::flags(index);
        if (index.column() == kValueColumn && model_.Row(index.row()).editable)
            result |= Qt::ItemIsEditable;
        return result;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // The row header shows the slot text kept in the row, not a number worked out from the
        // section.
        if (orientation == Qt::Vertical)
            return QString::fromStdString(model_.Row(section).slot);
        return ParamDialog::tr(kColumns[section].header);
    }

    // The model's rows changed behind the grid: after a template row, an assembly, a refusal.
    void Reload() { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1)); }

private:
    ParamDialogModel &model_;
};

// model_ is built in the initialiser list because the title, the button states and the grid below
// are all read from it.
ParamDialog::ParamDialog(TSchemeEditor &editor, TPrimitive &primitive, QWidget *parent)
    : QDialog(parent), model_(editor, primitive)
{
    setObjectName("ParamDialog");
    setWindowTitle(QString::fromStdString(model_.Caption()));
    auto *layout = new QVBoxLayout(this);
    grid_ = new QTableView(this);
    grid_->setObjectName("StringGrid");
    gridModel_ = new ParamGridModel(model_, this);
    grid_->setModel(gridModel_);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column is the value, so spare width goes to the cells the user types into.
    grid_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid_);

    auto *panel = new QHBoxLayout;
    panel->setObjectName("Panel");
    auto *pattern = new QPushButton(tr("&Шаблон..."), this);
    pattern->setObjectName("PatternBtn");
    pattern->setEnabled(model_.PatternEnabled());
    auto *marks = new QPushButton(tr("&Метки..."), this);
    marks->setObjectName("MarksBtn");
    marks->setEnabled(model_.MarksEnabled());
    auto *twin = new QPushButton(tr("&Сборка..."), this);
    twin->setObjectName("TwinBtn");
    twin->setEnabled(model_.TwinEnabled());
    for (QPushButton *button : {pattern, marks, twin})
        panel->addWidget(button);
    panel->addStretch();
    const DialogButtons buttons = AddDialogButtons(*this, *panel);
    ok_ = buttons.ok;
    layout->addLayout(panel);

    // OK goes to OkClick rather than straight to accept, because a refused value must keep the
    // dialog open.
    connect(ok_, &QPushButton::clicked, this, &ParamDialog::OkClick);
    connect(pattern, &QPushButton::clicked, this, &ParamDialog::PatternClick);
    connect(marks, &QPushButton::clicked, this, &ParamDialog::MarksClick);
    connect(twin, &QPushButton::clicked, this, &ParamDialog::TwinClick);
    // Rows not to be shown are hidden, not left out, so a grid row number stays a valid index into
    // model_.
    for (int row = 0; row < model_.RowCount(); ++row)
        grid_->setRowHidden(row, !model_.Row(row).shown);
    SizeColumns();
    // The dialog opens on Cancel, so that a stray Enter writes nothing.
    buttons.cancel->setFocus();
}

ParamDialog::~ParamDialog() = default;

void ParamDialog::SizeColumns()
{
    // Every kind's rows in the same columns, wide enough for the longest identifier, name and
    // unit of the whole catalogue.
    const ParamCatalogue &catalogue = model_.Primitive().Kind().Catalogue();
    const QFontMetrics metrics = grid_->fontMetrics();
    // Catalogue entries are numbered from 1, hence the loop up to and including Count().
    auto widest = [&](int column, int field) {
        QStringList fields;
        for (int index = 1; index <= catalogue.Count(); ++index)
            fields.append(QString::fromStdString(catalogue.ParamField(index, field)));
        return FittingColumnWidth(*grid_, column, kColumns[column].width, fields);
    };
    // Each pair is a grid column and the catalogue field that fills it: identifier 1, name 4, unit
    // 3. The field numbers do not follow the column order.
    const int widths[] = {widest(0, 1), widest(1, 4), widest(2, 3), kColumns[kValueColumn].width};
    int total = 0;
    for (int column = 0; column < static_cast<int>(std::size(widths)); ++column) {
        grid_->setColumnWidth(column, widths[column]);
        total += widths[column];
    }
    QHeaderView *numbers = grid_->verticalHeader();
    // Measures the last row's number: with 12 rows that is "11", plus 12 pixels of padding, and
    // the result is never below 18.
    numbers->setMinimumWidth(std::max(kSlotColumnWidth,
        metrics.horizontalAdvance(QString::number(model_.RowCount() - 1)) + kCellPadding));
    // The scroll bar and frame are counted in, so that showing the bar does not cut into the
    // columns.
    total += numbers->minimumWidth() + grid_->verticalScrollBar()->sizeHint().width()
        + 2 * grid_->frameWidth();
    grid_->setMinimumWidth(total);
    resize(total + layout()->contentsMargins().left() + layout()->contentsMargins().right(), 520);
}

// The model is cancelled before QDialog::reject ends the modal loop, so Edit returns only after
// that.
void ParamDialog::reject()
{
    model_.Cancel();
    QDialog::reject();
}

void ParamDialog::OkClick()
{
    // A cell being typed into gives its text to the model when it loses the keyboard.
    ok_->setFocus();
    if (model_.Accept()) {
        accept();
        return;
    }
    // Reached only after a refusal. The rows are read again first, so the cell selected below
    // already shows what the model now holds.
    gridModel_->Reload();
    // When no single row is named, the dialog just stays open with the cursor where it was.
    if (const auto refused = model_.RefusedRow()) {
        const QModelIndex cell = gridModel_->index(*refused, kValueColumn);
        grid_->setCurrentIndex(cell);
        grid_->scrollTo(cell);
        grid_->setFocus();
    }
}

void ParamDialog::PatternClick()
{
    // The template opens on the row of the values the dialog shows, typed ones included.
    const auto shown = [this](int slot) { return model_.Row(slot).value; };
    // No value means the template was cancelled or could not be opened, and the rows stay
    // untouched. Empty cells of the chosen row are left out of the pairs passed on.
    if (const auto values = TemplateDialog::EditTemplate(model_.Primitive(), shown, this)) {
        model_.TakeValues(*values);
        gridModel_->Reload();
    }
}

// The grid has no column for marks, so no Reload follows.
void ParamDialog::MarksClick()
{
    if (const auto rows = MarksDialog::EditMarks(model_.Primitive(), this)) {
        model_.AcceptMarks(*rows);
    }
}

void ParamDialog::TwinClick()
{
    // The callback lets the model ask the user in the middle of its work, with its own proposed
    // number, in a dialog on top of this one. Reload follows whatever the outcome.
    model_.BuildAssembly([this](int proposed) { return AssemblyDialog::Ask(proposed, this); });
    gridModel_->Reload();
}

// The dialog lives on the stack: by the time exec returns, OkClick or reject has already dealt
// with the model, and only the outcome is left to report.
bool ParamDialog::Edit(TSchemeEditor &editor, TPrimitive &primitive, QWidget *parent)
{
    ParamDialog dialog(editor, primitive, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace velmora
