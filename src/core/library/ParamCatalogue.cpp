#include "core/library/ParamCatalogue.h"

#include "core/text/Translation.h"

#include "core/text/NumberText.h"
#include "core/text/Strings.h"
#include "core/text/TypedText.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

// Every preset entry starts as a placeholder: the computed ones "XX1", the stored ones "XX2",
// both with the unit text "Имя по умолчанию".
constexpr const char *kComputedPlaceholder = "XX1||Имя по умолчанию";
constexpr const char *kStoredPlaceholder = "XX2||Имя по умолчанию";

// The fixed types of the stored presets 24..52: 26 reals, 2 integers, 1 string.
int PresetType(int index)
{
    if (index <= ComputedParamCount)
        return kParamEmpty;
    if (index <= 49)
        return kParamReal;
    if (index <= 51)
        return kParamInteger;
    return kParamString;
}

// Bounds wide enough for any network the program designs, tight enough that a typing slip
// (a sign, a few zeros too many) is caught before the calculation takes it.
constexpr double kMaxVoltage = 1e6; // V
constexpr double kMaxPower = 1e6; // kW, kvar, kVA
constexpr double kMaxCurrent = 1e6; // A
constexpr double kMaxImpedance = 1e6; // ohm
constexpr double kMaxLength = 1e6; // m
constexpr double kMaxSection = 1e4; // mm²
constexpr double kMaxCoefficient = 10.0;

constexpr ValueRange Positive(double high)
{
    return {0.0, high, true, false};
}
constexpr ValueRange FromZero(double high)
{
    return {0.0, high, false, false};
}

// The ranges of the stored presets 24..52, by position; the string 52 has none.
constexpr std::array<ValueRange, PresetStoredCount - 1> kPresetRanges {{
    Positive(kMaxVoltage), // 24 U, source voltage
    Positive(1e5), // 25 Sк, MVA
    Positive(1e4), // 26 K, transformation ratio
    FromZero(kMaxImpedance), // 27 R
    FromZero(kMaxImpedance), // 28 X
    FromZero(kMaxCurrent), // 29 Iуст, protection setting
    FromZero(kMaxPower), // 30 P
    Positive(1.0), // 31 cos φ
    Positive(kMaxLength), // 32 L
    Positive(kMaxSection), // 33 F
    FromZero(kMaxCurrent), // 34 Iном
    FromZero(kMaxPower), // 35 Sном, kVA
    FromZero(100.0), // 36 uк, %
    FromZero(kMaxPower), // 37 Pк
    FromZero(kMaxPower), // 38 Pх
    FromZero(100.0), // 39 Iх, %
    Positive(kMaxVoltage), // 40 Uном
    FromZero(kMaxCoefficient), // 41 Кз
    FromZero(kMaxPower), // 42 P1
    FromZero(kMaxPower), // 43 P2
    Positive(1.0), // 44 cos φ1
    Positive(1.0), // 45 cos φ2
    FromZero(kMaxCoefficient), // 46 Кз1
    FromZero(kMaxCoefficient), // 47 Кз2
    FromZero(1e4), // 48 Iотк, kA
    {-kMaxPower, kMaxPower, false, false}, // 49 Q: negative for compensation
    {1.0, 4.0, false, true}, // 50 number of poles
    {1.0, 1000.0, false, true}, // 51 N, parallel cables
}};

// A bound as the user writes it, with a decimal comma.
std::string BoundText(double x)
{
    std::string text = FormatScaled(6, x);
    if (const size_t point = text.find('.'); point != std::string::npos)
        text[point] = ',';
    return text;
}

std::string Expectation(const ValueRange &range)
{
    const std::string low = BoundText(range.low);
    const std::string high = BoundText(range.high);
    if (range.aboveLow) {
        return range.whole
            ? WithValues(Tr("ParamCatalogue", "целое число больше %1 и не больше %2"), {low, high})
            : WithValues(Tr("ParamCatalogue", "число больше %1 и не больше %2"), {low, high});
    }
    return range.whole ? WithValues(Tr("ParamCatalogue", "целое число от %1 до %2"), {low, high})
                       : WithValues(Tr("ParamCatalogue", "число от %1 до %2"), {low, high});
}

bool Within(const ValueRange &range, double x)
{
    return (range.aboveLow ? x > range.low : x >= range.low) && x <= range.high;
}

} // namespace

ParamCatalogue::Entry::Entry(int entryType, std::string_view definition)
    : type(entryType), fields(SplitAll(definition, '|'))
{
    if (fields.size() >= 5) {
        presetInteger = ParseInt(fields[4]).value_or(0);
        presetReal = ParseReal(fields[4]).value_or(0.0);
    }
}

ParamCatalogue::ParamCatalogue()
{
    entries_.reserve(PresetParamCount);
    for (int k = 1; k <= PresetParamCount; ++k)
        entries_.emplace_back(
            PresetType(k), k <= ComputedParamCount ? kComputedPlaceholder : kStoredPlaceholder);
    IndexEntries();
}

