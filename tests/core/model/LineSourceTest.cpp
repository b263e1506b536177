// The line source block readers take their lines from: a file's text kept whole yields the same
// lines, in the same order and with the same end, as the text split into a list.
#include "core/model/LineSource.h"
#include "core/text/TextFile.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

std::vector<std::string> Taken(TLineSource &source)
{
    std::vector<std::string> lines;
    while (!source.Exhausted())
        lines.emplace_back(source.Next());
    return lines;
}

TEST(LineSource, AWholeTextGivesTheLinesOfTheSplitText)
{
    const char *texts[] = {"", "x", "x\r\n", "a\r\nb\nc\rd\r\n\r\ne", "\r\n\r\n", "\n\r", "\r",
        "a\r\r\nb", "last line without an end"};
    for (const char *text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        const std::vector<std::string> expected = SplitCp1251Lines(text);
        TLineSource source = TLineSource::OfText(text);
        EXPECT_EQ(source.Count(), expected.size());
        EXPECT_EQ(Taken(source), expected);
        EXPECT_EQ(source.Taken(), expected.size());
        EXPECT_EQ(source.Next(), "") << "past the end";
    }
}

TEST(LineSource, TheLastLineIsTakenBeforeTheSourceIsExhausted)
{
    TLineSource source = TLineSource::OfText("a\r\nb");
    EXPECT_FALSE(source.Exhausted());
    const std::string_view first = source.Next();
    EXPECT_FALSE(source.Exhausted());
    EXPECT_EQ(source.Next(), "b");
    EXPECT_TRUE(source.Exhausted());
    EXPECT_EQ(first, "a") << "a line stays valid while the source lives";
}

} // namespace
} // namespace velmora
