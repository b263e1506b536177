// velmora-cli export: the scheme saved as a picture, as the program's "save as picture" writes
// it, drawn offscreen with the program's own painter and fonts.
#include "ExportCommand.h"

#include "CliLibrary.h"
#include "CliSession.h"
#include "PictureExport.h"
#include "QtFonts.h"
#include "QtTextMetrics.h"
#include "document/SchemeFile.h"
#include "text/Strings.h"

#include <QGuiApplication>
#include <QImageReader>

#include <filesystem>
#include <memory>
#include <optional>

namespace velmora::cli {

namespace {

// Picture decorations show their files: probed with the same reader that draws them.
class ImageFiles final : public ImageProbe
{
public:
    std::optional<ImageSize> Probe(const std::string &path) const override
    {
        QImageReader reader(QString::fromStdString(path));
        const QSize size = reader.size();
        if (!reader.canRead() || !size.isValid())
            return std::nullopt;
        return ImageSize {size.width(), size.height()};
    }
};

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

// Fonts and images need the application object; without a display it runs offscreen.
std::unique_ptr<QGuiApplication> StartOffscreen()
{
    if (QGuiApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "velmora-cli";
    static char *argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    InstallFontSubstitutes();
    return app;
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
    const auto app = StartOffscreen();
    CliSession session;
    if (!OpenCliSession(options, session, host, err))
        return kExitUsage;
    if (depth)
        session.settings.pictureColorDepth = *depth;

    // Labels and inscriptions measured with the fonts they are drawn with.
    QtTextMetrics metrics;
    ImageFiles images;
    TDocumentEvents events;
    const std::string programFolder
        = std::filesystem::path(BundledLibraryFile()).parent_path().parent_path().string();
    TSchemeDocument document(host, session.library,
        TDecorationServices {metrics, images, session.settings.inscrFont, {}, programFolder, {}},
        events);
    // Known before reading, so that pictures named relative to the scheme are found.
    document.SetFileName(files[0]);
    if (LoadScheme(document, files[0]) != 0) {
        err << "velmora-cli: cannot open scheme " << files[0] << '\n';
        return kExitUsage;
    }
    TEditorHost editorHost;
    TSchemeEditor editor(document, session.settings, editorHost, metrics);
    PictureCache pictures;
    return SavePicture(editor, files[1], pictures) ? kExitOk : kExitUsage;
}

} // namespace velmora::cli
