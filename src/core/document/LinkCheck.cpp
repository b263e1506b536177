#include "core/document/LinkCheck.h"

#include "core/document/Coordinates.h"
#include "core/model/PointMath.h"

namespace velmora {

TLinkCheckOptions TLinkCheckOptions::ForUndo()
{
    // Undo brings objects back as they were, free pins included, and leaves the rest of the
    // scheme alone: dropping free pins here would strip them from every element.
    TLinkCheckOptions options;
    options.deleteFreePins = false;
    return options;
}

namespace {

constexpr const char *kElemChoices = "Игнорировать|Обнулить|Удалить|Исправить";
constexpr const char *kWireChoices = "Игнорировать|Обнулить|Исправить";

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
            result_->aborted = false;
            AddLine("===Проверка взаимосвязей===");
        }
        const int elemCount = options_.testElems ? scheme.Elems().Count() : 0;
        const int wireCount = options_.testWires ? scheme.Wires().Count() : 0;
        TLinkGauge gauge(document_.Host(), progress_, elemCount + wireCount);
        gauge.Step(0);
        int visited = 0;
        // Repairs add and delete pins, never primitives, so the counts stay valid.
        for (int i = 0; i < elemCount; ++i) {
            if (!CheckElem(scheme.Elems().Elem(i))) {
                return Abort();
            }
            gauge.Step(++visited);
        }
        for (int i = 0; i < wireCount; ++i) {
            if (!CheckWire(scheme.Wires().Wire(i))) {
                return Abort();
            }
            gauge.Step(++visited);
        }
        if (result_ != nullptr) {
            AddLine("Проверено примитивов: " + std::to_string(result_->total));
            AddLine("Примитивов с ошибками: " + std::to_string(result_->errors));
            AddLine("Исправлено примитивов: " + std::to_string(result_->fixed));
        }
    }

