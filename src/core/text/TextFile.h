#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The largest file each reader accepts. Every file the program reads is opened whole into
// memory, so a device, a runaway log or a wrong pick in the file dialog must not take all of
// it: each kind gets a limit far above any real file of that kind.
inline constexpr size_t kSchemeFileLimit = size_t {256} << 20; // a million primitives fit
inline constexpr size_t kLibraryFileLimit = size_t {32} << 20; // long PLINE pictures included
inline constexpr size_t kTemplateFileLimit = size_t {32} << 20;
inline constexpr size_t kPictureFileLimit = size_t {64} << 20;
inline constexpr size_t kSettingsFileLimit = size_t {1} << 20; // 45 short lines

// Why a file could not be read or written: the system's error number and its description
// (or our own, for the refusals below).
struct FileError
{
    int number = 0;
    std::string reason;
};

// Splits file bytes into lines. A line ends at CR LF, at a lone LF or at a lone CR; a last line
// without an end is still a line. Lines are returned in UTF-8.
std::vector<std::string> SplitCp1251Lines(const std::string &bytes);

// Reads a whole regular file of at most maxBytes; nothing (and why, in error) when it cannot
// be opened or read. Devices, FIFOs, sockets and folders are refused without blocking on
// them, and so is a file beyond the limit, also one that grows past it while being read.
std::optional<std::string> ReadFileBytes(
    const std::string &path, size_t maxBytes = kSchemeFileLimit, FileError *error = nullptr);

// Reads a whole code page 1251 text file as one UTF-8 text, as ReadFileBytes reads it.
std::optional<std::string> ReadText(
    const std::string &path, size_t maxBytes = kSchemeFileLimit, FileError *error = nullptr);

// Reads a code page 1251 text file as UTF-8 lines, as ReadFileBytes reads it.
std::optional<std::vector<std::string>> ReadTextLines(
    const std::string &path, size_t maxBytes = kSchemeFileLimit, FileError *error = nullptr);

// Whether a new file may be put in place of path: nothing is there yet, or a regular file is
// (a symbolic link counts as the file it leads to). A FIFO, a device or a folder is refused,
// the reason in error: a file renamed over a device (an output named /dev/null) would replace
// it for every program of the machine, and opening a FIFO would wait for a reader.
bool IsReplaceableTarget(const std::string &path, FileError *error = nullptr);

// Whether a regular file (a symbolic link counts as the file it leads to) is read-only: no
// user may write to it, or this one may not. A save asks before replacing one.
bool IsReadOnlyFile(const std::string &path);

// A new content for a file, written under a temporary name in the target's folder and renamed
// over the target only once complete, so that a failure or a kill never leaves the target
// truncated. The temporary file is ".velmora-tmp.<tag>.<process>.<n>", <tag> a hash of the
// target's name (a short name, whatever the target's length), with the target's permissions
// from its creation on; temporaries that an earlier save of the same target left behind
// (killed before its rename) are removed. A symbolic link is written through, where the
// system would follow it (not another user's link in a shared sticky folder): its target gets
// the new content and the link stays. Destroyed uncommitted, the temporary file is removed.
class ReplacementFile
{
public:
    // None (the reason in error) when the target may not be replaced or the temporary file
    // cannot be created.
    static std::optional<ReplacementFile> Create(const std::string &path, FileError *error);

    ReplacementFile(ReplacementFile &&other) noexcept;
    ReplacementFile &operator=(ReplacementFile &&) = delete;
    ~ReplacementFile();

    // The temporary file, for a writer that opens files by name (the PDF output).
    const std::string &TemporaryPath() const { return temporary_; }
    bool Write(const std::string &bytes, FileError *error = nullptr);
    // Flushes the temporary file to disk and renames it over the target.
    bool Commit(FileError *error = nullptr);

private:
    ReplacementFile(std::string target, std::string temporary, int fd)
        : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd)
    { }

    std::string target_;
    std::string temporary_;
    int fd_;
};

// Writes bytes through a ReplacementFile. Returns false (and leaves the target untouched, the
// reason in error) on any failure.
bool WriteFileAtomically(
    const std::string &path, const std::string &bytes, FileError *error = nullptr);

struct TextWriteResult
{
    bool ok = false;
    // Some character could not be written in code page 1251 and became "?".
    bool lossy = false;
    // Why the file could not be written, when it could not.
    FileError error;
};

// Joins UTF-8 lines with CR LF after each line, converts them to code page 1251 and writes
// them atomically.
TextWriteResult WriteTextLines(const std::string &path, const std::vector<std::string> &lines);

// UTF-8 lines written one at a time, as WriteTextLines writes them all at once: converted to
// code page 1251 with CR LF after each and gathered in a buffer of a bounded size that goes to
// a ReplacementFile whenever it fills, so that a large text is never held whole. The target is
// replaced by Finish only, once every line has been written; a writer destroyed before that
// leaves it as it was.
class TextLineWriter
{
public:
    // None (the reason in error) when the target may not be replaced or the temporary file
    // cannot be created.
    static std::optional<TextLineWriter> Create(const std::string &path, FileError *error);

    void Add(const std::string &line);
    // Writes what is left and replaces the target; the first failure of any write decides.
    TextWriteResult Finish();

private:
    explicit TextLineWriter(ReplacementFile file) : file_(std::move(file)) { }
    void Flush();

    ReplacementFile file_;
    std::string buffer_;
    TextWriteResult result_;
    bool failed_ = false;
};

// The same text as bytes, for callers that write elsewhere (the clipboard, tests).
std::string EncodeTextLines(const std::vector<std::string> &lines, bool *lossy = nullptr);

} // namespace velmora
