#pragma once

#include "core/host/UiHost.h"
#include "core/reports/ReportTable.h"

#include <string>
#include <vector>

namespace velmora {

// A summary as tab-separated text, for other programs: the title and an empty line when there
// is a title, then one line per row with its cells joined by single tabs (no tab after the
// last). Cells go out as they are, without quoting, so a cell holding a tab reads back as two.
std::vector<std::string> ReportTextLines(const std::string &title, const TReportTable &table);

// Whether the table has a cell to save; a table without rows or columns is refused with the
// message box "Нечего сохранять", before a file name is asked for.
bool HasSomethingToSave(const TReportTable &table, UiHost &host);

// Writes the text to the file in code page 1251 with CR LF, replacing the file only once the
// whole text is written. Reports the outcome with a message box titled "Сохранение"; returns
// whether the file was written. A table without rows or columns is refused as nothing to save.
bool SaveReportText(
    const std::string &path, const std::string &title, const TReportTable &table, UiHost &host);

// How every save of a summary ends: "Файл [path] сохранен", or "Ошибка создания [path]" with the
// reason, in a box titled "Сохранение". Returns whether the file was written.
bool ReportSaveOutcome(
    const std::string &path, bool written, const std::string &reason, UiHost &host);

} // namespace velmora
