/*
 * Sets up what a command needs before it touches a scheme: settings, library, text metrics and
 * picture sizes, and documents made from them. OpenCliSession must succeed before NewDocument is
 * called, because the document takes its font and settings from the session at that moment;
 * OpenCliScheme keeps that order and then loads the file. One of two Toolkit classes is compiled
 * in, and the rest of the code reaches it through Metrics() and Images(). A process-wide flag
 * decides whether closing a document frees it.
 */
#include "CliSession.h"

#include "CliLibrary.h"
#include "core/app/DocumentSettings.h"
#include "core/document/SchemeFile.h"
#include "core/text/Strings.h"
#include "core/text/TextFile.h"

#ifdef VELMORA_CLI_EXPORT
#include "render/QtFonts.h"
#include "render/QtImageProbe.h"
#include "render/QtTextMetrics.h"

#include <QGuiApplication>
#endif

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace velmora::cli {

#ifdef VELMORA_CLI_EXPORT

class CliSession::Toolkit
{
public:
    Toolkit() : app_(StartOffscreen()) { }

    const TextMetrics &Metrics() const { return metrics_; }
    const ImageProbe &Images() const { return images_; }

private:
    // Fonts and images need the application object; without a display it runs offscreen.
    static std::unique_ptr<QGuiApplication> StartOffscreen()
    {
        // An application object that already exists is used and not owned: app_ stays empty, and
        // the set-up below is skipped.
        if (QGuiApplication::instance())
            return nullptr;
        // Must be set before the application object is built, which is when Qt picks its platform;
        // a value from the environment wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps references to argc and argv, so they are static and outlive this
        // call.
        static int argc = 1;
        static char name[] = "velmora-cli";
        static char *argv[] = {name, nullptr};
        // Standard error carries the tool's own messages, which scripts read line by line;
        // the toolkit's notes about its environment are not among them.
        qInstallMessageHandler(KeepOnlyFatalMessages);
        auto app = std::make_unique<QGuiApplication>(argc, argv);
        InstallFontSubstitutes();
        return app;
    }

    static void KeepOnlyFatalMessages(
        QtMsgType type, const QMessageLogContext & /*context*/, const QString &text)
    {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "velmora-cli: %s\n", qPrintable(text));
    }

    // Declared first: the metrics hold fonts, which must go before the application object.
    std::unique_ptr<QGuiApplication> app_;
    QtTextMetrics metrics_;
    QtImageProbe images_;
};

#else

class CliSession::Toolkit
{
public:
    const TextMetrics &Metrics() const { return metrics_; }
    const ImageProbe &Images() const { return images_; }

private:
    // A character is about six tenths of the font's pixel height wide; a line is the height
    // with a little leading.
    class EstimatedMetrics final : public TextMetrics
    {
    public:
        TextSize Measure(const FontSpec &font, const std::string &utf8Text) const override
        {
            const int pixels = std::abs(font.height);
            // The division comes last, over the whole product: height -13 and four characters give
            // 4 * 87 / 10 = 34 wide and 16 high.
            return {static_cast<int>(CharCount(utf8Text)) * (pixels * 6 + 9) / 10, pixels + 3};
        }
    };

    // Bitmaps only: their size is in the file header.
    class BitmapProbe final : public ImageProbe
    {
    public:
        std::optional<ImageSize> Probe(const std::string &path) const override
        {
            const auto bytes = ReadFileBytes(path, kPictureFileLimit);
            // 26 bytes is the least that holds both sizes: the width at offsets 18 to 21 and the
            // height at 22 to 25.
            if (!bytes || bytes->size() < 26 || bytes->compare(0, 2, "BM") != 0)
                return std::nullopt;
            // Puts four bytes together with the lowest first, whatever the machine's byte order:
            // 80 02 00 00 (hex) gives 640. The unsigned char cast stops a byte above 127 from
            // spreading its sign into the higher bits.
            const auto le32 = [&](size_t at) {
                std::uint32_t value = 0;
                for (size_t i = 0; i < 4; ++i)
                    value
                        |= static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[at + i]))
                        << (8 * i);
                return static_cast<std::int32_t>(value);
            };
            // A bitmap stored from the top row down has a negative height, hence the absolute
            // value.
            return ImageSize {std::abs(le32(18)), std::abs(le32(22))};
        }
    };

    EstimatedMetrics metrics_;
    BitmapProbe images_;
};

#endif

CliSession::CliSession() : toolkit_(std::make_unique<Toolkit>()) { }

// Defined here because unique_ptr needs the complete Toolkit type to destroy it, and the header
// merely declares that class.
CliSession::~CliSession() = default;

const TextMetrics &CliSession::Metrics() const
{
    return toolkit_->Metrics();
}

const ImageProbe &CliSession::Images() const
{
    return toolkit_->Images();
}

namespace {

bool leaveDocuments = false;

} // namespace

// The flag is read when a document closes, not when it is made, so documents already open when it
// is set are left as well.
void DocumentEnd::operator()(TSchemeDocument *document) const
{
    if (leaveDocuments) {
        // Still reachable, so that a leak check at exit does not count it.
        static auto *left = new std::vector<TSchemeDocument *>;
        left->push_back(document);
        return;
    }
    delete document;
}

void LeaveDocumentsToProcessEnd()
{
    leaveDocuments = true;
}

CliDocument CliSession::NewDocument(CliHost &host)
{
    // Two levels up from the library file: /opt/v/LIBRARY/NAME gives /opt/v.
    const std::string programFolder
        = std::filesystem::path(BundledLibraryFile()).parent_path().parent_path().string();
    CliDocument document(new TSchemeDocument(host, library,
        TDecorationServices {Metrics(), Images(), settings.inscriptionFont, {}, programFolder, {}},
        events_));
    ApplySettings(*document, settings);
    return document;
}

CliDocument OpenCliScheme(const CommonOptions &options, CliSession &session,
    const std::string &path, CliHost &host, std::ostream &err)
{
    if (!OpenCliSession(options, session, host, err))
        return nullptr;
    auto document = session.NewDocument(host);
    if (LoadScheme(*document, path) != 0) {
        err << "velmora-cli: cannot open scheme " << path << '\n';
        return nullptr;
    }
    return document;
}

bool OpenCliSession(
    const CommonOptions &options, CliSession &session, CliHost &host, std::ostream &err)
{
    namespace fs = std::filesystem;
    // The order gives the precedence: built-in defaults, then the settings file, then --method
    // over both.
    session.settings
        = DefaultSettings(fs::path(BundledLibraryFile()).parent_path().parent_path().string());
    FileError error;
    if (!options.settingsFile.empty()
        && !LoadSettings(options.settingsFile, session.settings, host, &error)) {
        err << "velmora-cli: cannot open settings file " << options.settingsFile << ": "
            << error.reason << '\n';
        return false;
    }
    if (options.faultMethod)
        session.settings.faultMethod = *options.faultMethod;
    if (!LoadCliLibrary(options, session.library, host)) {
        err << "velmora-cli: cannot read library "
            << (options.libraryFile.empty() ? BundledLibraryFile() : options.libraryFile) << '\n';
        return false;
    }
    return true;
}

} // namespace velmora::cli
