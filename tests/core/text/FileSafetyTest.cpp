// Reading any path and saving over any target, at the file boundary: what is refused and why,
// what a killed save leaves and what the next save cleans up, the permissions a new content
// has from its first byte on, and saving through symbolic links. Real files in a temporary
// folder; no host.
#include "core/text/TextFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FileSafety : public ::testing::Test
{
protected:
    std::string Write(const std::string &name, const std::string &bytes) const
    {
        const std::string path = folder_.PathOf(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    test::TempFolder folder_;
};

TEST_F(FileSafety, OnlyRegularFilesWithinTheLimitAreRead)
{
    const std::string fifo = folder_.PathOf("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case
    {
        const char *what;
        std::string path;
        int number;
    };
    const Case cases[] = {
        // Opening a FIFO nobody writes to would wait for ever.
        {"a FIFO", fifo, EINVAL},
        // Reading would never end.
        {"a device", "/dev/zero", EINVAL},
        {"a folder", folder_.Path().string(), EISDIR},
        {"a missing file", folder_.PathOf("missing"), ENOENT},
        // The system says it is a regular file of no size; reading it fails.
        {"a file whose reading fails", "/proc/self/mem", EIO},
        {"a file beyond the limit", Write("big", std::string(2000, 'x')), EFBIG},
    };
    for (const Case &c : cases) {
        FileError error;
        EXPECT_FALSE(ReadFileBytes(c.path, 1000, &error)) << c.what;
        EXPECT_EQ(error.number, c.number) << c.what;
        EXPECT_FALSE(error.reason.empty()) << c.what;
    }
    FileError tooLarge;
    ReadFileBytes(folder_.PathOf("big"), 1000, &tooLarge);
    EXPECT_EQ(tooLarge.reason, "файл больше 1000 байт");
    EXPECT_EQ(ReadFileBytes(folder_.PathOf("big"), 2000), std::string(2000, 'x'))
        << "a file of exactly the limit is read";
}

TEST_F(FileSafety, AFileThatGrowsPastTheLimitWhileReadIsRefused)
{
    // Files of the system's own folders tell no size: only the bytes read count.
    FileError error;
    EXPECT_FALSE(ReadFileBytes("/proc/self/maps", 16, &error));
    EXPECT_EQ(error.number, EFBIG);
    EXPECT_TRUE(ReadFileBytes("/proc/self/maps", 1 << 24));
}

// The start of the temporary names of a target, as a save of it makes them.
std::string TemporaryPrefixOf(const std::string &target)
{
    const auto file = ReplacementFile::Create(target, nullptr);
    EXPECT_TRUE(file);
    if (!file)
        return {};
    const std::string name = fs::path(file->TemporaryPath()).filename().string();
    // ".velmora-tmp.<tag>." up to the process id.
    return name.substr(0, name.find('.' + std::to_string(::getpid()) + '.') + 1);
}

TEST_F(FileSafety, ASaveRemovesTheLeftoversOfAKilledSaveOfTheSameTarget)
{
    const std::string target = Write("a.vlm", "old");
    const std::string mine = TemporaryPrefixOf(target);
    const std::string others = TemporaryPrefixOf(folder_.PathOf("b.vlm"));
    ASSERT_EQ(mine.rfind(".velmora-tmp.", 0), 0u) << mine;
    ASSERT_NE(mine, others);
    // A process id that no process has: the saving process is gone.
    const std::string dead = mine + "999999999.1";
    const std::string live = mine + std::to_string(::getpid()) + ".2";
    Write(dead, "half a scheme");
    Write(live, "a save still running");
    Write(others + "999999999.1", "another target's");
    Write(mine + "notes", "not ours");

    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(ReadFileBytes(target), "new");
    std::vector<std::string> expected {"a.vlm", live, mine + "notes", others + "999999999.1"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(folder_.Path()), expected);
}

TEST_F(FileSafety, EveryLegalFileNameSavesAndLeavesNothingBeside)
{
    // The longest name a folder may hold: 255 bytes, in letters of two bytes each too.
    std::string cyrillic;
    while (cyrillic.size() + 2 <= 251)
        cyrillic += "Ж";
    cyrillic += "a";
    for (const std::string &name : {std::string(251, 'a') + ".vlm", cyrillic + ".vlm"}) {
        ASSERT_EQ(name.size(), 255u);
        const std::string target = folder_.PathOf(name);
        FileError error;
        ASSERT_TRUE(WriteFileAtomically(target, "first", &error)) << error.reason;
        ASSERT_TRUE(WriteFileAtomically(target, "second", &error)) << error.reason;
        EXPECT_EQ(ReadFileBytes(target), "second");
        EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string> {name});
        fs::remove(target);
    }
}

TEST_F(FileSafety, AReplacementNotCommittedLeavesTheTargetAsItWas)
{
    // A writer that opens the temporary file by its name (the PDF output) and is stopped half
    // way: the old file stays whole and the temporary file goes.
    const std::string target = Write("out.pdf", "old pdf");
    {
        auto file = ReplacementFile::Create(target, nullptr);
        ASSERT_TRUE(file);
        std::ofstream(file->TemporaryPath(), std::ios::binary) << "half";
    }
    EXPECT_EQ(ReadFileBytes(target), "old pdf");
    EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string> {"out.pdf"});

    auto file = ReplacementFile::Create(target, nullptr);
    ASSERT_TRUE(file);
    std::ofstream(file->TemporaryPath(), std::ios::binary) << "whole new pdf";
    ASSERT_TRUE(file->Commit());
    EXPECT_EQ(ReadFileBytes(target), "whole new pdf");
    EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string> {"out.pdf"});
}

