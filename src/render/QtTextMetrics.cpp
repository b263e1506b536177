#include "render/QtTextMetrics.h"

#include "render/QtFonts.h"

#include <QString>

namespace velmora {

TextSize QtTextMetrics::Measure(const FontSpec &font, const std::string &utf8Text) const
{
    FontEntry &entry = EntryOf(font);
    const auto it = entry.sizes.find(utf8Text);
    if (it != entry.sizes.end())
        return it->second;
    if (entry.sizes.size() >= kMaxKeptSizes)
        entry.sizes.clear();
    const TextSize size {
        entry.metrics.horizontalAdvance(QString::fromStdString(utf8Text)), entry.metrics.height()};
    entry.sizes.emplace(utf8Text, size);
    return size;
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
    if (it == fonts_.end())
        it = fonts_.emplace(key, FontEntry {QFontMetrics(ToQFont(font)), {}}).first;
    lastFont_ = font;
    last_ = &it->second;
    return *last_;
}

} // namespace velmora
