#include "core/host/FontText.h"

#include "core/text/Cp1251.h"
#include "core/text/Strings.h"

#include <cstdint>
#include <limits>

namespace velmora {

namespace {

// A style of 10 or 13 written as it is would end the line; bit 16 moves it off the line-end
// codes, and readers use only the low four bits.
constexpr int kStyleBits = 0x0F;
constexpr int kLineEndGuardBit = 0x10;

} // namespace

std::optional<unsigned> ParseColour(std::string_view text)
{
    const auto v = ParseInt64(text);
    if (!v || *v < std::numeric_limits<std::int32_t>::min()
        || *v > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<unsigned>(*v);
}

std::string FontToText(const FontSpec &font)
{
    int style = font.style & kStyleBits;
    if (style == '\n' || style == '\r')
        style |= kLineEndGuardBit;
    return font.name + "|" + std::string(1, static_cast<char>(style)) + "|"
        + std::to_string(font.height) + "|" + std::to_string(font.colour);
}

void TextToFont(const std::string &text, FontSpec &font)
{
    const auto fields = SplitAll(text, '|');
    font.name = fields[0];
    if (fields.size() > 1 && !fields[1].empty()) {
        // The style is the code page 1251 code of the character, whatever its UTF-8 length.
        const std::string code = Utf8ToCp1251(LeftChars(fields[1], 1));
        if (!code.empty())
            font.style = static_cast<unsigned char>(code[0]) & kStyleBits;
    }
    if (fields.size() > 2)
        if (const auto height = ParseInt(fields[2]))
            font.height = static_cast<std::int16_t>(*height);
    if (fields.size() > 3)
        if (const auto colour = ParseColour(fields[3]))
            font.colour = *colour;
}

} // namespace velmora
