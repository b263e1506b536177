#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The lines a block reader takes one after the other: a scheme file read whole, a clipboard
// text or an undo record. Every block reader hands back the first line that is not its own.
//
// A file's text is kept as one buffer and its lines are found as they are taken, so reading a
// large scheme holds the text once instead of once more as a list of separate lines.
class TLineSource
{
public:
    TLineSource() = default;
    explicit TLineSource(std::vector<std::string> lines) : lines_(std::move(lines)) { }
    // The lines of a text: a line ends at CR LF, at a lone LF or at a lone CR; a last line
    // without an end is still a line.
    static TLineSource OfText(std::string text);

    // The next line; an empty line once every line has been taken. It stays valid as long as
    // the source.
    std::string_view Next();
    // True when the line just taken was the last one (or there was none to take): readers
    // then hand that line back instead of treating it as part of their block.
    bool Exhausted() const { return taken_ >= Count(); }
    // Lines taken so far, for the progress gauge.
    size_t Taken() const { return taken_; }
    size_t Count() const { return fromText_ ? count_ : lines_.size(); }

private:
    std::vector<std::string> lines_;
    std::string text_;
    bool fromText_ = false;
    // Of a text: its number of lines and where the next one starts.
    size_t count_ = 0;
    size_t next_ = 0;
    size_t taken_ = 0;
};

// Scheme text keeps every coordinate and length within this distance of the origin, so that
// a position plus an offset, or the difference of two positions, still fits in 32 bits
// whatever a file holds.
inline constexpr std::int32_t kMaxSchemeCoordinate = 1000000000;

// The integer at the start of a text, as coordinates and counts in scheme text are read:
// leading blanks skipped, an optional sign, then digits up to the first other character; 0
// when there is no digit. Values beyond kMaxSchemeCoordinate are clamped to it.
std::int32_t LeadingInt(std::string_view s);

} // namespace velmora
