#include "core/analysis/FindingText.h"

#include "core/text/NumberText.h"
#include "core/text/Translation.h"

namespace velmora {

std::string DecimalText(double x, int digits)
{
    //: The decimal mark of the numbers in the findings of the checks.
    const std::string mark = Tr("Analysis", ",");
    const std::string number = FormatScaled(digits, x);
    std::string text;
    for (const char c : number) {
        if (c == '.') {
            text += mark;
        } else {
            text += c;
        }
    }
    return text;
}

std::string AmperesText(double x)
{
    return WithValues(Tr("Analysis", "%1 А"), {FormatScaled(0, x)});
}

} // namespace velmora
