#pragma once

#include "core/model/Templates.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPushButton;
class QTableView;

namespace velmora {

class TPrimitive;
class TemplateGridModel;

// The template of a kind as a table to pick a row from: rows can be added, deleted, dragged
// to another place by their numbers and edited. The table is the core's; the dialog shows it.
class TemplateDialog : public QDialog
{
    Q_OBJECT

public:
    TemplateDialog(const TKind &kind, TTemplateTable &table, QWidget *parent = nullptr);

    // The template dialog of the primitive's kind: the template is opened (a missing file is
    // offered for creation) and shown on the row that holds the values `valueOf` gives per
    // own parameter slot, or on no row, so that OK at once changes nothing; after it closes a
    // changed table is offered for saving. The chosen row's non-empty cells as (slot, text),
    // or none when the dialog was cancelled or the template could not be opened.
    static std::optional<std::vector<std::pair<int, std::string>>> EditTemplate(
        const TPrimitive &primitive, const std::function<std::string(int slot)> &valueOf,
        QWidget *parent);

private:
    void AddClick();
    void DelClick();
    void RowDragged(int logical, int from, int to);
    // Shows the table again with the cursor on its current row.
    void ShowTable();

    TTemplateTable &table_;
    TemplateGridModel *gridModel_;
    QTableView *grid_;
    QPushButton *del_;
};

} // namespace velmora
