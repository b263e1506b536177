#pragma once

#include "core/host/ImageProbe.h"

#include <QImage>

#include <string>

namespace velmora {

// The picture of a picture file as decorations show it, null when the file does not load. The
// file is read as every file of the program is (a regular file of a sane size, never blocking
// on a FIFO or a device) and decoded by the toolkit's image readers, chosen by the file's
// extension and, failing that, by its content.
QImage ReadPictureFile(const std::string &path);

// Whether a picture file loads and its size, read the same way, mostly without decoding the
// whole picture.
class QtImageProbe final : public ImageProbe
{
public:
    std::optional<ImageSize> Probe(const std::string &path) const override;
};

} // namespace velmora
