#pragma once

#include "core/host/UiHost.h"
#include "core/text/Strings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Positions 1 to 23 of the catalogue are the computed quantities every primitive shows;
// positions 24 to 52 are stored inputs whose meaning the calculations rely on.
inline constexpr int ComputedParamCount = 23;
inline constexpr int PresetStoredCount = 29;
inline constexpr int PresetParamCount = ComputedParamCount + PresetStoredCount;

// Computed values beyond the 23 numbered ones (the single-phase and peak fault currents of the
// standards methods). A kind shows them after its type slot, so that no slot position counted
// by older masks, files and commands moves; they are found by identifier. The library may
// define them in its section "параметры" like any appended entry (its definition is used);
// without one these are used.
struct ExtraComputedDefinition
{
    std::string_view id;
    std::string_view digits;
    std::string_view unit;
    std::string_view name;
};
inline constexpr std::array<ExtraComputedDefinition, 3> kExtraComputed {{
    {"Iкз1", "0", "А", "Ток однофазного КЗ (макс.)"},
    {"Iкз1мин", "0", "А", "Ток однофазного КЗ (мин.)"},
    {"iуд", "0", "А", "Ударный ток КЗ"},
}};
inline constexpr int ExtraComputedCount = static_cast<int>(kExtraComputed.size());

// The parameters the standards fault methods read beyond the classic inputs. 0 or empty means
// "not given" (the calculation then takes its default), and a parameter not given is not
// written to a scheme file: a scheme saved before a kind carried them reads and saves the same.
inline constexpr std::array<std::string_view, 13> kStandardsParamIds {
    "Sкмин", "RXс", "R0", "X0", "МАТ", "ИЗОЛ", "r1", "x1", "Fn", "Iдоп", "Кмгн", "Rкв", "Xкв"};
constexpr bool IsStandardsParam(std::string_view id)
{
    for (const std::string_view own : kStandardsParamIds) {
        if (own == id)
            return true;
    }
    return false;
}

// Value type codes of catalogue entries.
inline constexpr int kParamEmpty = 0; // computed, or a definition without a valid type
inline constexpr int kParamString = 1;
inline constexpr int kParamInteger = 2;
inline constexpr int kParamReal = 3;
inline constexpr int kParamComplex = 4;

// Names of the value types, indexed by the code. "пусто" also marks an empty template cell.
inline constexpr std::array<std::string_view, 5> kParamTypeNames
    = {"пусто", "STRING", "INTEGER", "REAL", "COMPLEX"};

// The number of decimals used when the digits field of an entry cannot be read.
inline constexpr int kFallbackDigits = 3;

// What a stored input can physically be: a whole or real number between two bounds, the lower
// one left out where the quantity must be more than it (a length, a section, a voltage).
struct ValueRange
{
    double low = 0.0;
    double high = 0.0;
    bool aboveLow = false; // low itself is not a value
    bool whole = false;
};

// The catalogue of every parameter a kind may carry. Entries are addressed by position (the
// catalogue index, from 1). The first 52 exist before the library file is read, with types
// fixed by the program; the library's section "параметры" gives them identifiers, digits,
// units, names and defaults, and appends typed entries after them.
//
// An entry's definition is "identifier|digits|unit|name|default"; a missing field is empty.
class ParamCatalogue
{
public:
    ParamCatalogue();

    // One definition line of a section "параметры", comments already cut and spaces trimmed.
    void AddLine(const std::string &line);

    // The type code of a type name (any letter case), 0 when it is not one.
    static int TypeOfName(std::string_view name);

    // The first index whose identifier equals id exactly; -1 when none does.
    int IndexOfId(std::string_view id) const;
    // The same, trying `likely` first: a primitive's block in a scheme file lists its
    // parameters in its kind's order, so the next line nearly always holds the next one.
    int IndexOfId(std::string_view id, int likely) const;

    // Lookups by index; an index outside 1..Count() gives type 0 and empty texts.
    int ParamType(int index) const;
    const std::string &ParamId(int index) const;
    // Field n (1 identifier, 2 digits, 3 unit, 4 name, 5 default).
    const std::string &ParamField(int index, int field) const;
    // The default read as a number (0 where it is none), as every new primitive starts.
    std::int32_t PresetInteger(int index) const;
    double PresetReal(int index) const;
    // The digits field as a decimal integer; otherwise a warning and kFallbackDigits.
    int ParamDigits(int index, UiHost &host) const;

    // The range of the quantity at a preset position; none for other entries, which take any
    // finite number their type holds.
    static std::optional<ValueRange> RangeOf(int index);
    // The entry as messages name it: identifier and name, "Sном (Номинальная мощность)".
    std::string Named(int index) const;
    // Why a text the user typed cannot be the value of the entry, as one message that names
    // the entry by identifier and name: "Sном (Номинальная мощность): ожидается число, например
    // 630 или 0,63k"; none when it can. Numbers are read as ParseScaled reads them (a decimal
    // point or comma, a multiplier suffix); an integer must be whole. A text must stay one line
    // of the file's code page.
    std::optional<std::string> TypedValueFault(int index, const std::string &text) const;

    int Count() const { return static_cast<int>(entries_.size()); }
    // Definition lines received so far, "-" placeholders included.
    int LineCount() const { return lineCount_; }

private:
    // A definition is split into its fields once: every primitive created and every value
    // read from a file asks for them.
    struct Entry
    {
        Entry(int entryType, std::string_view definition);
        int type = kParamEmpty;
        std::vector<std::string> fields;
        // The default field read once, not for every primitive created.
        std::int32_t presetInteger = 0;
        double presetReal = 0;
    };
    const Entry *EntryAt(int index) const;
    void IndexEntries();

    std::vector<Entry> entries_;
    // The first index of every identifier, and whether each index is the first of its own.
    TextMap<int> indexOfId_;
    std::vector<bool> firstOfId_;
    int lineCount_ = 0;
};

} // namespace velmora
