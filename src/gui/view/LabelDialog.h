#pragma once

#include "core/editor/LabelDialog.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;

namespace velmora {

class TInscription;
class TPrimitive;
class TSchemeEditor;
class UiHost;

// The label dialog, for a mark label ("Метка": only whether it is shown and vertical) and for
// an inscription ("Надпись": its text, font and direction). The text is shown in the label's
// font, and the dialog grows or shrinks with it up to three quarters of the screen's width; a
// longer text scrolls in its edit.
class LabelDialog : public QDialog
{
    Q_OBJECT

public:
    // The user is told through ui why OK cannot take the text; the dialog then stays open.
    LabelDialog(const TLabelDialogState &state, UiHost &ui, QWidget *parent = nullptr);

    TLabelDialogState State() const;

    // Shows the dialog modally: the state on OK, none on Cancel.
    static std::optional<TLabelDialogState> Ask(
        const TLabelDialogState &state, UiHost &ui, QWidget *parent);

    void accept() override;
    // The dialogs of a mark label and of an inscription, applied on OK; whether accepted.
    static bool EditMarkLabel(TSchemeEditor &editor, TPrimitive &primitive, int label,
        const FontSpec &markFont, QWidget *parent);
    static bool EditInscription(TSchemeEditor &editor, TInscription &inscription, QWidget *parent);

private:
    void FontClick();
    // The edit takes the font, and the dialog fits it.
    void SetEditFont(const QFont &font);
    // The widest the edit may be made for its text, from the screen the dialog is on.
    int WidestEdit() const;

    TLabelDialogState state_;
    UiHost *ui_;
    // The font as stored; the font dialog changes it only as far as the user did.
    FontSpec font_;
    QLineEdit *edit_;
    QCheckBox *visible_;
    QCheckBox *vertical_;
};

} // namespace velmora
