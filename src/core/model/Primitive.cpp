/*
 * Holds the state every primitive of a scheme shares: its name, typed parameter values, mark
 * labels and place in the selection, and turns them into texts and back. Values arrive as text
 * through SetParam, are stored in the type the catalogue gives, and leave through GetText, which
 * also serves computed slots from links and the scheme's calculation context. Calculations bypass
 * the texts and read by catalogue position through StoredAt. WriteCommonText and ReadCommonText
 * are a pair and must agree on line order and state bytes, including the lines kept for another
 * library. Changes of place, marks or selection end in Changed(), which passes them to the scheme.
 */
#include "core/model/Primitive.h"

#include "core/text/Translation.h"

#include "core/host/ScaledInput.h"
#include "core/model/ComputedSlots.h"
#include "core/model/Elem.h"
#include "core/model/NameRule.h"
#include "core/model/Prefetch.h"
#include "core/model/Primitives.h"
#include "core/model/Scheme.h"
#include "core/model/Wire.h"
#include "core/text/NumberText.h"
#include "core/text/Strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

// The designation a primitive is labelled with when its kind carries it.
constexpr int kDesignationPosition = 52;

// Restores the default calculation context when a computed value has been built, whatever
// path the building took.
class CalcContextReset
{
public:
    // Resets on entry as well as on exit, so that a text starts from side 1 without the variant
    // even if something else left the shared context changed.
    explicit CalcContextReset(TCalcContext &context) : context_(context) { Reset(); }
    ~CalcContextReset() { Reset(); }
    CalcContextReset(const CalcContextReset &) = delete;
    CalcContextReset &operator=(const CalcContextReset &) = delete;

private:
    void Reset()
    {
        context_.side = 1;
        context_.variant = false;
    }
    TCalcContext &context_;
};

// Whether a STRING parameter of the kind starts as the name the primitive is created with.
bool PresetsTheName(const TKind &kind)
{
    // Field 5 of a catalogue entry is the preset, the same field CreateValues fills the value
    // from; only STRING parameters can take the name from it.
    const ParamCatalogue &catalogue = kind.Catalogue();
    for (int slot = 1; slot <= kind.ParamCount(); ++slot) {
        const int index = kind.Param(slot);
        if (catalogue.ParamType(index) == kParamString
            && catalogue.ParamField(index, 5) == kUniqueNameId) {
            return true;
        }
    }
    return false;
}

} // namespace

// The order matters: CreateValues copies name_ into presets that ask for it, so a name must exist
// before it runs, and the stored name replaces it only afterwards. enlisted_ is still false here,
// so neither naming step puts the primitive into the name index.
TPrimitive::TPrimitive(TPrimitives &owner, const TKind &kind, std::string_view storedName)
    : owner_(&owner), kind_(&kind)
{
    // A stored name is taken as it is; the generated name is needed only where a value starts
    // as the name the primitive is created with.
    if (storedName.empty() || PresetsTheName(kind)) {
        // With a stored name as well, the generated one lives on only in the preset values; the
        // primitive itself ends up with the stored name.
        MakeUniqueName();
    }
    CreateValues();
    if (!storedName.empty()) {
        ForceName(std::string(storedName));
    }
    labels_.resize(static_cast<size_t>(kind.MarkCount()));
    for (MarkLabel &label : labels_) {
        label.hint = kind.MarkHint();
    }
}

TPrimitive::~TPrimitive() = default;

TScheme &TPrimitive::Scheme() const
{
    return owner_->Scheme();
}

UiHost &TPrimitive::Host() const
{
    return Scheme().Host();
}

void TPrimitive::MakeUniqueName()
{
    // The primitive's own name does not count as taken.
    const bool enlisted = enlisted_;
    // The flag is copied before Withdraw, so putting the name back at the end does not depend on
    // what Withdraw leaves in it.
    owner_->Withdraw(*this);
    const std::string &id = kind_->Id();
    // One below the first candidate, because the loop counts up before it tests. With candidate 3,
    // number 3 taken and 4 free, it tries 3, then 4, and stops with number_ = 4.
    number_ = owner_->FirstCandidate(id) - 1;
    do {
        ++number_;
        name_ = id + std::to_string(number_);
    } while (NameTaken(name_));
    // Remembers the number just taken, not the one after it, so the next search begins by testing
    // this name again and finds it taken as long as it is in use.
    owner_->SetFirstCandidate(id, number_);
    if (enlisted) {
        owner_->Enlist(*this);
    }
}

