#include "core/app/Settings.h"

#include "core/host/FontText.h"

#include "core/text/Cp1251.h"
#include "core/text/NumberText.h"
#include "core/text/Paths.h"
#include "core/text/Strings.h"
#include "core/text/TextFile.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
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
const std::array<SettingKey, 49> kSettingKeys {{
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
    return "Ошибка чтения файла настроек " + path + "\r\nстрока " + std::to_string(lineNumber)
        + ": " + line + "\r\nНеверное целое значение ключа " + key;
}

// What the rest of the program relies on, whatever the file said: the library folder ends in
// a separator and the recent-files list keeps 1 to 5 entries.
void Normalize(TSettings &s)
{
    s.libraryPath = EnsureTrailingSeparator(s.libraryPath);
    s.workFilesMaxCount = std::clamp(s.workFilesMaxCount, kMinWorkFiles, kMaxWorkFiles);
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
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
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
    Normalize(settings);
}

std::vector<std::string> SettingsLines(const TSettings &settings)
{
    std::vector<std::string> lines;
    lines.reserve(kSettingKeys.size());
    for (const auto &k : kSettingKeys)
        lines.push_back(std::string(k.key) + "=" + ValueText(settings, k.field));
    return lines;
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
