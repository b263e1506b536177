#pragma once

#include "core/app/Settings.h"
#include "core/editor/Controls.h"
#include "core/library/PictureShapes.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velmora {

class TFramePrim;
class TImagePrim;
class TInscription;
class TParagraph;
class TTablePrim;
enum class TPenStyle;

// The settings the look of a scheme depends on.
struct PaintLook
{
    int elemWidth = 1; // pen width of element pictures
    unsigned faultPointColor = 255; // short-circuit points and their marks
    FontSpec markFont;
    // On paper a pixel of the scheme plane is a small square, many printer dots wide: the
    // one-pixel lines of the screen are then lines one scheme pixel wide, laid over the pixels
    // the screen would set, rather than single dots of the printer.
    bool unitPens = false;
    // Screen pixels per scheme unit of the window that shows the scheme; paper and pictures
    // keep 1, their own scale is the painter's.
    double viewScale = 1.0;

    static PaintLook FromSettings(const TSettings &settings);
};

// How much of a text the window's scale leaves worth drawing: below a few screen pixels a
// letter cannot be read, and a light bar where the text lies shows it is there at a fraction
// of the cost; below about a pixel not even the bar shows.
enum class TextDetail
{
    Full,
    Bar,
    None,
};
TextDetail TextDetailAt(double viewScale, const FontSpec &font);

// The images of picture decorations, read once per file and kept while the scheme is shown.
class PictureCache
{
public:
    // A null image when the file does not load.
    const QImage &Image(const std::string &path);

private:
    std::map<std::string, QImage> images_;
};

// The placement of text in paragraphs and table cells by its stored code.
Qt::Alignment HorizontalAlignment(std::uint8_t alignment);

// A horizontal line of a frame's line style from x1 to x2 - 1 at y, in the painter's pen
// colour, with the same pattern as the frame's outline.
void DrawStyledLine(QPainter &painter, int x1, int x2, int y, TPenStyle style);

// The angle, in degrees counter-clockwise from the positive x axis, at which the ray from the
// centre of the box through the point meets the ellipse, expressed as the ellipse's own
// parameter (which is what an arc of the ellipse is given by).
double EllipseAngle(const QRectF &box, QPointF point);

// Draws the shapes of an element picture with the painter's pen and brush, every coordinate
// multiplied by the scale and rounded to the nearest integer, halves to even.
void DrawPicture(QPainter &painter, const ShapeList &shapes, double scale);

// Draws the controls of a scheme window, each as the control itself shows on the screen: the
// same code serves the window, the picture export and printing.
class SchemePainter
{
public:
    SchemePainter(QPainter &painter, const PaintLook &look, PictureCache &pictures);

    // The pin frame and the cross cursor belong to the window; without them their controls
    // are not drawn.
    void SetWindowControls(const TFrame *frame, const TTarget *target);

    // Paints one control with the painter's origin at the control's top-left corner and its
    // size the size of its rectangle. The caller clips.
    void PaintControl(const TControl &control);

private:
    void PaintElemImage(const TElem &elem, int width, int height);
    void PaintWireSegment(const TWire &wire, int width, int height);
    void PaintPinMarker(const TElem &elem, int pin);
    void PaintMarkLabel(const TPrimitive &prim, const MarkLabel &label, int width, int height);
    void PaintDecoration(const TDecoration &decoration, int width, int height);
    void PaintInscription(const TInscription &inscription, int width, int height);
    void PaintParagraph(const TParagraph &paragraph, int width, int height);
    void PaintFrame(const TFramePrim &frame, int width, int height);
    void PaintTable(const TTablePrim &table, int width, int height);
    void PaintImage(const TImagePrim &image, int width, int height);
    void PaintPinFrame(int width, int height);
    void PaintTarget();
    // Text starting at the top-left corner of the area, or read from bottom to top starting at
    // its bottom-left corner; transparent background.
    void DrawLabelText(const std::string &text, const FontSpec &font, QColor colour, bool vertical,
        int width, int height);
    // The dotted outline just inside a selected control, inverting what lies beneath.
    void DrawSelectionOutline(int width, int height);
    // A scheme pen of the look: one device pixel on the screen, a unit pen on paper.
    QPen Pen(QColor colour, int width = 1) const;

    QPainter *painter_;
    PaintLook look_;
    PictureCache *pictures_;
    const TFrame *frame_ = nullptr;
    const TTarget *target_ = nullptr;
};

// Paints the controls from index `first` on, as if the scheme point `origin` were at the
// painter's (0, 0): every visible control whose rectangle meets the painter's clip area (or
// the device when nothing is clipped) is painted with the origin moved to its top-left corner
// and drawing clipped to its size. Controls outside are skipped before any drawing call, so a
// viewport of a large scheme costs little more than what it shows.
void PaintControls(QPainter &painter, const std::vector<TControl> &controls, std::size_t first,
    Point origin, SchemePainter &schemePainter);

// The rubber band from one corner to the other, inverting what lies beneath: solid while it
// is dragged to the right (it selects what it encloses), dotted while dragged to the left (it
// selects what it crosses).
void PaintBand(QPainter &painter, Point bandStart, Point bandEnd, Point origin);

} // namespace velmora
