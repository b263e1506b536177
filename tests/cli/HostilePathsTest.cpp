// Every file the command-line tool reads, given a path that is not a readable file of sane
// size: a FIFO nobody writes to, an endless device, a file whose reading fails, a folder, a
// missing file and one its user may not read. Each reader ends with a clear message and exit 2
// (a picture, which never stops a load, with its message), and none crashes or hangs.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using velmora::test::CliRun;

// The path is held by value because most paths are built at run time, while the name is a string
// literal that serves only the failure messages.
struct HostilePath
{
    const char *name;
    std::string path;
};

class HostilePaths : public velmora::test::CliTest
{
protected:
    // Creates the FIFO and the locked file anew in the test's own folder, then returns them with
    // paths the system provides. Call it once per test: a second mkfifo on the same path fails
    // with EEXIST. The tests call it in the range of a for loop, which is evaluated once.
    std::vector<HostilePath> Paths() const
    {
        const std::string fifo = Temp("fifo");
        // Mode 0600 lets the user open the FIFO, so a refusal comes from its type and not from its
        // permissions. EXPECT is used because ASSERT cannot return from a function with a result.
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // /proc/self/mem belongs to whichever process opens it, here the program under test. It
        // opens normally, but a read at offset 0 fails because nothing is mapped there.
        std::vector<HostilePath> paths = {
            {"a FIFO", fifo},
            {"an endless device", "/dev/zero"},
            {"a file whose reading fails", "/proc/self/mem"},
            {"a folder", dir.string()},
            {"a missing file", Temp("missing.vlm")},
        };
        // Root reads every file, whatever its permissions.
        if (::geteuid() != 0) {
            const std::string locked = Temp("locked.vlm");
            // The unnamed stream closes at the end of this statement, so the file exists and is
            // complete before its permissions are taken away.
            std::ofstream(locked) << "[примитивы]\r\n";
            fs::permissions(locked, fs::perms::none);
            paths.push_back({"a file its user may not read", locked});
        }
        return paths;
    }

    // A readable scheme, so that when a command fails the other argument is the cause.
    const std::string substation = std::string(VELMORA_EXAMPLES_DIR) + "/substation.vlm";
};

TEST_F(HostilePaths, EverySchemeCommandRefusesThemWithExitTwo)
{
    for (const HostilePath &hostile : Paths()) {
        const std::vector<std::vector<std::string>> commands = {{"values", hostile.path},
            {"marks", hostile.path}, {"check", hostile.path}, {"cables", hostile.path},
            {"export", hostile.path, Temp("out.bmp")}, {"print", hostile.path, Temp("out.pdf")}};
        for (const auto &command : commands) {
            const CliRun run = Run(command);
            const std::string where = command.front() + " on " + hostile.name;
            EXPECT_EQ(run.exitCode, 2) << where << "\n" << run.err;
            // The match stops after "]: " because the reason that follows differs from one path to
            // the next.
            EXPECT_NE(run.err.find("status-error: Ошибка открытия файла [" + hostile.path + "]: "),
                std::string::npos)
                << where << "\n"
                << run.err;
        }
        // Roundtrip runs apart from the list because it must also leave no output file behind.
        // Nothing else in this test writes out.vlm, so finding it would mean that this command
        // made it.
        const CliRun copy = Run({"roundtrip", hostile.path, Temp("out.vlm")});
        EXPECT_EQ(copy.exitCode, 2) << hostile.name << "\n" << copy.err;
        EXPECT_FALSE(fs::exists(Temp("out.vlm"))) << hostile.name;
    }
}

TEST_F(HostilePaths, EveryWritingCommandRefusesAFifoAsItsOutputAndLeavesIt)
{
    // A FIFO stands for every non-regular target: renaming over it would put a regular file in
    // its place (over a device too, when run as root), and opening it would wait for a reader.
    const std::string fifo = Temp("out");
    // Without the FIFO the commands would simply create a regular file, so the test stops here if
    // it cannot be made.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::vector<std::string>> commands
        = {{"roundtrip", substation, fifo}, {"export", substation, fifo},
            {"print", substation, fifo}, {"cables", substation, "--out", fifo}};
    for (const auto &command : commands) {
        const CliRun run = Run(command);
        EXPECT_EQ(run.exitCode, 2) << command.front() << "\n" << run.err;
        EXPECT_NE(run.err.find(fifo), std::string::npos) << command.front() << "\n" << run.err;
        // The four commands share one FIFO, so a command that replaced it would also spoil the
        // checks of those after it.
        EXPECT_TRUE(fs::is_fifo(fifo)) << command.front();
    }
}

