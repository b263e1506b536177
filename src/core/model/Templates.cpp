/*
 * Turns the tab-separated template text of a kind into parameter values for a primitive or into an
 * editable table, and turns that table back into file lines. Opening yields raw lines; parsing
 * drops the comments and splits the cells; the header is then mapped to the kind's own parameter
 * numbers, which decide where a cell goes. The table keeps the source lines and, per row, the data
 * row it came from, so a save can merge the edits into the original text instead of rebuilding it.
 * Loading and keeping the source therefore have to come before editing, and the fault check before
 * the save.
 */
#include "core/model/Templates.h"

#include "core/text/Translation.h"

#include "core/model/Primitive.h"
#include "core/model/Scheme.h"
#include "core/text/NumberText.h"
#include "core/text/Strings.h"
#include "core/text/TextFile.h"
#include "core/text/TypedText.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

namespace velmora {

namespace {

bool IsComment(const std::string &trimmed)
{
    // The emptiness test has to come first: front() on an empty string is undefined.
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
    // An empty string has no such character either, so empty and all-space cells take the same way
    // out. Spaces before other text are kept here; TemplateTableFault is what refuses them.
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
    // A blank run is skipped before a cell but spaces after its text stay: "\tA \t\tB" gives "A "
    // and "B". When nothing but blanks is left the search finds nothing, so trailing tabs add no
    // cell.
    while (cells.size() < static_cast<size_t>(kMaxTemplateColumns)) {
        i = line.find_first_not_of(" \t", i);
        if (i == std::string_view::npos)
            break;
        // Without a further tab find() gives npos, and min() turns that into the end of the line.
        const size_t end = std::min(line.find('\t', i), line.size());
        cells.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return cells;
}

// Rows keep file order, so rows[i] is the data row that LoadRow later records as origin i.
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

// The result runs parallel to the header, so an unknown identifier must still add its 0; dropping
// it would shift the columns after it. An identifier that occurs twice gives the same parameter
// for both columns.
std::vector<int> TemplateColumnParams(const TKind &kind, const std::vector<std::string> &header)
{
    std::vector<int> params;
    params.reserve(header.size());
    for (const std::string &id : header) {
        const int index = kind.Catalogue().IndexOfId(id);
        int param = 0;
        // The search needs a positive catalogue index and stops at the first parameter that has
        // it.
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
    // The two parts are joined as they stand, so any separator has to come from the library path.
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
    // symlink_status looks at the link itself, so a link whose target is gone counts as present
    // and is not offered for creation. The error_code overload reports a failure without throwing.
    if (std::filesystem::exists(std::filesystem::symlink_status(opened.path, ec))) {
        host.Error(WithValues(Tr("Templates", "Не могу открыть шаблон %1\r%2"),
                       {opened.path, error.reason}),
            MsgButtons::OkHelp);
        return std::nullopt;
    }
    const std::string question
        = WithValues(Tr("Templates", "Ошибка %1\rНе могу открыть шаблон %2\rСоздать новый? "),
            {std::to_string(error.number), opened.path});
    if (host.Confirm(question, MsgButtons::YesNoHelp) != MsgAnswer::Yes)
        return std::nullopt;
    // The file is created without lines, and opened.lines is still empty too, so the caller gets a
    // template with neither header nor rows.
    const TextWriteResult created = WriteTextLines(opened.path, {});
    if (!created.ok) {
        host.Error(WithValues(Tr("Templates", "Не могу создать шаблон %1\r%2"),
                       {opened.path, created.error.reason}),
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
    // Both bounds are needed: a row may have fewer cells than the header, which leaves the
    // remaining parameters alone, or more, and those have no column to belong to.
    for (size_t column = 0; column < cells.size() && column < params.size(); ++column) {
        if (params[column] > 0 && cells[column] != kEmptyCell)
            primitive.SetParam(params[column], cells[column]);
    }
}

void ApplyDefaultTemplateRow(TPrimitive &primitive)
{
    ApplyTemplateRow(primitive, primitive.Kind().DefaultRow());
}

// current_ starts at 0 while there are no rows yet; ValidRow keeps that from being used until the
// first LoadRow makes it real.
TTemplateTable::TTemplateTable(int columnCount) : columnCount_(columnCount) { }

// Unlike the editing methods, which ignore a bad position, reading one throws out_of_range; a
// negative number becomes a huge index and throws as well.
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
    // Pads a short row with empty cells and cuts a long one, so that rows have columnCount_ cells
    // and SetCell can index them unchecked.
    cells.resize(static_cast<size_t>(columnCount_));
    // Must precede the push into rows_, while RowCount() is still the new row's index. It equals
    // the file's data row only as long as nothing was inserted or deleted: after AddRow on a table
    // of two, a loaded row would get 3 instead of 2.
    origins_.push_back(RowCount());
    rows_.push_back(std::move(cells));
}

// A position outside the table, -1 included, leaves the cursor where it was; ClearCurrent is the
// way to have none.
void TTemplateTable::SetCurrent(int row)
{
    if (ValidRow(row))
        current_ = row;
}

void TTemplateTable::AddRow()
{
    // Without a current row the new one goes last.
    const int at = ValidRow(current_) ? current_ + 1 : RowCount();
    // origins_ runs parallel to rows_, so whatever inserts, erases or moves in one must do the
    // same in the other. The -1 tells the save that no file line stands behind this row.
    origins_.insert(origins_.begin() + at, -1);
    rows_.insert(rows_.begin() + at, std::vector<std::string>(static_cast<size_t>(columnCount_)));
    current_ = at;
    unchanged_ = false;
}

void TTemplateTable::DeleteRow()
{
    if (!CanDeleteRow())
        return;
    rows_.erase(rows_.begin() + current_);
    origins_.erase(origins_.begin() + current_);
    // The cursor keeps its number and so lands on the row that followed. If the last row went, it
    // steps back: of three rows with row 2 deleted, two remain and the cursor becomes 1.
    current_ = std::min(current_, RowCount() - 1);
    unchanged_ = false;
}

// The target counts positions after the row was taken out: moving 0 to 2 in A B C D first gives B
// C D, then B C A D. current_ keeps its number, so afterwards it may stand on a different row.
void TTemplateTable::MoveRow(int from, int to)
{
    if (!ValidRow(from) || !ValidRow(to) || from == to)
        return;
    auto row = std::move(rows_[static_cast<size_t>(from)]);
    rows_.erase(rows_.begin() + from);
    rows_.insert(rows_.begin() + to, std::move(row));
    const int origin = origins_[static_cast<size_t>(from)];
    origins_.erase(origins_.begin() + from);
    origins_.insert(origins_.begin() + to, origin);
    unchanged_ = false;
}

// Writing the text a cell already has still counts as a change; a position outside the table does
// not.
void TTemplateTable::SetCell(int row, int column, std::string text)
{
    if (!ValidRow(row) || column < 0 || column >= columnCount_)
        return;
    rows_[static_cast<size_t>(row)][static_cast<size_t>(column)] = std::move(text);
    unchanged_ = false;
}

namespace {

// A template cell and a value the user sees hold the same when their texts do or, for numbers,
// their values do however written: "630", "630.0" and "0,63k" are one power.
bool SameValue(const std::string &cell, const std::string &value)
{
    if (cell == value)
        return true;
    const ScaledNumber a = ParseScaled(cell);
    const ScaledNumber b = ParseScaled(value);
    if (a.error || b.error)
        return false;
    // The tolerance is relative, so it suits small and large values alike; at 630 it is 6.3e-7,
    // enough for the rounding of a scaled "0,63k". With two zeros both sides are 0, which is why
    // the comparison includes equality.
    return std::abs(a.value - b.value) <= 1e-9 * std::max(std::abs(a.value), std::abs(b.value));
}

} // namespace

// valueOf is asked for slots from 1, just for filled cells and no further than the first mismatch
// in a row. The filled flag keeps a blank row, which contradicts nothing, from matching.
int TTemplateTable::RowMatching(const std::function<std::string(int slot)> &valueOf) const
{
    for (int row = 0; row < RowCount(); ++row) {
        bool filled = false;
        bool same = true;
        for (int column = 0; column < columnCount_ && same; ++column) {
            const std::string &cell = Cell(row, column);
            if (cell.empty() || cell == kEmptyCell)
                continue;
            filled = true;
            same = SameValue(cell, valueOf(column + 1));
        }
        if (filled && same)
            return row;
    }
    return -1;
}

std::vector<std::pair<int, std::string>> TTemplateTable::ChosenValues() const
{
    std::vector<std::pair<int, std::string>> values;
    if (!ValidRow(current_))
        return values;
    const auto &cells = Row(current_);
    for (int column = 0; column < columnCount_; ++column) {
        const std::string &cell = cells[static_cast<size_t>(column)];
        if (!cell.empty() && cell != kEmptyCell)
            values.emplace_back(column + 1, cells[static_cast<size_t>(column)]);
    }
    return values;
}

// Rearranges cells from file order to parameter order. With columns mapped to {3, 0, 1}, a row
// "x", "y", "z" puts x in cell 2 and z in cell 0, and y is dropped from the table. If two columns
// map to one parameter, the later filled one wins.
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
    // This filler row gets origin 0 although the file has no data row; TemplateTableLines checks
    // origins against the file's row count and treats it as an added one.
    if (table.RowCount() == 0)
        table.LoadRow({});
    table.KeepSource(lines);
    return table;
}

namespace {

// A template file taken apart the way a save puts it together again.
struct TemplateLayout
{
    std::vector<std::string> leading; // comment lines before the header
    std::optional<std::string> header;
    // Header and rows are held as unsplit text, so that an untouched line can be written back with
    // its own spacing.
    std::vector<std::string> rows;
    // The comment lines before each data row, and after the last one at the end.
    std::vector<std::vector<std::string>> before {{}};
};

// Sorts lines by the same tests as ParseTemplate, which makes rows[i] the line behind origin i.
// before has one more entry than rows: entry i belongs to row i and the last one to the end of the
// file.
TemplateLayout LayoutOf(const std::vector<std::string> &lines)
{
    TemplateLayout layout;
    for (const std::string &line : lines) {
        if (IsComment(TrimLeftSpaces(line))) {
            (layout.header ? layout.before.back() : layout.leading).push_back(line);
        } else if (!layout.header) {
            layout.header = line;
        } else {
            layout.rows.push_back(line);
            layout.before.emplace_back();
        }
    }
    return layout;
}

} // namespace

// Works in four steps: find the columns to add, write the leading comments and header, hand on the
// comments of deleted rows, then write the rows in table order. The comments must be handed on
// before any row is written, since a row takes its comments along.
std::vector<std::string> TemplateTableLines(const TKind &kind, const TTemplateTable &table)
{
    TemplateLayout layout = LayoutOf(table.Source());
    const std::vector<std::string> header = layout.header
        ? TemplateCells(TrimLeftSpaces(*layout.header))
        : std::vector<std::string> {};
    const std::vector<int> params = TemplateColumnParams(kind, header);
    const auto rowOrigin = [&](int row) {
        const int origin = table.Origin(row);
        // The size is cast to int because in an unsigned comparison an origin of -1 would become
        // huge. As it is, -1 passes through unchanged.
        return origin < static_cast<int>(layout.rows.size()) ? origin : -1;
    };

    // The kind's parameters the file has no column for, where the user filled one.
    std::vector<int> added;
    for (int param = 1; param <= kind.ParamCount(); ++param) {
        if (std::find(params.begin(), params.end(), param) != params.end())
            continue;
        for (int row = 0; row < table.RowCount(); ++row) {
            // Compared in the form it would be written, so a cell of spaces does not bring in a
            // new column.
            if (CellForFile(table.Cell(row, param - 1)) != kEmptyCell) {
                added.push_back(param);
                break;
            }
        }
    }
    // A new file with nothing filled in still names the kind's columns.
    if (header.empty() && added.empty()) {
        for (int param = 1; param <= kind.ParamCount(); ++param)
            added.push_back(param);
    }

    std::vector<std::string> lines = layout.leading;
    if (layout.header && added.empty()) {
        lines.push_back(*layout.header);
    } else {
        std::vector<std::string> ids = header;
        // New columns go after the existing ones, so the positions in header and params stay valid
        // for the rows below.
        for (const int param : added)
            ids.push_back(kind.Catalogue().ParamId(kind.Param(param)));
        lines.push_back(JoinCells(ids));
    }

    // The comments of a deleted row go on to the next row that is kept, or to the end.
    std::vector<bool> kept(layout.rows.size(), false);
    for (int row = 0; row < table.RowCount(); ++row) {
        if (const int origin = rowOrigin(row); origin >= 0)
            kept[static_cast<size_t>(origin)] = true;
    }
    // Going forward lets comments travel over several deleted rows: with a, b, c before rows 0, 1,
    // 2 and the first two gone, row 1 gets a b, then row 2 gets a b c. Inserting at the front
    // keeps file order, and origin + 1 exists even for the last row because of the extra entry.
    for (size_t origin = 0; origin < kept.size(); ++origin) {
        if (!kept[origin]) {
            auto &next = layout.before[origin + 1];
            next.insert(next.begin(), layout.before[origin].begin(), layout.before[origin].end());
            layout.before[origin].clear();
        }
    }

    for (int row = 0; row < table.RowCount(); ++row) {
        const int origin = rowOrigin(row);
        const std::vector<std::string> fileCells = origin >= 0
            ? TemplateCells(TrimLeftSpaces(layout.rows[static_cast<size_t>(origin)]))
            : std::vector<std::string> {};
        // A file row shorter than the header reads as "пусто" in the columns it lacks, as does an
        // added row in all of them.
        const auto fileCell = [&](size_t column) {
            return column < fileCells.size() ? fileCells[column] : std::string(kEmptyCell);
        };
        std::vector<std::string> cells;
        // A new column changes the line even if its old cells are the same, so then no row may be
        // copied as it was.
        bool asRead = origin >= 0 && added.empty();
        for (size_t column = 0; column < header.size(); ++column) {
            const int param = params[column];
            // A column the kind does not carry takes its cell from the file, as the table has no
            // place for it.
            cells.push_back(param > 0 ? CellForFile(table.Cell(row, param - 1)) : fileCell(column));
            asRead = asRead && cells.back() == fileCell(column);
        }
        for (const int param : added)
            cells.push_back(CellForFile(table.Cell(row, param - 1)));
        if (origin >= 0) {
            const auto &comments = layout.before[static_cast<size_t>(origin)];
            lines.insert(lines.end(), comments.begin(), comments.end());
        }
        // The original line is reused rather than joined again, which keeps spacing such as
        // doubled tabs that the split cells no longer show.
        lines.push_back(asRead ? layout.rows[static_cast<size_t>(origin)] : JoinCells(cells));
    }
    // The last entry belongs to no row: it has the file's closing comments and those handed on
    // from rows deleted at the end.
    lines.insert(lines.end(), layout.before.back().begin(), layout.before.back().end());
    return lines;
}

std::optional<std::string> TemplateTableFault(const TKind &kind, const TTemplateTable &table)
{
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const std::string &cell = table.Cell(row, column);
            std::optional<std::string> fault;
            // The tests run in order and the first hit names the fault. A cell of nothing but
            // spaces passes the second one, since the save writes it as "пусто". A leading ";" is
            // refused in any column, not just where it would start the line.
            if (cell.find('\t') != std::string::npos)
                fault = Tr("Templates", "табуляция разделяет ячейки файла шаблона");
            else if (cell.starts_with(' ') && cell.find_first_not_of(' ') != std::string::npos)
                fault = Tr("Templates", "ячейка не может начинаться с пробела");
            else if (cell.starts_with(';'))
                fault = Tr("Templates",
                    "ячейка не может начинаться с «;»: так в файле начинается комментарий");
            else
                fault = TypedTextFault(cell);
            if (fault) {
                return WithValues(Tr("Templates", "Шаблон, строка %1, %2: %3"),
                    {std::to_string(row + 1), kind.Catalogue().ParamId(kind.Param(column + 1)),
                        *fault});
            }
        }
    }
    return std::nullopt;
}

// Does not check the cells itself: without TemplateTableFault beforehand, a tab or line break in a
// cell would be written as a space.
bool SaveTemplateTable(
    const TKind &kind, const TTemplateTable &table, const std::string &path, UiHost &host)
{
    const TextWriteResult written = WriteTextLines(path, TemplateTableLines(kind, table));
    if (written.ok)
        return true;
    host.Error(
        WithValues(Tr("Templates", "Не могу создать шаблон %1\r%2"), {path, written.error.reason}),
        MsgButtons::OkHelp);
    return false;
}

// The fault check comes before the question, so the user is not asked about a save that would then
// be refused. False covers an unchanged table, a fault, a declined question and a failed write
// alike.
bool OfferTemplateSave(
    const TKind &kind, const TTemplateTable &table, const std::string &path, UiHost &host)
{
    if (table.Unchanged())
        return false;
    if (const auto fault = TemplateTableFault(kind, table)) {
        host.Warning(WithValues(Tr("Templates", "Шаблон не сохранен.\r%1"), {*fault}));
        return false;
    }
    const std::string question = WithValues(Tr("Templates", "Сохранить шаблон?\r(%1)"), {path});
    if (host.Confirm(question, MsgButtons::YesNoHelp) != MsgAnswer::Yes)
        return false;
    return SaveTemplateTable(kind, table, path, host);
}

} // namespace velmora
