#pragma once

#include "core/editor/ParamDialogModel.h"

#include <QDialog>

class QPushButton;
class QTableView;

namespace velmora {

class ParamGridModel;
class TPrimitive;
class TSchemeEditor;

// The parameter dialog of one primitive, element or wire: its name and own parameters to edit,
// its computed values and type to read, and the ways into its template, its marks and the
// building of an assembly. OK writes everything back as one undoable change.
class ParamDialog : public QDialog
{
    Q_OBJECT

public:
    ParamDialog(TSchemeEditor &editor, TPrimitive &primitive, QWidget *parent = nullptr);
    ~ParamDialog() override;

    // Shows the dialog modally; whether the user accepted it.
    static bool Edit(TSchemeEditor &editor, TPrimitive &primitive, QWidget *parent);

    // Cancel, Escape or the close box: the scheme goes back to how the dialog found it.
    void reject() override;

private:
    void OkClick();
    void PatternClick();
    void MarksClick();
    void TwinClick();
    void SizeColumns();

    ParamDialogModel model_;
    ParamGridModel *gridModel_;
    QTableView *grid_;
    QPushButton *ok_;
};

} // namespace velmora
