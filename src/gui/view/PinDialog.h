#pragma once

#include "core/editor/EditorHost.h"

#include <QDialog>

class QButtonGroup;

namespace velmora {

// The pin dialog: whose pin it is and its kind. Only an output of an element fed by an
// assembly may be changed, into a transit pin of that assembly.
class PinDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PinDialog(const TPinDialogState &state, QWidget *parent = nullptr);

    TPinDialogResult Result(bool ok) const;

    // Shows the dialog modally and answers what the user chose.
    static TPinDialogResult Ask(const TPinDialogState &state, QWidget *parent);

private:
    QButtonGroup *kinds_;
};

} // namespace velmora
