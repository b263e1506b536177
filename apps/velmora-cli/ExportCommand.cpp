// velmora-cli export: the scheme saved as a picture or a drawing, drawn offscreen with the
// program's own painter and fonts. The file name's extension chooses: ".dxf" a CAD drawing and
// ".svg" a vector picture as "Экспорт" writes them, ".png" a PNG picture, ".pdf" the printed
// pages as `print` writes them, any other name a Windows bitmap as "save as picture" writes it.
#include "ExportCommand.h"

#include "PaintedScheme.h"
#include "PrintCommand.h"
#include "core/text/Paths.h"
#include "core/text/Strings.h"
#include "core/text/TextFile.h"
#include "render/DrawingExport.h"
#include "render/PictureExport.h"

#include <QBuffer>
#include <QImageWriter>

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

// The whole picture in one image, written through Qt's PNG writer into the file as every file
// is written.
bool SavePng(PaintedScheme &scheme, const std::string &path, CliHost &host)
{
    TSchemeEditor &editor = scheme.Editor();
    editor.Selection().ClearSelection();
    const Point extent = editor.SchemeExtent();
    QImage picture;
    PictureCache pictures;
    const ControlsInRect controlsIn = [&](const Rect &area) { return editor.Controls(area); };
    const bool drawn = PaintPictureTile(picture, controlsIn,
        {0, 0, std::max(extent.x, 1), std::max(extent.y, 1)},
        PaintLook::FromSettings(scheme.Settings()), pictures);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FileError error;
    if (drawn && QImageWriter(&buffer, "png").write(picture)
        && WriteFileAtomically(path, bytes.toStdString(), &error))
        return true;
    host.Error("Ошибка сохранения образа схемы\r\n" + path
            + (error.reason.empty() ? std::string() : "\r\n" + error.reason),
        MsgButtons::Ok, "Сохранение образа схемы");
    return false;
}

} // namespace

int RunExportCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &out, std::ostream &err)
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
        err << "velmora-cli: export needs a scheme file and a picture or drawing file\n";
        return kExitUsage;
    }
    if (HasExtension(files[1], ".pdf")) {
        if (depth) {
            err << "velmora-cli: --depth is for pictures; a PDF takes the print settings\n";
            return kExitUsage;
        }
        return RunPrintCommand(options, args, host, out, err);
    }
    PaintedScheme scheme;
    if (!scheme.Open(options, files[0], host, err))
        return kExitUsage;
    if (const auto drawing = DrawingFormatOf(files[1])) {
        PictureCache pictures;
        return SaveDrawing(scheme.Editor(), scheme.Settings(), files[1], pictures, *drawing)
            ? kExitOk
            : kExitUsage;
    }
    if (HasExtension(files[1], ".png"))
        return SavePng(scheme, files[1], host) ? kExitOk : kExitUsage;
    if (depth)
        scheme.Settings().pictureColorDepth = *depth;
    PictureCache pictures;
    return SavePicture(scheme.Editor(), scheme.Settings(), files[1], pictures) ? kExitOk
                                                                               : kExitUsage;
}

} // namespace velmora::cli
