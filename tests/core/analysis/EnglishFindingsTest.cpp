// The findings of the checks in English, through the English translation file of the analysis
// as the program installs it: every line of a check, its question and its summary is
// translated as a whole, the values stand where the English text puts them, decimals take the
// English point, and the library's symbols (Iуст, Iдоп, Iкз3...) stay as the catalogue names
// them. Without the translation the same checks keep writing Russian (the other check tests).

#include "core/analysis/AnalysisRun.h"
#include "core/analysis/DesignChecks.h"
#include "core/analysis/ProtectionCheck.h"
#include "core/analysis/VoltageLossCheck.h"

#include "core/analysis/AnalysisFixture.h"
#include "core/analysis/DesignFeedFixture.h"
#include "core/text/Translation.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

// The text of an XML element's content with the five entities the translation file uses
// decoded.
std::string XmlText(std::string_view raw)
{
    static const std::pair<std::string_view, char> kEntities[]
        = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string text;
    for (size_t i = 0; i < raw.size();) {
        bool decoded = false;
        for (const auto &[entity, c] : kEntities) {
            if (raw.substr(i, entity.size()) == entity) {
                text += c;
                i += entity.size();
                decoded = true;
                break;
            }
        }
        if (!decoded)
            text += raw[i++];
    }
    return text;
}

// The content of the next <tag>...</tag> from `from`, moving `from` past it; none when there
// is no such element before `limit`.
std::optional<std::string> NextElement(
    const std::string &file, const std::string &tag, size_t &from, size_t limit)
{
    const std::string open = "<" + tag + ">";
    const size_t start = file.find(open, from);
    if (start == std::string::npos || start >= limit)
        return std::nullopt;
    const size_t end = file.find("</" + tag + ">", start);
    if (end == std::string::npos)
        return std::nullopt;
    from = end;
    return XmlText(std::string_view(file).substr(start + open.size(), end - start - open.size()));
}

using Translations = std::map<std::pair<std::string, std::string>, std::string>;

// The English texts of the analysis by context and Russian text, as the translation file holds
// them.
Translations ReadTranslationFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string file = content.str();
    Translations texts;
    size_t at = 0;
    while ((at = file.find("<context>", at)) != std::string::npos) {
        const size_t end = file.find("</context>", at);
        const std::string context = NextElement(file, "name", at, end).value_or("");
        while (const auto source = NextElement(file, "source", at, end)) {
            // A translation the tools mark unfinished has the attribute and so no plain tag.
            texts[{context, *source}] = NextElement(file, "translation", at, end).value_or("");
        }
        at = end;
    }
    return texts;
}

const Translations &English()
{
    static const Translations texts
        = ReadTranslationFile(VELMORA_EXAMPLES_DIR "/../translations/en/analysis.ts");
    return texts;
}

// As the program's translation: a text without an English form stays as written.
std::string ToEnglish(const char *context, const char *text)
{
    const auto found = English().find({context, text});
    return found != English().end() && !found->second.empty() ? found->second : text;
}

// The English translation installed for the life of a test.
struct EnglishScope
{
    EnglishScope() { InstallTranslation(ToEnglish); }
    ~EnglishScope() { InstallTranslation(nullptr); }
    EnglishScope(const EnglishScope &) = delete;
    EnglishScope &operator=(const EnglishScope &) = delete;
};

TEST(EnglishFindings, TheTranslationFileIsRead)
{
    // The file the tests below read their English from; a path or a parse gone wrong would
    // make every English test below pass on Russian texts that happen to be left.
    ASSERT_FALSE(English().empty());
    EXPECT_EQ(English().at({"Analysis", "Анализ завершен"}), "Analysis complete");
    EXPECT_EQ(English().at({"Analysis", "%1 - перегрузка: Iрасч=%2 > Iдоп=%3"}),
        "%1 - overload: Iрасч=%2 > Iдоп=%3");
}

