// The analysis run over a scheme document: the chosen steps in order with their panel texts,
// each step's counters, the list of the whole run, and the modified mark of the document.

#include "core/analysis/AnalysisRun.h"

#include "core/analysis/AnalysisFixture.h"
#include "core/document/SchemeFile.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using Action = TSettingAnswer::Action;

TEST(AnalysisSelection, OneCharacterPerStepOnlyOnesCheck)
{
    struct Case
    {
        const char *text;
        std::array<bool, kAnalysisStepCount> checked;
    } cases[] = {
        {"100", {true, false, false}},
        {"010", {false, true, false}},
        {"001", {false, false, true}},
        {"000", {false, false, false}},
        {"11", {true, true, false}},
        {"0111", {false, true, true, true}},
        {"1111111", {true, true, true, true, true, true}},
        {"1x1", {true, false, true}},
        {"", {false, false, false}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SelectionOfText(c.text).checked, c.checked) << c.text;
        EXPECT_EQ(
            SelectionOfText(c.text).Any(), (c.checked != std::array<bool, kAnalysisStepCount> {}))
            << c.text;
    }
}

TEST(AnalysisSelection, CaptionNamesTheScheme)
{
    EXPECT_EQ(AnalysisCaption("сеть.vlm"), "Анализ [сеть.vlm]");
}

class AnalysisRunTest : public AnalysisFixture
{
protected:
    // A weak 100 A breaker (120 A of fault current, Kч 1.5) feeding a consumer that loses
    // half a percent of its voltage, too much for an admissible loss of a millionth.
    void WeakNetwork()
    {
        TElem &source = Source("10000", "2.4");
        TElem &breaker = Elem("QF");
        Set(breaker, "Iуст", "100");
        Link(source, breaker);
        TElem &load = Elem("Н");
        Set(load, "P", "10");
        Set(load, "cosф", "0.8");
        Cable(breaker, load, "50", "100");
        settings.protectionCheck = 1;
        settings.voltLoss = 0.000001;
    }

    // A consumer whose input names a bus that holds no pin back. The bus's free input stays.
    void OneSidedLink()
    {
        settings.freeElemPins = false;
        TElem &bus = Elem("Ш");
        Elem("Н").SetPinLink(1, &bus);
    }

    TLinkCheckOptions Links() const { return LinkCheckOptionsOf(settings); }

    std::vector<std::string> Saved() const
    {
        return SchemeFileLines(*scheme, [](int) {});
    }
};

TEST_F(AnalysisRunTest, ProtectionThenVoltageEachFromZero)
{
    WeakNetwork();
    const TAnalysisReport report
        = RunAnalysis(*document, SelectionOfText("011"), settings, Links(), log);

    EXPECT_THAT(log.Lines(),
        ElementsAre("===Проверка уставок защиты===", "QF1 - завышена: Kч=1.2... игнорировано",
            "Всего защит: 1", "Слабых защит: 1", "Исправлено защит: 0",
            "===Проверка потерь напряжения===", "Н1 - потеря напряжения 0,5 % > 0,0001 %",
            "Проверено элементов: 1", "Неустойчивых элементов: 1"));
    ASSERT_EQ(report.steps.size(), 2U);
    EXPECT_EQ(report.steps[0].step, TAnalysisStep::Protection);
    EXPECT_EQ(report.steps[0].counters, (TCheckCounters {1, 1, 0}));
    EXPECT_EQ(report.steps[1].step, TAnalysisStep::VoltageLoss);
    EXPECT_EQ(report.steps[1].counters, (TCheckCounters {1, 1, 0}));
    EXPECT_TRUE(report.FoundFaults());
    EXPECT_THAT(window.steps,
        ElementsAre(
            "Проверка уставок защит...", "Проверка потерь напряжения...", "Анализ завершен"));
    EXPECT_EQ(log.StepText(), "Анализ завершен");
    // The window shows the counters of the last step.
    EXPECT_EQ(window.counters, (TCheckCounters {1, 1, 0}));
    // Only finding faults changes nothing.
    EXPECT_TRUE(document->IsSaved());
}

