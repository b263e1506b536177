/*
 * Reads a number typed by the user, turning a failed read into a warning, error code 1 and the
 * value 0.
 */
#include "core/host/ScaledInput.h"

#include "core/text/NumberText.h"

namespace velmora {

double ReadScaled(const std::string &text, const std::string &named, int &errorCode, UiHost &host)
{
    const ScaledNumber read = ParseScaled(text);
    if (!read.error) {
        errorCode = 0;
        return read.value;
    }
    host.Warning(NotANumberMessage(named, *read.error));
    errorCode = 1;
    return 0.0;
}

} // namespace velmora
