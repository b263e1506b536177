#pragma once

#include "core/host/UiHost.h"
#include "core/reports/ReportTable.h"

#include <string>

namespace velmora {

// The files a summary is saved as. The file name's extension chooses: ".xlsx" an Excel
// workbook, ".csv" a table a spreadsheet in a Russian locale opens without asking (UTF-8 with a
// byte order mark, semicolons between cells, a decimal comma), any other name the
// tab-separated text in code page 1251 that other programs read.
enum class ReportFormat
{
    Text,
    Csv,
    Xlsx,
};

ReportFormat ReportFormatOf(const std::string &path);

// What a workbook's title row says of the summary: its title, the scheme it was made of, the
// date it was made.
struct ReportHeading
{
    std::string title;
    std::string scheme;
    std::string date;
};

// The date of today as the program writes dates, "19.12.2026".
std::string TodayText();

// A cell that is a number as the summaries write numbers ("-12", "0.95"): its count of
// decimals; -1 for any other text.
int NumberDecimals(const std::string &cell);

// The table as CSV: every row, header first, cells separated by semicolons and quoted where
// they hold a semicolon, a quote or a line break; numbers with a decimal comma.
std::string ReportCsv(const TReportTable &table);

// Writes the table in the format of the path's extension, replacing the file only once it is
// complete, and reports the outcome as the text save does ("Файл [...] сохранен", or
// "Ошибка создания [...]" with the reason). The text form keeps its layout: the title, an empty
// line, the rows. The workbook: one sheet whose first row is the title, the scheme and the
// date, then the header row in bold, frozen, then the rows, numbers as numbers showing their
// decimals, each column as wide as its widest text. A table without cells is refused as
// nothing to save.
bool SaveReport(
    const std::string &path, const ReportHeading &heading, const TReportTable &table, UiHost &host);

} // namespace velmora