TEST_F(AnalysisRunTest, ACorrectedSettingMarksTheSchemeModified)
{
    WeakNetwork();
    settings.safeCorr = 2;
    const TAnalysisReport report
        = RunAnalysis(*document, SelectionOfText("010"), settings, Links(), log);
    ASSERT_EQ(report.steps.size(), 1U);
    EXPECT_EQ(report.steps[0].counters.fixed, 1);
    EXPECT_FALSE(document->IsSaved());
}

TEST_F(AnalysisRunTest, AbortInTheQuestionEndsTheStepAndTheRunGoesOn)
{
    WeakNetwork();
    settings.safeCorr = 4;
    settings.voltLoss = 0.1;
    window.answers = {{Action::Abort, ""}};
    const TAnalysisReport report
        = RunAnalysis(*document, SelectionOfText("011"), settings, Links(), log);

    EXPECT_THAT(log.Lines(),
        ElementsAre(
            "===Проверка уставок защиты===", "Проверка прервана на QF1: проверено защит 0 из 1",
            "===Проверка потерь напряжения===", "Проверено элементов: 1",
            "Неустойчивых элементов: 0"));
    ASSERT_EQ(report.steps.size(), 2U);
    EXPECT_EQ(report.steps[0].end, TCheckEnd::Aborted);
    EXPECT_EQ(report.steps[0].counters, (TCheckCounters {0, 1, 0}));
    EXPECT_EQ(report.steps[1].end, TCheckEnd::Completed);
    EXPECT_EQ(window.steps.back(), "Анализ завершен");
    EXPECT_FALSE(window.gaugeVisible);
}

struct LinkRepairCase
{
    const char *name;
    int elemElemTest;
    const char *outcome;
    bool saved;
};

class AnalysisLinkStep : public AnalysisRunTest,
                         public ::testing::WithParamInterface<LinkRepairCase>
{ };

// Only a repair changes the scheme; a link only found leaves it saved.
TEST_P(AnalysisLinkStep, MarksTheSchemeModifiedOnlyWhenSomethingWasRepaired)
{
    OneSidedLink();
    settings.elemElemTest = static_cast<std::uint8_t>(GetParam().elemElemTest);
    const TAnalysisReport report
        = RunAnalysis(*document, SelectionOfText("100"), settings, Links(), log);
    EXPECT_THAT(log.Lines(),
        ElementsAre("===Проверка взаимосвязей===",
            std::string("Н1(1): односторонняя ссылка на Ш1... ") + GetParam().outcome,
            "Проверено примитивов: 2", "Примитивов с ошибками: 1",
            std::string("Исправлено примитивов: ") + (GetParam().saved ? "0" : "1")));
    ASSERT_EQ(report.steps.size(), 1U);
    EXPECT_EQ(report.steps[0].counters, (TCheckCounters {2, 1, GetParam().saved ? 0 : 1}));
    EXPECT_EQ(document->IsSaved(), GetParam().saved);
    EXPECT_EQ(window.steps.front(), "Проверка взаимосвязей...");
}

INSTANTIATE_TEST_SUITE_P(Reactions, AnalysisLinkStep,
    ::testing::Values(LinkRepairCase {"Ignored", 0, "игнорирована", true},
        LinkRepairCase {"Repaired", 3, "добавлен выход элемента", false}),
    [](const auto &test) { return std::string(test.param.name); });