void TPrimitive::SetUniqueName(const std::string &text)
{
    // The primitive's current name does not count as taken, so setting it again keeps it instead
    // of generating a new one.
    if (text.empty() || NameTaken(text)) {
        MakeUniqueName();
        return;
    }
    ForceName(text);
}

bool TPrimitive::NameTaken(std::string_view name) const
{
    const TScheme &scheme = Scheme();
    const TPrimitives &elems = scheme.Elems();
    // The collection this primitive is not in. There nothing has to be left out of the search,
    // hence the nullptr below.
    const TPrimitives &other
        = owner_ == &elems ? static_cast<const TPrimitives &>(scheme.Wires()) : elems;
    // A kept record's name is taken too: links find primitives by name, and a second
    // primitive of that name would take the kept one's links on the next reading.
    return owner_->NameTaken(name, this) || other.NameTaken(name, nullptr)
        || scheme.Kept().HoldsName(name);
}

void TPrimitive::ForceName(const std::string &text)
{
    // The index must lose the old name before name_ changes and gain the new one after it.
    const bool enlisted = enlisted_;
    owner_->Withdraw(*this);
    name_ = text;
    if (enlisted) {
        owner_->Enlist(*this);
    }
    const std::string &id = kind_->Id();
    number_ = 0;
    // For an identifier "R", "R12" gives 12, while "R" alone or a name with another beginning
    // leaves 0. The size test makes sure that something follows the identifier.
    if (text.size() > id.size() && text.starts_with(id)) {
        number_ = ParseInt(std::string_view(text).substr(id.size())).value_or(0);
    }
}

void TPrimitive::CreateValues()
{
    const ParamCatalogue &catalogue = kind_->Catalogue();
    values_.resize(static_cast<size_t>(OwnParamCount()));
    for (int slot = 1; slot <= OwnParamCount(); ++slot) {
        // Three numberings meet here: the slot counts the kind's own parameters from 1, the index
        // is the parameter's place in the catalogue, and values_ is addressed by slot - 1.
        int index = kind_->Param(slot);
        const std::string &preset = catalogue.ParamField(index, 5);
        std::optional<TParamValue> &holder = values_[static_cast<size_t>(slot - 1)];
        switch (catalogue.ParamType(index)) {
        case kParamString:
            if (preset.empty()) {
                // The standards methods' texts are empty until given.
                holder
                    = std::string(IsStandardsParam(catalogue.ParamId(index)) ? "" : "не определен");
            } else {
                // "SN" is the name the primitive got at creation; renaming it later leaves
                // the value as it was.
                holder = preset == kUniqueNameId ? name_ : preset;
            }
            break;
        case kParamInteger:
            holder = catalogue.PresetInteger(index);
            break;
        case kParamReal:
            holder = catalogue.PresetReal(index);
            break;
        case kParamComplex:
            // A COMPLEX value ignores the catalogue's preset.
            holder = TComplex {};
            break;
        default:
            Host().Error(WithValues(Tr("Primitive", "Создание параметра %1 пустого типа "),
                             {std::to_string(slot)}),
                MsgButtons::OkHelp);
            break;
        }
    }
}

const std::optional<TParamValue> *TPrimitive::Holder(int slot) const
{
    // Slot 0, the name, is refused too, and an empty holder gives the same null as a slot out of
    // range. A non-null result can therefore be dereferenced twice without another test.
    if (slot < 1 || slot > OwnParamCount()) {
        return nullptr;
    }
    const std::optional<TParamValue> &holder = values_[static_cast<size_t>(slot - 1)];
    return holder ? &holder : nullptr;
}

