// The core's texts in English: the English translation file of the core, read as the window
// program's translation would read it, is installed as the translation, and the messages of
// real reading, naming and summary work come out in English. A text changed in the code but not
// in the translation, a context that differs between where a table text is marked and where it
// is shown, or a translation that drops a value's place fails here.
#include "DocumentFixture.h"

#include "core/editor/LabelDialog.h"
#include "core/editor/TableEdit.h"
#include "core/model/CalcContext.h"
#include "core/model/NameRule.h"
#include "core/reports/Summary.h"
#include "core/text/Translation.h"
#include "core/text/TypedText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

namespace velmora {
namespace {

using Key = std::pair<std::string, std::string>;

// The text between the tags, with the entities and the carriage returns the translation
// tools write decoded.
std::string Decoded(std::string text)
{
    const std::pair<const char *, const char *> forms[] = {{"<byte value=\"xd\"/>", "\r"},
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto &[written, meant] : forms) {
        for (size_t at = text.find(written); at != std::string::npos;
             at = text.find(written, at + std::string_view(meant).size()))
            text.replace(at, std::string_view(written).size(), meant);
    }
    return text;
}

std::map<Key, std::string> ReadCoreTranslation()
{
    std::ifstream in(std::string(VELMORA_EXAMPLES_DIR) + "/../translations/en/core.ts");
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    std::map<Key, std::string> messages;
    const std::regex context(R"(<context>\s*<name>([^<]*)</name>([\s\S]*?)</context>)");
    const std::regex message(
        R"(<source>([\s\S]*?)</source>\s*<translation( type="unfinished")?>([\s\S]*?)</translation>)");
    for (std::sregex_iterator c(text.begin(), text.end(), context), end; c != end; ++c) {
        const std::string body = (*c)[2];
        for (std::sregex_iterator m(body.begin(), body.end(), message); m != end; ++m) {
            if (!(*m)[2].matched)
                messages[{(*c)[1], Decoded((*m)[1])}] = Decoded((*m)[3]);
        }
    }
    return messages;
}

const std::map<Key, std::string> &CoreTranslation()
{
    static const std::map<Key, std::string> messages = ReadCoreTranslation();
    return messages;
}

// The window program's hook: an unknown text stays as written, as Qt's translate leaves it.
std::string ToEnglish(const char *context, const char *text)
{
    const auto found = CoreTranslation().find({context, text});
    return found != CoreTranslation().end() ? found->second : std::string(text);
}

// The places %1..%9, the line breaks: what a translation must keep of its text.
std::multiset<std::string> Places(const std::string &text)
{
    std::multiset<std::string> places;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9')
            places.insert(text.substr(i, 2));
        if (text[i] == '\r' || text[i] == '\n')
            places.insert(std::string(1, text[i]));
    }
    return places;
}

TEST(EnglishTexts, EveryTranslationKeepsThePlacesAndLineBreaksOfItsText)
{
    ASSERT_FALSE(CoreTranslation().empty());
    for (const auto &[key, english] : CoreTranslation()) {
        SCOPED_TRACE(key.first + ": " + key.second);
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(Places(english), Places(key.second));
    }
}

class EnglishCore : public test::DocumentFixture
{
protected:
    EnglishCore() { InstallTranslation(ToEnglish); }
    ~EnglishCore() override { InstallTranslation(nullptr); }
};

TEST_F(EnglishCore, ABrokenFileIsReportedInEnglish)
{
    ReadLines({"[примитивы]", "100,50:Q:Q1", "U=0.4", "[ссылки]", "Q7:", "Q1"});
    EXPECT_EQ(host.StatusErrors(),
        (std::vector<std::string> {"Links defined for a primitive that does not exist [Q7]",
            "Unknown section [Q7]...", "No link record for primitive [Q1]"}))
        << host.Dump();
    const std::string status = document->ReadReport().StatusText();
    EXPECT_EQ(status.rfind("Scheme loaded with errors (", 0), 0) << status;
    const std::vector<std::string> lines = document->ReadReport().Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(
        lines.front(), "error in the file: Links defined for a primitive that does not exist [Q7]");
}

TEST_F(EnglishCore, MessagesWithValuesPutThemWhereTheEnglishTextDoes)
{
    const TKind *kind = library.KindOfId("Q");
    ASSERT_NE(kind, nullptr);
    const std::pair<std::string, std::string> cases[] = {
        {ReportTitle(*kind), "Summary [" + kind->Name() + "]"},
        {NewNameFault("").value_or(""), "the name cannot be empty"},
        {NewNameFault("[Q").value_or(""),
            "the name cannot begin with “[”: in a scheme file, sections and empty links begin so"},
        {FaultMethodName(FaultMethod::Classic), "Classic"},
        {FontNameFault("A\nB").value_or(""),
            "Font “A\nB”: the text must fit on one line (a line break cannot be written)"},
    };
    for (const auto &[shown, expected] : cases)
        EXPECT_EQ(shown, expected);
}

// Texts kept in tables and constants are marked where written and translated where shown:
// both places must name the same context.
TEST_F(EnglishCore, TableTextsAreTranslatedWhereTheyAreShown)
{
    TTableEdit table;
    EXPECT_EQ(table.KindText(), "(not defined)");

    TLabelDialogState inscription;
    inscription.textEnabled = true;
    EXPECT_EQ(LabelTextFault(inscription).value_or(""),
        "Inscription: enter a text; an empty inscription is invisible on the scheme and cannot "
        "be selected");

    TLibrary english;
    english.LoadFromLines(test::DocumentLibraryLines(), host);
    ASSERT_FALSE(english.Groups().empty());
    const TKindGroup &other = english.Groups().back();
    EXPECT_EQ(other.name, "Other");
    ASSERT_FALSE(other.entries.empty());
    EXPECT_EQ(other.entries.front().name, "Inscription");
    EXPECT_EQ(other.entries.front().keyword, "надпись") << "the file's keyword stays";
}

} // namespace
} // namespace velmora
