#pragma once

#include "core/model/Marks.h"

#include <QDialog>

#include <optional>
#include <vector>

class QTableWidget;

namespace velmora {

class TPrimitive;

// The marks of one primitive: for each, whether its label takes the mouse ("Д"), is shown
// ("П") and reads vertically ("В"), beside its mask and what the mask shows now. A press on
// one of the three cells, or Space on the current one, turns it on or off.
class MarksDialog : public QDialog
{
    Q_OBJECT

public:
    MarksDialog(TPrimitive &primitive, QWidget *parent = nullptr);

    // The rows as the user left them on OK, none on Cancel.
    static std::optional<std::vector<TMarkRow>> EditMarks(TPrimitive &primitive, QWidget *parent);

    const std::vector<TMarkRow> &Rows() const { return rows_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Toggle(int row, int column);
    void ShowRow(int row);

    std::vector<TMarkRow> rows_;
    QTableWidget *grid_;
};

} // namespace velmora
