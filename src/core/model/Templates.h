#pragma once

#include "core/host/UiHost.h"
#include "core/library/Library.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class TPrimitive;

// A template is a table of ready-made parameter sets for one kind, such as the catalogue data
// of a series of cables or breakers: one row per product, one column per parameter. It is a
// tab-separated file in the library folder. The first line that is not a comment names the
// columns by catalogue identifiers; every further one is a data row, numbered from 1.
//
// Comments are empty lines and lines beginning with ";" (leading spaces do not count). Before
// each cell any run of spaces and tabs is skipped, so two tabs in a row make no empty cell; an
// empty value is written as the word "пусто" instead.

// The word for an empty cell; the same as the name of the empty value type.
inline constexpr std::string_view kEmptyCell = "пусто";
// A kind carries at most kMaxKindParams own parameters, so further columns are never used.
inline constexpr int kMaxTemplateColumns = kMaxKindParams;

// The cells of one header or data line, at most kMaxTemplateColumns of them.
std::vector<std::string> TemplateCells(std::string_view line);

// A template file's lines with the comments gone: the header's identifiers and the data rows.
struct TTemplateText
{
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};
TTemplateText ParseTemplate(const std::vector<std::string> &lines);

// For each header column, the own parameter (1..n) of the kind with that column's catalogue
// index, or 0 when the catalogue or the kind does not have it.
std::vector<int> TemplateColumnParams(const TKind &kind, const std::vector<std::string> &header);

// An opened template: where it is and its lines.
struct TOpenedTemplate
{
    std::string path;
    std::vector<std::string> lines;
};

// The kind's template file: library path + its template file name. A missing file is offered
// for creation; declining, or a file that cannot be created, gives nothing, and so does a kind
// without a template file (quietly). A file that is there but cannot be read is reported with
// the reason and left as it is.
std::optional<TOpenedTemplate> OpenTemplate(
    const TKind &kind, const TLibrary &library, UiHost &host);

// Sets the primitive's own parameters from data row `row` (from 1) of its kind's template; a
// "пусто" cell leaves the parameter as it is. The template is opened (and so may be offered
// for creation) even for a row of 0 or less, which then changes nothing; so does a row past
// the end of the file.
void ApplyTemplateRow(TPrimitive &primitive, int row);
// The row the kind names as its default, applied to every new primitive of the kind.
void ApplyDefaultTemplateRow(TPrimitive &primitive);

// The table the template dialog edits: one row per data row and one cell per own parameter of
// the kind, in kind order; an empty cell is "". Rows are addressed from 0 and are shown
// numbered from 1 by position. The table never has fewer than one row, as the dialog's grid
// always shows at least one.
class TTemplateTable
{
public:
    explicit TTemplateTable(int columnCount);

    int ColumnCount() const { return columnCount_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::string &Cell(int row, int column) const;
    const std::vector<std::string> &Row(int row) const;
    // Appends a row as read from the file (data row RowCount(), from 0); it does not count as
    // a change.
    void LoadRow(std::vector<std::string> cells);
    // The file's lines the rows were read from, kept so that a save can write back what the
    // table does not show: comments, the column order, columns the kind does not carry.
    void KeepSource(std::vector<std::string> lines) { source_ = std::move(lines); }
    const std::vector<std::string> &Source() const { return source_; }
    // The file's data row (from 0) the row was read from; -1 for a row the user added.
    int Origin(int row) const { return origins_.at(static_cast<size_t>(row)); }

    // The row the dialog's cursor is on; -1 while none is.
    int Current() const { return current_; }
    void SetCurrent(int row);
    // No row current: OK then copies nothing.
    void ClearCurrent() { current_ = -1; }
    // The first row whose every filled cell (neither empty nor the word for an empty cell)
    // holds what `valueOf` gives for its slot (numbers compared as numbers, "630" is "0,63k"),
    // with at least one such cell; -1 when no row does.
    int RowMatching(const std::function<std::string(int slot)> &valueOf) const;

    // A new row of empty cells directly below the current one (last without one), which it
    // becomes.
    void AddRow();
    // Removes the current row; the last one can never go.
    void DeleteRow();
    bool CanDeleteRow() const { return RowCount() >= 2 && ValidRow(current_); }
    // Takes row `from` out and puts it in at position `to`, as a drag in the grid does.
    void MoveRow(int from, int to);
    void SetCell(int row, int column, std::string text);

    // True until the user adds, deletes, moves or edits anything.
    bool Unchanged() const { return unchanged_; }

    // What OK copies into the parameter dialog: (own parameter slot, text) for each cell of the
    // current row that has a value: neither empty nor the word for an empty cell.
    std::vector<std::pair<int, std::string>> ChosenValues() const;

private:
    bool ValidRow(int row) const { return row >= 0 && row < RowCount(); }

    int columnCount_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> origins_;
    std::vector<std::string> source_;
    int current_ = 0;
    bool unchanged_ = true;
};

// The template's data rows mapped onto the kind's own parameters ("пусто" becomes empty;
// columns the kind does not carry are dropped), from lines an OpenTemplate gave.
TTemplateTable ReadTemplateTable(const TKind &kind, const std::vector<std::string> &lines);

// The lines a table is saved as: the file's comment lines where they were (those before a
// row go with it when rows move, and on to the next row when it is deleted), its columns in
// their order, then the kind's own parameters the file had no column for and some row fills;
// an empty cell is written "пусто". Columns the kind does not carry keep their cells in the
// rows read from the file. A row that did not change is written back as it was.
std::vector<std::string> TemplateTableLines(const TKind &kind, const TTemplateTable &table);
// Why the file could not give the table back as typed, naming the first such cell by its row
// and its parameter; none when it can. A cell may not hold a tab (the cells' separator) or a
// line break, begin with a space (skipped when read) or ";" (a comment line), or hold a
// character the file's code page cannot.
std::optional<std::string> TemplateTableFault(const TKind &kind, const TTemplateTable &table);
// Rewrites the template file (atomically); on failure an error box and false.
bool SaveTemplateTable(
    const TKind &kind, const TTemplateTable &table, const std::string &path, UiHost &host);

// After the template dialog closes: when the user changed the table, asks whether to save it
// and saves it on Yes. A table the file could not hold as typed is not offered: the user is
// told why it is not saved. Returns whether the file was written.
bool OfferTemplateSave(
    const TKind &kind, const TTemplateTable &table, const std::string &path, UiHost &host);

} // namespace velmora