void TPrimitive::SetParam(int slot, const std::string &text)
{
    // The order of the tests matters: computed slots are refused first, then slot 0 goes to the
    // name, because Holder would give null for it and the name would be reported as a missing
    // parameter.
    if (slot > OwnParamCount()) {
        Host().Error(WithValues(Tr("Primitive", "Присвоение значения определяемого параметра%1"),
                         {std::to_string(slot)}),
            MsgButtons::OkHelp);
        return;
    }
    if (slot == 0) {
        SetUniqueName(text);
        return;
    }
    if (Holder(slot) == nullptr) {
        Host().Error(WithValues(Tr("Primitive", "Запись не созданного параметра %1"),
                         {std::to_string(slot)}),
            MsgButtons::OkHelp);
        return;
    }
    // The alternative already held decides how the text is read, and each branch stores the same
    // type again, so a value never changes its type here.
    TParamValue &value = *values_[static_cast<size_t>(slot - 1)];
    if (std::holds_alternative<std::string>(value)) {
        value = text;
    } else if (std::holds_alternative<std::int32_t>(value)) {
        // A text that is not an integer is not reported and stores 0; a whole number typed
        // with a multiplier or a decimal comma ("1k", "2,0") is taken as the dialog took it.
        const ScaledNumber scaled = ParseScaled(text);
        // "1k" scales to 1000 and is taken; "2,5" scales to 2.5, fails the trunc test and ends as
        // 0. The bound keeps the cast below within the range of 32 bits, where a larger double
        // would be undefined behaviour.
        const bool wholeNumber = !scaled.error && scaled.value == std::trunc(scaled.value)
            && std::fabs(scaled.value) <= std::numeric_limits<std::int32_t>::max();
        value = ParseInt(text).value_or(
            wholeNumber ? static_cast<std::int32_t>(scaled.value) : std::int32_t {0});
    } else if (std::holds_alternative<double>(value)) {
        // A faulty text is reported by the reader; its result is stored all the same. The
        // parameter's name is made only for the report: a large scheme reads hundreds of
        // thousands of good numbers.
        const ScaledNumber scaled = ParseScaled(text);
        if (!scaled.error) {
            value = scaled.value;
        } else {
            int fault = 0;
            // The text is read a second time, now with the name and the host needed for the
            // message; fault is only an output the call asks for and is not used.
            value = ReadScaled(text, kind_->Catalogue().Named(kind_->Param(slot)), fault, Host());
        }
    } else {
        const std::optional<TComplex> z = ParseComplex(text);
        value = z.value_or(TComplex {});
        // A readable text passes null, which drops an earlier unread one; otherwise GetText would
        // go on showing the old text instead of the new value.
        SetUnreadText(slot, z ? nullptr : &text);
    }
}

const std::string *TPrimitive::UnreadText(int slot) const
{
    // The pointer returned leads into unread_ and holds only until SetUnreadText next changes the
    // list.
    const auto found = std::find_if(
        unread_.begin(), unread_.end(), [&](const UnreadValue &u) { return u.slot == slot; });
    return found != unread_.end() ? &found->text : nullptr;
}

void TPrimitive::SetUnreadText(int slot, const std::string *text)
{
    // Erasing first keeps at most one entry per slot.
    std::erase_if(unread_, [&](const UnreadValue &u) { return u.slot == slot; });
    if (text != nullptr)
        unread_.push_back({slot, *text});
}

std::optional<std::string> TPrimitive::TypedFault(int slot, const std::string &text) const
{
    if (slot == 0) {
        if (text.empty()) {
            return Tr(
                "Primitive", "Имя не может быть пустым: по нему файл схемы связывает примитивы");
        }
        const std::string shown = ShortenedName(text);
        if (auto fault = NewNameFault(text)) {
            return WithValues(Tr("Primitive", "Имя «%1»: %2"), {shown, *fault});
        }
        if (NameTaken(text)) {
            return WithValues(
                Tr("Primitive", "Имя «%1» уже занято другим элементом или соединителем схемы"),
                {shown});
        }
        return std::nullopt;
    }
    // Computed slots have no holder either and get no message here; SetParam reports them itself.
    if (Holder(slot) == nullptr) {
        return std::nullopt;
    }
    const ParamCatalogue &catalogue = kind_->Catalogue();
    const int index = kind_->Param(slot);
    // Uses the same ParseComplex as SetParam, so a text that passes here will not be stored as an
    // unread one.
    if (catalogue.ParamType(index) == kParamComplex && !ParseComplex(text)) {
        return WithValues(
            Tr("Primitive", "%1 (%2): ожидается комплексное число, например 0,5+j0,3"),
            {catalogue.ParamId(index), catalogue.ParamField(index, 4)});
    }
    return catalogue.TypedValueFault(index, text);
}

