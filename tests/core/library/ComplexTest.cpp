// Complex values in the engineering "j" notation. Parameter values are stored as the text of
// CToStr and read back with StrToC, so the pair must round-trip; pure functions.
#include "core/library/Complex.h"
#include "core/text/NumberText.h"
#include "core/text/Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace velmora {
namespace {

TEST(ComplexArithmetic, FollowsTheTextbookFormulas)
{
    EXPECT_EQ(CAdd(CMake(1, 2), CMake(3, -5)), CMake(4, -3));
    EXPECT_EQ(CMul(CMake(1, 2), CMake(3, 4)), CMake(-5, 10));
    EXPECT_EQ(CDiv(CMake(-5, 10), CMake(3, 4)), CMake(1, 2));
    EXPECT_EQ(CDiv(CMake(1, 0), CMake(0, 1)), CMake(0, -1));
    EXPECT_DOUBLE_EQ(CAbs(CMake(3, -4)), 5);
    const TComplex z = CMake(1.5, -2.5);
    EXPECT_EQ(z.real(), 1.5);
    EXPECT_EQ(z.imag(), -2.5);
}

TEST(CToStr, WritesTheJNotation)
{
    struct Case
    {
        double re;
        double im;
        const char *text;
    };
    const Case cases[] = {
        {3, 4, "3+j4"}, {0, 4, "j4"}, {3, 1, "3+j"}, {0, 1, "j"}, {3, 0, "3"}, {0, 0, "0"},
        {0, -4, "j-4"}, {0, -1, "j-1"}, {3, -4, "3+j-4"}, // joined with "+" so that it reads back
        {3, -1, "3+j-1"}, {-3, -4, "-3+j-4"}, {1.234, 5.678, "1.23+j5.68"},
        {5e-9, 4, "j4"}, // parts below 1e-8 are rounding noise
        {3, -5e-9, "3"}, {0.001, 7, "0+j7"}, // not negligible, though it rounds to 0
    };
    for (const auto &c : cases)
        EXPECT_EQ(CToStr(CMake(c.re, c.im), 2), c.text) << "(" << c.re << ", " << c.im << ")";
}

TEST(StrToC, ReadsEitherOrderAndEitherSideOfTheJ)
{
    struct Case
    {
        const char *text;
        double re;
        double im;
    };
    const Case cases[] = {
        {"3+j4", 3, 4},
        {"3+4j", 3, 4},
        {"j4+3", 3, 4},
        {"4J+3", 3, 4},
        {"j", 0, 1},
        {"J", 0, 1},
        {"j-4", 0, -4},
        {"3+j-4", 3, -4},
        {"3+-4j", 3, -4},
        {"3", 3, 0},
        {"-2.5", -2.5, 0},
        {"", 0, 0},
        {"+", 0, 0},
        {"abc", 0, 0}, // unreadable text is 0
        {"3+x", 3, 0}, // only the unreadable part is 0
        {"1k", 0, 0}, // no suffixes in complex texts
        {"3j-4", 0, 0}, // a "j" in the middle is no number
        {"j+j", 0, 2}, // two imaginary parts add up
        {" 3+j4", 3, 4}, // leading spaces of a number are allowed
        {"1,5+j2,5", 1.5, 2.5}, // a decimal comma, as Russian users type it
        {"1,5,0", 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StrToC(c.text), CMake(c.re, c.im)) << "text [" << c.text << "]";
}

TEST(ComplexText, ReadsBackWhatItWritesRoundedToTheDecimals)
{
    struct Case
    {
        double re;
        double im;
        int decimals;
        double readRe;
        double readIm;
    };
    const Case cases[] = {
        {3, -4, 2, 3, -4},
        {3, -1, 2, 3, -1},
        {0, -1, 2, 0, -1},
        {-3, 1, 2, -3, 1},
        {1.2345, -0.5, 3, 1.235, -0.5},
        {2.5, -0.004, 2, 2.5, 0},
        {0.001, 7, 2, 0, 7},
        {-0.125, -0.875, 0, 0, -1},
        {1e-9, -1e-9, 3, 0, 0},
        {12345.678, 0.1, 1, 12345.7, 0.1},
    };
    for (const auto &c : cases) {
        const std::string text = CToStr(CMake(c.re, c.im), c.decimals);
        EXPECT_EQ(StrToC(text), CMake(c.readRe, c.readIm)) << "text [" << text << "]";
    }
}

TEST(ComplexText, EveryPrintedValueOfAGridReadsBack)
{
    const double parts[] = {-12.5, -1, -0.3, 0, 1e-9, 0.004, 1, 3.14159, 1e6};
    for (const int d : {0, 2, 7})
        for (const double re : parts)
            for (const double im : parts) {
                const std::string text = CToStr(CMake(re, im), d);
                const auto printed = [&](double part) {
                    return std::fabs(part) < 1e-8 ? 0.0 : *ParseReal(FormatScaled(d, part));
                };
                EXPECT_EQ(StrToC(text), CMake(printed(re), printed(im))) << "text [" << text << "]";
            }
}

} // namespace
} // namespace velmora
