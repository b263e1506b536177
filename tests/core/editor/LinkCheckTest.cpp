/*
 * Builds schemes in which one primitive names another that does not name it back, runs LinkCheck
 * over them and compares the finding lines, the counters and the links that remain. The options
 * choose the reaction to such a link: ignore it, clear it, delete the pin, repair the other side
 * or ask through a TChoiceHost, whose part ScriptedChoices plays here. Check fills the shared
 * result and Findings reads it, so Findings may be called only after Check.
 */
#include "HistoryFixture.h"

#include "core/document/LinkCheck.h"

namespace velmora::test {
namespace {

// Answers the questions from a script and remembers them.
class ScriptedChoices : public TChoiceHost
{
public:
    explicit ScriptedChoices(std::vector<int> answers) : answers_(std::move(answers)) { }
    int AskChoice(const TLinkQuestion &question) override
    {
        // A question is kept as its text, the choices in brackets and the default index, so a
        // single string comparison covers all three.
        asked.push_back(question.text + " [" + question.choices + "] "
            + std::to_string(question.defaultChoice));
        subjects.emplace_back(question.checked, question.linked);
        // The at() call throws once the script runs out, so a question too many fails the test
        // instead of getting an invented answer.
        const int answer = answers_.at(next_++);
        return answer;
    }
    std::vector<std::string> asked;
    // The pairs hold plain pointers for comparing by address; they mean something only while the
    // scheme still holds the primitives.
    std::vector<std::pair<const TPrimitive *, const TPrimitive *>> subjects;

private:
    std::vector<int> answers_;
    size_t next_ = 0;
};

class LinkCheckTest : public HistoryFixture
{
protected:
    // Checks elements and wires with the options, into result.
    void Check(TLinkCheckOptions options, TChoiceHost *choices = nullptr)
    {
        // Several tests check in a loop, and each run has to start from empty lines and zero
        // counters.
        result = {};
        LinkCheck(*document, options, &result, choices);
    }
    // The finding lines, without the heading and the summary (or the line of an abort).
    std::vector<std::string> Findings() const
    {
        std::vector<std::string> lines(result.lines.begin() + 1, result.lines.end());
        // A finished check ends in three summary lines, an aborted one in a single line. Heading,
        // one finding and summary make five lines: four are copied above and one is left. The
        // subtraction is unsigned, so a result without these lines must not get here.
        lines.resize(lines.size() - (result.aborted ? 1 : 3));
        return lines;
    }
    // An element whose pin names a wire that does not name the element back.
    TWire *OneSidedToWire(TElem &elem, Point wireAt)
    {
        // The wire runs 50 down from wireAt and neither of its ends is given an element. Only the
        // pin's link is set, which makes the link one-sided with both ends free.
        TWire *wire = Scheme().Wires().AddWire(library.KindOfId("К"), wireAt);
        wire->InsertSegment(0);
        wire->MoveEnd(1, {wireAt.x, wireAt.y + 50});
        elem.SetPinLink(elem.AddPin({10, 40}), wire);
        return wire;
    }