std::string TPrimitive::GetText(int slot) const
{
    const int n = OwnParamCount();
    if (slot == 0) {
        return name_;
    }
    // The ranges are tested from the top down. With n = 10 and 23 computed parameters, 1..10 are
    // own values, 11..33 computed ones, 34 the type name, and 35 onwards the kind's extra computed
    // slots: 35 becomes 35 - 10 - 1 = 24, the number after the last common one.
    if (slot > n + ComputedParamCount + 1) {
        return ComputedText(static_cast<ComputedSlot>(slot - n - 1));
    }
    if (slot > n + ComputedParamCount) {
        return Scheme().Library().TypeName(TypeCode());
    }
    if (slot > n) {
        return ComputedText(static_cast<ComputedSlot>(slot - n));
    }
    const std::optional<TParamValue> *holder = Holder(slot);
    if (holder == nullptr) {
        Host().Error(WithValues(Tr("Primitive", "Чтение не созданного параметра %1"),
                         {std::to_string(slot)}),
            MsgButtons::OkHelp);
        return {};
    }
    // Must come before the stored value, which is only the 0 put in place of a text that could not
    // be read.
    if (const std::string *unread = UnreadText(slot)) {
        return *unread;
    }
    const TParamValue &value = **holder;
    if (const auto *text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto *integer = std::get_if<std::int32_t>(&value)) {
        return std::to_string(*integer);
    }
    // Asked for only now, since texts and integers need no digits; what remains is REAL or
    // COMPLEX.
    int digits = kind_->Catalogue().ParamDigits(kind_->Param(slot), Host());
    if (const auto *real = std::get_if<double>(&value)) {
        return FormatScaled(digits, *real);
    }
    return CToStr(std::get<TComplex>(value), digits);
}

std::string TPrimitive::ComputedText(ComputedSlot slot) const
{
    TCalcContext &context = Scheme().Calc();
    // The context belongs to the scheme and is shared, although this method is const; the guard
    // restores it on every return below.
    CalcContextReset reset(context);
    const bool combine = TypeCode() == kTypeCombine;
    if (slot == ComputedSlot::Feeder) {
        std::string text = TypeCode() == kTypeSource ? "--" : FeederText();
        // The second input is shown even when free: "A/B" with both inputs linked, "A/-" with only
        // the first.
        if (combine) {
            const TPrimitive *second = AsElem()->PinLink(2);
            text += "/" + (second != nullptr ? second->DisplayLabel() : "-");
        }
        return text;
    }
    if (slot == ComputedSlot::Fed) {
        return FedText() + (combine ? "/--" : "");
    }
    // The common computed slots have the same numbers as their catalogue entries, so the slot
    // serves as the index. Higher ones are counted per kind: 24 is the kind's extra slot 1.
    const int digits = static_cast<int>(slot) > ComputedParamCount
        ? kind_->SlotDigits(
            kind_->ExtraComputedSlot(static_cast<int>(slot) - ComputedParamCount), Host())
        : kind_->Catalogue().ParamDigits(static_cast<int>(slot), Host());
    // Has to be set before the text is built, because ComputedSlotText gets no argument for it.
    context.variant = slot == ComputedSlot::DesignLoad || slot == ComputedSlot::DesignCurrent;
    std::string text = ComputedSlotText(*this, slot, digits);
    // A "Комбайн" is fed through two inputs: what depends on the way from a source is shown
    // for both, the second after a "/".
    const bool bySide = (slot >= ComputedSlot::PathImpedanceThreePhase
                            && slot <= ComputedSlot::ReserveZoneFaultCurrent)
        || slot >= ComputedSlot::SinglePhaseFault;
    if (combine && bySide) {
        // The text so far was built with side 1 from the guard; only the second call is to see
        // side 2.
        context.side = 2;
        text += "/" + ComputedSlotText(*this, slot, digits);
    }
    return text;
}

