/*
 * Saves a summary table as a workbook, as CSV or as plain text. SaveReport picks the format from
 * the path and hands the text form to SaveReportText. The other two are written through a
 * replacement file, so the target changes only after the whole content has been produced.
 * NumberDecimals decides for both of them which cells count as numbers: CSV swaps the decimal
 * point for a comma, and the workbook stores a numeric value with a matching format.
 */
#include "core/reports/ReportFiles.h"

#include "core/text/Translation.h"

#include "core/reports/ReportText.h"
#include "core/text/Paths.h"
#include "core/text/TextFile.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <map>

namespace velmora {

namespace {

std::string CsvCell(const std::string &cell)
{
    // Whole numbers give 0 and need no change, so they fall through; "0.95" has two decimals and
    // becomes "0,95". A number holds no character that needs quoting.
    if (NumberDecimals(cell) > 0) {
        std::string number = cell;
        std::replace(number.begin(), number.end(), '.', ',');
        return number;
    }
    if (cell.find_first_of(";\"\r\n") == std::string::npos)
        return cell;
    // A quote inside the cell is doubled, so that a reader does not take it for the closing one.
    std::string quoted = "\"";
    for (char c : cell) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// The characters of a UTF-8 text, which is how wide a spreadsheet shows it in its own units.
double TextWidth(const std::string &utf8)
{
    // UTF-8 continuation bytes have 10 as their top two bits and are skipped: "Ом" is four bytes
    // but counts as 2.
    return static_cast<double>(std::count_if(utf8.begin(), utf8.end(),
        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The workbook is written by its library into the replacement file's temporary name.
bool WriteWorkbook(const std::string &file, const ReportHeading &heading, const TReportTable &table,
    std::string &error)
{
    lxw_workbook *book = workbook_new(file.c_str());
    if (!book) {
        error = Tr("ReportSave", "не удалось создать книгу");
        return false;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Сводка");
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    // One format per count of decimals, created on first use and shared by the cells that need it.
    // The formats belong to the workbook, which frees them on closing.
    std::map<int, lxw_format *> numberFormats;
    const auto numberFormat = [&](int decimals) {
        lxw_format *&format = numberFormats[decimals];
        if (!format) {
            format = workbook_add_format(book);
            // Two decimals give the pattern "0.00", so 0.50 keeps its trailing zero on display.
            const std::string pattern
                = decimals == 0 ? "0" : "0." + std::string(static_cast<size_t>(decimals), '0');
            format_set_num_format(format, pattern.c_str());
        }
        return format;
    };

    std::string title = heading.title;
    // Empty parts are skipped, and the dash is put only between parts that are present.
    for (const std::string *part : {&heading.scheme, &heading.date})
        if (!part->empty())
            title += (title.empty() ? "" : " — ") + *part;
    worksheet_write_string(sheet, 0, 0, title.c_str(), bold);

    std::vector<double> widths;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        // Sheet row 0 holds the title, so table row r goes to sheet row r + 1.
        const auto row = static_cast<lxw_row_t>(r + 1);
        const auto &cells = table.rows[r];
        widths.resize(std::max(widths.size(), cells.size()), 0.0);
        for (size_t c = 0; c < cells.size(); ++c) {
            const auto column = static_cast<lxw_col_t>(c);
            const std::string &cell = cells[c];
            widths[c] = std::max(widths[c], TextWidth(cell));
            // The header row is forced to text, even where a caption looks like a number.
            const int decimals = r == 0 ? -1 : NumberDecimals(cell);
            if (decimals >= 0)
                worksheet_write_number(
                    sheet, row, column, std::strtod(cell.c_str(), nullptr), numberFormat(decimals));
            else if (!cell.empty())
                worksheet_write_string(sheet, row, column, cell.c_str(), r == 0 ? bold : nullptr);
        }
    }
    for (size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(
            sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths[c] + 2, nullptr);
    // The title and the header stay in view while the rows scroll.
    worksheet_freeze_panes(sheet, 2, 0);
    // Closing is what writes the file, so most write errors show up only here. It also frees the
    // workbook with its sheet and formats, whatever the result; none of them may be used
    // afterwards.
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR) {
        error = lxw_strerror(result);
        return false;
    }
    return true;
}

} // namespace

ReportFormat ReportFormatOf(const std::string &path)
{
    if (HasExtension(path, ".xlsx"))
        return ReportFormat::Xlsx;
    if (HasExtension(path, ".csv"))
        return ReportFormat::Csv;
    return ReportFormat::Text;
}

std::string TodayText()
{
    const auto today = std::chrono::year_month_day {
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(today.day()),
        static_cast<unsigned>(today.month()), static_cast<int>(today.year()));
    return text;
}

int NumberDecimals(const std::string &cell)
{
    // A minus counts as a sign only when something follows it.
    size_t i = cell.size() > 1 && cell[0] == '-' ? 1 : 0;
    const size_t digitsFrom = i;
    while (i < cell.size() && std::isdigit(static_cast<unsigned char>(cell[i])))
        ++i;
    // A double keeps 15 significant decimal digits, so a longer run of digits, such as a long
    // code, stays text and loses nothing.
    if (i == digitsFrom || i - digitsFrom > 15)
        return -1;
    if (i == cell.size())
        return 0;
    if (cell[i] != '.')
        return -1;
    const size_t point = i++;
    while (i < cell.size() && std::isdigit(static_cast<unsigned char>(cell[i])))
        ++i;
    // For "0.95" the point is at 1 and the scan ends at 4, giving 4 - 1 - 1 = 2. "5." has no digit
    // after the point and "1.2a" stops early, so both give -1.
    return i == cell.size() && i > point + 1 ? static_cast<int>(i - point - 1) : -1;
}

std::string ReportCsv(const TReportTable &table)
{
    std::string csv = "\xEF\xBB\xBF";
    for (const auto &row : table.rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                csv += ';';
            csv += CsvCell(row[c]);
        }
        csv += "\r\n";
    }
    return csv;
}

bool SaveReport(
    const std::string &path, const ReportHeading &heading, const TReportTable &table, UiHost &host)
{
    const ReportFormat format = ReportFormatOf(path);
    if (format == ReportFormat::Text)
        return SaveReportText(path, heading.title, table, host);
    if (!HasSomethingToSave(table, host))
        return false;
    FileError error;
    std::string reason;
    bool written = false;
    {
        // The inner block ends the busy cursor before the outcome is reported to the user.
        const BusyCursor busy(host);
        if (format == ReportFormat::Csv) {
            written = WriteFileAtomically(path, ReportCsv(table), &error);
        } else if (std::optional<ReplacementFile> file = ReplacementFile::Create(path, &error)) {
            // Commit runs only after the workbook was written and closed successfully; otherwise
            // the target is left alone.
            written = WriteWorkbook(file->TemporaryPath(), heading, table, reason)
                && file->Commit(&error);
        }
    }
    // A reason from the workbook library comes first; failures to create, write or commit the file
    // leave theirs in error.
    return ReportSaveOutcome(path, written, reason.empty() ? error.reason : reason, host);
}

} // namespace velmora
