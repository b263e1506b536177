#pragma once

#include "render/SchemePainter.h"

#include <QDialog>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;

namespace velmora {

class GuiProgram;
class TSchemeEditor;
class PreviewDialog;

// The sheet as the printer will print it, one page of the scheme in its printed area.
class PreviewImage : public QWidget
{
public:
    explicit PreviewImage(PreviewDialog &dialog);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PreviewDialog *dialog_;
};

// "Просмотр страниц": the pages of a scheme on drawn sheets, one at a time, as printing would
// put them on paper: the sheet as large as the window, or zoomed in (and scrolled) to read its
// details. Page setup and printer are read at every redraw.
class PreviewDialog : public QDialog
{
    Q_OBJECT

public:
    PreviewDialog(GuiProgram &program, TSchemeEditor &editor, QWidget *parent);

    int Page() const;
    int PageCount() const;
    // Draws the sheet with the page into a picture of the given size; nothing when the picture
    // area is too small to show a sheet.
    void DrawSheet(QPainter &painter, QSize imageSize);
    // The zoom chosen: 1 is the sheet at the window's size.
    double Zoom() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    GuiProgram *program_;
    // The scheme does not change while the window is open.
    TSchemeEditor *editor_;
    Point extent_;
    PictureCache pictures_;
    void SizeImage();

    PreviewImage *image_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QComboBox *zoomBox_ = nullptr;
    QSpinBox *pageSpinEdit_ = nullptr;
    QLabel *pageCountPanel_ = nullptr;
};

} // namespace velmora
