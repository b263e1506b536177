#pragma once

#include "core/document/SchemeDocument.h"
#include "core/text/TextFile.h"

#include <chrono>
#include <string>
#include <vector>

namespace velmora {

// A recovery copy of one changed scheme: the scheme's text as its file would hold it, under a
// name of its own, with the path of the scheme it belongs to beside it.
struct RecoveryCopy
{
    std::string id;
    std::string copyPath;
    // The scheme's own file, or the name of a new scheme for one never saved.
    std::string schemePath;
    std::chrono::system_clock::time_point written;
};

// The folder of recovery copies, in the user's own data folder and never beside the schemes:
// a scheme's folder may be shared, read-only or on a stick that is gone. While a scheme window
// holds changes, the program writes its copy every few minutes; a clean save or a close removes
// it. Copies found at the next start are what a crash or a kill left.
class RecoveryFolder
{
public:
    explicit RecoveryFolder(const std::string &folder);

    const std::string &Path() const { return folder_; }
    // A name for the copies of one scheme window, unlike every other one's, also those an
    // earlier run left.
    std::string NewId() const;
    std::string CopyPath(const std::string &id) const;

    // Writes the document's scheme as the copy of that id, with the scheme's path beside it;
    // each file is written atomically, so a kill in the middle leaves the last whole copy.
    // Neither the scheme's file nor its saved flag is touched. False, and why in error, when
    // the folder or a file cannot be written.
    bool Write(const std::string &id, const TSchemeDocument &document, FileError *error) const;
    // Removes the copy of that id, if there is one.
    void Remove(const std::string &id) const;

    // The copies an earlier run left, oldest first, that are newer than their scheme's file (or
    // whose scheme has no file). A copy older than its scheme's file, which was saved after it,
    // and a copy without its path are removed.
    std::vector<RecoveryCopy> Left() const;

private:
    std::string PathFile(const std::string &id) const;

    std::string folder_;
};

// "Схема ... не была сохранена ...": the question at start-up, whether to open the copy (Yes),
// remove it (No) or ask again at the next start (Cancel).
std::string RecoveryQuestion(const RecoveryCopy &copy);

// Reads the copy into an empty document as the changed scheme of its own file: the document
// carries the scheme's path (so that saving writes the scheme, not the copy) and counts as
// changed. False when the copy cannot be read.
bool ReadRecoveryCopy(TSchemeDocument &document, const RecoveryCopy &copy);

} // namespace velmora