std::string TPrimitive::FeederText() const
{
    const TPrimitive *feeder = nullptr;
    if (const TElem *elem = AsElem()) {
        feeder = elem->PinLink(1);
    } else if (const TWire *wire = AsWire()) {
        feeder = wire->StartElem();
    }
    return feeder != nullptr ? feeder->DisplayLabel() : "-";
}

std::string TPrimitive::FedText() const
{
    std::string text;
    if (const TElem *elem = AsElem()) {
        // The pins after the inputs are the outputs: with 1 input and 4 pins, the loop visits 2, 3
        // and 4.
        for (int pin = elem->InputCount() + 1; pin <= elem->PinCount(); ++pin) {
            // A free pin between two fed ones still takes its place: "A,,B".
            if (!text.empty()) {
                // The comma depends on the text so far, so free pins before the first fed one
                // leave no trace: a free pin followed by B gives "B", while A followed by a free
                // pin gives "A,".
                text += ",";
            }
            if (const TPrimitive *fed = elem->PinLink(pin)) {
                text += fed->DisplayLabel();
            }
        }
    } else if (const TWire *wire = AsWire()) {
        if (wire->EndElem() != nullptr) {
            text = wire->EndElem()->DisplayLabel();
        }
    }
    return text.empty() ? "-" : text;
}

std::string TPrimitive::DisplayLabel() const
{
    std::vector<const TPrimitive *> visiting;
    return LabelWithin(visiting);
}

std::string TPrimitive::LabelWithin(std::vector<const TPrimitive *> &visiting) const
{
    // An empty designation is still a designation: the name is used only when the kind has no text
    // value at that position.
    std::string label = StoredText(kDesignationPosition).value_or(name_);
    // A switchgear cell hanging from an assembly is known by the assembly's label first.
    // Assemblies of such cells could feed one another in a loop; each is named once.
    const TElem *elem = AsElem();
    if (elem == nullptr || kind_->Id() != "РУ") {
        return label;
    }
    const TPrimitive *feeder = elem->PinLink(1);
    if (feeder == nullptr || feeder->AsElem() == nullptr || feeder->TypeCode() != kTypeAssembly
        || std::find(visiting.begin(), visiting.end(), feeder) != visiting.end()) {
        return label;
    }
    // Added before the step up, so that the feeder finds this cell on the path. If P and Q are
    // both such cells and assemblies and feed each other, P is shown as "Q/P": Q meets P in the
    // list and returns its own label alone.
    visiting.push_back(this);
    return feeder->LabelWithin(visiting) + "/" + label;
}

const TParamValue *TPrimitive::StoredAt(int position) const
{
    if (position < 1) {
        return nullptr;
    }
    // A position the kind does not carry has no own slot and ends as null in Holder; positions
    // below 1 are stopped before the kind is asked.
    const std::optional<TParamValue> *holder = Holder(kind_->SlotOfParam(position));
    return holder != nullptr ? &**holder : nullptr;
}

std::optional<double> TPrimitive::StoredReal(int position) const
{
    // No conversion takes place in these readers: an INTEGER value asked for as a real gives none,
    // not its number.
    const TParamValue *value = StoredAt(position);
    if (const auto *real = value != nullptr ? std::get_if<double>(value) : nullptr) {
        return *real;
    }
    return std::nullopt;
}

std::optional<std::int32_t> TPrimitive::StoredInt(int position) const
{
    const TParamValue *value = StoredAt(position);
    if (const auto *integer = value != nullptr ? std::get_if<std::int32_t>(value) : nullptr) {
        return *integer;
    }
    return std::nullopt;
}

std::optional<std::string> TPrimitive::StoredText(int position) const
{
    const TParamValue *value = StoredAt(position);
    if (const auto *text = value != nullptr ? std::get_if<std::string>(value) : nullptr) {
        return *text;
    }
    return std::nullopt;
}

std::optional<TComplex> TPrimitive::StoredComplex(int position) const
{
    // A COMPLEX value whose text could not be read is present here as 0, not absent.
    const TParamValue *value = StoredAt(position);
    if (const auto *z = value != nullptr ? std::get_if<TComplex>(value) : nullptr) {
        return *z;
    }
    return std::nullopt;
}

