/*
 * Sizes text by arithmetic alone: "QF1" at font height -11 gives 21 by 13.
 */
#include "support/FixedMetrics.h"

#include "core/text/Strings.h"

#include <cstdlib>

namespace velmora::test {

TextSize FixedMetrics::Measure(const FontSpec &font, const std::string &utf8Text) const
{
    return {static_cast<int>(CharCount(utf8Text)) * 7, std::abs(font.height) + 2};
}

} // namespace velmora::test