// Run over a window's history, a run that changed the scheme is one step: undone, it gives
// the scheme back as it was before the run, redone, as the run left it; a run that only found
// faults records nothing.
TEST_F(AnalysisRunTest, ARunThatChangedTheSchemeIsOneStepUndoneAsAWhole)
{
    struct Case
    {
        const char *what;
        const char *steps;
        int safeCorr;
        int elemElemTest;
        bool recorded;
    };
    const Case cases[] = {
        {"a corrected setting", "010", 2, 0, true},
        {"a repaired link", "100", 0, 3, true},
        {"both in one run", "110", 2, 3, true},
        {"faults only found", "111", 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        document = std::make_unique<TSchemeDocument>(
            host, library, TDecorationServices {metrics, images, {}, {}, {}, {}}, events);
        scheme = &document->Scheme();
        OneSidedLink();
        WeakNetwork();
        settings.safeCorr = static_cast<std::uint8_t>(c.safeCorr);
        settings.elemElemTest = static_cast<std::uint8_t>(c.elemElemTest);
        EditingOptions editing;
        UndoHistory history(*document, editing);
        document->SetSaved(true);
        const std::vector<std::string> before = Saved();
        ASSERT_TRUE(host.Messages().empty()) << host.Dump();

        RunAnalysisRecorded(history, *document, SelectionOfText(c.steps), settings, Links(), log);
        const std::vector<std::string> after = Saved();
        EXPECT_EQ(after != before, c.recorded);
        ASSERT_EQ(history.Count(), c.recorded ? 1 : 0);
        if (!c.recorded) {
            EXPECT_TRUE(document->IsSaved());
            continue;
        }
        EXPECT_EQ(history.Descriptions(), std::vector<std::string> {kAnalysisFixesStep});
        EXPECT_FALSE(document->IsSaved());
        history.Replay(-1);
        EXPECT_EQ(Saved(), before);
        EXPECT_TRUE(document->IsSaved()) << "back where the scheme was saved";
        // The one-sided link comes back as it was: restoring repairs nothing on its own.
        history.Replay(1);
        EXPECT_EQ(Saved(), after);
    }
}

TEST_F(AnalysisRunTest, BreakingOffTheLinkQuestionGoesOnWithTheProtectionCheck)
{
    OneSidedLink();
    WeakNetwork();
    settings.elemElemTest = 4; // ask; the window's cancel button breaks off
    const TAnalysisReport report
        = RunAnalysis(*document, SelectionOfText("110"), settings, Links(), log);
    ASSERT_EQ(report.steps.size(), 2U);
    EXPECT_EQ(report.steps[0].end, TCheckEnd::Aborted);
    EXPECT_EQ(report.steps[1].end, TCheckEnd::Completed);
    EXPECT_THAT(log.Lines(),
        ElementsAre(
            "===Проверка взаимосвязей===", "Н1(1): односторонняя ссылка на Ш1... игнорирована",
            // The bus before it was done; of five elements and the cable.
            "Проверка прервана на Н1: проверено примитивов 1 из 6",
            "===Проверка уставок защиты===", "QF1 - завышена: Kч=1.2... игнорировано",
            "Всего защит: 1", "Слабых защит: 1", "Исправлено защит: 0"));
}

// The window follows the link check while it runs, as it follows the other checks: a line
// appears as soon as it is made and the counters after each primitive, on the window's own
// gauge; the status line's gauge stays hidden.
TEST_F(AnalysisRunTest, TheLinkStepIsFollowedOnTheWindowsGaugeAsItGoes)
{
    OneSidedLink();
    struct Following : RecordingAnalysisHost
    {
        void LineAdded(const std::string &line) override { events.push_back("line " + line); }
        void CountersChanged(const TCheckCounters &c) override
        {
            events.push_back("counters " + std::to_string(c.total) + " " + std::to_string(c.errors)
                + " " + std::to_string(c.fixed));
        }
        void GaugeStart(int maximum) override
        {
            events.push_back("gauge " + std::to_string(maximum));
        }
        void GaugeStep(int position) override
        {
            events.push_back("step " + std::to_string(position));
        }
        void GaugeStop() override { events.push_back("hidden"); }
        std::vector<std::string> events;
    } following;
    TAnalysisLog followed(following);

    RunAnalysis(*document, SelectionOfText("100"), settings, Links(), followed);

    // The bus (no finding) comes first, then the consumer with its one-sided link.
    EXPECT_THAT(following.events,
        ElementsAre("counters 0 0 0", "line ===Проверка взаимосвязей===", "gauge 2", "step 0",
            "counters 1 0 0", "step 1",
            "line Н1(1): односторонняя ссылка на Ш1... "
            "добавлен выход элемента",
            "counters 2 1 1", "step 2", "line Проверено примитивов: 2",
            "line Примитивов с ошибками: 1", "line Исправлено примитивов: 1", "hidden"));
    for (const HostEvent &event : host.events)
        EXPECT_NE(event.type, HostEvent::Type::ProgressStart) << host.Dump();
}

// A double click on a finding selects the primitive the finding is about. The finding names it
// itself, so the right one is found even where the line's label would mislead: here a wire
// shares its name with an element, as a scheme file may have it.
TEST_F(AnalysisRunTest, EveryFindingNamesThePrimitiveItIsAbout)
{
    OneSidedLink();
    WeakNetwork();
    settings.freeElemPins = true;
    TElem &bus = scheme->Elems().Elem(0);
    TElem &consumer = scheme->Elems().Elem(1);
    bus.AddPin({0, 20});
    TWire &cable = *scheme->Wires().AddWire(library.KindOfId("К"), {0, 0});
    cable.SetStartElem(&bus);
    cable.ForceName(consumer.Name());
    RunAnalysis(*document, SelectionOfText("111"), settings, Links(), log);

    TPrimitive *breaker = scheme->Elems().PrimOfName("QF1");
    TPrimitive *load = scheme->Elems().PrimOfName("Н2");
    const std::vector<std::pair<std::string, const TPrimitive *>> expected = {
        {"===Проверка взаимосвязей===", nullptr},
        {"Ш1: удалено пустых выводов... 2", &bus},
        {"Н1(1): односторонняя ссылка на Ш1... добавлен выход элемента", &consumer},
        {"Н1(1): односторонняя ссылка на элемент Ш1... добавлен выход элемента", &cable},
        {"Проверено примитивов: 7", nullptr},
        // The bus's free pins are a finding that their deletion repaired.
        {"Примитивов с ошибками: 3", nullptr},
        {"Исправлено примитивов: 3", nullptr},
        {"===Проверка уставок защиты===", nullptr},
        {"QF1 - завышена: Kч=1.2... игнорировано", breaker},
        {"Всего защит: 1", nullptr},
        {"Слабых защит: 1", nullptr},
        {"Исправлено защит: 0", nullptr},
        {"===Проверка потерь напряжения===", nullptr},
        {"Н2 - потеря напряжения 0,5 % > 0,0001 %", load},
        {"Проверено элементов: 2", nullptr},
        {"Неустойчивых элементов: 1", nullptr},
    };
    ASSERT_EQ(log.Lines().size(), expected.size()) << Listing();
    ASSERT_EQ(log.Subjects().size(), expected.size());
    for (size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(log.Lines()[row], expected[row].first);
        EXPECT_EQ(log.SubjectOf(row, *scheme), expected[row].second) << expected[row].first;
    }
    EXPECT_EQ(log.SubjectOf(expected.size(), *scheme), nullptr) << "a row past the end";

    // A finding outlives its primitive without pointing at something else.
    scheme->Wires().Delete(&cable);
    EXPECT_EQ(log.SubjectOf(3, *scheme), nullptr);
    EXPECT_EQ(log.SubjectOf(2, *scheme), &consumer);
}

TEST_F(AnalysisRunTest, EachRunStartsWithAnEmptyList)
{
    WeakNetwork();
    RunAnalysis(*document, SelectionOfText("001"), settings, Links(), log);
    const TAnalysisReport report
        = RunAnalysis(*document, SelectionOfText("010"), settings, Links(), log);
    EXPECT_EQ(log.Lines().front(), "===Проверка уставок защиты===");
    EXPECT_EQ(log.Lines().size(), 5U) << Listing();
    EXPECT_EQ(window.shown, log.Lines());
    EXPECT_EQ(report.steps.size(), 1U);
}

TEST_F(AnalysisRunTest, NothingChosenRunsNothing)
{
    WeakNetwork();
    const TAnalysisReport report
        = RunAnalysis(*document, SelectionOfText("000"), settings, Links(), log);
    EXPECT_TRUE(report.steps.empty());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(report.FoundFaults());
    EXPECT_THAT(window.steps, ElementsAre("Анализ завершен"));
}

} // namespace
} // namespace velmora::test
