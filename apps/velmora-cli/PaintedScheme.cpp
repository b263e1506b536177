#include "PaintedScheme.h"

#include "CliLibrary.h"
#include "QtFonts.h"
#include "QtTextMetrics.h"
#include "document/SchemeFile.h"

#include <QGuiApplication>
#include <QImageReader>

#include <filesystem>
#include <optional>

namespace velmora::cli {

namespace {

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

// Picture decorations show their files: probed with the same reader that draws them.
class PaintedScheme::Images final : public ImageProbe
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

PaintedScheme::PaintedScheme() = default;

PaintedScheme::~PaintedScheme()
{
    // The editor refers to the document, the document to the session's library.
    editor_.reset();
    document_.reset();
}

bool PaintedScheme::Open(
    const CommonOptions &options, const std::string &path, CliHost &host, std::ostream &err)
{
    app_ = StartOffscreen();
    if (!OpenCliSession(options, session_, host, err))
        return false;
    metrics_ = std::make_unique<QtTextMetrics>();
    images_ = std::make_unique<Images>();
    const std::string programFolder
        = std::filesystem::path(BundledLibraryFile()).parent_path().parent_path().string();
    document_ = std::make_unique<TSchemeDocument>(host, session_.library,
        TDecorationServices {
            *metrics_, *images_, session_.settings.inscrFont, {}, programFolder, {}},
        events_);
    // Cable factors follow the settings' choice of the table or the formula.
    document_->Scheme().Calc().analyticCable = session_.settings.analiticCableCalc;
    // Known before reading, so that pictures named relative to the scheme are found.
    document_->SetFileName(path);
    if (LoadScheme(*document_, path) != 0) {
        err << "velmora-cli: cannot open scheme " << path << '\n';
        return false;
    }
    editor_
        = std::make_unique<TSchemeEditor>(*document_, session_.settings, editorHost_, *metrics_);
    return true;
}

} // namespace velmora::cli
