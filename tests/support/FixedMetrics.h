#pragma once

#include "core/host/TextMetrics.h"

#include <string>

namespace velmora::test {

// Every character is 7 pixels wide and a line is as high as the font's pixel height + 2.
// Characters, not bytes: a Cyrillic label is as wide as a Latin one of the same length.
class FixedMetrics : public TextMetrics
{
public:
    TextSize Measure(const FontSpec &font, const std::string &utf8Text) const override;
};

} // namespace velmora::test
