#include "CliSession.h"

#include "CliLibrary.h"
#include "document/SchemeFile.h"
#include "text/Strings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace velmora::cli {

class CliSession::Metrics : public TextMetrics
{
public:
    // A character is about six tenths of the font's pixel height wide; a line is the height
    // with a little leading.
    TextSize Measure(const FontSpec &font, const std::string &utf8Text) const override
    {
        const int pixels = std::abs(font.height);
        return {static_cast<int>(CharCount(utf8Text)) * (pixels * 6 + 9) / 10, pixels + 3};
    }
};

// Bitmaps only: their size is in the file header.
class CliSession::Images : public ImageProbe
{
public:
    std::optional<ImageSize> Probe(const std::string &path) const override
    {
        std::ifstream in(path, std::ios::binary);
        unsigned char header[26] = {};
        if (!in.read(reinterpret_cast<char *>(header), sizeof header) || header[0] != 'B'
            || header[1] != 'M') {
            return std::nullopt;
        }
        const auto le32 = [&](int at) {
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(header[at])
                | static_cast<std::uint32_t>(header[at + 1]) << 8
                | static_cast<std::uint32_t>(header[at + 2]) << 16
                | static_cast<std::uint32_t>(header[at + 3]) << 24);
        };
        return ImageSize {std::abs(le32(18)), std::abs(le32(22))};
    }
};

CliSession::CliSession()
    : metrics_(std::make_unique<Metrics>()), images_(std::make_unique<Images>())
{ }

CliSession::~CliSession() = default;

std::unique_ptr<TSchemeDocument> CliSession::NewDocument(CliHost &host)
{
    const std::string programFolder
        = std::filesystem::path(BundledLibraryFile()).parent_path().parent_path().string();
    auto document = std::make_unique<TSchemeDocument>(host, library,
        TDecorationServices {*metrics_, *images_, settings.inscrFont, {}, programFolder, {}},
        events_);
    // Cable factors follow the settings' choice of the table or the formula.
    document->Scheme().Calc().analyticCable = settings.analiticCableCalc;
    return document;
}

std::unique_ptr<TSchemeDocument> OpenCliScheme(const CommonOptions &options, CliSession &session,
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
    session.settings
        = DefaultSettings(fs::path(BundledLibraryFile()).parent_path().parent_path().string());
    if (!options.settingsFile.empty()) {
        std::error_code ec;
        if (!fs::is_regular_file(options.settingsFile, ec)) {
            err << "velmora-cli: cannot open settings file " << options.settingsFile << '\n';
            return false;
        }
        LoadSettings(options.settingsFile, session.settings, host);
    }
    if (!LoadCliLibrary(options, session.library, host)) {
        err << "velmora-cli: cannot read library "
            << (options.libraryFile.empty() ? BundledLibraryFile() : options.libraryFile) << '\n';
        return false;
    }
    return true;
}

} // namespace velmora::cli
