#pragma once

#include "core/editor/TableEdit.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace velmora {

class AlignmentGroup;
class TSchemeEditor;
class TTablePrim;

// The table dialog "Таблица": auto-size, the widths of the vertical and horizontal lines, the
// interval, the cells' font and alignment shown on a sample, and the summary the table lists:
// its kind, from the kind chooser, and its columns, from the column chooser. OK rebuilds the
// table from the scheme as one undoable change. Object names: "TableDlg", "AutoSizeBox",
// "VertLineWidthSpinEdit", "HorzLineWidthSpinEdit", "IntervalSpinEdit", "FontPanel", "FontBtn",
// "AligmentGroup", "KindEdit", "MaskEdit", "KindBtn", "MaskBtn", "OKBtn", "CancelBtn",
// "HelpBtn".
class TableDialog : public QDialog
{
    Q_OBJECT

public:
    TableDialog(TSchemeEditor &editor, TTablePrim &table, QWidget *parent = nullptr);

    // What OK would apply.
    TTableEdit Edit() const;

    void accept() override;

private:
    void ShowSummary();
    void ShowFont();
    void FontBtnClick();
    void KindBtnClick();
    void MaskBtnClick();

    TSchemeEditor *editor_;
    TTablePrim *table_;
    // The kind, mask, font and alignment chosen so far.
    TTableEdit edit_;
    QCheckBox *autoSizeBox_;
    QSpinBox *vertLineWidthSpinEdit_;
    QSpinBox *horzLineWidthSpinEdit_;
    QSpinBox *intervalSpinEdit_;
    QLabel *fontPanel_;
    AlignmentGroup *alignmentGroup_;
    QLineEdit *kindEdit_;
    QLineEdit *maskEdit_;
};

} // namespace velmora
