#pragma once

#include "core/reports/ReportTable.h"
#include "core/reports/Summary.h"

#include <QAbstractTableModel>
#include <QDialog>

class QTableView;

namespace velmora {

class UiHost;

// A summary as an item model: the header row of the table is the horizontal header, its
// column of row numbers the vertical header, the other cells the data. Nothing is copied per
// cell, so a summary of many thousand rows opens at once.
class ReportTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ReportTableModel(TReportTable table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const TReportTable &Table() const { return table_; }

private:
    const std::string &Cell(size_t row, size_t column) const;

    TReportTable table_;
};

// The report window "Сводка [kind]": the summary in a grid with a fixed header row and
// number column, whose rows and columns the user may resize and drag to new places; "&Сохранить..."
// writes the rows and columns in their on-screen order; Ctrl+C copies the selected cells as
// tab-separated text. Object names: "ReportDlg", "StringGrid", "OKBtn", "SaveBitBtn", "HelpBtn".
class ReportWindow : public QDialog
{
    Q_OBJECT

public:
    // `proposed` is the file path without extension a save offers first.
    ReportWindow(
        const TSummary &summary, const QString &proposed, UiHost &host, QWidget *parent = nullptr);

    QTableView &Grid() const { return *grid_; }
    // The table as the screen shows it: the header row and the number column first, the rest
    // in their on-screen order.
    TReportTable ScreenTable() const;
    // The selected cells in on-screen order, one line per row, cells joined by tabs.
    QString SelectedText() const;
    void CopySelection() const;
    bool Save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SizeColumns();
    void FitWidth();

    ReportTableModel *model_;
    QTableView *grid_;
    QString proposed_;
    UiHost *host_;
};

// Shows the summary in a report window, modally over `parent`, until the user closes it.
void ShowReport(const TSummary &summary, const QString &proposed, UiHost &host, QWidget *parent);

} // namespace velmora
