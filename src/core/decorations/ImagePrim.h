#pragma once

#include "core/decorations/DecorationServices.h"
#include "core/host/UiHost.h"
#include "core/model/Decoration.h"

#include <optional>

namespace velmora {

// An image shown from a bitmap, icon or metafile. The block keeps the file name as the user
// gave it; a relative name is looked up in the scheme's folder first, then in the program's.
class TImagePrim final : public TDecoration
{
public:
    // Bits of the switch byte of the block.
    static constexpr int kAutoSizeBit = 1;
    static constexpr int kCenterBit = 2;
    static constexpr int kStretchBit = 4;

    TImagePrim(TScheme &scheme, Point pos, const TDecorationServices &services);

    std::string ClassName() const override { return "TImagePrim"; }
    DecorationKind Kind() const override { return DecorationKind::Picture; }

    using TDecoration::SetSize;
    // The control takes the picture's size while this is on.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    // A picture that is not stretched is centred instead of placed at the top-left.
    bool Center() const { return center_; }
    void SetCenter(bool on) { center_ = on; }
    // The picture is scaled to the control's size.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on) { stretch_ = on; }

    // The name as the user gave it; empty when no picture was named.
    const std::string &FileName() const { return fileName_; }
    // Where the shown picture was found, and its size; none while the named file does not load.
    const std::string &PicturePath() const { return picturePath_; }
    const std::optional<ImageSize> &PictureSize() const { return pictureSize_; }
    // Loads the picture of the file. A file that does not load is reported; its name is kept
    // (and saved again) and the outline is drawn in the picture's place.
    void LoadPicture(const std::string &fileName);
    // Whether LoadPicture would find a picture in the file (no name means no picture and always
    // does), changing nothing; and the message a file that does not load is reported with.
    bool CanLoad(const std::string &fileName) const;
    static std::string CannotLoadMessage(const std::string &fileName);

    bool SizesItself() const override { return autoSize_; }

    // File name, the switch byte, width, height.
    void WriteText(std::vector<std::string> &lines, bool relative) const override;
    std::string ReadText(TLineSource &source, bool relative) override;

private:
    struct FoundPicture
    {
        std::string path;
        ImageSize size;
    };
    std::optional<FoundPicture> FindPicture(const std::string &fileName) const;
    void FitToPicture();

    const TDecorationServices *services_;
    bool autoSize_ = false;
    bool center_ = false;
    bool stretch_ = false;
    std::string fileName_;
    std::string picturePath_;
    std::optional<ImageSize> pictureSize_;
};

} // namespace velmora
