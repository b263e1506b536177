#pragma once

#include "core/analysis/AnalysisOptions.h"
#include "core/editor/EditingOptions.h"
#include "core/host/FontText.h"
#include "core/host/TextMetrics.h"
#include "core/host/UiHost.h"
#include "core/text/TextFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Every user preference of the program. Defaults are the values a first run starts with; the
// settings file beside the program overrides them at start-up and is rewritten at shutdown.
// Widths are those the values have always had: an 8-bit value read from a larger number keeps
// its low 8 bits. The editing and analysis preferences are the floors' own option structs.
struct TSettings : EditingOptions, AnalysisOptions
{
    // Main window.
    bool toolsPanel = true;
    bool statusPanel = true;
    bool formMaximized = false;

    // Pictures and printing: colour depth codes 0 to 7.
    std::uint8_t pictureColorDepth = 0;
    std::uint8_t printColorDepth = 0;

    // Editor.
    bool showScale = false;
    bool showPageGrid = true;
    std::uint8_t gridStepX = 8;
    std::uint8_t gridStepY = 8;
    std::uint8_t elemWidth = 1;
    std::int32_t historiesCount = 10;
    unsigned backColor = 12632256; // silver
    unsigned faultPointColor = 255; // red
    FontSpec inscriptionFont {"Arial Cyr", 1, -15, 8388608}; // navy
    // Every so many minutes each changed scheme is copied for recovery after a crash; 0 is off.
    std::uint8_t autosaveMinutes = 5;

    // The checks "Комплексный..." opens the analysis window with: the user's last choice of its
    // boxes, one character per check in step order, "1" for checked.
    std::string chosenAnalysis = "000000";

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
    // The paper by name (A4, A3, A2, A1, A0, Letter), its orientation, and the sheets across and
    // down the scheme is fitted to, one scale for both axes; 0 sheets print at the scales above.
    std::string paperName = "A4";
    bool paperLandscape = false;
    std::int32_t fitSheetsAcross = 0;
    std::int32_t fitSheetsDown = 0;

    // Library: its folder (always ending in a separator) and base file.
    std::string libraryPath = "LIBRARY/";
    std::string libraryBaseFile = "LIBRARY.INI";

    // The interface's language, taken at the next start: kRussianLanguage or kEnglishLanguage
    // (whatever else a file says reads as Russian, the language the program is written in).
    std::string language = "ru";

    friend bool operator==(const TSettings &, const TSettings &) = default;
};

inline constexpr std::string_view kRussianLanguage = "ru";
inline constexpr std::string_view kEnglishLanguage = "en";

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

// The lines of the settings file, in their fixed order. A path that code page 1251 cannot
// spell (or that holds a line end) is followed by a line "<key>.Escaped=" giving it exactly,
// with "%XX" for each UTF-8 byte the code page lacks and for "%"; reading takes it in place of
// the plain line while the plain line is still its spelling, so that every file written
// before reads as it did.
std::vector<std::string> SettingsLines(const TSettings &settings);

// The language the settings file at `path` chooses, read before anything else of the program
// starts (the menus are built in it): kRussianLanguage for a missing file or key. Reports
// nothing; the full reading reports what else is wrong with the file.
std::string SettingsLanguage(const std::string &path);

// Writes the settings file so that a failure leaves the previous file as it was; returns false
// on failure (which the caller does not report: the changes of this run are lost).
bool SaveSettings(const std::string &path, const TSettings &settings);

// Position 1 to 45 of a key in the file, exact comparison.
std::optional<int> SettingKeyIndex(const std::string &key);

std::string BoolToText(bool value);
// True only for "TRUE" in any letter case.
bool TextToBool(const std::string &text);

} // namespace velmora
