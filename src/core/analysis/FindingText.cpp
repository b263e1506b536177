#include "core/analysis/FindingText.h"

#include "core/text/NumberText.h"

namespace velmora {

std::string DecimalText(double x, int digits)
{
    std::string text = FormatScaled(digits, x);
    for (char &c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

} // namespace velmora
