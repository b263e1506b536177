#pragma once

#include "core/app/EditorOptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace velmora {

class UiHost;

// The editor options dialog: wire and element line widths, the grid, moving and deleting with
// wires, the fonts of marks and inscriptions, the page lines, the undo depth, the colours of
// short-circuit points and of the background, and the colour depth of saved pictures.
class EditorOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    EditorOptionsDialog(const TEditorOptions &options, UiHost &ui, QWidget *parent = nullptr);

    // What the controls show now.
    TEditorOptions Options() const;
    // OK: refused, with the reason, while a font is one the files cannot name.
    void accept() override;

private:
    // Both font buttons: the mark font or the inscription font becomes the one chosen in the
    // font dialog, and both samples show their fonts again.
    void FontButtonClick(FontSpec &font);
    // Both colour swatches: the swatch takes the colour chosen in the colour dialog.
    void ColorPanelClick(unsigned &colour, QPushButton *swatch);
    void ShowSamples();

    TEditorOptions options_;
    UiHost *ui_;
    QSpinBox *wireWidth_;
    QSpinBox *oxScale_;
    QSpinBox *oyScale_;
    QCheckBox *showScale_;
    QSpinBox *elemWidth_;
    QCheckBox *moveWithWire_;
    QCheckBox *delWithWire_;
    QLabel *markFontLabel_;
    QLabel *inscrFontLabel_;
    QCheckBox *showPageGrid_;
    QSpinBox *historyCount_;
    QSpinBox *autosaveMinutes_;
    QPushButton *kzPointColor_;
    QPushButton *backColor_;
    QComboBox *colorDepth_;
};

} // namespace velmora