bool TPrimitive::SetStoredReal(int position, double value)
{
    // Slot 0 stands for a bad position, and Holder refuses it. The type test below keeps a double
    // from replacing a value of another type. Changed() is not called.
    const int slot = position < 1 ? 0 : kind_->SlotOfParam(position);
    if (Holder(slot) == nullptr) {
        return false;
    }
    TParamValue &stored = *values_[static_cast<size_t>(slot - 1)];
    if (!std::holds_alternative<double>(stored)) {
        return false;
    }
    stored = value;
    return true;
}

MarkLabel &TPrimitive::Label(int i)
{
    // Numbers outside 1..LabelCount() throw std::out_of_range from at(); 0 wraps to a huge index
    // and is caught the same way.
    MarkLabel &label = labels_.at(static_cast<size_t>(i - 1));
    // Announced before the caller writes through the reference, so at this moment the label still
    // holds its old values.
    Changed();
    return label;
}

void TPrimitive::StorePos(Point point)
{
    // Moves only the position; unlike in MoveTo, labels and kept marks stay where they are.
    pos_ = point;
    Changed();
}

void TPrimitive::RemoveLinker(const TElem *elem)
{
    // Erases a single entry on purpose: an element linked by two pins is listed twice, and freeing
    // one pin must leave the other entry.
    const auto found = std::find(linkedBy_.begin(), linkedBy_.end(), elem);
    if (found != linkedBy_.end()) {
        linkedBy_.erase(found);
    }
}

void TPrimitive::Changed() const
{
    Scheme().ObjectChanged(*this);
}

void TPrimitive::SetSelected(bool selected)
{
    // Without this return, selecting twice would add the primitive to the selection twice.
    if (selected == IsSelected()) {
        return;
    }
    StoreSelected(selected);
    // Selected elements show their pin markers.
    Changed();
    if (selected) {
        Scheme().Selection().AddControl(this);
    } else {
        Scheme().Selection().RemoveControl(this);
    }
}

void TPrimitive::LeaveSelection()
{
    // Taken out whatever its state, and without Changed().
    Scheme().Selection().RemoveControl(this);
    StoreSelected(false);
}

void TPrimitive::MoveTo(Point point)
{
    // Must be computed before pos_ is overwritten. Moving from (10,20) to (15,18) gives (5,-2),
    // and a label at (12,30) goes to (17,28).
    const Point offset = Difference(point, pos_);
    pos_ = point;
    // Goes through labels_ directly, since Label(i) would announce a change for each label; one
    // Changed() at the end covers them all.
    for (MarkLabel &label : labels_) {
        label.pos = Shifted(label.pos, offset);
    }
    for (KeptMark &mark : keptMarks_)
        mark.pos = Shifted(mark.pos, offset);
    Changed();
}

void TPrimitive::PrefetchMoved() const
{
    // Only the heap blocks of the two vectors are asked for, not the primitive itself. An empty
    // vector has 0 bytes, so nothing is requested for it.
    PrefetchForWrite(labels_.data(), labels_.size() * sizeof(MarkLabel));
    PrefetchForWrite(keptMarks_.data(), keptMarks_.size() * sizeof(KeptMark));
}

void TPrimitive::PlaceLabels(Point point)
{
    for (int i = 1; i <= LabelCount(); ++i) {
        const TMarkDef &mark = kind_->Mark(i);
        MarkLabel &label = Label(i);
        label.pos = Shifted(point, mark.offset);
        // Flags 0 give an enabled, visible label, 1 a visible but disabled one, 2 and above a
        // hidden, disabled one. The vertical state is left as it was.
        label.enabled = mark.flags == 0;
        label.visible = mark.flags < 2;
    }
}

void TPrimitive::SetMarkStates(int i, bool enabled, bool visible, bool vertical)
{
    if (i < 1 || i > LabelCount()) {
        return;
    }
    MarkLabel &label = Label(i);
    label.enabled = enabled;
    label.visible = visible;
    label.vertical = vertical;
}

