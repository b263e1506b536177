#include "core/document/LinkCheck.h"

#include "core/document/Coordinates.h"
#include "core/model/PointMath.h"
#include "core/text/Translation.h"

namespace velmora {

TLinkCheckOptions TLinkCheckOptions::ForUndo()
{
    // Undo brings objects back as they were, free pins included, and leaves the rest of the
    // scheme alone: dropping free pins here would strip them from every element.
    TLinkCheckOptions options;
    options.deleteFreePins = false;
    return options;
}

ElemLinkReaction ElemLinkReactionOf(int code)
{
    return code >= 0 && code <= static_cast<int>(ElemLinkReaction::Ask)
        ? static_cast<ElemLinkReaction>(code)
        : ElemLinkReaction::Ignore;
}

WireLinkReaction WireLinkReactionOf(int code)
{
    return code >= 0 && code <= static_cast<int>(WireLinkReaction::Ask)
        ? static_cast<WireLinkReaction>(code)
        : WireLinkReaction::Ignore;
}

namespace {

// The question dialog's choices, numbered like the reactions; asking again is not among them.
// Shown through Tr("LinkCheck", ...).
//: The choices of the question about an element's one-sided link, in this order, separated by |.
constexpr const char *kElemChoices = TrNoop("LinkCheck", "Игнорировать|Обнулить|Удалить|Исправить");
//: The choices of the question about a wire's one-sided link, in this order, separated by |.
constexpr const char *kWireChoices = TrNoop("LinkCheck", "Игнорировать|Обнулить|Исправить");

// The smallest input of the element that is missing or links to nothing; 0 when every input
// is taken (a source has none).
int FirstFreeInput(const TElem &elem)
{
    for (int q = 1; q <= elem.InputCount(); ++q) {
        if (q > elem.PinCount() || elem.PinLink(q) == nullptr) {
            return q;
        }
    }
    return 0;
}

// The gauge of one check, hidden again on every way out of it, an abort included.
class TLinkGauge
{
public:
    TLinkGauge(UiHost &host, TLinkCheckProgress *progress, int maximum)
        : host_(host), progress_(progress)
    {
        if (progress_ != nullptr) {
            progress_->GaugeStart(maximum);
        } else {
            host_.ProgressStart(0, maximum);
        }
    }
    ~TLinkGauge()
    {
        if (progress_ != nullptr) {
            progress_->GaugeStop();
        } else {
            host_.ProgressStop();
        }
    }
    TLinkGauge(const TLinkGauge &) = delete;
    TLinkGauge &operator=(const TLinkGauge &) = delete;

    void Step(int visited)
    {
        if (progress_ != nullptr) {
            progress_->GaugeStep(visited);
        } else {
            host_.ProgressStep(visited);
        }
    }

private:
    UiHost &host_;
    TLinkCheckProgress *progress_;
};

class TLinkChecker
{
public:
    TLinkChecker(TSchemeDocument &document, const TLinkCheckOptions &options,
        TLinkCheckResult *result, TChoiceHost *choices, TLinkCheckProgress *progress)
        : document_(document), options_(options), result_(result), choices_(choices),
          progress_(result != nullptr ? progress : nullptr)
    { }

    void Run()
    {
        TScheme &scheme = document_.Scheme();
        if (result_ != nullptr) {
            result_->total = result_->errors = result_->fixed = 0;
            result_->aborted = result_->changed = false;
            AddLine(Tr("LinkCheck", "===Проверка взаимосвязей==="));
        }
        const int elemCount = options_.testElems ? scheme.Elems().Count() : 0;
        const int wireCount = options_.testWires ? scheme.Wires().Count() : 0;
        TLinkGauge gauge(document_.Host(), progress_, elemCount + wireCount);
        gauge.Step(0);
        int visited = 0;
        // Repairs add and delete pins, never primitives, so the counts stay valid.
        const int count = elemCount + wireCount;
        for (int i = 0; i < elemCount; ++i) {
            TElem &elem = scheme.Elems().Elem(i);
            if (!CheckElem(elem)) {
                return Abort(elem, visited, count);
            }
            gauge.Step(++visited);
        }
        for (int i = 0; i < wireCount; ++i) {
            TWire &wire = scheme.Wires().Wire(i);
            if (!CheckWire(wire)) {
                return Abort(wire, visited, count);
            }
            gauge.Step(++visited);
        }
        if (result_ != nullptr) {
            AddLine(WithValues(
                Tr("LinkCheck", "Проверено примитивов: %1"), {std::to_string(result_->total)}));
            AddLine(WithValues(
                Tr("LinkCheck", "Примитивов с ошибками: %1"), {std::to_string(result_->errors)}));
            AddLine(WithValues(
                Tr("LinkCheck", "Исправлено примитивов: %1"), {std::to_string(result_->fixed)}));
        }
    }

private:
    // The user broke off at a question about the primitive: the line says so in place of the
    // summary, with how many of the primitives to check were done.
    void Abort(const TPrimitive &at, int visited, int count)
    {
        if (result_ == nullptr) {
            return;
        }
        result_->aborted = true;
        AddLine(
            WithValues(Tr("LinkCheck", "Проверка прервана на %1: проверено примитивов %2 из %3"),
                {at.DisplayLabel(), std::to_string(visited), std::to_string(count)}));
    }

