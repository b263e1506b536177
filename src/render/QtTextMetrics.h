#pragma once

#include "core/host/TextMetrics.h"

#include <QFontMetrics>

#include <map>
#include <string>
#include <unordered_map>

namespace velmora {

// Text sizes from the fonts the painter draws with, so that labels, inscriptions and tables
// size themselves exactly as their texts are drawn. The window asks for the size of every
// label on every repaint, and a scheme uses few fonts and keeps its captions: sizes are kept
// per font and text (forgotten all at once when too many pile up). A measurer for another
// thread makes fonts of its own there: fonts are not shared between threads.
class QtTextMetrics final : public TextMetrics
{
public:
    TextSize Measure(const FontSpec &font, const std::string &utf8Text) const override;
    std::unique_ptr<TextMetrics> ForAnotherThread() const override;

private:
    struct FontEntry
    {
        QFontMetrics metrics;
        // Every text's height, asked of the font once: asking takes a lock that the threads
        // measuring at once would queue at.
        int height = 0;
        std::unordered_map<std::string, TextSize> sizes;
    };
    static constexpr size_t kMaxKeptSizes = 1 << 18;

    FontEntry &EntryOf(const FontSpec &font) const;

    mutable std::map<std::string, FontEntry> fonts_;
    mutable FontSpec lastFont_;
    mutable FontEntry *last_ = nullptr;
};

} // namespace velmora
