#include "core/model/Templates.h"

#include "core/model/Primitive.h"
#include "core/model/Scheme.h"
#include "core/text/Strings.h"
#include "core/text/TextFile.h"

#include <algorithm>
#include <filesystem>

namespace velmora {

namespace {

bool IsComment(const std::string &trimmed)
{
    return trimmed.empty() || trimmed.front() == ';';
}

// A cell that would vanish or split when read back: leading spaces and tabs are skipped
// before each cell, so an all-blank cell would pull the next one into its column, and a tab
// or line break inside would make new cells or lines.
std::string CellForFile(const std::string &cell)
{
    std::string text = cell;
    for (char &c : text) {
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    if (text.find_first_not_of(' ') == std::string::npos)
        return std::string(kEmptyCell);
    return text;
}

std::string JoinCells(const std::vector<std::string> &cells)
{
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i)
        line += (i == 0 ? "" : "\t") + cells[i];
    return line;
}

} // namespace

std::vector<std::string> TemplateCells(std::string_view line)
{
    std::vector<std::string> cells;
    size_t i = 0;
    while (cells.size() < static_cast<size_t>(kMaxTemplateColumns)) {
        i = line.find_first_not_of(" \t", i);
        if (i == std::string_view::npos)
            break;
        const size_t end = std::min(line.find('\t', i), line.size());
        cells.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return cells;
}

TTemplateText ParseTemplate(const std::vector<std::string> &lines)
{
    TTemplateText text;
    bool headerRead = false;
    for (const std::string &line : lines) {
        const std::string trimmed = TrimLeftSpaces(line);
        if (IsComment(trimmed))
            continue;
        if (!headerRead) {
            text.header = TemplateCells(trimmed);
            headerRead = true;
        } else {
            text.rows.push_back(TemplateCells(trimmed));
        }
    }
    return text;
}

std::vector<int> TemplateColumnParams(const TKind &kind, const std::vector<std::string> &header)
{
    std::vector<int> params;
    params.reserve(header.size());
    for (const std::string &id : header) {
        const int index = kind.Catalogue().IndexOfId(id);
        int param = 0;
        for (int i = 1; index > 0 && i <= kind.ParamCount() && param == 0; ++i) {
            if (kind.Param(i) == index)
                param = i;
        }
        params.push_back(param);
    }
    return params;
}

std::optional<TOpenedTemplate> OpenTemplate(
    const TKind &kind, const TLibrary &library, UiHost &host)
{
    if (kind.TemplateFile().empty())
        return std::nullopt;
    TOpenedTemplate opened {library.Path() + kind.TemplateFile(), {}};
    FileError error;
    if (auto lines = ReadTextLines(opened.path, kTemplateFileLimit, &error)) {
        opened.lines = std::move(*lines);
        return opened;
    }
    // Only a missing template is offered for creation. One that is there but cannot be read
    // (a folder, a device, a FIFO, one far too large, one the user may not read) would be
    // replaced by an empty one, and lost, for a "Yes".
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(opened.path, ec))) {
        host.Error(
            "Не могу открыть шаблон " + opened.path + "\r" + error.reason, MsgButtons::OkHelp);
        return std::nullopt;
    }
    const std::string question = "Ошибка " + std::to_string(error.number) + "\r"
        + "Не могу открыть шаблон " + opened.path + "\r" + "Создать новый? ";
    if (host.Confirm(question, MsgButtons::YesNoHelp) != MsgAnswer::Yes)
        return std::nullopt;
    const TextWriteResult created = WriteTextLines(opened.path, {});
    if (!created.ok) {
        host.Error("Не могу создать шаблон " + opened.path + "\r" + created.error.reason,
            MsgButtons::OkHelp);
        return std::nullopt;
    }
    return opened;
}

void ApplyTemplateRow(TPrimitive &primitive, int row)
{
    const TKind &kind = primitive.Kind();
    const auto opened = OpenTemplate(kind, primitive.Scheme().Library(), primitive.Host());
    if (!opened || row <= 0)
        return;
    const TTemplateText text = ParseTemplate(opened->lines);
    if (static_cast<size_t>(row) > text.rows.size())
        return;
    const std::vector<int> params = TemplateColumnParams(kind, text.header);
    const std::vector<std::string> &cells = text.rows[static_cast<size_t>(row - 1)];
    for (size_t column = 0; column < cells.size() && column < params.size(); ++column) {
        if (params[column] > 0 && cells[column] != kEmptyCell)
            primitive.SetParam(params[column], cells[column]);
    }
}

void ApplyDefaultTemplateRow(TPrimitive &primitive)
{
    ApplyTemplateRow(primitive, primitive.Kind().DefaultRow());
}

