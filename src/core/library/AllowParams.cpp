#include "library/AllowParams.h"

#include "text/Strings.h"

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

} // namespace

TAllowParams::TAllowParams()
{
    entries_.reserve(PresetParamCount);
    for (int k = 1; k <= PresetParamCount; ++k)
        entries_.push_back(
            {PresetType(k), k <= ComputedParamCount ? kComputedPlaceholder : kStoredPlaceholder});
}

void TAllowParams::AddLine(const std::string &line)
{
    const int n = ++lineCount_;
    // "-" leaves its preset position as it is, so a library can skip presets it has no use for.
    if (line == "-")
        return;
    // The preset positions have fixed types: the line is the definition alone, even if it
    // looks like "TYPE:...".
    if (n <= PresetParamCount) {
        entries_[static_cast<size_t>(n - 1)].definition = line;
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string::npos) {
        entries_.push_back({kParamEmpty, line});
        return;
    }
    entries_.push_back(
        {TypeOfName(std::string_view(line).substr(0, colon)), line.substr(colon + 1)});
}

int TAllowParams::TypeOfName(std::string_view name)
{
    const std::string upper = ToUpper(name);
    for (int code = kParamString; code <= kParamComplex; ++code) {
        if (upper == kParamTypeNames[static_cast<size_t>(code)])
            return code;
    }
    return kParamEmpty;
}

const TAllowParams::Entry *TAllowParams::EntryAt(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return &entries_[static_cast<size_t>(index - 1)];
}

int TAllowParams::IndexOfId(std::string_view id) const
{
    for (int k = 1; k <= Count(); ++k) {
        if (ParamId(k) == id)
            return k;
    }
    return -1;
}

int TAllowParams::ParamType(int index) const
{
    const Entry *e = EntryAt(index);
    return e ? e->type : kParamEmpty;
}

std::string TAllowParams::ParamId(int index) const
{
    return ParamField(index, 1);
}

std::string TAllowParams::ParamField(int index, int field) const
{
    const Entry *e = EntryAt(index);
    if (!e || field < 1)
        return {};
    const std::string &text = e->definition;
    size_t start = 0;
    for (int n = 1; n < field; ++n) {
        const auto bar = text.find('|', start);
        if (bar == std::string::npos)
            return {};
        start = bar + 1;
    }
    const auto end = text.find('|', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int TAllowParams::ParamDigits(int index, UiHost &host) const
{
    if (const auto digits = ParseInt(ParamField(index, 2)))
        return *digits;
    host.Warning("Неверно определена разрядность вывода параметра " + std::to_string(index));
    return kFallbackDigits;
}

} // namespace velmora
