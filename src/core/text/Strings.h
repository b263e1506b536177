#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// Hashes texts by their bytes, so that a map keyed by texts is searched with a view of one,
// without copying it first.
struct TextHash
{
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
};
template<typename Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// Removes leading and trailing space characters (only " ": tabs are data in our files).
std::string TrimSpaces(std::string_view s);
std::string TrimLeftSpaces(std::string_view s);

// Upper case of Latin and Cyrillic letters in UTF-8 text; other characters stay.
std::string ToUpper(std::string_view utf8);

// Number of characters (code points) of UTF-8 text, and its first n characters.
size_t CharCount(std::string_view utf8);
std::string LeftChars(std::string_view utf8, size_t n);

// A whole decimal integer: optional "+" or "-", then digits, nothing else; it must fit in
// 32 bits. This is the integer form of every text format of the program.
std::optional<std::int32_t> ParseInt(std::string_view s);

// As ParseInt, but any width up to 64 bits (for values that are then cut to their low bits).
std::optional<std::int64_t> ParseInt64(std::string_view s);

// A decimal real: optional leading spaces, optional sign, digits with an optional "." and
// fraction, optional exponent (E or e, optional sign, digits); nothing may follow. "." is the
// decimal point whatever the locale.
std::optional<double> ParseReal(std::string_view s);

// Splits at every occurrence of the separator; n separators give n + 1 pieces.
std::vector<std::string> SplitAll(std::string_view s, char separator);
// The same parts handed to `take` one by one, as views of the text: readers of large files
// split every pin and segment line.
template<typename Take>
void ForEachPart(std::string_view s, char separator, const Take &take)
{
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == separator) {
            take(s.substr(start, i - start));
            start = i + 1;
        }
    }
}

} // namespace velmora
