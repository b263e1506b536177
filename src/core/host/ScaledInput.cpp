#include "core/host/ScaledInput.h"

#include "core/text/NumberText.h"

namespace velmora {

double ReadScaled(const std::string &text, const std::string &context, int &errorCode, UiHost &host)
{
    const ScaledNumber read = ParseScaled(text);
    if (!read.error) {
        errorCode = 0;
        return read.value;
    }
    std::string message = "Ошибка оцифрения [" + read.error->number + "]\r" + context;
    if (read.error->unknownSuffix)
        message += "\rНеизвестный суффикс [" + *read.error->unknownSuffix + "]";
    host.Warning(message);
    errorCode = 1;
    return 0.0;
}

} // namespace velmora
