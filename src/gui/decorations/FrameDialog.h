#pragma once

#include "core/editor/DecorationEdits.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace velmora {

class TFramePrim;
class TSchemeEditor;

// The frame dialog "Рамка": the line style, each item of the list showing a sample of its
// line, and the colour, a swatch that opens the colour dialog. OK applies them as one undoable
// change. Object names: "FrameDlg", "PenStyleBox", "PenColorPanel", "OKBtn", "CancelBtn",
// "HelpBtn".
class FrameDialog : public QDialog
{
    Q_OBJECT

public:
    FrameDialog(TSchemeEditor &editor, TFramePrim &frame, QWidget *parent = nullptr);

    // What OK would apply.
    TFrameEdit Edit() const;
    // The swatch's colour, as the colour dialog gave it.
    void SetColour(unsigned colour);

    void accept() override;

private:
    void PenColorPanelClick();

    TSchemeEditor *editor_;
    TFramePrim *frame_;
    unsigned colour_;
    QComboBox *penStyleBox_;
    QPushButton *penColorPanel_;
};

} // namespace velmora
