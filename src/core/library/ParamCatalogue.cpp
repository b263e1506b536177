#include "core/library/ParamCatalogue.h"

#include "core/text/Strings.h"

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

ParamCatalogue::Entry::Entry(int entryType, std::string_view definition)
    : type(entryType), fields(SplitAll(definition, '|'))
{ }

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
    for (int k = 1; k <= Count(); ++k)
        indexOfId_.emplace(ParamId(k), k);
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
    indexOfId_.emplace(ParamId(Count()), Count());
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

int ParamCatalogue::ParamDigits(int index, UiHost &host) const
{
    if (const auto digits = ParseInt(ParamField(index, 2)))
        return *digits;
    host.Warning("Неверно определена разрядность вывода параметра N" + std::to_string(index));
    return kFallbackDigits;
}

} // namespace velmora
