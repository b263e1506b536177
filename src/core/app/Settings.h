#pragma once

#include "host/TextMetrics.h"
#include "host/UiHost.h"
#include "text/TextFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Every user preference of the program. Defaults are the values a first run starts with; the
// settings file beside the program overrides them at start-up and is rewritten at shutdown.
// Widths are those the values have always had: an 8-bit value read from a larger number keeps
// its low 8 bits.
struct TSettings
{
    // Main window.
    bool toolsPanel = true;
    bool statusPanel = true;
    bool formMaximized = false;

    // Pictures and printing: colour depth codes 0 to 7.
    std::uint8_t pictureColorDepth = 0;
    std::uint8_t printColorDepth = 0;

    // Editor.
    bool delWithWire = true;
    bool moveWithWire = true;
    bool showScale = false;
    bool showPageGrid = true;
    std::uint8_t oxScale = 8;
    std::uint8_t oyScale = 8;
    std::uint8_t wireWidth = 3;
    std::uint8_t elemWidth = 1;
    std::uint8_t historyCount = 10;
    std::int32_t historiesCount = 10;
    unsigned backColor = 12632256; // silver
    unsigned kzPointColor = 255; // red
    FontSpec markFont {"Arial Cyr", 1, -11, 0};
    FontSpec inscrFont {"Arial Cyr", 1, -15, 8388608}; // navy

    // Recent files: how many are kept, 1 to 5.
    std::int32_t workFilesMaxCount = 5;

    // Page setup.
    std::int32_t pageMarginLeft = 20;
    std::int32_t pageMarginRight = 10;
    std::int32_t pageMarginTop = 10;
    std::int32_t pageMarginBottom = 10;
    std::int32_t pageScaleX = 100;
    std::int32_t pageScaleY = 100;
    bool showPageMargins = true;

    // Library: its folder (always ending in a separator) and base file.
    std::string libraryPath = "LIBRARY/";
    std::string libraryBaseFile = "LIBRARY.INI";

    // Analyses.
    bool analiticCableCalc = false;
    bool beginOnShow = true;
    bool freeElemPins = true;
    bool testElems = true;
    bool testWires = true;
    std::uint8_t elemWireTest = 3;
    std::uint8_t elemElemTest = 3;
    std::uint8_t wireWireTest = 1;
    std::uint8_t wireElemTest = 2;
    std::uint8_t safeTest = 7; // 1 sensitivity, 2 sensitivity in reserve, 4 reliability
    std::uint8_t safeCorr = 0;
    std::uint8_t voltLossTest = 0;
    double sensKoef = 1.5;
    double sensKoef2 = 1.25;
    double overLoadKoef = 1.1;
    double voltLoss = 0.1; // a fraction of the nominal voltage

    friend bool operator==(const TSettings &, const TSettings &) = default;
};

// The defaults of a program installed in programFolder: the library is the folder "LIBRARY"
// beside the program.
TSettings DefaultSettings(const std::string &programFolder);

// The settings file of a program file: its path with the extension "ini".
std::string SettingsFilePath(const std::string &programPath);

// Reads the settings file over the values in `settings`. A missing or unreadable file changes
// nothing, silently; the result says whether it was read (and error why not). Reading never
// stops at a faulty line; see ApplySettingsLines.
bool LoadSettings(
    const std::string &path, TSettings &settings, UiHost &host, FileError *error = nullptr);

// Applies the lines of a settings file ("key=value"; the value is everything after the first
// "="). Lines without "=" and unknown keys are ignored, the last of repeated keys wins. An
// integer that is not a number keeps the value it had and is reported once per file in an
// error box naming `path` and the line; a malformed real keeps its value silently.
void ApplySettingsLines(const std::vector<std::string> &lines, const std::string &path,
    TSettings &settings, UiHost &host);

// The 45 lines of the settings file, in their fixed order.
std::vector<std::string> SettingsLines(const TSettings &settings);

// Writes the settings file so that a failure leaves the previous file as it was; returns false
// on failure (which the caller does not report: the changes of this run are lost).
bool SaveSettings(const std::string &path, const TSettings &settings);

// Position 1 to 45 of a key in the file, exact comparison.
std::optional<int> SettingKeyIndex(const std::string &key);

std::string BoolToText(bool value);
// True only for "TRUE" in any letter case.
bool TextToBool(const std::string &text);

// A colour is any 32-bit value, written unsigned; older files may hold it signed.
std::optional<unsigned> ParseColour(std::string_view text);

// A font as "name|style|height|colour"; the style is the one character whose code is the
// style bits (0 to 15).
std::string FontToText(const FontSpec &font);
// Applies the fields present, from the left: name, style, height (a signed 16-bit value),
// colour. A height or colour that is not an integer, and an empty style, change nothing.
void TextToFont(const std::string &text, FontSpec &font);

} // namespace velmora
