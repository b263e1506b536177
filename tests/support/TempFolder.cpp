/*
 * Derives a scratch path from the running gtest test, then empties, creates and finally deletes
 * it.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace velmora::test {

namespace {

// "Suite_Name", with the slashes of parameterised tests made plain characters.
std::string CurrentTestName()
{
    // Null outside a running test, so construct a TempFolder only inside one.
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Slashes would nest folders: "A/B" and "C/0" give "A_B_C_0".
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

} // namespace

TempFolder::TempFolder()
    : path_(std::filesystem::temp_directory_path()
        / ("velmora_" + std::to_string(::getpid()) + "_" + CurrentTestName()))
{
    // Process ids recur, so a killed run may have left files here.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    // Without the error code, a failed removal would throw from the destructor and terminate the
    // process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace velmora::test
