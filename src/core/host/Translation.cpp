/*
 * Holds one process-wide translation function in an atomic pointer; Tr calls it, or returns the
 * text unchanged while none is installed.
 */
#include "core/host/Translation.h"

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
    const TranslateFunction translate = installed.load();
    return translate != nullptr ? translate(context, text) : std::string(text);
}

} // namespace velmora
