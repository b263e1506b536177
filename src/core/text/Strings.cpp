/*
 * Trims, upper-cases, measures, parses and splits text, returning new values and leaving the
 * caller's text alone. The UTF-8 functions work byte by byte and don't check that the text is well
 * formed. The parsers take a text whole or return nothing, so a readable beginning is not mistaken
 * for a number.
 */
#include "core/text/Strings.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace velmora {

std::string TrimSpaces(std::string_view s)
{
    size_t b = 0;
    size_t e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return std::string(s.substr(b, e - b));
}

std::string TrimLeftSpaces(std::string_view s)
{
    size_t b = 0;
    while (b < s.size() && s[b] == ' ')
        ++b;
    return std::string(s.substr(b));
}

std::string ToUpper(std::string_view utf8)
{
    // Each replacement is as long as what it replaces, so the copy can be changed in place.
    std::string out(utf8);
    for (size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
            continue;
        }
        if (i + 1 >= out.size())
            break;
        auto d = static_cast<unsigned char>(out[i + 1]);
        if (c == 0xD0 && d >= 0xB0 && d <= 0xBF) { // а..п -> А..П
            out[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        } else if (c == 0xD1 && d >= 0x80 && d <= 0x8F) { // р..я -> Р..Я
            // The upper case of these letters lies under the other lead byte, so both bytes
            // change: D1 80 becomes D0 A0.
            out[i] = static_cast<char>(0xD0);
            out[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        } else if (c == 0xD1 && d >= 0x90 && d <= 0x9F) { // ѐ..џ -> Ѐ..Џ (ё -> Ё)
            out[i] = static_cast<char>(0xD0);
            out[i + 1] = static_cast<char>(d - 0x10);
            ++i;
        } else if (c == 0xD2 && d == 0x91) { // ґ -> Ґ
            out[i + 1] = static_cast<char>(0x90);
            ++i;
        } else if (c >= 0xC0) {
            // Steps over the second byte of any other character. Further bytes of a longer one, 80
            // to BF, match no branch when their turn comes.
            ++i;
        }
    }
    return out;
}

size_t CharCount(std::string_view utf8)
{
    size_t n = 0;
    // A byte of the form 10xxxxxx continues a character, so only the others are counted: "aя" is
    // three bytes but two characters.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string LeftChars(std::string_view utf8, size_t n)
{
    size_t count = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            // The cut is made where character n + 1 starts, never inside one: "яб" with n = 1 is
            // cut at byte 2.
            if (count == n)
                return std::string(utf8.substr(0, i));
            ++count;
        }
    }
    return std::string(utf8);
}

std::optional<std::int64_t> ParseInt64(std::string_view s)
{
    // from_chars takes a "-" but no "+"; a sign must be followed by a digit.
    const bool plus = !s.empty() && s[0] == '+';
    if (plus)
        s.remove_prefix(1);
    // Once a "+" is removed, no second sign is accepted: "+-5" has "-" where a digit must stand.
    const size_t firstDigit = (!plus && !s.empty() && s[0] == '-') ? 1 : 0;
    if (s.size() <= firstDigit || s[firstDigit] < '0' || s[firstDigit] > '9')
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseInt(std::string_view s)
{
    const auto v = ParseInt64(s);
    // Compared at 64 bits, before the cast could cut the value: 2147483648 passes ParseInt64 but
    // is refused here.
    if (!v || *v < std::numeric_limits<std::int32_t>::min()
        || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

// The form is checked by hand before from_chars runs, since that would also read "inf" and "nan".
std::optional<double> ParseReal(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // The sign stays out of the converted part because from_chars refuses a "+"; the return
    // applies it.
    const size_t numberStart = i;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." alone fails.
    size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    // from_chars reads "5." and ".5" and exponents with "+"; it is locale independent.
    std::string body(s.substr(numberStart));
    if (const auto e = body.find_first_of("eE");
        e != std::string::npos && e + 1 < body.size() && body[e + 1] == '+')
        body.erase(e + 1, 1);
    double value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (end != body.data() + body.size())
        return std::nullopt;
    // A number beyond the range of a double is as unreadable as a malformed one.
    if (ec != std::errc())
        return std::nullopt;
    return negative ? -value : value;
}

std::vector<std::string> SplitAll(std::string_view s, char separator)
{
    std::vector<std::string> parts;
    // The views are copied, so the parts outlive s. An empty text gives one empty part, and "a,,b"
    // with "," gives three.
    ForEachPart(s, separator, [&](std::string_view part) { parts.emplace_back(part); });
    return parts;
}

} // namespace velmora
