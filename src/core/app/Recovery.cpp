/*
 * Keeps copies of changed schemes so that work survives a run that ended without closing them.
 * Each copy is a pair of files sharing an id: the scheme's text and the path of the scheme it
 * belongs to. Write makes the pair, Remove deletes it, and Left scans the folder, drops pairs not
 * worth offering and returns the rest. RecoveryQuestion words the choice for one copy, and
 * ReadRecoveryCopy loads it into a document.
 */
#include "core/app/Recovery.h"

#include "core/text/Translation.h"

#include "core/document/FieldRefresh.h"
#include "core/document/SchemeFile.h"
#include "core/text/Paths.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <random>
#include <sstream>

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr const char *kCopyExtension = ".vlm";
constexpr const char *kPathExtension = ".path";

// Converts the file clock to the system clock, so that times can be compared and shown as local
// time. On failure the result is the epoch, so callers must look at error before using it.
std::chrono::system_clock::time_point ModifiedAt(const fs::path &path, std::error_code &error)
{
    const fs::file_time_type time = fs::last_write_time(path, error);
    return error ? std::chrono::system_clock::time_point {}
                 : std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                     std::chrono::file_clock::to_sys(time));
}

std::string LocalTimeText(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local {};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text << std::put_time(&local, "%d.%m.%Y %H:%M");
    return text.str();
}

} // namespace

// The trailing separator lets the path helpers join folder and id by plain concatenation.
RecoveryFolder::RecoveryFolder(const std::string &folder) : folder_(EnsureTrailingSeparator(folder))
{ }

std::string RecoveryFolder::NewId() const
{
    // Random enough that two runs, or two windows, never meet.
    std::random_device device;
    std::uniform_int_distribution<unsigned long long> digits;
    std::ostringstream id;
    // Padding gives each id at least 16 hex digits: 42 would become 000000000000002a.
    id << std::hex << std::setw(16) << std::setfill('0') << digits(device);
    return id.str();
}

std::string RecoveryFolder::CopyPath(const std::string &id) const
{
    return folder_ + id + kCopyExtension;
}

std::string RecoveryFolder::PathFile(const std::string &id) const
{
    return folder_ + id + kPathExtension;
}

bool RecoveryFolder::Write(
    const std::string &id, const TSchemeDocument &document, FileError *error) const
{
    std::error_code made;
    fs::create_directories(folder_, made);
    // The error code is tested rather than the return value, which is also false when the folder
    // already exists.
    if (made) {
        if (error != nullptr) {
            *error = {made.value(), made.message()};
        }
        return false;
    }
    // The path first: a copy is never left without the scheme it belongs to.
    const std::string bytes
        = EncodeTextLines(SchemeFileLines(document.Scheme(), [](int) {}), nullptr);
    // If the path cannot be written, the copy is not attempted.
    return WriteFileAtomically(PathFile(id), document.FileName(), error)
        && WriteFileAtomically(CopyPath(id), bytes, error);
}

void RecoveryFolder::Remove(const std::string &id) const
{
    std::error_code ignored;
    // The copy goes first: a path file left alone is passed over by Left, which looks for copies.
    // A file that does not exist is no error here.
    fs::remove(CopyPath(id), ignored);
    fs::remove(PathFile(id), ignored);
}

std::vector<RecoveryCopy> RecoveryFolder::Left() const
{
    std::vector<RecoveryCopy> copies;
    std::error_code error;
    // If the folder cannot be opened, for instance because it does not exist yet, the iterator
    // starts at its end and the list comes back empty.
    for (const fs::directory_entry &entry : fs::directory_iterator(folder_, error)) {
        const fs::path &file = entry.path();
        if (file.extension() != kCopyExtension || !entry.is_regular_file(error)) {
            continue;
        }
        RecoveryCopy copy {file.stem().string(), file.string(), {}, {}};
        const std::optional<std::string> schemePath = ReadFileBytes(PathFile(copy.id), 1 << 16);
        // A successful call clears error, so the test below concerns this file's time only.
        copy.written = ModifiedAt(file, error);
        if (!schemePath || schemePath->empty() || error) {
            Remove(copy.id);
            continue;
        }
        copy.schemePath = *schemePath;
        // A scheme never saved has no file to be older or newer than.
        std::error_code missing;
        // For a new scheme missing stays clear and the time is the epoch, which is earlier than
        // the copy's, so the copy is kept.
        const auto schemeSaved = copy.schemePath == NewSchemeFileName()
            ? std::chrono::system_clock::time_point {}
            : ModifiedAt(copy.schemePath, missing);
        // When the scheme's time cannot be read, the copy is kept. Equal times count as saved, so
        // that copy is removed.
        if (!missing && schemeSaved >= copy.written) {
            Remove(copy.id);
            continue;
        }
        copies.push_back(std::move(copy));
    }
    std::sort(copies.begin(), copies.end(),
        [](const RecoveryCopy &a, const RecoveryCopy &b) { return a.written < b.written; });
    return copies;
}

std::string RecoveryQuestion(const RecoveryCopy &copy)
{
    return WithValues(
        Tr("Recovery",
            "Схема %1 не была сохранена: программа завершилась, не закрыв ее.\r\nКопия схемы "
            "записана %2.\r\n\r\nОткрыть копию как измененную схему?\r\n(Нет - удалить копию, "
            "Отмена - спросить при следующем запуске)"),
        {copy.schemePath, LocalTimeText(copy.written)});
}

bool ReadRecoveryCopy(TSchemeDocument &document, const RecoveryCopy &copy)
{
    // Reading comes before any change to the document, so a failure leaves it as it was.
    std::optional<std::vector<std::string>> lines = ReadTextLines(copy.copyPath);
    if (!lines) {
        return false;
    }
    // Relative picture names are found beside the scheme, not beside its copy.
    document.SetFileName(copy.schemePath);
    ReadSchemeLines(document, std::move(*lines));
    RefreshFields(document.Scheme());
    // The scheme's own file does not hold this content, so the document must count as changed. The
    // copy itself stays on disk.
    document.SetSaved(false);
    return true;
}

} // namespace velmora