    // The heading and the totals name no primitive; a finding names the one it is about.
    void AddLine(std::string line) { Add(std::move(line), std::nullopt); }
    void AddFinding(const TPrimitive &subject, std::string line)
    {
        Add(std::move(line), PrimitiveRef::Of(subject));
    }

    void Add(std::string line, const std::optional<PrimitiveRef> &subject)
    {
        if (result_ == nullptr) {
            return;
        }
        result_->lines.push_back(std::move(line));
        if (progress_ != nullptr) {
            progress_->LineAdded(result_->lines.back(), subject);
        }
    }

    // The option's reaction; "ask" becomes the user's answer, the default one without a choice
    // host. An answer that is no choice (the user broke off) ignores the link; `aborted` tells
    // the caller to end the check once the finding is written. The question names the link as
    // its finding does, and the primitive that lacks the link back.
    template<class Reaction>
    Reaction Decide(Reaction option, const std::string &title, const std::string &head,
        TPrimitive &checked, TPrimitive &linked, const char *choices, Reaction byDefault,
        bool &aborted)
    {
        if (option != Reaction::Ask) {
            return option;
        }
        //: %1 the pin or end that links, %2 the primitive it names, %3 the primitive of %1.
        const std::string asked
            = WithValues(Tr("LinkCheck", "%1 ссылается на %2, а %2 на %3 не ссылается"),
                {head, linked.DisplayLabel(), checked.DisplayLabel()});
        const TLinkQuestion question {title + "\n" + asked, Tr("LinkCheck", choices),
            static_cast<int>(byDefault), &checked, &linked};
        const int answer
            = choices_ != nullptr ? choices_->AskChoice(question) : static_cast<int>(byDefault);
        aborted = answer == kAbortChoice;
        const int ask = static_cast<int>(Reaction::Ask);
        return static_cast<Reaction>(answer >= 0 && answer < ask ? answer : 0);
    }

    void Count(int findings, int repairs)
    {
        if (result_ == nullptr) {
            return;
        }
        NoteRepairs(repairs);
        ++result_->total;
        if (findings > 0) {
            ++result_->errors;
            if (repairs >= findings) {
                ++result_->fixed;
            }
        }
        if (progress_ != nullptr) {
            progress_->Counted(*result_);
        }
    }

    void NoteRepairs(int repairs)
    {
        if (result_ != nullptr && repairs > 0) {
            result_->changed = true;
        }
    }

    // The primitive the user broke off at was not checked to its end, but it has the finding
    // asked about, and the repairs made before stay made.
    void CountBrokenOff(int repairs)
    {
        if (result_ == nullptr) {
            return;
        }
        NoteRepairs(repairs);
        ++result_->errors;
        if (progress_ != nullptr) {
            progress_->Counted(*result_);
        }
    }

    // Free pins are a finding of their element that their deletion repairs.
    void DeleteFreePins(TElem &elem, int &findings, int &repairs)
    {
        const int deleted = elem.ReplaceLink(nullptr, nullptr);
        if (deleted > 0) {
            AddFinding(elem,
                WithValues(Tr("LinkCheck", "%1: удалено пустых выводов... %2"),
                    {elem.DisplayLabel(), std::to_string(deleted)}));
            ++findings;
            ++repairs;
            document_.SetSaved(false);
        }
    }

