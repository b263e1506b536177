/*
 * Turns a summary table into tab-separated lines, writes them to a file and tells the user how it
 * went. SaveReportText first refuses a table without cells, then builds and writes the lines under
 * a busy cursor, and hands the result to ReportSaveOutcome, whose answer becomes its own.
 */
#include "core/reports/ReportText.h"

#include "core/text/Translation.h"

#include "core/text/TextFile.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr const char *kSaveTitle = TrNoop("ReportSave", "Сохранение");

// A cell counts even when its text is empty: a row of empty strings passes, while rows without
// cells are refused just as no rows are.
bool HasCells(const TReportTable &table)
{
    return std::any_of(
        table.rows.begin(), table.rows.end(), [](const auto &row) { return !row.empty(); });
}

std::string JoinCells(const std::vector<std::string> &row)
{
    // The tab goes before each cell but the first, so empty cells keep their column: "a", "", "b"
    // gives two tabs between a and b.
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
        if (c > 0)
            line += '\t';
        line += row[c];
    }
    return line;
}

} // namespace

std::vector<std::string> ReportTextLines(const std::string &title, const TReportTable &table)
{
    std::vector<std::string> lines;
    if (!title.empty()) {
        lines.push_back(title);
        lines.emplace_back();
    }
    for (const auto &row : table.rows)
        lines.push_back(JoinCells(row));
    return lines;
}

bool HasSomethingToSave(const TReportTable &table, UiHost &host)
{
    if (HasCells(table))
        return true;
    host.Error(Tr("ReportSave", "Нечего сохранять"), MsgButtons::Ok, Tr("ReportSave", kSaveTitle));
    return false;
}

bool SaveReportText(
    const std::string &path, const std::string &title, const TReportTable &table, UiHost &host)
{
    if (!HasSomethingToSave(table, host))
        return false;
    // Declared outside the block so that the result outlives the busy cursor, which is destroyed
    // before any message is shown.
    TextWriteResult written;
    {
        const BusyCursor busy(host);
        written = WriteTextLines(path, ReportTextLines(title, table));
    }
    // Lost characters matter only in a file that was written; the save still counts as a success.
    if (written.ok && written.lossy)
        host.ShowStatusError(
            Tr("ReportSave", "Символы, которых нет в кодовой странице 1251, записаны как \"?\""));
    return ReportSaveOutcome(path, written.ok, written.error.reason, host);
}

bool ReportSaveOutcome(
    const std::string &path, bool written, const std::string &reason, UiHost &host)
{
    if (!written) {
        host.Error(WithValues(Tr("ReportSave", "Ошибка создания [%1]\r\n%2"), {path, reason}),
            MsgButtons::Ok, Tr("ReportSave", kSaveTitle));
        return false;
    }
    host.Information(WithValues(Tr("ReportSave", "Файл [%1] сохранен"), {path}), MsgButtons::Ok,
        Tr("ReportSave", kSaveTitle));
    return true;
}

} // namespace velmora
