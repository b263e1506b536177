// The file boundary: code page 1251 on disk, UTF-8 inside, atomic saves. Pure functions and a
// temporary folder; no host.
#include "core/text/Cp1251.h"
#include "core/text/Strings.h"
#include "core/text/TextFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora {
namespace {

// Compares the text helpers with literal bytes and values, since the literals here are UTF-8 and
// the \x escapes spell out the code page bytes. The conversion and line tests work on strings in
// memory, and the parser tests run tables whose failing row is named in the message. The
// AtomicWrite tests alone touch the disk, each in its own folder, because gtest builds a new
// fixture for every test.
TEST(Cp1251, EveryByteSurvivesADecodeAndEncode)
{
    std::string all;
    // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    bool lossy = false;
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all), &lossy), all);
    EXPECT_FALSE(lossy);
}

TEST(Cp1251, CyrillicAndPunctuationMapToTheirCodePoints)
{
    EXPECT_EQ(Cp1251ToUtf8("\xCF\xF0\xEE\xF7\xE5\xE5"), "Прочее");
    EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8\xB9"), "Ёё№");
    EXPECT_EQ(Utf8ToCp1251("Ёё№"), "\xA8\xB8\xB9");
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    bool lossy = false;
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    // The three bytes E2 88 9E are one character, so they give one question mark.
    EXPECT_EQ(Utf8ToCp1251("a\xE2\x88\x9E"
                           "b",
                  &lossy),
        "a?b"); // infinity sign
    EXPECT_TRUE(lossy);
    // Reset, or the flag left by the first call would pass the check below.
    lossy = false;
    // FF never occurs in UTF-8 and D0 lacks its second byte; each gives its own question mark.
    EXPECT_EQ(Utf8ToCp1251("\xFF\xD0", &lossy), "??"); // malformed UTF-8
    EXPECT_TRUE(lossy);
}

TEST(TextLines, CrLfLfAndLoneCrAllEndALine)
{
    const auto lines = SplitCp1251Lines("a\r\nb\nc\rd\r\n\r\ne");
    // The empty string is the blank line after d; e counts although nothing ends it.
    EXPECT_EQ(lines, (std::vector<std::string> {"a", "b", "c", "d", "", "e"}));
    EXPECT_TRUE(SplitCp1251Lines("").empty());
    EXPECT_EQ(SplitCp1251Lines("x\r\n"), std::vector<std::string> {"x"});
}

TEST(TextLines, LongLinesAreReadWhole)
{
    const std::string longLine(5000, 'x');
    EXPECT_EQ(SplitCp1251Lines(longLine + "\r\n").front().size(), 5000u);
}

class AtomicWrite : public ::testing::Test
{
protected:
    test::TempFolder folder_;
};

TEST_F(AtomicWrite, WritesCp1251WithCrLfAndReadsItBack)
{
    const std::string path = folder_.PathOf("a.txt");
    const auto r = WriteTextLines(path, {"Схема", "2"});
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.lossy);
    // The last line gets its CR LF too, and each Cyrillic letter takes one byte.
    EXPECT_EQ(*ReadFileBytes(path), "\xD1\xF5\xE5\xEC\xE0\r\n2\r\n");
    EXPECT_EQ(*ReadTextLines(path), (std::vector<std::string> {"Схема", "2"}));
}

TEST_F(AtomicWrite, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    const std::string path = folder_.PathOf("a.txt");
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    // A folder in the way of the rename makes the save fail after the temporary was written.
    const std::string blocked = folder_.PathOf("sub");
    std::filesystem::create_directories(folder_.Path() / "sub" / "inner");
    EXPECT_FALSE(WriteFileAtomically(blocked, "new"));
    EXPECT_EQ(*ReadFileBytes(path), "old");
    size_t files = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(folder_.Path()))
        ++files;
    // The two entries are a.txt and sub; the iterator does not descend, so inner is not counted.
    EXPECT_EQ(files, 2u) << "the temporary file must be removed";
    EXPECT_FALSE(WriteFileAtomically((folder_.Path() / "missing" / "x").string(), "x"));
}

TEST(Strings, ParseIntAcceptsOnlyWholeDecimalIntegers)
{
    struct Case
    {
        const char *text;
        std::optional<int> value;
    };
    // 2147483647 is the largest 32-bit int, so one more must give no value instead of wrapping
    // round.
    const Case cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+5", 5},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseInt(c.text), c.value) << "text [" << c.text << "]";
}

TEST(Strings, ParseRealFollowsTheDecimalGrammar)
{
    struct Case
    {
        const char *text;
        std::optional<double> value;
    };
    // Leading spaces pass but trailing ones do not. Hex, inf and nan are refused although strtod
    // would take them, and 1e999 is beyond the range of a double.
    const Case cases[] = {
        {"0.4", 0.4},
        {"  -1.5", -1.5},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {"1e+2", 100},
        {"+3", 3},
        {"3 ", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"1,5", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseReal(c.text), c.value) << "text [" << c.text << "]";
}

TEST(Strings, UpperCaseCoversLatinAndCyrillic)
{
    EXPECT_EQ(ToUpper("line(0)"), "LINE(0)");
    EXPECT_EQ(ToUpper("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"), "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    // Characters are counted, not bytes: this text has three characters in five bytes.
    EXPECT_EQ(CharCount("Ёж1"), 3u);
    EXPECT_EQ(LeftChars("Ёжик", 2), "Ёж");
}

TEST(Strings, TrimRemovesSpacesButNotTabs)
{
    // Trimming from the right stops at the tab, so the space before the tab would stay as well.
    EXPECT_EQ(TrimSpaces("  a b \t "), "a b \t");
    EXPECT_EQ(SplitAll("a||b", '|'), (std::vector<std::string> {"a", "", "b"}));
}

} // namespace
} // namespace velmora