// A text written line by line, several times the writer's buffer: the same bytes as the text
// encoded whole, and the old file whole until the last line is in and the writer finishes.
TEST_F(FileSafety, ALineWriterReplacesTheTargetOnlyWhenFinished)
{
    const std::string target = Write("scheme.vlm", "old scheme");
    std::vector<std::string> lines;
    for (int i = 0; i < 120000; ++i)
        lines.push_back("Примитив " + std::to_string(i) + (i == 7 ? " ∑" : ""));
    {
        auto writer = TextLineWriter::Create(target, nullptr);
        ASSERT_TRUE(writer);
        for (const std::string &line : lines)
            writer->Add(line);
        EXPECT_EQ(ReadFileBytes(target), "old scheme");
    }
    EXPECT_EQ(ReadFileBytes(target), "old scheme");
    EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string> {"scheme.vlm"});

    auto writer = TextLineWriter::Create(target, nullptr);
    ASSERT_TRUE(writer);
    for (const std::string &line : lines)
        writer->Add(line);
    const TextWriteResult result = writer->Finish();
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.lossy);
    bool lossy = false;
    EXPECT_EQ(ReadFileBytes(target), EncodeTextLines(lines, &lossy));
    EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string> {"scheme.vlm"});

    // A folder that cannot take the temporary file: no writer, and the reason.
    FileError error;
    EXPECT_FALSE(TextLineWriter::Create(folder_.PathOf("no/such/folder.vlm"), &error));
    EXPECT_FALSE(error.reason.empty());
}

TEST_F(FileSafety, AFileIsReadOnlyWhenNoOneMayWriteToIt)
{
    const std::string file = Write("a.vlm", "x");
    const fs::path link = folder_.Path() / "link.vlm";
    fs::create_symlink("a.vlm", link);
    struct Case
    {
        mode_t mode;
        bool readOnly;
    };
    // As the superuser too: the write bits decide.
    for (const Case c :
        {Case {0444, true}, Case {0400, true}, Case {0644, false}, Case {0200, false}}) {
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        EXPECT_EQ(IsReadOnlyFile(file), c.readOnly) << std::oct << c.mode;
        EXPECT_EQ(IsReadOnlyFile(link.string()), c.readOnly) << "through a link";
    }
    EXPECT_FALSE(IsReadOnlyFile(folder_.PathOf("missing.vlm")));
    EXPECT_FALSE(IsReadOnlyFile(folder_.Path().string())) << "a folder is no file to save over";
}

