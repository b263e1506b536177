// Inputs the scheme reader's fuzzer found (and hostile ones written by hand): each must load,
// save, and read back to the text it saved, as the fuzzer demands of every input. Like opening
// a file, each reading is followed by the field refresh.
#include "DocumentFixture.h"

#include "core/document/FieldRefresh.h"
#include "core/document/SchemeFile.h"
#include "core/document/Transfer.h"
#include "core/text/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class SchemeFuzzRegression : public test::DocumentFixture,
                             public ::testing::WithParamInterface<std::string>
{
protected:
    SchemeFuzzRegression() : DocumentFixture(true) { }
};

TEST_P(SchemeFuzzRegression, LoadsAndSavesStably)
{
    const auto bytes = ReadFileBytes(GetParam());
    ASSERT_TRUE(bytes);
    ReadLines(SplitCp1251Lines(*bytes));
    RefreshFields(Scheme());
    const auto saved = SavedLines();
    auto again = NewDocument();
    ReadSchemeLines(*again, saved);
    RefreshFields(again->Scheme());
    EXPECT_EQ(test::Joined(SchemeFileLines(again->Scheme(), [](int) {})), test::Joined(saved));
}

std::vector<std::string> Inputs()
{
    std::vector<std::string> files;
    for (const auto &entry :
        fs::directory_iterator(std::string(VELMORA_TEST_DATA_DIR) + "/fuzz/scheme"))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

INSTANTIATE_TEST_SUITE_P(
    Found, SchemeFuzzRegression, ::testing::ValuesIn(Inputs()), [](const auto &test) {
        std::string name = fs::path(test.param).stem().string();
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace velmora
