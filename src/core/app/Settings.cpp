#include "core/app/Settings.h"

#include "core/host/FontText.h"
#include "core/text/Translation.h"

#include "core/text/Cp1251.h"
#include "core/text/NumberText.h"
#include "core/text/Paths.h"
#include "core/text/Strings.h"
#include "core/text/TextFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

namespace velmora {

namespace {

// The form of a value follows from the type of its field; colours are the unsigned fields.
using SettingField = std::variant<bool TSettings::*, std::uint8_t TSettings::*,
    std::int32_t TSettings::*, unsigned TSettings::*, double TSettings::*, std::string TSettings::*,
    FontSpec TSettings::*>;

struct SettingKey
{
    std::string_view key;
    SettingField field;
};

// The file order: existing settings files and the users' own copies rely on these names.
const std::array<SettingKey, 55> kSettingKeys {{
    {"ToolsPanel", &TSettings::toolsPanel},
    {"StatusPanel", &TSettings::statusPanel},
    {"PictureColorDepth", &TSettings::pictureColorDepth},
    {"PrintColorDepth", &TSettings::printColorDepth},
    {"AnaliticCableCalc", &TSettings::analyticCableFactor},
    {"DelWithWire", &TSettings::delWithWire},
    {"MoveWithWire", &TSettings::moveWithWire},
    {"ShowScale", &TSettings::showScale},
    {"ShowPageGrid", &TSettings::showPageGrid},
    {"BeginOnShow", &TSettings::beginOnShow},
    {"WorkFilesMaxCount", &TSettings::workFilesMaxCount},
    {"HistoriesCount", &TSettings::historiesCount},
    {"OxScale", &TSettings::gridStepX},
    {"OyScale", &TSettings::gridStepY},
    {"WireWidth", &TSettings::wireWidth},
    {"PageMarginOnMM.Left", &TSettings::pageMarginLeft},
    {"PageMarginOnMM.Right", &TSettings::pageMarginRight},
    {"PageMarginOnMM.Top", &TSettings::pageMarginTop},
    {"PageMarginOnMM.Bottom", &TSettings::pageMarginBottom},
    {"PageScalePerCent.X", &TSettings::pageScaleX},
    {"PageScalePerCent.Y", &TSettings::pageScaleY},
    {"Library.Path", &TSettings::libraryPath},
    {"Library.BaseFile", &TSettings::libraryBaseFile},
    {"MarkFont", &TSettings::markFont},
    {"InscrFont", &TSettings::inscriptionFont},
    {"FormMaximized", &TSettings::formMaximized},
    {"ShowPageMargins", &TSettings::showPageMargins},
    {"FreeElemPins", &TSettings::freeElemPins},
    {"TestElems", &TSettings::testElems},
    {"TestWires", &TSettings::testWires},
    {"ElemWireTest", &TSettings::elemWireTest},
    {"ElemElemTest", &TSettings::elemElemTest},
    {"WireWireTest", &TSettings::wireWireTest},
    {"WireElemTest", &TSettings::wireElemTest},
    {"SafeTest", &TSettings::protectionCheck},
    {"SensKoef", &TSettings::sensitivityFactor},
    {"SensKoef2", &TSettings::reserveSensitivityFactor},
    {"OverLoadKoef", &TSettings::overLoadKoef},
    {"VoltLoss", &TSettings::voltLoss},
    {"SafeCorr", &TSettings::safeCorr},
    {"VoltLossTest", &TSettings::voltLossTest},
    {"ElemWidth", &TSettings::elemWidth},
    {"HistoryCount", &TSettings::historyCount},
    {"BackColor", &TSettings::backColor},
    {"KZPointColor", &TSettings::faultPointColor},
    // Keys added later go after the old ones, so that older files keep reading.
    {"AutosaveMinutes", &TSettings::autosaveMinutes},
    {"FaultCurrentMethod", &TSettings::faultMethod},
    {"HotConductorTemp", &TSettings::hotConductorTemperature},
    {"FaultClearTime", &TSettings::faultClearingTime},
    {"PaperSize", &TSettings::paperName},
    {"PaperLandscape", &TSettings::paperLandscape},
    {"FitSheets.Across", &TSettings::fitSheetsAcross},
    {"FitSheets.Down", &TSettings::fitSheetsDown},
    {"ChosenAnalysis", &TSettings::chosenAnalysis},
    {"Language", &TSettings::language},
}};

constexpr int kMinWorkFiles = 1;
constexpr int kMaxWorkFiles = 5;

template<class... Fs>
struct Overloaded : Fs...
{
    using Fs::operator()...;
};
template<class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

std::string ValueText(const TSettings &s, const SettingField &field)
{
    return std::visit(Overloaded {
                          [&](bool TSettings::*m) { return BoolToText(s.*m); },
                          [&](std::uint8_t TSettings::*m) { return std::to_string(s.*m); },
                          [&](std::int32_t TSettings::*m) { return std::to_string(s.*m); },
                          [&](unsigned TSettings::*m) { return std::to_string(s.*m); },
                          [&](double TSettings::*m) { return FormatScaled(7, s.*m); },
                          [&](std::string TSettings::*m) { return s.*m; },
                          [&](FontSpec TSettings::*m) { return FontToText(s.*m); },
                      },
        field);
}

// Stores a value by the form of its key; false when an integer is not a number (the key then
// keeps its value).
bool StoreValue(TSettings &s, const SettingField &field, const std::string &value)
{
    return std::visit(Overloaded {
                          [&](bool TSettings::*m) {
                              s.*m = TextToBool(value);
                              return true;
                          },
                          [&](std::uint8_t TSettings::*m) {
                              const auto v = ParseInt(value);
                              if (v)
                                  s.*m = static_cast<std::uint8_t>(*v & 0xFF);
                              return v.has_value();
                          },
                          [&](std::int32_t TSettings::*m) {
                              const auto v = ParseInt(value);
                              if (v)
                                  s.*m = *v;
                              return v.has_value();
                          },
                          [&](unsigned TSettings::*m) {
                              const auto v = ParseColour(value);
                              if (v)
                                  s.*m = *v;
                              return v.has_value();
                          },
                          [&](double TSettings::*m) {
                              if (const auto v = ParseReal(value))
                                  s.*m = *v;
                              return true;
                          },
                          [&](std::string TSettings::*m) {
                              s.*m = value;
                              return true;
                          },
                          [&](FontSpec TSettings::*m) {
                              TextToFont(value, s.*m);
                              return true;
                          },
                      },
        field);
}

// The box for a line whose integer does not read: the file, the line's number and text, the key.
std::string BadValueText(
    const std::string &path, size_t lineNumber, const std::string &line, const std::string &key)
{
    return WithValues(
        Tr("Settings",
            "Ошибка чтения файла настроек %1\r\nстрока %2: %3\r\nНеверное целое значение ключа %4"),
        {path, std::to_string(lineNumber), line, key});
}

// What the rest of the program relies on, whatever the file said: the library folder ends in
// a separator, the recent-files list keeps 1 to 5 entries and the language is one the program
// speaks.
std::string KnownLanguage(const std::string &language)
{
    return ToUpper(language) == "EN" ? std::string(kEnglishLanguage)
                                     : std::string(kRussianLanguage);
}

void Normalize(TSettings &s)
{
    s.language = KnownLanguage(s.language);
    s.libraryPath = EnsureTrailingSeparator(s.libraryPath);
    s.workFilesMaxCount = std::clamp(s.workFilesMaxCount, kMinWorkFiles, kMaxWorkFiles);
}

// The keys whose values are paths. Code page 1251 cannot spell every name a folder may have
// ("Әлия"), and a line end in a name would split the line: such a path is written twice, as
// the file's code page spells it (what every reader of the file has always read) and exactly,
// in an escaped form under the key with kEscapedSuffix, which only this reader knows.
constexpr std::array<std::string_view, 2> kPathKeys = {"Library.Path", "Library.BaseFile"};
constexpr std::string_view kEscapedSuffix = ".Escaped";

bool IsPathKey(std::string_view key)
{
    return std::find(kPathKeys.begin(), kPathKeys.end(), key) != kPathKeys.end();
}

// The path as the file's code page spells it: what the code page lacks becomes "?", and so
// do line ends.
std::string PlainSpelling(const std::string &path)
{
    std::string plain = Cp1251ToUtf8(Utf8ToCp1251(path));
    std::replace_if(
        plain.begin(), plain.end(), [](char c) { return c == '\r' || c == '\n'; }, '?');
    return plain;
}

// The escaped form: every byte of what the plain spelling loses, and every "%", as "%XX" of
// its UTF-8 bytes; everything else as it is.
std::string EscapedPath(const std::string &path)
{
    std::string escaped;
    size_t i = 0;
    while (i < path.size()) {
        // One character: a UTF-8 lead byte and its continuation bytes.
        size_t next = i + 1;
        while (next < path.size() && (static_cast<unsigned char>(path[next]) & 0xC0) == 0x80)
            ++next;
        const std::string character = path.substr(i, next - i);
        if (character != "%" && PlainSpelling(character) == character) {
            escaped += character;
        } else {
            for (const char c : character) {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
                escaped += hex;
            }
        }
        i = next;
    }
    return escaped;
}

// None when a "%" is not followed by two hex digits.
std::optional<std::string> UnescapedPath(std::string_view escaped)
{
    std::string path;
    for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            path += escaped[i];
            continue;
        }
        const auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'A' && c <= 'F')
                return c - 'A' + 10;
            return -1;
        };
        if (i + 2 >= escaped.size())
            return std::nullopt;
        const int high = digit(escaped[i + 1]);
        const int low = digit(escaped[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return path;
}

} // namespace