void ParamCatalogue::IndexEntries()
{
    indexOfId_.clear();
    firstOfId_.assign(1, false);
    for (int k = 1; k <= Count(); ++k)
        firstOfId_.push_back(indexOfId_.emplace(ParamId(k), k).second);
}

void ParamCatalogue::AddLine(const std::string &line)
{
    const int n = ++lineCount_;
    // "-" leaves its preset position as it is, so a library can skip presets it has no use for.
    if (line == "-")
        return;
    // The preset positions have fixed types: the line is the definition alone, even if it
    // looks like "TYPE:...".
    if (n <= PresetParamCount) {
        Entry &entry = entries_[static_cast<size_t>(n - 1)];
        entry = Entry(entry.type, line);
        // A renamed preset may have been, or may now be, the first of an identifier.
        IndexEntries();
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string::npos) {
        entries_.emplace_back(kParamEmpty, line);
    } else {
        entries_.emplace_back(TypeOfName(std::string_view(line).substr(0, colon)),
            std::string_view(line).substr(colon + 1));
    }
    firstOfId_.push_back(indexOfId_.emplace(ParamId(Count()), Count()).second);
}

int ParamCatalogue::TypeOfName(std::string_view name)
{
    const std::string upper = ToUpper(name);
    for (int code = kParamString; code <= kParamComplex; ++code) {
        if (upper == kParamTypeNames[static_cast<size_t>(code)])
            return code;
    }
    return kParamEmpty;
}

const ParamCatalogue::Entry *ParamCatalogue::EntryAt(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return &entries_[static_cast<size_t>(index - 1)];
}

int ParamCatalogue::IndexOfId(std::string_view id) const
{
    const auto found = indexOfId_.find(id);
    return found != indexOfId_.end() ? found->second : -1;
}

int ParamCatalogue::IndexOfId(std::string_view id, int likely) const
{
    if (likely >= 1 && likely <= Count() && firstOfId_[static_cast<size_t>(likely)]
        && ParamId(likely) == id)
        return likely;
    return IndexOfId(id);
}

int ParamCatalogue::ParamType(int index) const
{
    const Entry *e = EntryAt(index);
    return e ? e->type : kParamEmpty;
}

const std::string &ParamCatalogue::ParamId(int index) const
{
    return ParamField(index, 1);
}

const std::string &ParamCatalogue::ParamField(int index, int field) const
{
    static const std::string none;
    const Entry *e = EntryAt(index);
    if (!e || field < 1 || static_cast<size_t>(field) > e->fields.size())
        return none;
    return e->fields[static_cast<size_t>(field - 1)];
}

std::int32_t ParamCatalogue::PresetInteger(int index) const
{
    const Entry *e = EntryAt(index);
    return e ? e->presetInteger : 0;
}

double ParamCatalogue::PresetReal(int index) const
{
    const Entry *e = EntryAt(index);
    return e ? e->presetReal : 0.0;
}

std::optional<ValueRange> ParamCatalogue::RangeOf(int index)
{
    const int first = ComputedParamCount + 1;
    if (index < first || index >= first + static_cast<int>(kPresetRanges.size()))
        return std::nullopt;
    return kPresetRanges[static_cast<size_t>(index - first)];
}

std::string ParamCatalogue::Named(int index) const
{
    return ParamId(index) + " (" + ParamField(index, 4) + ")";
}

std::optional<std::string> ParamCatalogue::TypedValueFault(int index, const std::string &text) const
{
    const std::string named = Named(index) + ": ";
    const int type = ParamType(index);
    if (type == kParamString) {
        if (auto fault = TypedTextFault(text))
            return named + *fault;
        return std::nullopt;
    }
    if (type != kParamReal && type != kParamInteger)
        return std::nullopt;
    const bool whole = type == kParamInteger;
    const ScaledNumber read = ParseScaled(text);
    if (read.error)
        return NotANumberMessage(Named(index), *read.error, whole);
    const double x = read.value;
    const ValueRange any {whole ? double(std::numeric_limits<std::int32_t>::min()) : -1e15,
        whole ? double(std::numeric_limits<std::int32_t>::max()) : 1e15, false, whole};
    const ValueRange range = RangeOf(index).value_or(any);
    if (!std::isfinite(x) || (whole && x != std::trunc(x)) || !Within(range, x))
        return named + WithValues(Tr("ParamCatalogue", "ожидается %1"), {Expectation(range)});
    return std::nullopt;
}

int ParamCatalogue::ParamDigits(int index, UiHost &host) const
{
    if (const auto digits = ParseInt(ParamField(index, 2)))
        return *digits;
    host.Warning(
        WithValues(Tr("ParamCatalogue", "Неверно определена разрядность вывода параметра N%1"),
            {std::to_string(index)}));
    return kFallbackDigits;
}

} // namespace velmora
