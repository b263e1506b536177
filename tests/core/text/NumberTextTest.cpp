// Number texts with metric suffixes: what users type into parameter values and what files
// store. Pure functions; the recording host catches the exact warning texts.
#include "core/text/NumberText.h"
#include "core/host/ScaledInput.h"
#include "core/library/Complex.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

namespace velmora {
namespace {

using test::RecordingHost;

// Each text runs with its own host, so a message caused by one row cannot be blamed on another. A
// suffix multiplies the number in front of it, exponent included: "2e-3k" is 0.002 times 1000,
// which gives 2.
TEST(ReadScaled, ReadsNumbersWithAKnownSuffix)
{
    struct Case
    {
        const char *text;
        double value;
    };
    const Case cases[] = {
        {"1.5k", 1500}, {"2M", 2000000}, {"0.4", 0.4},
        {"1e3", 1000}, // the digit 3 ends the text, so there is no suffix
        {"-2.5k", -2500}, {"  3", 3}, // leading spaces are allowed
        {"+4M", 4000000}, {"2e-3k", 2}, {"1,5k", 1500}, // a decimal comma, as Russian users type it
        {"0,63", 0.63}, {"-0,5", -0.5},
        {"\u22122,5k", -2500}, // the minus sign a word processor puts in
    };
    for (const auto &c : cases) {
        RecordingHost host;
        // Starts at a value other than 0, so the check below passes only if ReadScaled itself
        // writes 0 on success.
        int error = -1;
        // Compares within four units in the last place, because scaling by a suffix may round.
        EXPECT_DOUBLE_EQ(ReadScaled(c.text, "ctx", error, host), c.value) << c.text;
        EXPECT_EQ(error, 0) << c.text;
        EXPECT_TRUE(host.events.empty()) << c.text << "\n" << host.Dump();
    }
}

// The context argument becomes the start of the message. The multiplier in brackets appears only
// when a valid number is directly followed by an unknown suffix: "5m" names «m», while "3 k" and
// "k" get the plain wording.
TEST(ReadScaled, WarnsInTheParameterDialogsWordingWithTheUnknownMultiplier)
{
    struct Case
    {
        const char *text;
        const char *why;
        std::string message;
    };
    const Case cases[] = {
        {"5m", "suffixes are case-sensitive",
            "R1 Сопротивление: ожидается число, например 630 или 0,63k (неизвестный множитель "
            "«m»)"},
        {"k", "a suffix alone leaves no number",
            "R1 Сопротивление: ожидается число, например 630 или 0,63k"},
        {"3 ", "trailing spaces are not part of a number",
            "R1 Сопротивление: ожидается число, например 630 или 0,63k"},
        {"3 k", "no space before the suffix",
            "R1 Сопротивление: ожидается число, например 630 или 0,63k"},
        {"5kiloohm", "only the first five characters are looked up",
            "R1 Сопротивление: ожидается число, например 630 или 0,63k (неизвестный множитель "
            "«kiloo»)"},
        {"10кВ", "letters of any alphabet make a suffix",
            "R1 Сопротивление: ожидается число, например 630 или 0,63k (неизвестный множитель "
            "«кВ»)"},
        {"", "an empty text is no number",
            "R1 Сопротивление: ожидается число, например 630 или 0,63k"},
        {"1.2.3", "one decimal point", "R1 Сопротивление: ожидается число, например 630 или 0,63k"},
        {"1,5,0", "one decimal comma", "R1 Сопротивление: ожидается число, например 630 или 0,63k"},
        {"1.5,0", "a point and a comma are not one number",
            "R1 Сопротивление: ожидается число, например 630 или 0,63k"},
    };
    for (const auto &c : cases) {
        RecordingHost host;
        // Starts at 0, the success value, so a failure that leaves it untouched is caught.
        int error = 0;
        // A refused text gives exactly 0, not the part that could be read: "5m" must not return 5.
        EXPECT_EQ(ReadScaled(c.text, "R1 Сопротивление", error, host), 0.0) << c.why;
        EXPECT_NE(error, 0) << c.why;
        // Stops the test here on a wrong count, since the lines below dereference the last
        // message.
        ASSERT_EQ(host.Messages().size(), 1u) << c.why << "\n" << host.Dump();
        const auto *m = host.LastMessage();
        EXPECT_EQ(m->text, c.message) << c.why;
        EXPECT_EQ(m->kind, MsgKind::Warning);
        EXPECT_EQ(m->buttons, MsgButtons::Ok);
        EXPECT_EQ(m->title, kAppTitle);
    }
}

// Rounding follows the decimal digits a reader sees, not the exact binary value: 2.675 with two
// decimals gives 2.68 although the stored double lies just below the half. The row with 18
// decimals expects a third to stop after fifteen digits, and 1e20 must print in full without an
// exponent.
TEST(FormatScaled, RoundsTheDecimalFormHalfAwayFromZeroAndDropsTrailingZeros)
{
    struct Case
    {
        int decimals;
        double x;
        const char *text;
    };
    const Case cases[] = {
        {3, 12.5, "12.5"},
        {3, 12, "12"},
        {3, 0.0004, "0"},
        {3, -0.0004, "0"}, // never "-0"
        {3, -1.2345, "-1.235"},
        {0, 2.5, "3"},
        {0, -2.5, "-3"},
        {0, 0.4, "0"},
        {2, 2.675, "2.68"}, // held in binary as 2.67499999...
        {2, 1.005, "1.01"},
        {2, 9.995, "10"}, // the carry runs into a new leading digit
        {3, 0.0006, "0.001"},
        {3, 0.00004, "0"},
        {1, 123456.75, "123456.8"},
        {7, 0.1, "0.1"},
        {7, 1.0, "1"},
        {7, 1e-7, "0.0000001"},
        {7, 5e-8, "0.0000001"},
        {7, 4e-8, "0"},
        {3, 1e20, "100000000000000000000"},
        {2, -1e20, "-100000000000000000000"},
        {0, 1234567, "1234567"},
        {3, 0.0, "0"},
        {3, -0.0, "0"},
        {-1, 2.5, "3"}, // negative decimals are taken as none
        {25, 0.1, "0.1"}, // more than 18 are taken as 18
        {18, 1.0 / 3, "0.333333333333333"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatScaled(c.decimals, c.x), c.text) << c.x << " with " << c.decimals;
}

// NaN compares unequal even to itself, so its text is what gets checked; infinity keeps its sign.
TEST(FormatScaled, NonFiniteValuesPrintAsWords)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatScaled(3, inf), "INF");
    EXPECT_EQ(FormatScaled(3, -inf), "-INF");
    EXPECT_EQ(FormatScaled(3, std::nan("")), "NAN");
}

// The program runs on machines whose locale writes a decimal comma; files and texts must not
// notice. Both the C++ global locale and the C locale are switched.
class CommaLocale : public ::testing::Test
{
protected:
    // A facet that needs no installed locale. It writes 1234.5 as "1.234,5", so a stream that
    // picks up the global locale shows at once in the output.
    struct CommaPoint : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The byte value 3, not the digit: groups of three digits, repeated to the left.
        std::string do_grouping() const override { return "\3"; }
    };

