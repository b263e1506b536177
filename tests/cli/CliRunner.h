#pragma once

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::test {

// What one run of velmora-cli left behind: its exit code (-1 when it did not exit normally)
// and everything it wrote on its two output streams.
struct CliRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The whole content of a file, byte for byte; empty when it cannot be read.
std::string ReadAll(const std::filesystem::path &file);

// Runs the built velmora-cli with `args`, each handed to the program as one argument exactly as
// it is: no shell reads the command, so spaces and quotes in a path cannot split or end it. The
// output streams are caught in two files in `folder`, which must exist; the variables named in
// `unsetVariables` are left out of the program's environment. A run still going after
// `hangAfter` is killed and fails the test.
CliRun RunCli(const std::vector<std::string> &args, const std::filesystem::path &folder,
    const std::vector<std::string> &unsetVariables = {},
    std::chrono::seconds hangAfter = std::chrono::minutes(2));

// A fresh temporary folder for each test, removed when the test ends, in which the program
// runs and the test keeps its files.
class CliTest : public ::testing::Test
{
protected:
    CliRun Run(const std::vector<std::string> &args) const { return RunCli(args, dir); }
    // The path of a file in the test's folder.
    std::string Temp(const std::string &name) const { return folder_.PathOf(name); }

private:
    TempFolder folder_;

protected:
    const std::filesystem::path dir = folder_.Path();
};

} // namespace velmora::test
