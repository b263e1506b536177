#pragma once

#include "core/editor/DecorationEdits.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace velmora {

class TImagePrim;
class TSchemeEditor;

// The picture dialog "Рисунок": the file, chosen by name or through the file dialog, and the
// switches auto-size, centre and stretch. OK applies them as one undoable change; a file whose
// picture does not load is reported and the dialog stays open, the picture unchanged. Object
// names: "ImageDlg", "FileEdit", "BrowseBtn", "BmpOpenDialog", "ViewBox", "AutoBox",
// "CenterBox", "StretchBox", "OKBtn", "CancelBtn", "HelpBtn".
class ImageDialog : public QDialog
{
    Q_OBJECT

public:
    ImageDialog(TSchemeEditor &editor, TImagePrim &image, QWidget *parent = nullptr);

    // The file dialog's filter: the picture formats the toolkit's image readers read here
    // (bitmaps, PNG, JPEG, icons and SVG drawings).
    static QString PictureFilter();

    // What OK would apply.
    TImageEdit Edit() const;

    void accept() override;

private:
    void BrowseBtnClick();

    TSchemeEditor *editor_;
    TImagePrim *image_;
    QLineEdit *fileEdit_;
    QCheckBox *autoBox_;
    QCheckBox *centerBox_;
    QCheckBox *stretchBox_;
};

} // namespace velmora
