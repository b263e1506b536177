#pragma once

#include "core/reports/ColumnChoice.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <string>
#include <string_view>

class QTableView;

namespace velmora {

// The column chooser's grid: the slot number, the mark "*", the slot's name with its unit and
// its identifier, for every slot.
class ColumnChoiceModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ColumnChoiceModel(TColumnChoice &choice, QObject *parent = nullptr)
        : QAbstractTableModel(parent), choice_(&choice)
    { }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Toggle(int row);

private:
    TColumnChoice *choice_;
};

// The column chooser "Столбцы сводки [kind]": a press on a row's mark, name or identifier marks
// or unmarks that slot, as does Space on the current row. Object names: "ColumnChoiceDialog",
// "StringGrid", "OKBtn", "CancelBtn", "HelpBtn".
class ColumnChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens with the slots of `mask` marked, or with the usual ones when it marks none.
    explicit ColumnChoiceDialog(
        const TKind &kind, QWidget *parent = nullptr, std::string_view mask = {});

    std::string Mask() const { return choice_.Mask(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TColumnChoice choice_;
    ColumnChoiceModel *model_;
    QTableView *grid_;
};

// Lets the user choose the columns of a summary of the kind, starting from `mask` (see the
// dialog). Gives the column mask, one character per slot ("1" chosen, "0" not), on OK; an empty
// text when the user cancels. Modal over `parent`.
std::string ChooseParams(const TKind &kind, QWidget *parent = nullptr, std::string_view mask = {});

} // namespace velmora
