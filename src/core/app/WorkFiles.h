#pragma once

#include "core/text/TextFile.h"

#include <string>
#include <vector>

namespace velmora {

// The schemes most recently opened or saved, most recent first, offered at the end of the
// "&Файл" menu. The list lives in its own small file beside the settings file: code page 1251,
// one full path a line. It is read at start-up, changed by every successful open and save, and
// written at shutdown.
class TWorkFiles
{
public:
    // The menu has room for this many entries, whatever the settings allow.
    static constexpr int kMenuSlots = 5;

    struct MenuEntry
    {
        // "&" and the entry's number, which is its access key, then the file's name.
        std::string caption;
        // "Открывает " and the full path, shown in the status bar.
        std::string hint;
    };

    explicit TWorkFiles(std::string listFile);

    // How many entries are kept ("WorkFilesMaxCount"), held between 1 and the menu's slots.
    void SetMaxCount(int maxCount);
    int MaxCount() const { return maxCount_; }

    // Reads the list file: at most MaxCount lines, each an entry exactly as read. A missing or
    // unreadable file gives an empty list, silently.
    void ReadList();
    // Rewrites the list file completely, also when the list is empty. A path that the code page
    // cannot hold is left out rather than written wrong. False (and why, in error) when the file
    // cannot be written.
    bool WriteList(FileError *error = nullptr) const;

    // Position of the entry naming the same file, -1 for none. Latin letters match in either
    // case (a scheme saved as A.VLM and opened as a.vlm is one entry); other letters must match
    // exactly. The last such entry counts.
    int IndexOfFile(const std::string &path) const;
    // Puts the path on top: an entry for the same file goes, else the oldest when the list is
    // full; the path is kept as given, so its new letter case replaces the old one.
    void AddFile(const std::string &path);
    // Removes the entry at a position (an entry whose file can no longer be opened).
    void Delete(int index);

    const std::vector<std::string> &Files() const { return files_; }
    // What the menu slots show, one per entry.
    std::vector<MenuEntry> MenuEntries() const;

private:
    std::string listFile_;
    int maxCount_ = kMenuSlots;
    std::vector<std::string> files_;
};

} // namespace velmora
