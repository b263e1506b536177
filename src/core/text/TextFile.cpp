#include "core/text/TextFile.h"

#include "core/text/Cp1251.h"
#include "core/text/Strings.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

std::vector<std::string> SplitCp1251Lines(const std::string &bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(Cp1251ToUtf8(std::string_view(bytes).substr(start, i - start)));
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size())
        lines.push_back(Cp1251ToUtf8(std::string_view(bytes).substr(start)));
    return lines;
}

namespace {

namespace fs = std::filesystem;

std::optional<std::string> Fail(FileError *error, int number, std::string reason)
{
    if (error)
        *error = {number, std::move(reason)};
    return std::nullopt;
}

std::optional<std::string> FailWithErrno(FileError *error, int number)
{
    return Fail(error, number, std::strerror(number));
}

std::string TooLargeReason(size_t maxBytes)
{
    constexpr size_t kMegabyte = size_t {1} << 20;
    if (maxBytes >= kMegabyte)
        return "файл больше " + std::to_string(maxBytes / kMegabyte) + " МБ";
    return "файл больше " + std::to_string(maxBytes) + " байт";
}

// Why a file that exists is still not read: only regular files hold a scheme, a library or a
// picture; a device never ends and a FIFO waits for a writer.
std::optional<std::string> RefuseKind(FileError *error, mode_t mode)
{
    if (S_ISDIR(mode))
        return FailWithErrno(error, EISDIR);
    return Fail(error, EINVAL, "не обычный файл");
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : fd_(fd) { }
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::optional<std::string> ReadFileBytes(const std::string &path, size_t maxBytes, FileError *error)
{
    // Looked at before opening, so that no device is opened at all; looked at again once open,
    // in case the name was swapped in between.
    struct stat before
    { };
    if (::stat(path.c_str(), &before) != 0)
        return FailWithErrno(error, errno);
    if (!S_ISREG(before.st_mode))
        return RefuseKind(error, before.st_mode);
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that may never come.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        return FailWithErrno(error, errno);
    struct stat opened
    { };
    if (::fstat(file.Get(), &opened) != 0)
        return FailWithErrno(error, errno);
    if (!S_ISREG(opened.st_mode))
        return RefuseKind(error, opened.st_mode);
    if (static_cast<unsigned long long>(opened.st_size) > maxBytes)
        return Fail(error, EFBIG, TooLargeReason(maxBytes));
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return FailWithErrno(error, errno);

    std::string bytes;
    bytes.reserve(static_cast<size_t>(opened.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FailWithErrno(error, errno);
        }
        if (n == 0)
            break;
        // Files of the system's own folders tell no size and may grow while read.
        if (bytes.size() + static_cast<size_t>(n) > maxBytes)
            return Fail(error, EFBIG, TooLargeReason(maxBytes));
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

std::optional<std::string> ReadText(const std::string &path, size_t maxBytes, FileError *error)
{
    auto bytes = ReadFileBytes(path, maxBytes, error);
    if (!bytes)
        return std::nullopt;
    return Cp1251ToUtf8(*bytes);
}

std::optional<std::vector<std::string>> ReadTextLines(
    const std::string &path, size_t maxBytes, FileError *error)
{
    auto bytes = ReadFileBytes(path, maxBytes, error);
    if (!bytes)
        return std::nullopt;
    return SplitCp1251Lines(*bytes);
}

namespace {

constexpr std::string_view kTemporaryMark = ".velmora-tmp.";

bool SetError(FileError *error, int number)
{
    FailWithErrno(error, number);
    return false;
}

// The file a path finally names. A symbolic link is followed to its target (which need not
// exist yet), so that saving through a link changes the linked file and keeps the link.
std::optional<fs::path> WriteTarget(const std::string &path, FileError *error)
{
    fs::path target = path;
    // The system gives up on chains longer than this too.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(target, ec))
            return target;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            SetError(error, ec.value());
            return std::nullopt;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    SetError(error, ELOOP);
    return std::nullopt;
}

bool ProcessRuns(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A save killed between writing its temporary file and renaming it leaves that file behind,
// possibly as large as the scheme. The next save of the same target removes such leftovers:
// our own regular files of that name whose process no longer runs.
void RemoveStaleTemporaries(const fs::path &target)
{
    const std::string prefix = target.filename().string() + std::string(kTemporaryMark);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string rest = name.substr(prefix.size());
        const auto dot = rest.find('.');
        const auto pid = ParseInt(rest.substr(0, dot));
        if (dot == std::string::npos || !pid || *pid <= 0 || ProcessRuns(*pid))
            continue;
        struct stat info
        { };
        if (::lstat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == ::geteuid())
            ::unlink(it->path().c_str());
    }
}

std::string TemporaryNameFor(const fs::path &target)
{
    static std::atomic<unsigned> counter {0};
    std::random_device rd;
    return target.string() + std::string(kTemporaryMark) + std::to_string(::getpid()) + "."
        + std::to_string(rd() % 100000) + "-" + std::to_string(counter++);
}

bool WriteAll(int fd, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool IsReplaceableTarget(const std::string &path, FileError *error)
{
    struct stat existing
    { };
    if (::stat(path.c_str(), &existing) != 0 || S_ISREG(existing.st_mode))
        return true;
    RefuseKind(error, existing.st_mode);
    return false;
}

bool WriteFileAtomically(const std::string &path, const std::string &bytes, FileError *error)
{
    const std::optional<fs::path> target = WriteTarget(path, error);
    if (!target)
        return false;

    // A file we replace keeps its permissions, as an editor saving in place would, and its new
    // content is never readable by more users than the old one was: the temporary file has
    // those permissions before anything is written into it.
    if (!IsReplaceableTarget(target->string(), error))
        return false;
    struct stat old
    { };
    const bool replacing = ::stat(target->c_str(), &old) == 0;
    RemoveStaleTemporaries(*target);
    const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;
    const std::string temp = TemporaryNameFor(*target);
    const int fd
        = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 0777);
    if (fd < 0)
        return SetError(error, errno);
    bool ok = (!replacing || ::fchmod(fd, mode) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && std::rename(temp.c_str(), target->c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        std::remove(temp.c_str());
        return SetError(error, failure != 0 ? failure : EIO);
    }
    return true;
}

std::string EncodeTextLines(const std::vector<std::string> &lines, bool *lossy)
{
    std::string bytes;
    size_t size = 0;
    for (const auto &line : lines)
        size += line.size() + 2;
    bytes.reserve(size);
    for (const auto &line : lines) {
        bytes += Utf8ToCp1251(line, lossy);
        bytes += "\r\n";
    }
    return bytes;
}

TextWriteResult WriteTextLines(const std::string &path, const std::vector<std::string> &lines)
{
    TextWriteResult result;
    const std::string bytes = EncodeTextLines(lines, &result.lossy);
    result.ok = WriteFileAtomically(path, bytes, &result.error);
    return result;
}

} // namespace velmora
