// Settings files that once broke the reader or drifted on a rewrite, and hand-made hostile
// ones: each must load, save and read back to the same file. Runs on the files of
// tests/data/fuzz/settings and a temporary folder.
#include "core/app/Settings.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora {
namespace {

TEST(SettingsFuzzRegression, EveryStoredInputLoadsAndSurvivesARewrite)
{
    const std::filesystem::path inputs
        = std::filesystem::path(VELMORA_TEST_DATA_DIR) / "fuzz/settings";
    const std::string saved = (std::filesystem::temp_directory_path()
        / ("velmora-settings-regression-"
            + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".ini"))
                                  .string();
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(inputs)) {
        ++files;
        test::RecordingHost host;
        TSettings settings = DefaultSettings("/opt/velmora");
        LoadSettings(entry.path().string(), settings, host);
        ASSERT_TRUE(SaveSettings(saved, settings)) << entry.path();
        TSettings reread = DefaultSettings("/opt/velmora");
        LoadSettings(saved, reread, host);
        EXPECT_EQ(SettingsLines(reread), SettingsLines(settings)) << entry.path();
    }
    std::filesystem::remove(saved);
    EXPECT_GT(files, 0) << "no inputs in " << inputs;
}

} // namespace
} // namespace velmora