    void SetUp() override
    {
        // Copied into a string at once, because a later setlocale call may overwrite the buffer
        // the returned pointer refers to.
        savedC_ = std::setlocale(LC_ALL, nullptr);
        // setlocale returns null and changes nothing for a locale that is not installed, so the
        // first available name wins.
        for (const char *name : {"de_DE.UTF-8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_ALL, name)) {
                cLocaleSwitched_ = true;
                break;
            }
        // The new locale owns the facet and deletes it with its last copy. The call returns the
        // previous global locale, which TearDown puts back.
        saved_ = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    }
    void TearDown() override
    {
        // Setting a named C++ locale also sets the C locale, so the saved C locale is restored
        // after it and has the last word.
        std::locale::global(saved_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }

    std::locale saved_;
    std::string savedC_;
    bool cLocaleSwitched_ = false;
};

TEST_F(CommaLocale, NumberTextsKeepTheDecimalPoint)
{
    // Without a comma in the C locale, the checks below would prove nothing about functions such
    // as strtod or printf.
    if (cLocaleSwitched_)
        ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",") << "the test needs a comma";
    else
        std::cerr << "no comma locale installed (package locales-all); C++ locale only\n";

    RecordingHost host;
    int error = -1;
    EXPECT_DOUBLE_EQ(ReadScaled("1.5k", "", error, host), 1500);
    EXPECT_EQ(error, 0);
    EXPECT_DOUBLE_EQ(ReadScaled("1,5", "", error, host), 1.5) << "a comma as the user types it";
    EXPECT_EQ(error, 0);
    // Has a thousands digit as well as a fraction, so both the grouping and the comma of the facet
    // would show, as "1.234,568".
    EXPECT_EQ(FormatScaled(3, 1234.5678), "1234.568");
    EXPECT_EQ(FormatScaled(7, 0.05), "0.05");
    EXPECT_EQ(CToStr(CMake(1.5, -2.25), 2), "1.5+j-2.25");
    // Exact comparison is fine here, since 1.5 and -2.25 have exact binary forms.
    EXPECT_EQ(StrToC("1.5+j-2.25"), CMake(1.5, -2.25));
}

} // namespace
} // namespace velmora
