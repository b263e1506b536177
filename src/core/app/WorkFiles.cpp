/*
 * Keeps a short list of recent scheme paths in memory, newest at index 0, and moves it to and from
 * a text file. AddFile uses IndexOfFile and Delete to replace an older entry for the same file
 * before it inserts the new one in front. SetMaxCount and ReadList cut the list from its old end,
 * so entries lost to a lower limit do not return when the limit rises again.
 */
#include "core/app/WorkFiles.h"

#include "core/text/Translation.h"

#include "core/text/Cp1251.h"
#include "core/text/TextFile.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// Changes ASCII letters only; the bytes of a multi-byte UTF-8 letter lie outside a to z and pass
// through whole.
char LatinUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameFile(const std::string &a, const std::string &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return LatinUpper(x) == LatinUpper(y); });
}

bool FitsCodePage(const std::string &path)
{
    bool lossy = false;
    Utf8ToCp1251(path, &lossy);
    return !lossy;
}

std::string FileNameOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

TWorkFiles::TWorkFiles(std::string listFile) : listFile_(std::move(listFile)) { }

void TWorkFiles::SetMaxCount(int maxCount)
{
    // 0 becomes 1 and 9 becomes 5. The lower bound matters to AddFile, which shrinks the list to
    // maxCount_ - 1.
    maxCount_ = std::clamp(maxCount, 1, kMenuSlots);
    if (files_.size() > static_cast<size_t>(maxCount_))
        files_.resize(static_cast<size_t>(maxCount_));
}

void TWorkFiles::ReadList()
{
    files_.clear();
    // A list of five paths: anything larger is not a list file.
    auto lines = ReadTextLines(listFile_, kSettingsFileLimit);
    if (!lines)
        return;
    if (lines->size() > static_cast<size_t>(maxCount_))
        lines->resize(static_cast<size_t>(maxCount_));
    files_ = std::move(*lines);
}

bool TWorkFiles::WriteList(FileError *error) const
{
    std::vector<std::string> lines;
    // Filters a copy, so a path left out of the file stays in the menu for this run.
    std::copy_if(files_.begin(), files_.end(), std::back_inserter(lines), FitsCodePage);
    const TextWriteResult result = WriteTextLines(listFile_, lines);
    if (!result.ok && error != nullptr)
        *error = result.error;
    return result.ok;
}

int TWorkFiles::IndexOfFile(const std::string &path) const
{
    for (int i = static_cast<int>(files_.size()) - 1; i >= 0; --i)
        if (SameFile(files_[static_cast<size_t>(i)], path))
            return i;
    return -1;
}

void TWorkFiles::AddFile(const std::string &path)
{
    // Room is made before the insertion, which keeps the size within the limit. With a limit of 3
    // and the list A, B, C, adding C gives C, A, B, while adding D gives D, A, B.
    if (const int index = IndexOfFile(path); index >= 0)
        Delete(index);
    else if (files_.size() >= static_cast<size_t>(maxCount_))
        files_.resize(static_cast<size_t>(maxCount_) - 1);
    files_.insert(files_.begin(), path);
}

void TWorkFiles::Delete(int index)
{
    if (index >= 0 && index < static_cast<int>(files_.size()))
        files_.erase(files_.begin() + index);
}

std::vector<TWorkFiles::MenuEntry> TWorkFiles::MenuEntries() const
{
    std::vector<MenuEntry> entries;
    // The number comes from the position, so captions go stale once the list changes and must be
    // built anew.
    for (size_t i = 0; i < files_.size(); ++i)
        entries.push_back({"&" + std::to_string(i + 1) + " " + FileNameOf(files_[i]),
            WithValues(Tr("WorkFiles", "Открывает %1"), {files_[i]})});
    return entries;
}

} // namespace velmora
