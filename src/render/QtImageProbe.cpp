/*
 * Loads a picture file's bytes into memory and lets Qt's image reader decode them from there.
 * Reading a picture and probing its size both go through one local reader class, which must test
 * true before it is used.
 */
#include "render/QtImageProbe.h"

#include "core/text/TextFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <memory>

namespace velmora {

namespace {

// A reader over the file's bytes, or none when the file cannot be read.
class PictureReader
{
public:
    explicit PictureReader(const std::string &path)
    {
        auto bytes = ReadFileBytes(path, kPictureFileLimit);
        if (!bytes)
            return;
        data_ = QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
        buffer_.setData(data_);
        buffer_.open(QIODevice::ReadOnly);
        const QString path16 = QString::fromStdString(path);
        // The suffix is what follows the last dot, so plan.old.png gives the hint png.
        reader_ = std::make_unique<QImageReader>(&buffer_, QFileInfo(path16).suffix().toLatin1());
    }

    QImageReader *operator->() const { return reader_.get(); }
    explicit operator bool() const { return reader_ != nullptr && reader_->canRead(); }

private:
    // Members are destroyed in reverse order, so the reader goes before the buffer it points to.
    QByteArray data_;
    QBuffer buffer_;
    std::unique_ptr<QImageReader> reader_;
};

} // namespace

QImage ReadPictureFile(const std::string &path)
{
    PictureReader reader(path);
    return reader ? reader->read() : QImage();
}

std::optional<ImageSize> QtImageProbe::Probe(const std::string &path) const
{
    PictureReader reader(path);
    if (!reader)
        return std::nullopt;
    const QSize size = reader->size();
    // An invalid size is no failure yet: it leads to decoding the whole picture below.
    if (size.isValid())
        return ImageSize {size.width(), size.height()};
    // Some formats tell their size only once read.
    const QImage image = reader->read();
    if (image.isNull())
        return std::nullopt;
    return ImageSize {image.width(), image.height()};
}

} // namespace velmora
