/*
 * Converts text between code page 1251 and UTF-8. ByteToCodePoint is the one description of the
 * code page: the decoding table and the reverse map are both built from it on first use, so the
 * two directions agree. Decoding has a result for every byte and cannot fail. Encoding reads one
 * UTF-8 sequence at a time through DecodeUtf8 and passes whatever has no byte to a callback, while
 * CharactersOutsideCp1251 makes the same walk only to list such characters.
 */
#include "core/text/Cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace velmora {
namespace {

// Unicode code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F.
constexpr std::array<char32_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98 (0x98 undefined)
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

// The upper quarter needs no table because its letters follow one another in Unicode too: 0xE0
// gives 0x0410 + 0x20 = U+0430.
char32_t ByteToCodePoint(unsigned char b)
{
    if (b < 0x80)
        return b;
    if (b >= 0xC0)
        return static_cast<char32_t>(0x0410 + (b - 0xC0));
    return kHighHalf[b - 0x80];
}

// The lead byte tells the length and holds the highest bits; each further byte carries six more.
// U+0410 becomes 0xD0 (0xC0 with 0x10) and 0x90 (0x80 with 0x10).
void AppendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

const std::unordered_map<char32_t, unsigned char> &CodePointToByte()
{
    // Built once, on the first call; the language makes this initialization safe between threads.
    // ASCII is not in the map, so callers must deal with code points below 0x80 before they look
    // here.
    static const auto table = [] {
        std::unordered_map<char32_t, unsigned char> map;
        for (int b = 0x80; b < 0x100; ++b)
            map.emplace(
                ByteToCodePoint(static_cast<unsigned char>(b)), static_cast<unsigned char>(b));
        return map;
    }();
    return table;
}

// Decodes one UTF-8 sequence at `pos`; returns false for a malformed one.
bool DecodeUtf8(std::string_view s, size_t &pos, char32_t &cp)
{
    // `pos` must be inside the text; the callers' loops see to that. The lead byte gives the
    // number of bytes to follow and the first bits of the code point.
    const auto lead = static_cast<unsigned char>(s[pos]);
    size_t extra = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07;
        extra = 3;
    } else {
        ++pos;
        return false;
    }
    for (size_t i = 1; i <= extra; ++i) {
        if (pos + i >= s.size() || (static_cast<unsigned char>(s[pos + i]) & 0xC0) != 0x80) {
            // Moves on by one byte only, so that a character right after a broken sequence is not
            // lost and the caller's loop still advances. The bytes E2 82 before "A" fail twice,
            // once each, and then "A" is read. `cp` may hold part of a value here and is not to be
            // used.
            ++pos;
            return false;
        }
        // Makes room for six bits and adds them: for D0 90 the value goes from 0x10 to 0x410.
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
    }
    pos += extra + 1;
    return true;
}

} // namespace

std::string Cp1251ToUtf8(std::string_view bytes)
{
    // Whole files go through here: every byte's UTF-8 form is looked up in a table, and the
    // size is counted first, so the text is allocated once.
    struct Encoded
    {
        std::uint8_t length = 0;
        // Three bytes are enough: the highest code point of the page is U+2122, below the 0x10000
        // where four begin.
        std::array<char, 3> bytes {};
    };
    static const std::array<Encoded, 256> table = [] {
        std::array<Encoded, 256> encoded {};
        for (int b = 0; b < 256; ++b) {
            std::string utf8;
            AppendUtf8(utf8, ByteToCodePoint(static_cast<unsigned char>(b)));
            Encoded &e = encoded[static_cast<size_t>(b)];
            e.length = static_cast<std::uint8_t>(utf8.size());
            std::copy(utf8.begin(), utf8.end(), e.bytes.begin());
        }
        return encoded;
    }();
    // Most of a scheme file is ASCII, copied as it is eight bytes at a time.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    // Reads through memcpy because `at` may have any alignment. A byte is ASCII when its top bit
    // is clear, so one mask tests all eight, whatever the byte order.
    const auto asciiWord = [](const char *at) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        return (word & kHighBits) == 0;
    };
    const char *in = bytes.data();
    const char *const end = in + bytes.size();
    size_t size = 0;
    for (const char *p = in; p != end;) {
        // The length is tested first, since asciiWord reads eight bytes. When one of them is not
        // ASCII, a single byte is taken and the next eight are tried from there.
        if (end - p >= 8 && asciiWord(p)) {
            size += 8;
            p += 8;
        } else {
            size += table[static_cast<unsigned char>(*p++)].length;
        }
    }
    // Each byte writes three, of which the next byte's form overwrites those beyond its own:
    // two spare bytes at the end take the last ones.
    std::string out(size + 2, '\0');
    char *next = out.data();
    for (const char *p = in; p != end;) {
        // The same test as in the counting loop, so both take the same steps and `next` ends
        // exactly `size` bytes in.
        if (end - p >= 8 && asciiWord(p)) {
            std::memcpy(next, p, 8);
            next += 8;
            p += 8;
            continue;
        }
        const Encoded &e = table[static_cast<unsigned char>(*p++)];
        next[0] = e.bytes[0];
        next[1] = e.bytes[1];
        next[2] = e.bytes[2];
        next += e.length;
    }
    // Cuts off the two spare bytes.
    out.resize(size);
    return out;
}

std::string Utf8ToCp1251(std::string_view utf8, bool *lossy)
{
    // `lossy` is only ever set, never cleared, so the caller must start it at false; one flag can
    // then cover several calls. It may be null.
    return Utf8ToCp1251(utf8, [lossy](char32_t) {
        if (lossy)
            *lossy = true;
        return std::string("?");
    });
}

std::string Utf8ToCp1251(std::string_view utf8, const std::function<std::string(char32_t)> &outside)
{
    std::string out;
    // A character takes no more bytes in the code page than in UTF-8, so this is enough unless
    // `outside` returns longer texts; then the string grows.
    out.reserve(utf8.size());
    const auto &table = CodePointToByte();
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        if (!DecodeUtf8(utf8, pos, cp)) {
            // DecodeUtf8 has already moved `pos` past the bad byte, so the loop goes on. Each such
            // byte brings its own call of `outside`.
            out += outside(kMalformed);
            continue;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        const auto it = table.find(cp);
        if (it == table.end())
            out += outside(cp);
        else
            out.push_back(static_cast<char>(it->second));
    }
    return out;
}

std::vector<std::string> CharactersOutsideCp1251(std::string_view utf8)
{
    std::vector<std::string> found;
    const auto &table = CodePointToByte();
    size_t pos = 0;
    while (pos < utf8.size()) {
        // Kept because DecodeUtf8 moves `pos`; the bytes between the two are the character as it
        // stands in the text.
        const size_t start = pos;
        char32_t cp = 0;
        std::string character;
        if (!DecodeUtf8(utf8, pos, cp)) {
            // Malformed sequences share this one entry, and so does a real U+FFFD in the text.
            character = "\uFFFD";
        } else if (cp < 0x80 || table.contains(cp)) {
            continue;
        } else {
            character = std::string(utf8.substr(start, pos - start));
        }
        // A linear search keeps the order of first appearance; its cost grows with the number of
        // different characters found.
        if (std::find(found.begin(), found.end(), character) == found.end())
            found.push_back(std::move(character));
    }
    return found;
}

} // namespace velmora
