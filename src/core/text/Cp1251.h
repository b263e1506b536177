#pragma once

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

// The characters of the text the code page cannot hold, each once, in the order they first
// appear; a malformed UTF-8 sequence counts as "?" (U+FFFD).
std::vector<std::string> CharactersOutsideCp1251(std::string_view utf8);

} // namespace velmora
