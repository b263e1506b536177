#pragma once

#include "core/reports/ReportTable.h"

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

// How the report window sorts a summary on a column: cells that read as numbers ("12",
// "0.45", "0,45", "-3") by their value and before every text, texts by their upper-case form
// (Cyrillic too) and then as they are, empty cells last whichever way the column is sorted.
// Complex values ("0.1+j0.2") and numbers with units are texts.
//
// Whether cell a comes before cell b in ascending order.
bool CellBefore(const std::string &a, const std::string &b);

// The data rows of the table (indices from 1, row 0 being the header) in the order of
// `column`, ascending or descending; rows whose cells are equal keep their order. A column the
// rows do not have leaves the order as it is.
std::vector<size_t> SortedRows(const TReportTable &table, size_t column, bool descending);

} // namespace velmora
