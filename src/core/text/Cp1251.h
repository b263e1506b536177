#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Files on disk are code page 1251; inside the program every text is UTF-8. These two
// functions are the only place where the two meet.
//
// Byte 0x98, which the code page leaves undefined, maps to U+0098 and back, so that every
// byte sequence survives a read and a write unchanged.
std::string Cp1251ToUtf8(std::string_view bytes);

// Characters the code page cannot hold (and malformed UTF-8) are written as "?"; `lossy`
// is set when that happened, so the caller can tell the user once.
std::string Utf8ToCp1251(std::string_view utf8, bool *lossy = nullptr);

// What Utf8ToCp1251 hands `outside` for a malformed UTF-8 sequence.
inline constexpr char32_t kMalformed = 0x110000; // beyond every code point

// The same with each character the code page cannot hold (kMalformed for a malformed
// sequence) written as `outside` gives it: a drawing writes such characters as escapes.
std::string Utf8ToCp1251(
    std::string_view utf8, const std::function<std::string(char32_t)> &outside);

// The characters of the text the code page cannot hold, each once, in the order they first
// appear; a malformed UTF-8 sequence counts as "?" (U+FFFD).
std::vector<std::string> CharactersOutsideCp1251(std::string_view utf8);

} // namespace velmora
