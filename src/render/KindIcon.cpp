/*
 * Renders a palette icon in memory in one of three ways, chosen by what the kind is: its picture,
 * a plain line, or a letter when the kind is null. All three share one painter set up on a
 * transparent image.
 */
#include "render/KindIcon.h"

#include "core/library/Library.h"
#include "render/SchemePainter.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace velmora {

QImage KindIcon(const TKind *kind, const std::string &name, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPen pen(Qt::black);
    pen.setWidth(0); // one pixel of the icon, however the picture is shrunk
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Leaves one pixel free on each side of a fitted picture.
    const int room = size - 2;
    if (kind && kind->AsElemKind()) {
        const Rect bounds = kind->AsElemKind()->PictureBounds();
        // At least 1, so that a picture with no extent does not divide by zero below.
        const int width = std::max(1, bounds.right - bounds.left);
        const int height = std::max(1, bounds.bottom - bounds.top);
        // Never enlarged: a small picture keeps the look it has on the sheet.
        const double scale = std::min(
            1.0, std::min(static_cast<double>(room) / width, static_cast<double>(room) / height));
        // Qt applies the last transformation to points first: the picture's corner moves to the
        // origin, is scaled, then centred. With size 32 and a 60 by 40 picture, the scale is 0.5
        // and the offset (1, 6).
        painter.translate((size - width * scale) / 2, (size - height * scale) / 2);
        painter.scale(scale, scale);
        painter.translate(-bounds.left, -bounds.top);
        painter.setRenderHint(QPainter::Antialiasing, scale < 1.0);
        DrawPicture(painter, kind->AsElemKind()->Picture(), 1.0);
    } else if (kind) {
        pen.setWidth(3);
        // The painter holds its own copy of the pen, so the new width must be set again.
        painter.setPen(pen);
        painter.drawLine(size / 2, 1, size / 2, size - 2);
    } else {
        QFont font = painter.font();
        font.setPixelSize(size * 2 / 3);
        font.setBold(true);
        painter.setFont(font);
        const QString text = QString::fromStdString(name);
        // Cut after the conversion from UTF-8, so a Cyrillic letter of two bytes stays whole; an
        // empty name draws nothing.
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text.left(1));
    }
    return image;
}

} // namespace velmora
