/*
 * Measures text through a two-level cache: the font's name, style and height pick an entry, and
 * the text picks a size within it. Measuring fills the cache despite being const, so one object
 * must not serve two threads at once.
 */
#include "render/QtTextMetrics.h"

#include "render/QtFonts.h"

#include <QString>

namespace velmora {

TextSize QtTextMetrics::Measure(const FontSpec &font, const std::string &utf8Text) const
{
    FontEntry &entry = EntryOf(font);
    // A text already kept never triggers the clearing, even with 262144 sizes stored.
    if (entry.sizes.size() >= kMaxKeptSizes && !entry.sizes.contains(utf8Text))
        entry.sizes.clear();
    // One look-up for a text met before and for a new one alike.
    const auto [it, added] = entry.sizes.try_emplace(utf8Text);
    if (added)
        it->second
            = {entry.metrics.horizontalAdvance(QString::fromStdString(utf8Text)), entry.height};
    return it->second;
}

std::unique_ptr<TextMetrics> QtTextMetrics::ForAnotherThread() const
{
    return std::make_unique<QtTextMetrics>();
}

QtTextMetrics::FontEntry &QtTextMetrics::EntryOf(const FontSpec &font) const
{
    // The colour does not change the size.
    if (last_ && font.name == lastFont_.name && font.style == lastFont_.style
        && font.height == lastFont_.height)
        return *last_;
    const std::string key
        = font.name + '|' + std::to_string(font.style) + '|' + std::to_string(font.height);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        const QFontMetrics metrics(ToQFont(font));
        it = fonts_.emplace(key, FontEntry {metrics, metrics.height(), {}}).first;
    }
    lastFont_ = font;
    // Map nodes stay put when others are added, so this pointer remains valid.
    last_ = &it->second;
    return *last_;
}

} // namespace velmora