// The design checks on the hand-worked 0.4 kV feeder of the design check tests.
class EnglishDesignChecks : public DesignFeedFixture
{
protected:
    std::vector<std::string> Lines(TAnalysisStep step)
    {
        TAnalysisLog log(window);
        if (step == TAnalysisStep::Disconnection)
            DisconnectionCheck(*scheme, options, log);
        else if (step == TAnalysisStep::BreakingCapacity)
            BreakingCapacityCheck(*scheme, log);
        else
            CableCheck(*scheme, options, log);
        return log.Lines();
    }

    EnglishScope english;
};

TEST_F(EnglishDesignChecks, EveryCheckWritesItsFindingsAndSummaryInEnglish)
{
    const struct
    {
        TAnalysisStep step;
        FaultMethod method;
        std::vector<std::string> lines;
    } cases[] = {
        {TAnalysisStep::Disconnection, FaultMethod::Gost,
            {"===Disconnection conditions check===",
                "QFС1 - disconnection not ensured: Iкз1мин=949 A (КМ1) < 1.25·Iмгн=3125 A",
                "Devices checked: 1", "Disconnection not ensured: 1", "Not checked (no Z0): 0"}},
        {TAnalysisStep::Disconnection, FaultMethod::Classic,
            {"===Disconnection conditions check===",
                "Disconnection conditions are checked by single-phase short-circuit currents: "
                "choose the short-circuit calculation method GOST 28249-93 or IEC 60909-0 in the "
                "analyser settings"}},
        {TAnalysisStep::BreakingCapacity, FaultMethod::Classic,
            {"===Breaking capacity check===",
                "QFС1 - breaking capacity: Iкз3=16980 A > Iотк=4500 A", "Devices checked: 1",
                "Insufficient breaking capacity: 1", "Iотк not given: 0"}},
        {TAnalysisStep::Cables, FaultMethod::Gost,
            {"===Cable check===", "КМ1 - overload: Iрасч=112.3 A > Iдоп=100 A",
                "КМ1 - overload protection: Iуст(QFС1)=250 A > Iдоп=100 A",
                "КМ1 - thermal withstand: tдоп=0.013 s < t=0.1 s", "Cables checked: 1",
                "Cables with violations: 1", "Without Iдоп (load and protection not checked): 0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(StepTitle(c.step));
        scheme->Calc().method = c.method;
        EXPECT_EQ(Lines(c.step), c.lines);
    }
    // The multiple without an instantaneous release, and a device whose breaking capacity
    // and zero sequence are not given.
    Set(breaker, "Кмгн", "0");
    Set(breaker, "Iуст", "320");
    Set(breaker, "Iотк", "0");
    scheme->Calc().method = FaultMethod::Gost;
    EXPECT_EQ(Lines(TAnalysisStep::Disconnection).at(1),
        "QFС1 - disconnection not ensured: Iкз1мин=949 A (КМ1) < 3·Iуст=960 A");
    EXPECT_EQ(Lines(TAnalysisStep::BreakingCapacity).at(1), "QFС1 - Iотк not given");
    Set(transformer, "СХЕМА", "Y/Yн-0");
    EXPECT_EQ(Lines(TAnalysisStep::Disconnection).at(1),
        "QFС1 - no Z0: disconnection condition not checked");
}

// The protection, voltage-loss and link checks on the schemes of the analysis fixture.
class EnglishChecks : public AnalysisFixture
{
protected:
    EnglishScope english;
};

// A 10 kV source of 2.4 MVA (120 A of two-phase fault current below it) → a 100 A breaker →
// a consumer of 95 A: the setting fails all three tests.
TEST_F(EnglishChecks, TheProtectionCheckJoinsEnglishPartsAndRemarks)
{
    TElem &source = Source("10000", "2.4");
    TElem &breaker = Elem("QF");
    Set(breaker, "Iуст", "100");
    Link(source, breaker);
    TElem &load = Elem("Н");
    Set(load, "P", "1645.4482671905");
    Set(load, "cosф", "1");
    Link(breaker, load);
    const struct
    {
        std::uint8_t correction;
        const char *finding;
    } cases[] = {
        {0, "QF1 - too high: Kч=1.2; too high: Kч.рез=1.2; overloaded: Kнад=1.053... ignored"},
        {1,
            "QF1 - too high: Kч=1.2; too high: Kч.рез=1.2; overloaded: Kнад=1.053... set by "
            "reliability"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.finding);
        settings.safeCorr = c.correction;
        log.ClearLines();
        ASSERT_EQ(ProtectionCheck(*scheme, settings, log), TCheckEnd::Completed);
        EXPECT_THAT(log.Lines(),
            ElementsAre("===Protection settings check===", c.finding, "Protective devices: 1",
                "Weak protective devices: 1",
                c.correction == 0 ? "Protective devices corrected: 0"
                                  : "Protective devices corrected: 1"))
            << Listing();
        Set(breaker, "Iуст", "100");
    }
    // Asked and broken off: the line tells where, in English.
    settings.safeCorr = 4;
    window.answers.push_back({TSettingAnswer::Action::Abort, {}});
    log.ClearLines();
    ASSERT_EQ(ProtectionCheck(*scheme, settings, log), TCheckEnd::Aborted);
    EXPECT_EQ(log.Lines().back(), "Check aborted at QF1: 0 of 1 protective devices checked");
}

TEST_F(EnglishChecks, TheVoltageLossTakesTheEnglishDecimalPoint)
{
    TElem &load = Elem("Н");
    Set(load, "P", "10");
    Set(load, "cosф", "0.8");
    Cable(Source("400", "100"), load, "50", "100");
    settings.voltLoss = 0.0001;
    TStepSelection selection;
    selection.checked[static_cast<size_t>(TAnalysisStep::VoltageLoss)] = true;
    RunAnalysis(*document, selection, settings, LinkCheckOptionsOf(settings), log);
    EXPECT_THAT(log.Lines(),
        ElementsAre("===Voltage loss check===", "Н1 - voltage loss 0.3 % > 0.01 %",
            "Elements checked: 1", "Elements over the limit: 1"));
    EXPECT_THAT(window.steps, ElementsAre("Checking voltage losses...", "Analysis complete"));
}

// A question host that answers each question with the next choice of its script.
class ScriptedChoices : public TChoiceHost
{
public:
    int AskChoice(const TLinkQuestion &question) override
    {
        asked.push_back(question);
        return answers.at(asked.size() - 1);
    }

    std::vector<int> answers;
    std::vector<TLinkQuestion> asked;
};

// A source whose output names a consumer that does not name it back: the question, its
// choices and the finding of the answer, in English; the consumer's input pin, linked to
// nothing, is deleted as free.
TEST_F(EnglishChecks, TheLinkCheckAsksAndReportsInEnglish)
{
    TElem &source = Source("400", "100");
    TElem &load = Elem("Н");
    source.SetPinLink(source.AddPin({0, 10}), &load);
    TLinkCheckOptions options;
    options.testWires = false;
    options.elemElem = ElemLinkReaction::Ask;
    ScriptedChoices choices;
    choices.answers = {1};
    TLinkCheckResult result;
    LinkCheck(*document, options, &result, &choices);
    ASSERT_EQ(choices.asked.size(), 1u);
    EXPECT_EQ(choices.asked[0].text,
        "One-sided link from an element to an element\nС1(1) links to Н1, but Н1 does not link "
        "to С1");
    EXPECT_EQ(choices.asked[0].choices, "Ignore|Clear|Delete the pin|Repair");
    EXPECT_THAT(result.lines,
        ElementsAre("===Link check===", "С1(1): one-sided link to Н1... cleared",
            "Н1: free pins deleted... 1", "Primitives checked: 2", "Primitives with errors: 2",
            "Primitives repaired: 2"));
}

} // namespace
} // namespace velmora::test
