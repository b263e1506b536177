// Any bytes as a settings file: reading must not crash, hang or grow without bound, and what
// is then saved must read back to the same file (a settings file is rewritten at every
// shutdown, so a value that drifts on each run would be a fault).
#include "core/app/Settings.h"
#include "core/host/NullHost.h"
#include "core/text/TextFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string SavePath()
{
    // A memory-backed folder when there is one: every save is flushed to disk.
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::is_directory("/dev/shm", ec)
        ? "/dev/shm"
        : std::filesystem::temp_directory_path();
    return (dir / ("velmora-settings-fuzz-" + std::to_string(::getpid()) + ".ini")).string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    using namespace velmora;
    static const std::string path = SavePath();
    NullHost host;

    TSettings settings = DefaultSettings("/opt/velmora");
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    ApplySettingsLines(SplitCp1251Lines(bytes), path, settings, host);
    const auto written = SettingsLines(settings);

    if (!SaveSettings(path, settings))
        std::abort();
    TSettings reread = DefaultSettings("/opt/velmora");
    LoadSettings(path, reread, host);
    if (SettingsLines(reread) != written)
        std::abort();
    return 0;
}
