#pragma once

#include "core/reports/ReportTable.h"
#include "core/reports/Summary.h"
#include "gui/reports/ReportSave.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class QTableView;

namespace velmora {

class UiHost;

// A summary as an item model: the header row of the table is the horizontal header, its
// column of row numbers the vertical header, the other cells the data. Nothing is copied per
// cell, so a summary of many thousand rows opens at once. Sorting on a column reorders the
// rows (each keeps its number); a column below 0 puts them back in creation order.
class ReportTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ReportTableModel(TReportTable table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    const TReportTable &Table() const { return table_; }
    // The table row (from 1) a model row shows.
    size_t TableRow(int modelRow) const { return order_.at(static_cast<size_t>(modelRow)); }

private:
    const std::string &Cell(size_t row, size_t column) const;

    TReportTable table_;
    // The table row of each model row, in the order sorted.
    std::vector<size_t> order_;
};

// The report window "Сводка [kind] - scheme": the summary in a grid with a fixed header row
// and number column, whose rows and columns the user may resize and drag to new places, and
// sort by a click on a column's header; "&Сохранить..." writes the rows and columns in their
// on-screen order under the summary's own title; Ctrl+C copies the selected cells as
// tab-separated text under their columns' captions. Object names: "ReportDlg", "StringGrid",
// "OKBtn", "SaveBitBtn", "HelpBtn".
class ReportWindow : public QDialog
{
    Q_OBJECT

public:
    // `proposed` is the file path without extension a save offers first.
    ReportWindow(const TSummary &summary, const ReportOrigin &origin, const QString &proposed,
        UiHost &host, QWidget *parent = nullptr);

    QTableView &Grid() const { return *grid_; }
    // The table as the screen shows it: the header row and the number column first, the rest
    // in their on-screen order.
    TReportTable ScreenTable() const;
    // The captions of the columns that hold selected cells, then the selected cells, in
    // on-screen order, one line per row, cells joined by tabs.
    QString SelectedText() const;
    void CopySelection() const;
    bool Save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SizeColumns();
    void FitWidth();
    // After a sort the rows show in the order sorted, whatever rows were dragged before.
    void ShowRowsInModelOrder();

    std::string title_;
    // The scheme's file name, for a workbook's title row.
    QString scheme_;
    ReportTableModel *model_;
    QTableView *grid_;
    QString proposed_;
    UiHost *host_;
};

// Whether the summary is that of a kind without primitives: the header and one empty row.
bool HasNoPrimitives(const TSummary &summary);

// Shows the summary in a report window, modally over `parent`, until the user closes it; for
// a kind without primitives, the message "Нет примитивов вида …" instead.
void ShowReport(const TSummary &summary, const ReportOrigin &origin, const QString &proposed,
    UiHost &host, QWidget *parent);

} // namespace velmora
