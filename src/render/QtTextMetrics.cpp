#include "QtTextMetrics.h"

#include "QtFonts.h"

#include <QString>

namespace velmora {

TextSize QtTextMetrics::Measure(const FontSpec &font, const std::string &utf8Text) const
{
    const QFontMetrics &metrics = MetricsOf(font);
    return {metrics.horizontalAdvance(QString::fromStdString(utf8Text)), metrics.height()};
}

const QFontMetrics &QtTextMetrics::MetricsOf(const FontSpec &font) const
{
    // The colour does not change the size.
    const std::string key
        = font.name + '|' + std::to_string(font.style) + '|' + std::to_string(font.height);
    auto it = cache_.find(key);
    if (it == cache_.end())
        it = cache_.emplace(key, QFontMetrics(ToQFont(font))).first;
    return it->second;
}

} // namespace velmora