    // False when the user broke off.
    bool CheckElem(TElem &elem)
    {
        int findings = 0;
        int repairs = 0;
        if (options_.deleteFreePins) {
            DeleteFreePins(elem, findings, repairs);
        }
        for (int n = elem.PinCount(); n >= 1; --n) {
            TPrimitive *linked = elem.PinLink(n);
            if (linked == nullptr) {
                continue;
            }
            const std::string head = elem.DisplayLabel() + "(" + std::to_string(n) + ")";
            bool aborted = false;
            if (TWire *wire = linked->AsWire()) {
                if (wire->StartElem() == &elem || wire->EndElem() == &elem
                    || wire->ShortPoint() == &elem) {
                    continue;
                }
                ++findings;
                const ElemLinkReaction reaction = Decide(options_.elemWire,
                    Tr("LinkCheck", "Односторонняя ссылка элемента на провод"), head, elem, *wire,
                    kElemChoices, ElemLinkReaction::Repair, aborted);
                const std::string outcome = ReactToWire(elem, n, *wire, reaction, repairs);
                AddFinding(elem, OneSidedLink(head, *wire, outcome));
            } else if (TElem *other = linked->AsElem()) {
                if (other->LinkCount(&elem) != 0) {
                    continue;
                }
                ++findings;
                const ElemLinkReaction reaction = Decide(options_.elemElem,
                    Tr("LinkCheck", "Односторонняя ссылка элемента на элемент"), head, elem, *other,
                    kElemChoices, ElemLinkReaction::Repair, aborted);
                const std::string outcome = ReactToElem(elem, n, *other, reaction, repairs);
                AddFinding(elem, OneSidedLink(head, *other, outcome));
            }
            if (aborted) {
                CountBrokenOff(repairs);
                return false;
            }
        }
        Count(findings, repairs);
        return true;
    }

    // The finding of an element's pin that names a primitive which does not name it back, with
    // what was done about it.
    static std::string OneSidedLink(
        const std::string &head, const TPrimitive &linked, const std::string &outcome)
    {
        return WithValues(Tr("LinkCheck", "%1: односторонняя ссылка на %2... %3"),
            {head, linked.DisplayLabel(), outcome});
    }

    // Clearing and deleting are common to both kinds of element link.
    static std::string Clear(TElem &elem, int n, int &repairs)
    {
        elem.SetPinLink(n, nullptr);
        ++repairs;
        return Tr("LinkCheck", "обнулена");
    }

    static std::string DeletePin(TElem &elem, int n, int &repairs)
    {
        elem.DeletePin(n);
        ++repairs;
        return Tr("LinkCheck", "вывод удален");
    }

    static std::string ReactToWire(
        TElem &elem, int n, TWire &wire, ElemLinkReaction reaction, int &repairs)
    {
        switch (reaction) {
        case ElemLinkReaction::Clear:
            return Clear(elem, n, repairs);
        case ElemLinkReaction::DeletePin:
            return DeletePin(elem, n, repairs);
        case ElemLinkReaction::Repair:
            return RepairWire(elem, n, wire, repairs);
        default:
            return Tr("LinkCheck", "игнорирована");
        }
    }

    // The wire takes the element at its free end, or as its short-circuit point.
    static std::string RepairWire(TElem &elem, int n, TWire &wire, int &repairs)
    {
        if (elem.TypeCode() == kTypeShortCircuit) {
            if (wire.ShortPoint() != nullptr) {
                return Tr("LinkCheck", "ТКЗ соединителя занята!");
            }
            wire.SetShortPoint(&elem);
            ++repairs;
            return Tr("LinkCheck", "ТКЗ соединителя");
        }
        const bool startFree = wire.StartElem() == nullptr;
        const bool endFree = wire.EndElem() == nullptr;
        if (!startFree && !endFree) {
            return Tr("LinkCheck", "соединитель занят!");
        }
        ++repairs;
        if (startFree && !endFree) {
            wire.SetStartElem(&elem);
            return Tr("LinkCheck", "свободное начало");
        }
        if (!startFree) {
            wire.SetEndElem(&elem);
            return Tr("LinkCheck", "свободный конец");
        }
        const Point pin = elem.PinAbsPos(n);
        if (SquaredDistance(pin, wire.PointAt(0))
            < SquaredDistance(pin, wire.PointAt(wire.SegmentCount()))) {
            wire.SetStartElem(&elem);
            return Tr("LinkCheck", "на ближайший: начало");
        }
        wire.SetEndElem(&elem);
        return Tr("LinkCheck", "на ближайший: конец");
    }