TTemplateTable::TTemplateTable(int columnCount) : columnCount_(columnCount) { }

const std::string &TTemplateTable::Cell(int row, int column) const
{
    return Row(row).at(static_cast<size_t>(column));
}

const std::vector<std::string> &TTemplateTable::Row(int row) const
{
    return rows_.at(static_cast<size_t>(row));
}

void TTemplateTable::LoadRow(std::vector<std::string> cells)
{
    cells.resize(static_cast<size_t>(columnCount_));
    rows_.push_back(std::move(cells));
}

void TTemplateTable::SetCurrent(int row)
{
    if (ValidRow(row))
        current_ = row;
}

void TTemplateTable::AddRow()
{
    const auto at = RowCount() == 0 ? rows_.end() : rows_.begin() + current_ + 1;
    rows_.insert(
        at, std::vector<std::string>(static_cast<size_t>(columnCount_), std::string(kEmptyCell)));
    if (RowCount() > 1)
        ++current_;
    unchanged_ = false;
}

void TTemplateTable::DeleteRow()
{
    if (!CanDeleteRow())
        return;
    rows_.erase(rows_.begin() + current_);
    current_ = std::min(current_, RowCount() - 1);
    unchanged_ = false;
}

void TTemplateTable::MoveRow(int from, int to)
{
    if (!ValidRow(from) || !ValidRow(to) || from == to)
        return;
    auto row = std::move(rows_[static_cast<size_t>(from)]);
    rows_.erase(rows_.begin() + from);
    rows_.insert(rows_.begin() + to, std::move(row));
    unchanged_ = false;
}

void TTemplateTable::SetCell(int row, int column, std::string text)
{
    if (!ValidRow(row) || column < 0 || column >= columnCount_)
        return;
    rows_[static_cast<size_t>(row)][static_cast<size_t>(column)] = std::move(text);
    unchanged_ = false;
}

std::vector<std::pair<int, std::string>> TTemplateTable::ChosenValues() const
{
    std::vector<std::pair<int, std::string>> values;
    if (!ValidRow(current_))
        return values;
    const auto &cells = Row(current_);
    for (int column = 0; column < columnCount_; ++column) {
        if (!cells[static_cast<size_t>(column)].empty())
            values.emplace_back(column + 1, cells[static_cast<size_t>(column)]);
    }
    return values;
}

TTemplateTable ReadTemplateTable(const TKind &kind, const std::vector<std::string> &lines)
{
    const TTemplateText text = ParseTemplate(lines);
    const std::vector<int> params = TemplateColumnParams(kind, text.header);
    TTemplateTable table(kind.ParamCount());
    for (const auto &fileCells : text.rows) {
        std::vector<std::string> cells(static_cast<size_t>(kind.ParamCount()));
        for (size_t column = 0; column < fileCells.size() && column < params.size(); ++column) {
            if (params[column] > 0 && fileCells[column] != kEmptyCell)
                cells[static_cast<size_t>(params[column] - 1)] = fileCells[column];
        }
        table.LoadRow(std::move(cells));
    }
    if (table.RowCount() == 0)
        table.LoadRow({});
    return table;
}

std::vector<std::string> TemplateTableLines(const TKind &kind, const TTemplateTable &table)
{
    std::vector<std::string> ids;
    for (int i = 1; i <= kind.ParamCount(); ++i)
        ids.push_back(kind.Catalogue().ParamId(kind.Param(i)));
    std::vector<std::string> lines {JoinCells(ids)};
    for (int row = 0; row < table.RowCount(); ++row) {
        std::vector<std::string> cells;
        for (const std::string &cell : table.Row(row))
            cells.push_back(CellForFile(cell));
        lines.push_back(JoinCells(cells));
    }
    return lines;
}

bool SaveTemplateTable(
    const TKind &kind, const TTemplateTable &table, const std::string &path, UiHost &host)
{
    const TextWriteResult written = WriteTextLines(path, TemplateTableLines(kind, table));
    if (written.ok)
        return true;
    host.Error("Не могу создать шаблон " + path + "\r" + written.error.reason, MsgButtons::OkHelp);
    return false;
}

bool OfferTemplateSave(
    const TKind &kind, const TTemplateTable &table, const std::string &path, UiHost &host)
{
    if (table.Unchanged())
        return false;
    const std::string question = "Сохранить шаблон?\r(" + path + ")";
    if (host.Confirm(question, MsgButtons::YesNoHelp) != MsgAnswer::Yes)
        return false;
    return SaveTemplateTable(kind, table, path, host);
}

} // namespace velmora
