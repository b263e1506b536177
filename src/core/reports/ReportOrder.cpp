/*
 * Orders the data rows of a summary by one column without moving the table itself. Each cell is
 * turned into a key holding a number or an upper-case text, and KeyBefore compares two keys.
 * CellBefore and SortedRows both handle empty cells before they call it.
 */
#include "core/reports/ReportOrder.h"

#include "core/text/NumberText.h"
#include "core/text/Strings.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace velmora {

namespace {

// The key of a cell: numbers first by value, then texts; the empty cell is neither.
struct CellKey
{
    std::optional<double> number;
    std::string upper;
    // Points at the caller's string, which must outlive the key.
    const std::string *text;
};

CellKey KeyOf(const std::string &cell)
{
    const std::optional<double> number = ParseTypedReal(cell);
    return {number, number ? std::string() : ToUpper(cell), &cell};
}

// Ascending order of two non-empty keys.
bool KeyBefore(const CellKey &a, const CellKey &b)
{
    if (a.number && b.number)
        return *a.number < *b.number;
    if (a.number || b.number)
        return a.number.has_value();
    if (a.upper != b.upper)
        return a.upper < b.upper;
    // Texts that differ only in case still get a fixed order.
    return *a.text < *b.text;
}

const std::string kNoCell;

} // namespace

bool CellBefore(const std::string &a, const std::string &b)
{
    if (a.empty() || b.empty())
        return !a.empty() && b.empty();
    return KeyBefore(KeyOf(a), KeyOf(b));
}

std::vector<size_t> SortedRows(const TReportTable &table, size_t column, bool descending)
{
    std::vector<size_t> rows(table.rows.empty() ? 0 : table.rows.size() - 1);
    std::iota(rows.begin(), rows.end(), size_t {1});
    if (table.rows.empty() || column >= table.rows[0].size())
        return rows;
    // Each key once: a summary may hold many thousand rows.
    std::vector<CellKey> keys;
    keys.reserve(table.rows.size());
    // The header gets a key too, so a row number indexes keys directly.
    for (const auto &row : table.rows)
        keys.push_back(KeyOf(column < row.size() ? row[column] : kNoCell));
    const auto empty = [&](size_t row) { return keys[row].text->empty(); };
    std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
        if (empty(a) || empty(b))
            return !empty(a) && empty(b);
        // Swapping the arguments, rather than reversing the result, keeps equal rows in their
        // table order when descending.
        return descending ? KeyBefore(keys[b], keys[a]) : KeyBefore(keys[a], keys[b]);
    });
    return rows;
}

} // namespace velmora
