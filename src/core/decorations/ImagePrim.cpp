/*
 * Links a picture's file name to the file found for it and to the size of the control. LoadPicture
 * searches through FindPicture, records the path and size, and lets FitToPicture resize the
 * control when auto size is on. ReadText holds back the name and switches until the whole block is
 * read, then applies them through the same methods.
 */
#include "core/decorations/ImagePrim.h"

#include "core/text/Translation.h"

#include "core/decorations/BlockText.h"
#include "core/model/Scheme.h"

#include <filesystem>

namespace velmora {

TImagePrim::TImagePrim(TScheme &scheme, Point pos, const TDecorationServices &services)
    : TDecoration(scheme, pos, 100, 100), services_(&services)
{ }

void TImagePrim::SetAutoSize(bool on)
{
    autoSize_ = on;
    FitToPicture();
}

void TImagePrim::FitToPicture()
{
    if (autoSize_ && pictureSize_) {
        SetSize(pictureSize_->width, pictureSize_->height);
    }
}

// Returns the first candidate whose probe succeeds. The folders are read from the services at each
// call, so a changed scheme folder counts from the next search.
std::optional<TImagePrim::FoundPicture> TImagePrim::FindPicture(const std::string &fileName) const
{
    const std::filesystem::path name(fileName);
    std::vector<std::filesystem::path> candidates;
    if (name.is_absolute()) {
        candidates.push_back(name);
    } else {
        // A scheme moved together with its pictures keeps finding them; pictures kept beside
        // the program are found from any scheme.
        for (const std::string *folder : {&services_->schemeFolder, &services_->programFolder}) {
            // Joining an empty folder would leave the bare relative name; with both folders empty
            // a relative name therefore finds nothing.
            if (!folder->empty()) {
                candidates.push_back(std::filesystem::path(*folder) / name);
            }
        }
    }
    for (const auto &path : candidates) {
        if (const auto size = services_->images.Probe(path.string())) {
            return FoundPicture {path.string(), *size};
        }
    }
    return std::nullopt;
}

void TImagePrim::LoadPicture(const std::string &fileName)
{
    if (fileName.empty()) {
        fileName_.clear();
        return;
    }
    fileName_ = fileName;
    const auto found = FindPicture(fileName);
    if (!found) {
        // The name stays, so that a scheme opened without its pictures beside it does not lose
        // them at its next save; until the file is there the outline stands in for it.
        Scheme().Host().Error(CannotLoadMessage(fileName), MsgButtons::OkHelp);
        picturePath_.clear();
        pictureSize_.reset();
        return;
    }
    picturePath_ = found->path;
    pictureSize_ = found->size;
    FitToPicture();
}

bool TImagePrim::CanLoad(const std::string &fileName) const
{
    return fileName.empty() || FindPicture(fileName).has_value();
}

std::string TImagePrim::CannotLoadMessage(const std::string &fileName)
{
    return WithValues(Tr("Picture", "Не могу загрузить рисунок\r%1"), {fileName});
}

void TImagePrim::WriteText(std::vector<std::string> &lines, bool) const
{
    lines.push_back(fileName_);
    // Auto size with stretch gives 1 + 4 = 5. The highest sum is 7, below the line-end codes 10
    // and 13, so StyleLine's guard bit is not needed.
    lines.push_back(ByteLine((autoSize_ ? kAutoSizeBit : 0) | (center_ ? kCenterBit : 0)
        | (stretch_ ? kStretchBit : 0)));
    lines.push_back(std::to_string(Width()));
    lines.push_back(std::to_string(Height()));
}

std::string TImagePrim::ReadText(TLineSource &source, bool)
{
    std::string fileName;
    int switches = 0;
    const FieldsRead read = ReadFieldLines(source,
        {
            Field([&](const std::string &line) { fileName = line; }),
            Field([&](const std::string &line) { switches = ByteOfLine(line); }),
            Field([this](const std::string &line) { SetSize(LeadingInt(line), Height()); }),
            Field([this](const std::string &line) { SetSize(Width(), LeadingInt(line)); }),
        });
    // These fields refuse no line, so an incomplete read means the source ended and the returned
    // line is empty.
    if (!read.complete) {
        return read.stopLine;
    }
    // Auto size is set before the picture is loaded, because LoadPicture fits the control by it; a
    // found picture's size then replaces the width and height read above.
    SetAutoSize((switches & kAutoSizeBit) != 0);
    SetCenter((switches & kCenterBit) != 0);
    SetStretch((switches & kStretchBit) != 0);
    LoadPicture(fileName);
    return std::string(source.Next());
}

} // namespace velmora