TSettings DefaultSettings(const std::string &programFolder)
{
    TSettings s;
    s.libraryPath = EnsureTrailingSeparator(programFolder) + "LIBRARY" + kFolderSeparator;
    return s;
}

std::string SettingsFilePath(const std::string &programPath)
{
    return StripExtension(programPath) + ".ini";
}

bool LoadSettings(const std::string &path, TSettings &settings, UiHost &host, FileError *error)
{
    const auto lines = ReadTextLines(path, kSettingsFileLimit, error);
    if (lines)
        ApplySettingsLines(*lines, path, settings, host);
    return lines.has_value();
}

void ApplySettingsLines(const std::vector<std::string> &lines, const std::string &path,
    TSettings &settings, UiHost &host)
{
    bool reported = false;
    std::vector<std::pair<std::string, std::string>> escaped;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        if (key.ends_with(kEscapedSuffix)
            && IsPathKey(std::string_view(key).substr(0, key.size() - kEscapedSuffix.size()))) {
            escaped.emplace_back(
                key.substr(0, key.size() - kEscapedSuffix.size()), line.substr(eq + 1));
            continue;
        }
        const auto index = SettingKeyIndex(key);
        if (!index)
            continue;
        const auto &field = kSettingKeys[static_cast<size_t>(*index - 1)].field;
        if (StoreValue(settings, field, line.substr(eq + 1)) || reported)
            continue;
        // One box per file: a damaged file should not greet the user with a box per line.
        reported = true;
        host.Error(BadValueText(path, i + 1, line, key));
    }
    // The exact path stands in for its plain spelling only while the two agree: a file whose
    // path was changed since (by hand, or by a program that knows no escaped form and so left
    // out its line) keeps the path it now names.
    for (const auto &[key, value] : escaped) {
        const auto index = SettingKeyIndex(key);
        std::string &plain = settings
            .*std::get<std::string TSettings::*>(
                kSettingKeys[static_cast<size_t>(*index - 1)].field);
        const std::optional<std::string> exact = UnescapedPath(value);
        if (exact && PlainSpelling(*exact) == plain)
            plain = *exact;
    }
    Normalize(settings);
}