TEST_F(HostilePaths, TheLibraryAndTheSettingsAreRefusedWithExitTwo)
{
    for (const HostilePath &hostile : Paths()) {
        const CliRun library = Run({"--library", hostile.path, "library"});
        EXPECT_EQ(library.exitCode, 2) << hostile.name << "\n" << library.err;
        EXPECT_NE(library.err.find("error: Библиотека примитивов "), std::string::npos)
            << hostile.name << "\n"
            << library.err;
        // The same path is tried again with a good scheme: a command that merely needs the library
        // stops too, with a message of its own instead of the library loader's.
        const CliRun values = Run({"--library", hostile.path, "values", substation});
        EXPECT_EQ(values.exitCode, 2) << hostile.name << "\n" << values.err;
        EXPECT_NE(values.err.find("velmora-cli: cannot read library"), std::string::npos)
            << hostile.name << "\n"
            << values.err;

        const CliRun settings = Run({"--settings", hostile.path, "values", substation});
        EXPECT_EQ(settings.exitCode, 2) << hostile.name << "\n" << settings.err;
        EXPECT_NE(
            settings.err.find("velmora-cli: cannot open settings file " + hostile.path + ": "),
            std::string::npos)
            << hostile.name << "\n"
            << settings.err;
    }
}

TEST_F(HostilePaths, APictureNamingOneIsReportedAndTheSchemeStillLoads)
{
    for (const HostilePath &hostile : Paths()) {
        const std::string scheme = Temp("picture.vlm");
        // Binary mode and the escaped bytes fix the file as code page 1251 with CRLF line ends,
        // whatever the encoding of this source. Each pass truncates and rewrites the same scheme.
        std::ofstream(scheme, std::ios::binary)
            << "[\xEF\xF0\xE8\xEC\xE8\xF2\xE8\xE2\xFB]\r\n" // [примитивы]
            << "10,10:\xF0\xE8\xF1\xF3\xED\xEE\xEA\r\n" // рисунок
            << hostile.path << "\r\n\x01\r\n100\r\n100\r\n"
            << "[\xF1\xF1\xFB\xEB\xEA\xE8]\r\n"; // [ссылки]
        const CliRun run = Run({"roundtrip", scheme, Temp("out.vlm")});
        EXPECT_EQ(run.exitCode, 0) << hostile.name << "\n" << run.err;
        // The newline right after the path pins the end of the message: unlike a scheme that
        // cannot be opened, a picture gets no reason.
        EXPECT_NE(run.err.find("error: Не могу загрузить рисунок " + hostile.path + "\n"),
            std::string::npos)
            << hostile.name << "\n"
            << run.err;
    }
}

TEST_F(HostilePaths, AMissingPictureKeepsItsNameThroughASave)
{
    const std::string scheme = Temp("picture.vlm");
    const std::string block = "gone.png\r\n\x02\r\n120\r\n60\r\n";
    std::ofstream(scheme, std::ios::binary) << "[\xEF\xF0\xE8\xEC\xE8\xF2\xE8\xE2\xFB]\r\n"
                                            << "10,10:\xF0\xE8\xF1\xF3\xED\xEE\xEA\r\n"
                                            << block << "[\xF1\xF1\xFB\xEB\xEA\xE8]\r\n";
    const CliRun run = Run({"roundtrip", scheme, Temp("out.vlm")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("error: Не могу загрузить рисунок gone.png\n"), std::string::npos)
        << run.err;
    // The comparison covers the whole file, so the scheme above has to be written exactly as the
    // program saves it, down to the empty last section.
    EXPECT_EQ(velmora::test::ReadAll(Temp("out.vlm")), velmora::test::ReadAll(scheme))
        << "the picture's name and block were lost";
}

} // namespace
