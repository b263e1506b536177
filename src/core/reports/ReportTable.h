#pragma once

#include <string>
#include <vector>

namespace velmora {

// A summary as rows of cell texts: row 0 is the header, column 0 the row numbers. Every row has
// the same number of cells. The report window and the table decoration both show it.
struct TReportTable
{
    std::vector<std::vector<std::string>> rows;

    friend bool operator==(const TReportTable &, const TReportTable &) = default;
};

} // namespace velmora