std::vector<std::string> SettingsLines(const TSettings &settings)
{
    std::vector<std::string> lines;
    lines.reserve(kSettingKeys.size());
    for (const auto &k : kSettingKeys) {
        const std::string value = ValueText(settings, k.field);
        if (!IsPathKey(k.key) || PlainSpelling(value) == value) {
            lines.push_back(std::string(k.key) + "=" + value);
            continue;
        }
        lines.push_back(std::string(k.key) + "=" + PlainSpelling(value));
        lines.push_back(
            std::string(k.key) + std::string(kEscapedSuffix) + "=" + EscapedPath(value));
    }
    return lines;
}

std::string SettingsLanguage(const std::string &path)
{
    std::string language(kRussianLanguage);
    if (const auto lines = ReadTextLines(path, kSettingsFileLimit)) {
        // As the full reading does: the last of repeated keys wins.
        const std::string prefix = "Language=";
        for (const std::string &line : *lines)
            if (line.starts_with(prefix))
                language = line.substr(prefix.size());
    }
    return KnownLanguage(language);
}

bool SaveSettings(const std::string &path, const TSettings &settings)
{
    return WriteTextLines(path, SettingsLines(settings)).ok;
}

std::optional<int> SettingKeyIndex(const std::string &key)
{
    const auto it = std::find_if(kSettingKeys.begin(), kSettingKeys.end(),
        [&](const SettingKey &k) { return k.key == key; });
    if (it == kSettingKeys.end())
        return std::nullopt;
    return static_cast<int>(it - kSettingKeys.begin()) + 1;
}

std::string BoolToText(bool value)
{
    return value ? "TRUE" : "FALSE";
}

bool TextToBool(const std::string &text)
{
    return ToUpper(text) == "TRUE";
}

} // namespace velmora
