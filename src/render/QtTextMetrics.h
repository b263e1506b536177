#pragma once

#include "host/TextMetrics.h"

#include <QFontMetrics>

#include <map>
#include <string>

namespace velmora {

// Text sizes from the fonts the painter draws with, so that labels, inscriptions and tables
// size themselves exactly as their texts are drawn. Font metrics are kept per font: a scheme
// uses few fonts but measures thousands of labels.
class QtTextMetrics final : public TextMetrics
{
public:
    TextSize Measure(const FontSpec &font, const std::string &utf8Text) const override;

private:
    const QFontMetrics &MetricsOf(const FontSpec &font) const;

    mutable std::map<std::string, QFontMetrics> cache_;
};

} // namespace velmora