    TLinkCheckResult result;
};

TEST_F(LinkCheckTest, ElementBecomesTheFreeEndOfAWireStartedElsewhere)
{
    TElem *source = AddElem("Г", {0, 0});
    TElem *q = AddElem("Q", {200, 0});
    TWire *wire = Connect(*source, *q);
    // The end is freed on both sides, in the wire and in the pin of q, so that this pair adds no
    // finding and the wire keeps exactly one free end.
    wire->SetEndElem(nullptr);
    q->SetPinLink(1, nullptr);
    TElem *other = AddElem("Q", {400, 0});
    other->SetPinLink(other->AddPin({10, 0}), wire);
    other->SetPinLink(other->AddPin({10, 40}), nullptr);
    TLinkCheckOptions options;
    // The pins of q and other without a link would otherwise be deleted and reported, and the
    // single finding expected below would not be the only one.
    options.deleteFreePins = false;
    Check(options);
    EXPECT_EQ(wire->EndElem(), other);
    ASSERT_EQ(Findings().size(), 1u);
    EXPECT_EQ(Findings()[0],
        other->DisplayLabel() + "(1): односторонняя ссылка на " + wire->DisplayLabel()
            + "... свободный конец");
    EXPECT_EQ(result.lines.front(), "===Проверка взаимосвязей===");
    const std::vector<std::string> summary(result.lines.end() - 3, result.lines.end());
    EXPECT_EQ(summary,
        (std::vector<std::string> {
            "Проверено примитивов: 4", "Примитивов с ошибками: 1", "Исправлено примитивов: 1"}));
    EXPECT_EQ(result.errors, 1);
    EXPECT_EQ(result.fixed, 1);
}

TEST_F(LinkCheckTest, BothEndsFreeTakesTheNearerOne)
{
    struct Case
    {
        int wireY; // the wire runs down 50 from here; the pin is at y = 40
        std::string outcome;
    };
    // The pin is at y = 40. From 30 the wire's ends are at 30 and 80, 10 and 40 away, so the start
    // wins; from -30 they are at -30 and 20, 70 and 20 away, so the end wins. From 15 both are 25
    // away, and the tie goes to the end.
    for (const Case &c : {Case {30, "на ближайший: начало"}, Case {-30, "на ближайший: конец"},
             Case {15, "на ближайший: конец"}}) {
        SCOPED_TRACE(c.wireY);
        Scheme().Wires().Clear();
        Scheme().Elems().Clear();
        TElem *q = AddElem("Q", {0, 0});
        TWire *wire = OneSidedToWire(*q, {10, c.wireY});
        Check({});
        ASSERT_EQ(Findings().size(), 1u);
        EXPECT_EQ(Findings()[0],
            q->DisplayLabel() + "(1): односторонняя ссылка на " + wire->DisplayLabel() + "... "
                + c.outcome);
        EXPECT_EQ(c.outcome.ends_with("начало") ? wire->StartElem() : wire->EndElem(), q);
    }
}

TEST_F(LinkCheckTest, EveryReactionToAOneSidedElementToWireLink)
{
    struct Case
    {
        int option;
        std::vector<int> answers;
        std::string outcome;
        int pinsLeft;
        bool linked;
        int fixed;
    };
    // An ignored link counts as not fixed, while clearing it or deleting its pin counts as a
    // repair. Code 4 asks, and the answer is an index into the offered choices: 1 clears, 0
    // ignores. Code 9 is outside the list and ignores.
    const std::vector<Case> cases = {
        {0, {}, "игнорирована", 1, true, 0},
        {1, {}, "обнулена", 1, false, 1},
        {2, {}, "вывод удален", 0, false, 1},
        {4, {1}, "обнулена", 1, false, 1},
        {4, {0}, "игнорирована", 1, true, 0},
        {9, {}, "игнорирована", 1, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        Scheme().Wires().Clear();
        Scheme().Elems().Clear();
        TElem *q = AddElem("Q", {0, 0});
        TWire *wire = OneSidedToWire(*q, {10, 40});
        ScriptedChoices choices(c.answers);
        TLinkCheckOptions options;
        options.elemWire = ElemLinkReactionOf(c.option); // the code as the settings store it
        // Clearing the link leaves a free pin, which case 1 expects to find still there.
        options.deleteFreePins = false;
        options.testWires = false;
        Check(options, &choices);
        EXPECT_EQ(q->PinCount(), c.pinsLeft);
        // After the pin is deleted there is no pin 1, and PinLink(1) must still give something
        // other than the wire.
        EXPECT_EQ(q->PinLink(1) == wire, c.linked);
        ASSERT_EQ(Findings().size(), 1u);
        EXPECT_EQ(Findings()[0],
            q->DisplayLabel() + "(1): односторонняя ссылка на " + wire->DisplayLabel() + "... "
                + c.outcome);
        EXPECT_EQ(result.fixed, c.fixed);
        if (c.option == 4) {
            ASSERT_EQ(choices.asked.size(), 1u);
            // The default 3 is the index of the last choice, the repair.
            EXPECT_EQ(choices.asked[0],
                "Односторонняя ссылка элемента на провод\n" + q->DisplayLabel()
                    + "(1) ссылается на " + wire->DisplayLabel() + ", а " + wire->DisplayLabel()
                    + " на " + q->DisplayLabel()
                    + " не ссылается [Игнорировать|Обнулить|Удалить|Исправить] 3");
            EXPECT_EQ(choices.subjects[0].first, q);
            EXPECT_EQ(choices.subjects[0].second, wire);
        }
    }
}

TEST_F(LinkCheckTest, TakenWireAndTakenShortCircuitPointCannotBeRepaired)
{
    TElem *q = AddElem("Q", {0, 0});
    TWire *wire = OneSidedToWire(*q, {10, 40});
    // Both ends are taken, so q has no place on the wire. The two sources have no pins that name
    // the wire back; with testWires off those links bring no findings of their own.
    wire->SetStartElem(AddElem("Г", {500, 0}));
    wire->SetEndElem(AddElem("Г", {600, 0}));
    TElem *point = AddElem("КЗ", {100, 100});
    TWire *carrying = OneSidedToWire(*point, {110, 100});
    // A short-circuit point is linked through the wire's ShortPoint, not through an end. Both ends
    // of this wire are free, and yet the repair is refused because that one place is taken.
    carrying->SetShortPoint(AddElem("КЗ", {300, 300}));
    TLinkCheckOptions options;
    options.deleteFreePins = false;
    options.testWires = false;
    Check(options);
    EXPECT_EQ(Findings(),
        (std::vector<std::string> {
            q->DisplayLabel() + "(1): односторонняя ссылка на " + wire->DisplayLabel()
                + "... соединитель занят!",
            point->DisplayLabel() + "(1): односторонняя ссылка на " + carrying->DisplayLabel()
                + "... ТКЗ соединителя занята!",
        }));
    EXPECT_EQ(result.errors, 2);
    EXPECT_EQ(result.fixed, 0);
}

TEST_F(LinkCheckTest, ElementLinksRepairedOnTheOtherElement)
{
    // A consumer's input names a bus that has no pin back: the bus gets an output there.
    TElem *bus = AddElem("Ш", {0, 0});
    TElem *motor = AddElem("М", {40, 100});
    motor->SetPinLink(motor->AddPin({15, 0}), bus);
    // An output names a source, which has no input to link back.
    TElem *q = AddElem("Q", {300, 0});
    TElem *source = AddElem("Г", {300, 200});
    // Pin 1 is a switch's input and the later pins are outputs, so a free pin is put first to make
    // the next two links start from outputs.
    q->SetPinLink(q->AddPin({10, 0}), nullptr);
    q->SetPinLink(q->AddPin({10, 40}), source);
    // An output names a switch without pins: it gets its input.
    TElem *fed = AddElem("Q", {500, 200});
    q->SetPinLink(q->AddPin({15, 40}), fed);
    TLinkCheckOptions options;
    options.deleteFreePins = false;
    Check(options);
    ASSERT_EQ(bus->PinCount(), 1);
    EXPECT_EQ(bus->PinLink(1), motor);
    // The bus's new output lies where the motor's pin is, at 40 + 15, 100 = 55,100.
    EXPECT_EQ(bus->PinAbsPos(1), motor->PinAbsPos(1));
    EXPECT_EQ(source->PinCount(), 0);
    ASSERT_EQ(fed->PinCount(), 1);
    // The added input sits at 1,1 of its own element, unlike the bus's output, which took the
    // place of the pin it serves.
    EXPECT_EQ(fed->PinPos(1), (Point {1, 1}));
    EXPECT_EQ(fed->PinLink(1), q);
    const std::string head = "односторонняя ссылка на ";
    // The order of the lines is part of the check: pin 3 of the switch is reported before its pin
    // 2.
    EXPECT_EQ(Findings(),
        (std::vector<std::string> {
            motor->DisplayLabel() + "(1): " + head + bus->DisplayLabel()
                + "... добавлен выход элемента",
            q->DisplayLabel() + "(3): " + head + fed->DisplayLabel() + "... добавлен вход элемента",
            q->DisplayLabel() + "(2): " + head + source->DisplayLabel() + "... все входы заняты",
        }));
    // The switch has two findings and one repair.
    EXPECT_EQ(result.errors, 2);
    EXPECT_EQ(result.fixed, 1);
}

TEST_F(LinkCheckTest, WireLinksRepairedOnTheElement)
{
    TElem *from = AddElem("Q", {0, 0});
    TElem *to = AddElem("Q", {0, 200});
    TWire *wire = Connect(*from, *to);
    // The two ends are broken differently: here the pin is gone and has to be added again, below
    // the pin stays and only its link has to be set.
    from->DeletePin(1);
    to->SetPinLink(1, nullptr);
    TLinkCheckOptions options;
    options.deleteFreePins = false;
    Check(options);
    ASSERT_EQ(from->PinCount(), 1);
    // The new output is put at the wire's first point, so the wire need not move to meet it.
    EXPECT_EQ(from->PinAbsPos(1), wire->PointAt(0));
    EXPECT_EQ(to->PinLink(1), wire);
    const std::string head = wire->DisplayLabel();
    EXPECT_EQ(Findings(),
        (std::vector<std::string> {
            head + "(1): односторонняя ссылка на элемент " + from->DisplayLabel()
                + "... добавлен выход элемента",
            head + "(2): односторонняя ссылка на элемент " + to->DisplayLabel()
                + "... сослан на вход элемента",
        }));
    EXPECT_MODEL_SOUND(Scheme());
}

// A wire's reactions are numbered apart from an element's: its 2 repairs, where an element's 2
// deletes the pin, and its 3 asks. The question offers the wire's three choices, and an answer
// is read as one of them.
TEST_F(LinkCheckTest, EveryReactionToAOneSidedWireToElementLink)
{
    struct Case
    {
        int code;
        std::vector<int> answers;
        std::string outcome;
        bool repaired;
    };
    const std::vector<Case> cases = {
        {0, {}, "игнорирована", false},
        {1, {}, "обнулена", false},
        {2, {}, "добавлен выход элемента", true},
        {3, {2}, "добавлен выход элемента", true},
        {3, {1}, "обнулена", false},
        {3, {3}, "игнорирована", false}, // no such choice
        {4, {}, "игнорирована", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        Scheme().Wires().Clear();
        Scheme().Elems().Clear();
        TElem *from = AddElem("Q", {0, 0});
        TWire *wire = Scheme().Wires().AddWire(library.KindOfId("К"), {10, 40});
        // The wire names the element, which has no pins at all, so a repair has to add one.
        wire->SetStartElem(from);
        ScriptedChoices choices(c.answers);
        TLinkCheckOptions options;
        options.wireElem = WireLinkReactionOf(c.code);
        options.deleteFreePins = false;
        // Only the wire's side is examined, which keeps the finding that of the wire.
        options.testElems = false;
        Check(options, &choices);
        ASSERT_EQ(Findings().size(), 1u);
        EXPECT_EQ(Findings()[0],
            wire->DisplayLabel() + "(1): односторонняя ссылка на элемент " + from->DisplayLabel()
                + "... " + c.outcome);
        EXPECT_EQ(from->LinkCount(wire), c.repaired ? 1 : 0);
        // Clearing is the one reaction that takes the element from the wire; an ignored link stays
        // as it was.
        EXPECT_EQ(wire->StartElem(), c.outcome == "обнулена" ? nullptr : from);
        if (c.answers.empty()) {
            EXPECT_TRUE(choices.asked.empty());
            continue;
        }
        const std::string wireName = wire->DisplayLabel();
        const std::string elemName = from->DisplayLabel();
        EXPECT_EQ(choices.asked,
            std::vector<std::string> {"Односторонняя ссылка провода на элемент\n" + wireName
                + "(1) ссылается на " + elemName + ", а " + elemName + " на " + wireName
                + " не ссылается [Игнорировать|Обнулить|Исправить] 2"});
        // Both primitives, the wire checked first, for the window to show.
        ASSERT_EQ(choices.subjects.size(), 1u);
        EXPECT_EQ(choices.subjects[0].first, wire);
        EXPECT_EQ(choices.subjects[0].second, from);
    }
}

TEST(LinkReactionCodes, ACodeOutsideItsListIgnores)
{
    // The same number means different things in the two lists: 2 deletes a pin for an element and
    // repairs for a wire, and 4 asks for an element but is past the end of the wire's list.
    EXPECT_EQ(ElemLinkReactionOf(2), ElemLinkReaction::DeletePin);
    EXPECT_EQ(ElemLinkReactionOf(4), ElemLinkReaction::Ask);
    EXPECT_EQ(WireLinkReactionOf(2), WireLinkReaction::Repair);
    EXPECT_EQ(WireLinkReactionOf(3), WireLinkReaction::Ask);
    for (const int code : {-1, 5, 100, 255})
        EXPECT_EQ(ElemLinkReactionOf(code), ElemLinkReaction::Ignore) << code;
    for (const int code : {-1, 4, 100, 255})
        EXPECT_EQ(WireLinkReactionOf(code), WireLinkReaction::Ignore) << code;
}

TEST_F(LinkCheckTest, AbortAtAQuestionEndsTheCheckWithoutSummary)
{
    TElem *q = AddElem("Q", {0, 0});
    OneSidedToWire(*q, {10, 40});
    // The second one-sided link would bring a second question; a single recorded question shows
    // that the abort stops the check at once.
    OneSidedToWire(*q, {10, 40});
    ScriptedChoices choices({kAbortChoice});
    TLinkCheckOptions options;
    options.elemWire = ElemLinkReaction::Ask;
    Check(options, &choices);
    EXPECT_TRUE(result.aborted);
    EXPECT_EQ(choices.asked.size(), 1u);
    // Heading, the finding at which the check stopped, and the line of the abort.
    ASSERT_EQ(result.lines.size(), 3u);
    EXPECT_TRUE(result.lines[1].ends_with("... игнорирована")) << result.lines[1];
    // In place of the summary: where the check stopped and how far it got, of the element
    // and its two wires.
    EXPECT_EQ(result.lines[2],
        "Проверка прервана на " + q->DisplayLabel() + ": проверено примитивов 0 из 3");
    // The element broken off at counts as found, not as checked: a check that found a fault
    // must not end as though it found none.
    EXPECT_EQ(result.total, 0);
    EXPECT_EQ(result.errors, 1);
}

TEST_F(LinkCheckTest, FreePinsGoExceptAnInputThatKeepsOutputs)
{
    TElem *bus = AddElem("Ш", {0, 0});
    bus->AddPin({10, 0});
    bus->AddPin({20, 0});
    TElem *q = AddElem("Q", {0, 100});
    TElem *fed = AddElem("Q", {0, 300});
    // This free pin comes before the output that Connect adds. Pins take their role from their
    // order, so deleting it would make the output pin 1, the input.
    q->AddPin({10, 0});
    Connect(*q, *fed);
    Check({});
    EXPECT_EQ(bus->PinCount(), 0);
    EXPECT_EQ(q->PinCount(), 2);
    EXPECT_EQ(result.lines[1], bus->DisplayLabel() + ": удалено пустых выводов... 2");
    EXPECT_FALSE(document->IsSaved());
    // The free pins were the bus's finding, and their deletion its repair.
    EXPECT_EQ(result.errors, 1);
    EXPECT_EQ(result.fixed, 1);
    EXPECT_TRUE(result.changed);
}

// The fixed counter counts primitives whose every finding was repaired; the scheme changes
// with any repair, and the analysis marks it modified and records it by that.
TEST_F(LinkCheckTest, ARepairChangesTheSchemeAlsoWhereThePrimitiveIsNotCountedFixed)
{
    struct Case
    {
        const char *what;
        std::vector<int> answers;
        int fixed;
        bool changed;
    };
    // Answer 3 repairs and 0 ignores. The element has two findings, so a single repair sets
    // changed but leaves fixed at 0, also when the check is broken off right after it.
    const Case cases[] = {
        {"both repaired", {3, 3}, 1, true},
        {"one repaired, one ignored", {3, 0}, 0, true},
        {"one repaired, then broken off", {3, kAbortChoice}, 0, true},
        {"none repaired", {0, 0}, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Scheme().Wires().Clear();
        Scheme().Elems().Clear();
        TElem *q = AddElem("Q", {0, 0});
        OneSidedToWire(*q, {10, 40});
        OneSidedToWire(*q, {10, 140});
        ScriptedChoices choices(c.answers);
        TLinkCheckOptions options;
        options.elemWire = ElemLinkReaction::Ask;
        options.deleteFreePins = false;
        options.testWires = false;
        Check(options, &choices);
        EXPECT_EQ(result.fixed, c.fixed);
        EXPECT_EQ(result.changed, c.changed);
    }
}

TEST_F(LinkCheckTest, WithoutAWindowRepairsSilently)
{
    TElem *from = AddElem("Q", {0, 0});
    TElem *to = AddElem("Q", {0, 200});
    TWire *wire = Connect(*from, *to);
    to->SetPinLink(1, nullptr);
    // With neither a result nor a choice host, the check must still repair the link and must not
    // show a message.
    LinkCheck(*document, TLinkCheckOptions::ForUndo(), nullptr);
    EXPECT_EQ(to->PinLink(1), wire);
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_MODEL_SOUND(Scheme());
}

} // namespace
} // namespace velmora::test
