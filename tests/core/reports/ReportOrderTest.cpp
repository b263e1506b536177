// The order the report window sorts a summary column in: numbers by value before texts, texts
// by their upper-case form, empty cells last either way, equal rows in creation order.
#include "core/reports/ReportOrder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ReportOrder, NumbersByValueBeforeTextsByUpperCase)
{
    struct Case
    {
        const char *a;
        const char *b;
        bool before;
    };
    const Case cases[] = {
        {"9", "10", true},
        {"10", "9", false},
        {"2,5", "10", true}, // a decimal comma, as the summaries of old schemes may hold
        {"-3", "0.5", true},
        {"1e3", "999", false},
        {"100", "Б", true}, // numbers before texts
        {"Б", "100", false},
        {"а", "Б", true}, // Cyrillic without regard to case
        {"Б", "б", true}, // and then as they are, so that the order is total
        {"0.1+j0.2", "0.1+j0.3", true}, // complex values are texts
        {"мм2", "", true}, // empty cells last
        {"", "1", false},
        {"", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CellBefore(c.a, c.b), c.before) << c.a << " < " << c.b;
}

TEST(ReportOrder, SortsTheDataRowsStablyWithEmptyCellsLast)
{
    const TReportTable table {
        {{"", "N"}, {"1", "20"}, {"2", ""}, {"3", "3"}, {"4", "20"}, {"5", "x"}}};
    EXPECT_EQ(SortedRows(table, 1, false), (std::vector<size_t> {3, 1, 4, 5, 2}));
    EXPECT_EQ(SortedRows(table, 1, true), (std::vector<size_t> {5, 1, 4, 3, 2}));
    EXPECT_EQ(SortedRows(table, 7, false), (std::vector<size_t> {1, 2, 3, 4, 5}));
    EXPECT_TRUE(SortedRows({}, 0, false).empty());
}

} // namespace
} // namespace velmora
