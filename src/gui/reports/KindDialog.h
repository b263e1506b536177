#pragma once

#include "core/reports/ColumnChoice.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace velmora {

// The kind chooser "Вид": a drop-down list of the tool panel's groups and one of the chosen
// group's kinds. Object names: "KindDlg", "GroupBox", "ElemBox", "OKBtn", "CancelBtn".
class KindDialog : public QDialog
{
    Q_OBJECT

public:
    KindDialog(const TLibrary &library, const TKind *kind, QWidget *parent = nullptr);

    // The kind OK gives: the chosen entry's kind, or `kind` for an entry without one.
    const TKind *Result(const TKind *kind) const { return choice_.Result(kind); }

private:
    void ShowEntries();

    TKindChoice choice_;
    QComboBox *groupBox_;
    QComboBox *elemBox_;
};

// Lets the user choose a kind of the library's groups, opening on `kind` (on the first group
// when it is null). Gives the kind chosen on OK; `kind` itself when the user cancels or the
// entry chosen carries no kind (the decorations of "Прочее"). Modal over `parent`.
const TKind *ChooseKind(const TLibrary &library, const TKind *kind, QWidget *parent = nullptr);

} // namespace velmora