void TPrimitive::CopyValuesFrom(const TPrimitive &other)
{
    // Kinds are compared by address. The same kind means the same slots in the same order, which
    // lets the holders be copied index by index.
    if (&other == this || other.kind_ != kind_) {
        return;
    }
    const ParamCatalogue &catalogue = kind_->Catalogue();
    for (int slot = 1; slot <= OwnParamCount(); ++slot) {
        // A value that starts as the primitive's own name (a designation) stays its own.
        if (catalogue.ParamField(kind_->Param(slot), 5) == kUniqueNameId) {
            continue;
        }
        values_[static_cast<size_t>(slot - 1)] = other.values_[static_cast<size_t>(slot - 1)];
    }
    for (int i = 1; i <= LabelCount() && i <= other.LabelCount(); ++i) {
        // The const overload of Label is chosen here, so reading the source does not announce a
        // change of it. Label positions are not copied.
        const MarkLabel &from = other.Label(i);
        SetMarkStates(i, from.enabled, from.visible, from.vertical);
    }
    Changed();
}

std::string TPrimitive::HeaderText() const
{
    return kind_->Id() + ":" + name_;
}

bool TPrimitive::OmittedFromFile(int slot) const
{
    // The slot must be one of 1..n, because values_ is addressed below without a range check.
    if (!IsStandardsParam(kind_->SlotId(slot))) {
        return false;
    }
    const std::optional<TParamValue> &holder = values_[static_cast<size_t>(slot - 1)];
    // Leaving out an empty holder also keeps WriteCommonText from calling GetText, which would
    // report the parameter as not created.
    if (!holder) {
        return true;
    }
    const TParamValue *value = &*holder;
    if (const auto *real = std::get_if<double>(value)) {
        return *real == 0;
    }
    if (const auto *text = std::get_if<std::string>(value)) {
        return text->empty();
    }
    // Integer and complex values are written even when they are 0.
    return false;
}

void TPrimitive::WriteCommonText(std::vector<std::string> &lines, bool relative) const
{
    auto kept = keptParams_.begin();
    // The iterator is shared by all the calls and only moves forward, so keptParams_ must be
    // sorted by afterSlot, as ReadCommonText leaves it. Lines kept after 0 and 2 come out as:
    // kept, slot 1, slot 2, kept, slot 3.
    const auto writeKept = [&](int slot) {
        for (; kept != keptParams_.end() && kept->afterSlot <= slot; ++kept)
            lines.push_back(kept->line);
    };
    writeKept(0);
    for (int slot = 1; slot <= OwnParamCount(); ++slot) {
        if (!OmittedFromFile(slot)) {
            lines.push_back(kind_->SlotId(slot) + "=" + GetText(slot));
        }
        // Called for omitted slots as well, so a kept line holds its place even when the line it
        // followed is not written.
        writeKept(slot);
    }
    writeKept(OwnParamCount() + 1);
    const Point origin = relative ? pos_ : Point {};
    for (const MarkLabel &label : labels_) {
        const Point p = Difference(label.pos, origin);
        std::string line = std::to_string(p.x) + "," + std::to_string(p.y) + "/";
        // The three states are single bytes 0 or 1 inside the line.
        line += static_cast<char>(label.vertical ? 1 : 0);
        // The order vertical, visible, enabled must match the states array in ReadCommonText. A 0
        // byte is part of the line, so the line must be handled by its length and not as a C
        // string.
        line += static_cast<char>(label.visible ? 1 : 0);
        line += static_cast<char>(label.enabled ? 1 : 0);
        lines.push_back(std::move(line));
    }
    for (const KeptMark &mark : keptMarks_) {
        const Point p = Difference(mark.pos, origin);
        lines.push_back(std::to_string(p.x) + "," + std::to_string(p.y) + "/" + mark.states);
    }
}

