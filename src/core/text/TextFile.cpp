#include "core/text/TextFile.h"

#include "core/text/Translation.h"

#include "core/text/Cp1251.h"
#include "core/text/Strings.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
        return WithValues(
            Tr("TextFile", "файл больше %1 МБ"), {std::to_string(maxBytes / kMegabyte)});
    return WithValues(Tr("TextFile", "файл больше %1 байт"), {std::to_string(maxBytes)});
}

// Why a file that exists is still not read: only regular files hold a scheme, a library or a
// picture; a device never ends and a FIFO waits for a writer.
std::optional<std::string> RefuseKind(FileError *error, mode_t mode)
{
    if (S_ISDIR(mode))
        return FailWithErrno(error, EISDIR);
    return Fail(error, EINVAL, Tr("TextFile", "не обычный файл"));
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

// Every temporary file starts so, whatever the target's name: a hidden name of fixed length,
// so that a target of any legal length (up to 255 bytes) still leaves room for it.
constexpr std::string_view kTemporaryMark = ".velmora-tmp.";

bool SetError(FileError *error, int number, std::string reason = {})
{
    if (error)
        *error = {number, reason.empty() ? std::strerror(number) : std::move(reason)};
    return false;
}

// The name a temporary file carries of its target: the FNV-1a hash of the target's file name
// in eight hex digits, so that a save tells its own leftovers from those of the other files of
// the folder.
std::string TargetTag(const fs::path &target)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : target.filename().string())
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", hash);
    return tag;
}

// Whether the system follows the symbolic link `link` for a process of effective user `user`:
// in a sticky folder everyone may write to (the shared /tmp), a link planted by another user
// is followed only when the folder's owner owns the link (fs.protected_symlinks).
std::optional<std::string> RefusedLink(const fs::path &link, uid_t user)
{
    struct stat linkInfo
    { };
    struct stat folderInfo
    { };
    const fs::path folder = link.has_parent_path() ? link.parent_path() : fs::path(".");
    if (::lstat(link.c_str(), &linkInfo) != 0 || ::stat(folder.c_str(), &folderInfo) != 0)
        return std::nullopt;
    const bool shared = (folderInfo.st_mode & S_ISVTX) && (folderInfo.st_mode & S_IWOTH);
    if (linkInfo.st_uid == user || !shared || linkInfo.st_uid == folderInfo.st_uid)
        return std::nullopt;
    return WithValues(Tr("TextFile",
                          "символьная ссылка %1 принадлежит другому пользователю и лежит в общей "
                          "папке с битом закрепления"),
        {link.string()});
}

// The file a path finally names. A symbolic link is followed to its target (which need not
// exist yet), so that saving through a link changes the linked file and keeps the link; but
// only where the system itself would follow it.
std::optional<fs::path> WriteTarget(const std::string &path, FileError *error)
{
    fs::path target = path;
    // The system gives up on chains longer than this too.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(target, ec))
            return target;
        if (auto refused = RefusedLink(target, ::geteuid())) {
            SetError(error, EACCES, std::move(*refused));
            return std::nullopt;
        }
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

fs::path FolderOf(const fs::path &target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// A save killed between writing its temporary file and renaming it leaves that file behind,
// possibly as large as the scheme. The next save of the same target removes such leftovers:
// our own regular files ".velmora-tmp.<tag>.<process>.<n>" of the target's tag whose process
// no longer runs.
void RemoveStaleTemporaries(const fs::path &target)
{
    const std::string prefix = std::string(kTemporaryMark) + TargetTag(target) + ".";
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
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
    return (FolderOf(target)
        / (std::string(kTemporaryMark) + TargetTag(target) + "." + std::to_string(::getpid()) + "."
            + std::to_string(counter++)))
        .string();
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

bool IsReadOnlyFile(const std::string &path)
{
    struct stat info
    { };
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // The write bits decide, not access(): the superuser may write anywhere, yet a file whose
    // owner took its write bits away is still meant to stay as it is.
    return (info.st_mode & 0222) == 0 || (::access(path.c_str(), W_OK) != 0 && errno == EACCES);
}

std::optional<ReplacementFile> ReplacementFile::Create(const std::string &path, FileError *error)
{
    std::optional<fs::path> target = WriteTarget(path, error);
    if (!target)
        return std::nullopt;

    // A file we replace keeps its permissions, as an editor saving in place would, and its new
    // content is never readable by more users than the old one was: the temporary file has
    // those permissions before anything is written into it.
    if (!IsReplaceableTarget(target->string(), error))
        return std::nullopt;
    struct stat old
    { };
    const bool replacing = ::stat(target->c_str(), &old) == 0;
    RemoveStaleTemporaries(*target);
    const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;
    // A name of a process that died long ago may be taken by a leftover of another user.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temp = TemporaryNameFor(*target);
        const int fd = ::open(
            temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 0777);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            SetError(error, errno);
            return std::nullopt;
        }
        ReplacementFile file(target->string(), std::move(temp), fd);
        if (replacing && ::fchmod(fd, mode) != 0) {
            SetError(error, errno);
            return std::nullopt;
        }
        return file;
    }
    SetError(error, EEXIST);
    return std::nullopt;
}

ReplacementFile::ReplacementFile(ReplacementFile &&other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)), fd_(other.fd_)
{
    other.temporary_.clear();
    other.fd_ = -1;
}

ReplacementFile::~ReplacementFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

bool ReplacementFile::Write(const std::string &bytes, FileError *error)
{
    if (fd_ >= 0 && WriteAll(fd_, bytes))
        return true;
    return SetError(error, fd_ >= 0 ? errno : EBADF);
}

bool ReplacementFile::Commit(FileError *error)
{
    // What another writer put in under the temporary name is flushed as well: the descriptor
    // names the same file.
    bool ok = fd_ >= 0 && ::fsync(fd_) == 0;
    int failure = ok ? 0 : errno;
    if (fd_ >= 0 && ::close(fd_) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    fd_ = -1;
    if (ok && std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok)
        return SetError(error, failure != 0 ? failure : EIO);
    temporary_.clear();
    return true;
}

bool WriteFileAtomically(const std::string &path, const std::string &bytes, FileError *error)
{
    std::optional<ReplacementFile> file = ReplacementFile::Create(path, error);
    return file && file->Write(bytes, error) && file->Commit(error);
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

namespace {

// Big enough that the system sees few writes, small beside any scheme worth streaming.
constexpr size_t kWriteChunk = 1 << 20;

} // namespace

std::optional<TextLineWriter> TextLineWriter::Create(const std::string &path, FileError *error)
{
    std::optional<ReplacementFile> file = ReplacementFile::Create(path, error);
    if (!file)
        return std::nullopt;
    return TextLineWriter(std::move(*file));
}

void TextLineWriter::Add(const std::string &line)
{
    buffer_ += Utf8ToCp1251(line, &result_.lossy);
    buffer_ += "\r\n";
    if (buffer_.size() >= kWriteChunk)
        Flush();
}

void TextLineWriter::Flush()
{
    if (!failed_ && !buffer_.empty())
        failed_ = !file_.Write(buffer_, &result_.error);
    buffer_.clear();
}

TextWriteResult TextLineWriter::Finish()
{
    Flush();
    result_.ok = !failed_ && file_.Commit(&result_.error);
    return result_;
}

TextWriteResult WriteTextLines(const std::string &path, const std::vector<std::string> &lines)
{
    TextWriteResult result;
    const std::string bytes = EncodeTextLines(lines, &result.lossy);
    result.ok = WriteFileAtomically(path, bytes, &result.error);
    return result;
}

} // namespace velmora
