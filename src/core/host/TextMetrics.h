#pragma once

#include <memory>
#include <string>

namespace velmora {

// A font as the scheme stores it: name, style bits (1 bold, 2 italic, 4 underline,
// 8 strike-out), height (negative: character height in pixels) and colour
// (red + 256 * green + 65536 * blue).
struct FontSpec
{
    std::string name = "Arial Cyr";
    int style = 0;
    int height = -11;
    unsigned colour = 0;

    friend bool operator==(const FontSpec &, const FontSpec &) = default;
};

struct TextSize
{
    int width = 0;
    int height = 0;
};

// How large a text is in a font. Labels, inscriptions, tables and paragraphs size themselves
// with it; the GUI answers with the real font metrics, tests with a fixed-width fake.
class TextMetrics
{
public:
    virtual ~TextMetrics() = default;
    virtual TextSize Measure(const FontSpec &font, const std::string &utf8Text) const = 0;
    // A measurer with the same answers for another thread to use while this one is in use;
    // none where measuring belongs to one thread.
    virtual std::unique_ptr<TextMetrics> ForAnotherThread() const { return nullptr; }
};

} // namespace velmora
