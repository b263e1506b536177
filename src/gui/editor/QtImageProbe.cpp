/*
 * Finds a picture file's width and height, asking the reader first and decoding the picture only
 * when that gives no valid size; an unreadable file gives no value.
 */
#include "editor/QtImageProbe.h"

#include <QImageReader>

namespace velmora {

std::optional<ImageSize> QtImageProbe::Probe(const std::string &path) const
{
    QImageReader reader(QString::fromStdString(path));
    if (!reader.canRead())
        return std::nullopt;
    const QSize size = reader.size();
    if (size.isValid())
        return ImageSize {size.width(), size.height()};
    // Some formats tell their size only once read.
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return ImageSize {image.width(), image.height()};
}

} // namespace velmora
