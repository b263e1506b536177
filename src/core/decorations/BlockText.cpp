/*
 * Reads a saved block as consecutive lines, one callback per field, and packs single bytes into
 * one-character lines. A block reader passes its fields to ReadFieldLines and the result to
 * LookAheadAfter, which gives the line its caller goes on with.
 */
#include "core/decorations/BlockText.h"

#include "core/text/Cp1251.h"
#include "core/text/Strings.h"

namespace velmora {

namespace {

constexpr int kStyleBits = 0x0F;
constexpr int kLineEndGuardBit = 0x10;

} // namespace

FieldsRead ReadFieldLines(TLineSource &source, std::initializer_list<LineField> fields)
{
    for (const LineField &field : fields) {
        if (source.Exhausted()) {
            return {false, {}};
        }
        std::string line(source.Next());
        if (!field(line)) {
            return {false, std::move(line)};
        }
    }
    return {};
}

std::string LookAheadAfter(const FieldsRead &read, TLineSource &source)
{
    return read.complete ? std::string(source.Next()) : read.stopLine;
}

int ByteOfLine(const std::string &line)
{
    const std::string code = Utf8ToCp1251(LeftChars(line, 1));
    // The unsigned cast keeps codes above 127 from coming out negative.
    return code.empty() ? 0 : static_cast<unsigned char>(code[0]);
}

std::string ByteLine(int code)
{
    return Cp1251ToUtf8(std::string(1, static_cast<char>(code)));
}

std::string StyleLine(int style)
{
    int code = style & kStyleBits;
    if (code == '\n' || code == '\r') {
        // Style 10 goes out as 26, which StyleOfLine masks back to 10.
        code |= kLineEndGuardBit;
    }
    return ByteLine(code);
}

int StyleOfLine(const std::string &line)
{
    return ByteOfLine(line) & kStyleBits;
}

} // namespace velmora