std::string TPrimitive::ReadCommonText(TLineSource &source, bool relative)
{
    // The block is the whole of the primitive's text (undo reads one back into it).
    keptParams_.clear();
    // A parameter of the standards methods that the block does not hold was not given when the
    // block was written (OmittedFromFile): it reads as not given, also where the primitive
    // holds a value already, as when undo reads an older block back into it.
    const ParamCatalogue &catalogue = kind_->Catalogue();
    // Runs before any line is read, so that values the block does give are set afterwards. Integer
    // and complex values are not touched, just as OmittedFromFile never leaves them out.
    for (int slot = 1; slot <= OwnParamCount(); ++slot) {
        std::optional<TParamValue> &holder = values_[static_cast<size_t>(slot - 1)];
        double *real = holder ? std::get_if<double>(&*holder) : nullptr;
        std::string *text = holder ? std::get_if<std::string>(&*holder) : nullptr;
        // Most values are given or not standards parameters: the cheap test first.
        const bool given = (real != nullptr && *real != 0) || (text != nullptr && !text->empty());
        if (!given || !IsStandardsParam(catalogue.ParamId(kind_->Param(slot)))) {
            continue;
        }
        if (real != nullptr) {
            *real = 0.0;
        } else {
            text->clear();
        }
    }
    std::string_view line = source.Next();
    int lastSlot = 0;
    while (line.find('=') != std::string_view::npos && !source.Exhausted()) {
        // Splits at the first "=", so a value may itself contain that sign.
        const size_t eq = line.find('=');
        // A hint for the lookup: blocks are written in slot order, so after slot 4 the parameter
        // of slot 5 is expected. After the last slot there is none, hence -1.
        const int likely = lastSlot < kind_->ParamCount() ? kind_->Param(lastSlot + 1) : -1;
        const int index = catalogue.IndexOfId(line.substr(0, eq), likely);
        const int slot = kind_->SlotOfParam(index);
        // The test for a positive slot is essential: SetParam takes slot 0 as the name and would
        // rename the primitive.
        if (slot > 0) {
            SetParam(slot, std::string(line.substr(eq + 1)));
            lastSlot = slot;
        } else {
            // A scheme written with another library: what this one cannot read is kept, so
            // that saving it does not take the value away from the library that has it.
            keptParams_.push_back({lastSlot, std::string(line)});
        }
        line = source.Next();
    }
    // Parameters may stand in the file in another order than the slots, leaving for example 3
    // before 1, while writing needs them ascending. The stable sort keeps lines after the same
    // slot in the order they were read.
    std::stable_sort(keptParams_.begin(), keptParams_.end(),
        [](const KeptParamLine &a, const KeptParamLine &b) { return a.afterSlot < b.afterSlot; });
    const Point origin = relative ? pos_ : Point {};
    // A mark line never holds ":"; a header line always does, and a name may contain "/".
    const auto isMarkLine = [](std::string_view text) {
        return text.find('/') != std::string_view::npos && text.find(':') == std::string_view::npos;
    };
    keptMarks_.clear();
    // Counts from 1 like the labels. Labels for which the block has no line keep their position
    // and states.
    for (int mark = 1; isMarkLine(line) && !source.Exhausted(); ++mark) {
        const size_t slash = line.find('/');
        const std::string_view point = line.substr(0, slash);
        const size_t comma = point.find(',');
        // "12,30" gives (12,30); without a comma, substr takes the whole text as x, and y is 0.
        const Point p {LeadingInt(point.substr(0, comma)),
            comma == std::string_view::npos ? 0 : LeadingInt(point.substr(comma + 1))};
        if (mark > LabelCount()) {
            // Stored in scheme coordinates like the labels, so that MoveTo can shift both by the
            // same offset; the state bytes are not interpreted.
            keptMarks_.push_back({Shifted(p, origin), std::string(line.substr(slash + 1))});
        } else {
            MarkLabel &label = Label(mark);
            label.pos = Shifted(p, origin);
            bool *states[] = {&label.vertical, &label.visible, &label.enabled};
            // For "12,30/" and three bytes, slash is 5 and the states are at 6, 7 and 8. A shorter
            // line leaves the remaining states as they were.
            for (size_t i = 0; i < 3 && slash + 1 + i < line.size(); ++i) {
                *states[i] = line[slash + 1 + i] != 0;
            }
        }
        line = source.Next();
    }
    // The first line that belongs to neither group has already been taken from the source, so it
    // is handed to the caller, who would otherwise lose it.
    return std::string(line);
}

} // namespace velmora
