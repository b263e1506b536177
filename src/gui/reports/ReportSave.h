#pragma once

#include "core/host/UiHost.h"
#include "core/reports/ReportTable.h"

#include <QString>

#include <string>

class QWidget;

namespace velmora {

class SchemeWindow;

// Saves a summary: refuses a table without cells ("Нечего сохранять"), asks for the file and
// its type (tab-separated text, an Excel workbook or CSV for spreadsheets), proposing
// `proposed`, a path without extension, and naming the scheme after it in a workbook's title
// row; an existing file is replaced only after the user confirms. It is written as the command
// line writes it, the old file kept until the new one is complete. The outcome is reported
// through the host. Returns whether the file was written.
bool SaveReportText(const TReportTable &table, const std::string &title, const QString &proposed,
    UiHost &host, QWidget *parent);

// The path a summary of the scheme is first offered under: the scheme file's name without its
// extension, in the scheme's folder (in the documents folder for a scheme never saved).
QString ProposedReportPath(const SchemeWindow *child);

} // namespace velmora
