#include "text/TextFile.h"

#include "text/Cp1251.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include <fcntl.h>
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

std::optional<std::string> ReadFileBytes(const std::string &path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Read in large blocks into room for the whole file: a scheme file may hold tens of
    // megabytes.
    std::string bytes;
    in.seekg(0, std::ios::end);
    if (const std::streamoff size = in.tellg(); size > 0)
        bytes.reserve(static_cast<size_t>(size));
    in.seekg(0, std::ios::beg);
    std::array<char, 1 << 16> block;
    while (in.read(block.data(), block.size()) || in.gcount() > 0)
        bytes.append(block.data(), static_cast<size_t>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadText(const std::string &path)
{
    auto bytes = ReadFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return Cp1251ToUtf8(*bytes);
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string &path)
{
    auto bytes = ReadFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return SplitCp1251Lines(*bytes);
}

namespace {

std::string TemporaryNameBeside(const std::string &path)
{
    static std::atomic<unsigned> counter {0};
    std::random_device rd;
    return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(rd() % 100000) + "-"
        + std::to_string(counter++);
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

bool WriteFileAtomically(const std::string &path, const std::string &bytes)
{
    const std::string temp = TemporaryNameBeside(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    // Keep the permissions of a file we replace, as an editor saving in place would.
    struct stat old
    { };
    if (ok && ::stat(path.c_str(), &old) == 0)
        ::chmod(temp.c_str(), old.st_mode & 07777);
    if (ok)
        ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        std::remove(temp.c_str());
    return ok;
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
    result.ok = WriteFileAtomically(path, bytes);
    return result;
}

} // namespace velmora
