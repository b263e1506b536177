/*
 * Decides whether a one-line text can go into a code page 1251 file and, when it cannot, words the
 * reason for the user. TypedTextFault tests line breaks first, then characters, and uses
 * NearestCp1251Form to build a suggestion; FontNameFault wraps the same test for a font's name.
 * ScreenForm goes the other way, from stored text to what a window shows. The functions work on
 * copies and keep nothing between calls.
 */
#include "core/text/TypedText.h"

#include "core/text/Translation.h"

#include "core/text/Cp1251.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

// Signs engineers type from symbol tables, with the form that has always been written in
// their place in plain text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kPlainForms {{
    {"²", "2"},
    {"³", "3"},
    {"¹", "1"},
    {"Ω", "Ом"},
    {"≥", ">="},
    {"≤", "<="},
    {"≠", "<>"},
    {"≈", "~"},
    {"×", "x"},
    {"÷", "/"},
    {"−", "-"},
    {"φ", "ф"},
    {"√", "корень "},
    {"½", "1/2"},
}};

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

std::string NearestCp1251Form(std::string_view text)
{
    std::string result(text);
    for (const auto &[sign, plain] : kPlainForms) {
        // The search resumes past the inserted form, which is therefore not scanned again. Sizes
        // are UTF-8 bytes: in "≥5" three bytes give way to two, and the search goes on from byte
        // 2, the "5".
        for (size_t at = result.find(sign); at != std::string::npos;
             at = result.find(sign, at + plain.size()))
            result.replace(at, sign.size(), plain);
    }
    return result;
}

std::string ScreenForm(std::string_view text)
{
    constexpr std::string_view kStored = "мм2";
    constexpr std::string_view kShown = "мм²";
    std::string result(text);
    // One byte past a hit may lie inside a two-byte letter, but no UTF-8 match can begin there.
    for (size_t at = result.find(kStored); at != std::string::npos;
         at = result.find(kStored, at + 1)) {
        // "мм2" alone, not the start of a number ("мм25").
        const size_t end = at + kStored.size();
        if (end < result.size() && result[end] >= '0' && result[end] <= '9')
            continue;
        result.replace(at, kStored.size(), kShown);
    }
    return result;
}

std::optional<std::string> TypedTextFault(std::string_view text)
{
    // Line breaks exist in code page 1251, so the character test below is no substitute for this
    // one.
    if (HasLineBreak(text))
        return Tr(
            "TypedText", "текст должен умещаться в одну строку (перевод строки записать нельзя)");
    const std::vector<std::string> outside = CharactersOutsideCp1251(text);
    if (outside.empty())
        return std::nullopt;
    std::string list;
    for (size_t i = 0; i < outside.size(); ++i)
        list += (i == 0 ? "«" : ", «") + outside[i] + "»";
    const bool one = outside.size() == 1;
    const std::string nearest = NearestCp1251Form(text);
    // A suggestion is made only when the whole nearest form can be stored: "4 мм²" offers "4 мм2",
    // while a text that also holds an outside character missing from kPlainForms gets the plain
    // refusal.
    if (CharactersOutsideCp1251(nearest).empty()) {
        return one ? WithValues(Tr("TypedText",
                                    "символ %1 нельзя записать в файл схемы (кодировка 1251); "
                                    "можно написать: «%2»"),
                   {list, nearest})
                   : WithValues(Tr("TypedText",
                                    "символы %1 нельзя записать в файл схемы (кодировка 1251); "
                                    "можно написать: «%2»"),
                       {list, nearest});
    }
    return one
        ? WithValues(
            Tr("TypedText", "символ %1 нельзя записать в файл схемы (кодировка 1251)"), {list})
        : WithValues(
            Tr("TypedText", "символы %1 нельзя записать в файл схемы (кодировка 1251)"), {list});
}

std::optional<std::string> FontNameFault(std::string_view fontName)
{
    if (auto fault = TypedTextFault(fontName))
        return WithValues(Tr("TypedText", "Шрифт «%1»: %2"), {std::string(fontName), *fault});
    return std::nullopt;
}

} // namespace velmora