private:
    void Abort()
    {
        if (result_ != nullptr) {
            result_->aborted = true;
        }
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

    // The option's reaction; "ask" becomes the user's answer.
    int Reaction(
        int option, int askValue, const char *question, const char *choices, int defaultChoice)
    {
        if (option != askValue) {
            return option;
        }
        return choices_ != nullptr ? choices_->AskChoice(question, choices, defaultChoice)
                                   : defaultChoice;
    }

    void Count(int findings, int repairs)
    {
        if (result_ == nullptr) {
            return;
        }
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

    void DeleteFreePins(TElem &elem)
    {
        const int deleted = elem.ReplaceLink(nullptr, nullptr);
        if (deleted > 0) {
            AddFinding(elem,
                elem.DisplayLabel() + ": удалено пустых выводов... " + std::to_string(deleted));
            document_.SetSaved(false);
        }
    }

    // False when the user broke off.
    bool CheckElem(TElem &elem)
    {
        int findings = 0;
        int repairs = 0;
        if (options_.deleteFreePins) {
            DeleteFreePins(elem);
        }
        for (int n = elem.PinCount(); n >= 1; --n) {
            TPrimitive *linked = elem.PinLink(n);
            if (linked == nullptr) {
                continue;
            }
            const std::string head = elem.DisplayLabel() + "(" + std::to_string(n) + "): ";
            int choice = 0;
            if (TWire *wire = linked->AsWire()) {
                if (wire->StartElem() == &elem || wire->EndElem() == &elem
                    || wire->ShortPoint() == &elem) {
                    continue;
                }
                ++findings;
                choice = Reaction(options_.elemWire, 4, "Односторонняя ссылка элемента на провод",
                    kElemChoices, 3);
                AddFinding(elem,
                    head + "односторонняя ссылка на " + wire->DisplayLabel() + "... "
                        + ReactToWire(elem, n, *wire, choice, repairs));
            } else if (TElem *other = linked->AsElem()) {
                if (other->LinkCount(&elem) != 0) {
                    continue;
                }
                ++findings;
                choice = Reaction(options_.elemElem, 4, "Односторонняя ссылка элемента на элемент",
                    kElemChoices, 3);
                AddFinding(elem,
                    head + "односторонняя ссылка на " + other->DisplayLabel() + "... "
                        + ReactToElem(elem, n, *other, choice, repairs));
            }
            if (choice == kAbortChoice) {
                return false;
            }
        }
        Count(findings, repairs);
        return true;
    }

    // Clearing and deleting are common to both kinds of element link; empty for other choices.
    static std::string ClearOrDelete(TElem &elem, int n, int choice, int &repairs)
    {
        if (choice == 1) {
            elem.SetPinLink(n, nullptr);
            ++repairs;
            return "обнулена";
        }
        if (choice == 2) {
            elem.DeletePin(n);
            ++repairs;
            return "вывод удален";
        }
        return "";
    }

    static std::string ReactToWire(TElem &elem, int n, TWire &wire, int choice, int &repairs)
    {
        if (choice == 1 || choice == 2) {
            return ClearOrDelete(elem, n, choice, repairs);
        }
        if (choice != 3) {
            return "игнорирована";
        }
        if (elem.TypeCode() == kTypeShortCircuit) {
            if (wire.ShortPoint() != nullptr) {
                return "ТКЗ соединителя занята!";
            }
            wire.SetShortPoint(&elem);
            ++repairs;
            return "ТКЗ соединителя";
        }
        const bool startFree = wire.StartElem() == nullptr;
        const bool endFree = wire.EndElem() == nullptr;
        if (!startFree && !endFree) {
            return "соединитель занят!";
        }
        ++repairs;
        if (startFree && !endFree) {
            wire.SetStartElem(&elem);
            return "свободное начало";
        }
        if (!startFree) {
            wire.SetEndElem(&elem);
            return "свободный конец";
        }
        const Point pin = elem.PinAbsPos(n);
        if (SquaredDistance(pin, wire.PointAt(0))
            < SquaredDistance(pin, wire.PointAt(wire.SegmentCount()))) {
            wire.SetStartElem(&elem);
            return "на ближайший: начало";
        }
        wire.SetEndElem(&elem);
        return "на ближайший: конец";
    }

    // Links the first free input of the element to the primitive, adding the input at the
    // relative position when it is missing.
    static std::string LinkFreeInput(TElem &elem, TPrimitive &link, Point relative, int &repairs)
    {
        const int q = FirstFreeInput(elem);
        if (q == 0) {
            return "все входы заняты";
        }
        std::string outcome = "сослан на вход элемента";
        if (q > elem.PinCount()) {
            elem.AddPin(relative);
            outcome = "добавлен вход элемента";
        }
        elem.SetPinLink(q, &link);
        ++repairs;
        return outcome;
    }

    static std::string AddOutput(TElem &elem, TPrimitive &link, Point absolute, int &repairs)
    {
        elem.SetPinLink(elem.AddPin(Difference(absolute, elem.Pos())), &link);
        ++repairs;
        return "добавлен выход элемента";
    }

    static std::string ReactToElem(TElem &elem, int n, TElem &other, int choice, int &repairs)
    {
        if (choice == 1 || choice == 2) {
            return ClearOrDelete(elem, n, choice, repairs);
        }
        if (choice != 3) {
            return "игнорирована";
        }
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
            const int choice = Reaction(
                options_.wireElem, 3, "Односторонняя ссылка провода на элемент", kWireChoices, 2);
            std::string outcome = "игнорирована";
            if (choice == 1) {
                ClearLink(wire, number);
                ++repairs;
                outcome = "обнулена";
            } else if (choice == 2 && number == 1) {
                outcome = AddOutput(*elem, wire, wire.PointAt(0), repairs);
            } else if (choice == 2) {
                outcome = LinkFreeInput(*elem, wire,
                    Difference(wire.PointAt(wire.SegmentCount()), elem->Pos()), repairs);
            }
            AddFinding(wire,
                wire.DisplayLabel() + "(" + std::to_string(number)
                    + "): односторонняя ссылка на элемент " + elem->DisplayLabel() + "... "
                    + outcome);
            if (choice == kAbortChoice) {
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
