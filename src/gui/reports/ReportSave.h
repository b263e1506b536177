#pragma once

#include "core/host/UiHost.h"
#include "core/reports/ReportFiles.h"
#include "core/reports/ReportTable.h"

#include <QString>

#include <string>

class QWidget;

namespace velmora {

class SchemeWindow;

// Saves a summary: refuses a table without cells ("Нечего сохранять"), asks for the file and
// its type (tab-separated text, an Excel workbook or CSV for spreadsheets), proposing
// `proposed`, a path without extension; an existing file is replaced only after the user
// confirms. It is written as the command line writes it, the heading in a workbook's title row
// and the title in the text, the old file kept until the new one is complete. The outcome is
// reported through the host. Returns whether the file was written.
bool SaveReportFile(const TReportTable &table, const ReportHeading &heading,
    const QString &proposed, UiHost &host, QWidget *parent);

class TKind;

// What a summary was made of: the scheme, named in the report window's title, and the kind,
// named when it has no primitives.
struct ReportOrigin
{
    QString scheme;
    QString kind;
};

// A summary of the kind made of the scheme of the window: the scheme's file name and the
// kind's name.
ReportOrigin ReportOriginOf(const SchemeWindow &child, const TKind &kind);

// The path a summary of the scheme is first offered under: the scheme file's name without its
// extension, in the scheme's folder (in the documents folder for a scheme never saved).
QString ProposedReportPath(const SchemeWindow *child);

} // namespace velmora