TEST_F(FileSafety, ASavedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes)
{
    const std::string secret = Write("secret.vlm", "old");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    ASSERT_TRUE(WriteFileAtomically(secret, "new"));
    struct stat info
    { };
    ASSERT_EQ(::stat(secret.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WriteFileAtomically(folder_.PathOf("fresh.vlm"), "x"));
    ::umask(mask);
    ASSERT_EQ(::stat(folder_.PathOf("fresh.vlm").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(FileSafety, SavingThroughASymbolicLinkChangesItsTargetAndKeepsTheLink)
{
    fs::create_directories(folder_.Path() / "real");
    const std::string real = Write("real/a.vlm", "old");
    const fs::path relative = folder_.Path() / "relative.vlm";
    const fs::path chained = folder_.Path() / "chained.vlm";
    const fs::path dangling = folder_.Path() / "dangling.vlm";
    fs::create_symlink("real/a.vlm", relative);
    fs::create_symlink(relative, chained);
    fs::create_symlink("real/b.vlm", dangling);

    ASSERT_TRUE(WriteFileAtomically(chained.string(), "through two links"));
    EXPECT_TRUE(fs::is_symlink(chained));
    EXPECT_TRUE(fs::is_symlink(relative));
    EXPECT_EQ(ReadFileBytes(real), "through two links");
    EXPECT_EQ(NamesIn(folder_.Path() / "real"), std::vector<std::string> {"a.vlm"})
        << "the temporary file goes beside the target";

    ASSERT_TRUE(WriteFileAtomically(dangling.string(), "created"));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(ReadFileBytes(folder_.PathOf("real/b.vlm")), "created");
}

TEST_F(FileSafety, ASaveOverAnythingButARegularFileIsRefusedAndLeavesItAsItWas)
{
    // Renaming over a FIFO or a device (an output named /dev/null, say) would put a regular
    // file in its place, for every program of the machine when run as root.
    const std::string fifo = folder_.PathOf("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = folder_.Path() / "link.vlm";
    fs::create_symlink("fifo", link);
    for (const std::string &path : {fifo, link.string()}) {
        FileError error;
        EXPECT_FALSE(WriteFileAtomically(path, "x", &error)) << path;
        EXPECT_EQ(error.number, EINVAL) << path;
        EXPECT_EQ(error.reason, "не обычный файл") << path;
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(NamesIn(folder_.Path()), (std::vector<std::string> {"fifo", "link.vlm"}));
}

TEST_F(FileSafety, ALinkIsFollowedOnlyWhereTheSystemWouldFollowIt)
{
    // Making a link of another user takes the superuser.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to hand a link to another user";
    const uid_t other = 65534;
    const std::string real = Write("real.vlm", "old");
    struct Case
    {
        const char *what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    };
    const Case cases[] = {
        {"our own link in a shared sticky folder", 01777, 0, 0, true},
        {"another user's link in a folder not sticky", 0777, 0, other, true},
        {"another user's link in a sticky folder only its owner writes", 01755, 0, other, true},
        {"the folder owner's link in its shared sticky folder", 01777, other, other, true},
        {"another user's link in a shared sticky folder", 01777, 0, other, false},
    };
    for (const Case &c : cases) {
        const fs::path shared = folder_.Path() / "shared";
        fs::create_directory(shared);
        const fs::path link = shared / "link.vlm";
        fs::create_symlink(real, link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);

        FileError error;
        EXPECT_EQ(WriteFileAtomically(link.string(), c.what, &error), c.followed) << c.what;
        if (c.followed) {
            EXPECT_EQ(ReadFileBytes(real), c.what);
        } else {
            EXPECT_EQ(error.number, EACCES) << c.what;
            EXPECT_NE(error.reason.find("принадлежит другому пользователю"), std::string::npos)
                << error.reason;
            EXPECT_NE(ReadFileBytes(real), c.what);
            EXPECT_TRUE(fs::is_symlink(link));
        }
        EXPECT_EQ(NamesIn(shared), std::vector<std::string> {"link.vlm"}) << c.what;
        fs::remove_all(shared);
    }
}

TEST_F(FileSafety, ALoopOfLinksIsRefused)
{
    const fs::path a = folder_.Path() / "a.vlm";
    const fs::path b = folder_.Path() / "b.vlm";
    fs::create_symlink(b, a);
    fs::create_symlink(a, b);
    FileError error;
    EXPECT_FALSE(WriteFileAtomically(a.string(), "x", &error));
    EXPECT_EQ(error.number, ELOOP);
    EXPECT_TRUE(fs::is_symlink(a));
}

} // namespace
} // namespace velmora
