/*
 * Passes texts through one translation function shared by the whole process and fills values into
 * messages.
 */
#include "core/text/Translation.h"

#include <atomic>

namespace velmora {

namespace {

std::atomic<TranslateFunction> installed {nullptr};

} // namespace

void InstallTranslation(TranslateFunction translate)
{
    installed.store(translate);
}

std::string Tr(const char *context, const char *text)
{
    // Loaded once, so the pointer tested is the one called even if another thread removes the
    // translation meanwhile.
    const TranslateFunction translate = installed.load();
    return translate != nullptr ? translate(context, text) : std::string(text);
}

std::string WithValues(const std::string &format, std::initializer_list<std::string> values)
{
    std::string result;
    result.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        // "%1" gives index 0. A character below "1" wraps to a huge index, which the range test
        // rejects.
        const auto index = static_cast<size_t>(next - '1');
        if (format[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            result += *(values.begin() + index);
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}

} // namespace velmora
