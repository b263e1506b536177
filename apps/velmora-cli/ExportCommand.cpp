// velmora-cli export: the scheme saved as a picture, as the program's "save as picture" writes
// it, drawn offscreen with the program's own painter and fonts.
#include "ExportCommand.h"

#include "PaintedScheme.h"
#include "core/text/Strings.h"
#include "render/PictureExport.h"

#include <optional>

namespace velmora::cli {

namespace {

// The "PictureColorDepth" code of a number of bits per pixel.
std::optional<std::uint8_t> DepthSetting(const std::string &bits)
{
    const auto value = ParseInt(bits);
    if (!value)
        return std::nullopt;
    const int codes[][2] = {{1, 1}, {4, 2}, {8, 3}, {15, 4}, {16, 5}, {24, 6}, {32, 7}};
    for (const auto &code : codes)
        if (code[0] == *value)
            return static_cast<std::uint8_t>(code[1]);
    return std::nullopt;
}

} // namespace

int RunExportCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream & /*out*/, std::ostream &err)
{
    std::vector<std::string> files;
    std::optional<std::uint8_t> depth;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--depth") {
            depth = i + 1 < args.size() ? DepthSetting(args[i + 1]) : std::nullopt;
            if (!depth) {
                err << "velmora-cli: --depth needs 1, 4, 8, 15, 16, 24 or 32\n";
                return kExitUsage;
            }
            ++i;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) {
        err << "velmora-cli: export needs a scheme file and a picture file\n";
        return kExitUsage;
    }
    PaintedScheme scheme;
    if (!scheme.Open(options, files[0], host, err))
        return kExitUsage;
    if (depth)
        scheme.Settings().pictureColorDepth = *depth;
    PictureCache pictures;
    return SavePicture(scheme.Editor(), scheme.Settings(), files[1], pictures) ? kExitOk
                                                                               : kExitUsage;
}

} // namespace velmora::cli