    // Links the first free input of the element to the primitive, adding the input at the
    // relative position when it is missing.
    static std::string LinkFreeInput(TElem &elem, TPrimitive &link, Point relative, int &repairs)
    {
        const int q = FirstFreeInput(elem);
        if (q == 0) {
            return Tr("LinkCheck", "все входы заняты");
        }
        std::string outcome = Tr("LinkCheck", "сослан на вход элемента");
        if (q > elem.PinCount()) {
            elem.AddPin(relative);
            outcome = Tr("LinkCheck", "добавлен вход элемента");
        }
        elem.SetPinLink(q, &link);
        ++repairs;
        return outcome;
    }

    static std::string AddOutput(TElem &elem, TPrimitive &link, Point absolute, int &repairs)
    {
        elem.SetPinLink(elem.AddPin(Difference(absolute, elem.Pos())), &link);
        ++repairs;
        return Tr("LinkCheck", "добавлен выход элемента");
    }

    static std::string ReactToElem(
        TElem &elem, int n, TElem &other, ElemLinkReaction reaction, int &repairs)
    {
        switch (reaction) {
        case ElemLinkReaction::Clear:
            return Clear(elem, n, repairs);
        case ElemLinkReaction::DeletePin:
            return DeletePin(elem, n, repairs);
        case ElemLinkReaction::Repair:
            break;
        default:
            return Tr("LinkCheck", "игнорирована");
        }
        // The other element gets the pin that names this one back: an input for a link at an
        // output, an output for a link at an input.
        if (n > elem.InputCount()) {
            return LinkFreeInput(other, elem, {1, 1}, repairs);
        }
        return AddOutput(other, elem, elem.PinAbsPos(n), repairs);
    }

    bool CheckWire(TWire &wire)
    {
        int findings = 0;
        int repairs = 0;
        TElem *const links[] = {wire.StartElem(), wire.EndElem(), wire.ShortPoint()};
        for (int number = 1; number <= 3; ++number) {
            TElem *elem = links[number - 1];
            if (elem == nullptr || elem->LinkCount(&wire) != 0) {
                continue;
            }
            ++findings;
            bool aborted = false;
            const std::string head = wire.DisplayLabel() + "(" + std::to_string(number) + ")";
            const WireLinkReaction reaction = Decide(options_.wireElem,
                Tr("LinkCheck", "Односторонняя ссылка провода на элемент"), head, wire, *elem,
                kWireChoices, WireLinkReaction::Repair, aborted);
            std::string outcome = Tr("LinkCheck", "игнорирована");
            if (reaction == WireLinkReaction::Clear) {
                ClearLink(wire, number);
                ++repairs;
                outcome = Tr("LinkCheck", "обнулена");
            } else if (reaction == WireLinkReaction::Repair && number == 1) {
                outcome = AddOutput(*elem, wire, wire.PointAt(0), repairs);
            } else if (reaction == WireLinkReaction::Repair) {
                outcome = LinkFreeInput(*elem, wire,
                    Difference(wire.PointAt(wire.SegmentCount()), elem->Pos()), repairs);
            }
            AddFinding(wire,
                WithValues(Tr("LinkCheck", "%1: односторонняя ссылка на элемент %2... %3"),
                    {head, elem->DisplayLabel(), outcome}));
            if (aborted) {
                CountBrokenOff(repairs);
                return false;
            }
        }
        Count(findings, repairs);
        return true;
    }

    static void ClearLink(TWire &wire, int number)
    {
        if (number == 1) {
            wire.SetStartElem(nullptr);
        } else if (number == 2) {
            wire.SetEndElem(nullptr);
        } else {
            wire.SetShortPoint(nullptr);
        }
    }

    TSchemeDocument &document_;
    const TLinkCheckOptions &options_;
    TLinkCheckResult *result_;
    TChoiceHost *choices_;
    TLinkCheckProgress *progress_;
};

} // namespace

void LinkCheck(TSchemeDocument &document, const TLinkCheckOptions &options,
    TLinkCheckResult *result, TChoiceHost *choices, TLinkCheckProgress *progress)
{
    TLinkChecker(document, options, result, choices, progress).Run();
}

} // namespace velmora
