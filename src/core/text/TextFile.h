#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Splits file bytes into lines. A line ends at CR LF, at a lone LF or at a lone CR; a last line
// without an end is still a line. Lines are returned in UTF-8.
std::vector<std::string> SplitCp1251Lines(const std::string &bytes);

// Reads a whole file; nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string &path);

// Reads a whole code page 1251 text file as one UTF-8 text; nothing when it cannot be opened.
std::optional<std::string> ReadText(const std::string &path);

// Reads a code page 1251 text file as UTF-8 lines; nothing when it cannot be opened.
std::optional<std::vector<std::string>> ReadTextLines(const std::string &path);

// Writes bytes so that a failure never destroys the previous file: the bytes go to a temporary
// file in the same folder, which is flushed to disk and then renamed over the target.
// Returns false (and leaves the target untouched) on any failure.
bool WriteFileAtomically(const std::string &path, const std::string &bytes);

struct TextWriteResult
{
    bool ok = false;
    // Some character could not be written in code page 1251 and became "?".
    bool lossy = false;
};

// Joins UTF-8 lines with CR LF after each line, converts them to code page 1251 and writes
// them atomically.
TextWriteResult WriteTextLines(const std::string &path, const std::vector<std::string> &lines);

// The same text as bytes, for callers that write elsewhere (the clipboard, tests).
std::string EncodeTextLines(const std::vector<std::string> &lines, bool *lossy = nullptr);

} // namespace velmora
