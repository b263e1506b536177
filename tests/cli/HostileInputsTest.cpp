// Every command that reads a scheme, given hostile input: the schemes of tests/data/hostile
// (huge coordinates, sizes, counts and point lists, deep chains, nested assemblies, truncated
// files and noise) and paths made at test time that are no scheme at all (a FIFO, devices, a
// folder, a file beyond the size limit), and real schemes drawn with a hostile library.
// Whatever the input, each command ends within 20 s
// with one of its exit codes, and in the sanitizer build without a report of undefined
// behaviour or a memory fault.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using velmora::test::CliRun;

const fs::path kHostileDir = fs::path(VELMORA_TEST_DATA_DIR) / "hostile";

// The inputs made at test time, by name; every other input is a file of the hostile folder.
const char *const kMadeAtTestTime[] = {"a FIFO", "the endless device", "the empty device",
    "a folder", "a file beyond the size limit", "an empty file"};

std::vector<std::string> HostileInputs()
{
    std::vector<std::string> names(std::begin(kMadeAtTestTime), std::end(kMadeAtTestTime));
    std::vector<std::string> files;
    for (const auto &entry : fs::directory_iterator(kHostileDir))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    names.insert(names.end(), files.begin(), files.end());
    return names;
}

class HostileInput : public velmora::test::CliTest,
                     public ::testing::WithParamInterface<std::string>
{
protected:
    std::string PathOf(const std::string &input) const
    {
        if (input == "a FIFO") {
            const std::string fifo = Temp("fifo.vlm");
            EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
            return fifo;
        }
        if (input == "the endless device")
            return "/dev/zero";
        if (input == "the empty device")
            return "/dev/null";
        if (input == "a folder") {
            fs::create_directory(dir / "folder.vlm");
            return (dir / "folder.vlm").string();
        }
        if (input == "a file beyond the size limit") {
            // Sparse: 300 MB that take no disk.
            const std::string big = Temp("big.vlm");
            std::ofstream(big) << "[примитивы]\r\n";
            fs::resize_file(big, std::uintmax_t {300} << 20);
            return big;
        }
        if (input == "an empty file") {
            const std::string empty = Temp("empty.vlm");
            std::ofstream {empty};
            return empty;
        }
        return (kHostileDir / input).string();
    }
};

// Runs every command that reads a scheme on `scheme`, with the options first.
void ExpectEveryCommandEndsInTime(const std::vector<std::string> &options,
    const std::string &scheme, const fs::path &dir, const std::string &label)
{
    const std::vector<std::vector<std::string>> commands = {{"values", scheme}, {"marks", scheme},
        {"roundtrip", scheme, (dir / "out.vlm").string()}, {"check", scheme},
        {"export", scheme, (dir / "out.bmp").string()}, {"report", scheme, "QF", "1111"},
        {"print", scheme, (dir / "out.pdf").string()}, {"faults", scheme}, {"cables", scheme}};
    for (const auto &command : commands) {
        std::vector<std::string> args = options;
        args.insert(args.end(), command.begin(), command.end());
        const CliRun run
            = velmora::test::RunCli(args, dir, {"QT_QPA_PLATFORM"}, std::chrono::seconds(20));
        const std::string where = command.front() + " on " + label;
        EXPECT_TRUE(run.exitCode >= 0 && run.exitCode <= 2)
            << where << ": exit " << run.exitCode << "\n"
            << run.err.substr(0, 4000);
        for (const char *report : {"runtime error:", "AddressSanitizer", "LeakSanitizer"}) {
            EXPECT_EQ(run.err.find(report), std::string::npos)
                << where << "\n"
                << run.err.substr(run.err.rfind('\n', run.err.find(report)) + 1, 4000);
        }
    }
}

TEST_P(HostileInput, EveryCommandEndsInTimeWithItsExitCodes)
{
    ExpectEveryCommandEndsInTime({}, PathOf(GetParam()), dir, GetParam());
}

TEST_F(HostileInput, AHostileLibraryDrawsAndComputesRealSchemesInTime)
{
    // The bundled library with every coordinate of its pictures and mark positions at the
    // ends of 32 bits and beyond.
    const std::string library = std::string(VELMORA_TEST_DATA_DIR) + "/hostile-library/LIBRARY.INI";
    for (const char *example : {"substation.vlm", "decorations.vlm"})
        ExpectEveryCommandEndsInTime({"--library", library},
            std::string(VELMORA_EXAMPLES_DIR) + "/" + example, dir, example);
}

std::string TestNameOf(const ::testing::TestParamInfo<std::string> &info)
{
    std::string name;
    for (const char c : fs::path(info.param).stem().string())
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileInput, ::testing::ValuesIn(HostileInputs()), TestNameOf);

} // namespace
