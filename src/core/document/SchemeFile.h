#pragma once

#include "core/document/SchemeDocument.h"
#include "core/text/TextFile.h"
#include "core/text/Translation.h"

#include <string>
#include <vector>

namespace velmora {

// The whole scheme as the lines of its file: every element, every wire and every decoration
// with absolute coordinates, then the links of every element and wire. The step is called
// after each record with the number of records written.
std::vector<std::string> SchemeFileLines(
    const TScheme &scheme, const std::function<void(int)> &step);
// The same lines handed on one record at a time, so that a save holds no more than one.
void ForEachSchemeFileLine(const TScheme &scheme,
    const std::function<void(const std::string &)> &line, const std::function<void(int)> &step);

// What a save does with a read-only file in its place: ask the user whether to replace it
// anyway, as editors do, or replace it (the file keeps its permissions).
enum class ReadOnlyTarget
{
    Ask,
    Replace,
};

inline constexpr const char *kReadOnlyQuestion
    = TrNoop("SchemeFile", "Файл только для чтения. Сохранить всё равно?");

// Writes the scheme to a file. The previous file is replaced only when the whole text has been
// written; on any failure it stays as it was, the scheme stays unsaved and the result is the
// system's error number (0 on success; EACCES when the user keeps a read-only file).
int SaveScheme(TSchemeDocument &document, const std::string &path,
    ReadOnlyTarget readOnly = ReadOnlyTarget::Ask);

// Reads a scheme file into an empty document. The result is 0, or the system's error number
// when the file cannot be opened. Faults inside the file are reported, skipped and noted in
// the document's read report, with the records kept for kinds the library does not define.
int LoadScheme(TSchemeDocument &document, const std::string &path, FileError *error = nullptr);

// Reads the lines of a scheme file into an empty document, with the messages and the progress
// of loading, but without touching the document's file name and saved state.
void ReadSchemeLines(TSchemeDocument &document, std::vector<std::string> lines);

} // namespace velmora
