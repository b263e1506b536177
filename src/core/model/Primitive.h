#pragma once

#include "core/library/Geometry.h"
#include "core/library/Library.h"
#include "core/model/ComputedSlots.h"
#include "core/model/LineSource.h"
#include "core/model/MarkLabel.h"
#include "core/model/ParamValue.h"
#include "core/model/PointMath.h"
#include "core/model/SchemeObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class MarkPlans;
struct MaskPlan;
class TElem;
class TPrimitives;
class TScheme;
class TWire;

// One primitive of a scheme: an element or a wire. It keeps its kind for its whole life, a
// name unique within its collection, its position in scheme coordinates, one label per mark
// of the kind and one value holder per own parameter of the kind.
//
// Value slots of a kind with n own parameters: 0 the unique name ("SN"), 1..n the own
// parameters, n+1..n+23 the computed parameters 1..23, n+24 the type name ("PT").
//
// Primitives are created by TPrimitives::AddPrimitive and destroyed by TPrimitives::Delete,
// which first removes every reference other primitives hold to this one.
class TPrimitive : public TSchemeObject
{
public:
    ~TPrimitive() override;

    const TKind &Kind() const { return *kind_; }
    int TypeCode() const { return kind_->TypeCode(); }
    TPrimitives &Owner() const { return *owner_; }
    TScheme &Scheme() const;
    UiHost &Host() const;

    TPrimitive *AsPrimitive() final { return this; }
    const TPrimitive *AsPrimitive() const final { return this; }

    // Element: top-left corner of its picture; wire: start of its first segment.
    Point Pos() const final { return pos_; }

    // The unique name, and the number at its end when it is the kind's identifier followed by
    // a decimal number (0 otherwise).
    const std::string &Name() const { return name_; }
    int Number() const { return number_; }
    // The first free name "identifier + number", counting from 1. Names are unique across the
    // elements and the wires together: link records find their primitive by name, and a name
    // shared by an element and a wire would send the wire's links to the element.
    void MakeUniqueName();
    // Takes the text as the name when it is not empty and no other element or wire has it;
    // otherwise generates a name. Undoing a deletion brings names back this way, so a name an
    // older file holds is kept even where the dialog would refuse it as a new one.
    void SetUniqueName(const std::string &text);
    // The name exactly as given, without the uniqueness check: a scheme file keeps its names.
    void ForceName(const std::string &text);

    // Every value a user sees or a file stores, by slot. Faults are reported with a message.
    virtual void SetParam(int slot, const std::string &text);
    virtual std::string GetText(int slot) const;
    // Why the text the user typed cannot become the value of the slot, as one message for the
    // user; none when SetParam will store it as typed. The name must be a new name of the scheme
    // text (NewNameFault) that no other element or wire has; an own parameter must be what its
    // catalogue entry can take (ParamCatalogue::TypedValueFault). A dialog asks first, so that
    // a refused value changes nothing at all.
    std::optional<std::string> TypedFault(int slot, const std::string &text) const;
    // The label by which computed parameters 1 and 2 name this primitive.
    std::string DisplayLabel() const;

    // Stored inputs by catalogue position, for the calculations: present only when the kind
    // carries the position and the value has that type.
    std::optional<double> StoredReal(int position) const;
    std::optional<std::int32_t> StoredInt(int position) const;
    std::optional<std::string> StoredText(int position) const;
    std::optional<TComplex> StoredComplex(int position) const;
    // Replaces a stored REAL value; false when there is none at that position.
    bool SetStoredReal(int position, double value);

    // The primitive's number in the calculation pass that last met it: passes keep their
    // values in arrays by these numbers.
    struct TPassNumber
    {
        std::uint64_t pass = 0;
        std::uint32_t number = 0;
    };
    TPassNumber &PassNumber() const { return passNumber_; }

    // Adds to or removes from the scheme's selection when the state changes.
    void SetSelected(bool selected) override;
    // Stores the position; mark labels move by the same offset.
    void MoveTo(Point point) override;
    void PrefetchMoved() const override;

    // Mark labels, numbered from 1 like the kind's marks.
    int LabelCount() const { return static_cast<int>(labels_.size()); }
    // Taking a label to change it tells the scheme's views that the primitive changed.
    MarkLabel &Label(int i);
    const MarkLabel &Label(int i) const { return labels_.at(static_cast<size_t>(i - 1)); }
    // Sets the states the marks dialog changes; an index outside the labels is ignored.
    void SetMarkStates(int i, bool enabled, bool visible, bool vertical);
    // Takes the own parameter values and the mark states of another primitive of the same kind
    // exactly as it holds them (no round trip through texts, which would round a real to the
    // digits it is shown with); nothing for a primitive of another kind. A value that starts as
    // the primitive's name (the catalogue's "SN" preset, a designation) is kept.
    void CopyValuesFrom(const TPrimitive &other);
    // Each label's caption becomes its mark's mask expanded; with plans, the masks are taken
    // apart there, once per kind.
    void RefreshMarks();
    void RefreshMarks(MarkPlans &plans);
    // The text of a mask: parts joined by "+": 'literal' or "literal", [identifier] for the
    // name of a parameter, identifier for its value.
    std::string ExpandMask(const std::string &mask) const;
    std::string Expanded(const MaskPlan &plan) const;

    // The parameter lines (kept ones among them) and the mark lines as a file holds them, with
    // absolute positions and without the pin or segment line: what a change of properties
    // records and reads back.
    void WritePropertyText(std::vector<std::string> &lines) const { WriteCommonText(lines, false); }

    // The kind's identifier and the name. The block of an element or a wire starts with the
    // parameter lines and the mark lines; relative, mark positions are taken from the
    // primitive's position.
    std::string HeaderText() const final;

    // A parameter line of the file that the kind does not list (an identifier the library
    // lacks, or one its kind does not carry), kept as read and written back after the slot it
    // followed (0: before the first).
    struct KeptParamLine
    {
        int afterSlot;
        std::string line;
    };
    const std::vector<KeptParamLine> &KeptParamLines() const { return keptParams_; }
    // Mark lines beyond the kind's marks, kept (and moved with the primitive) for the library
    // that has them: the position and the state bytes as read.
    struct KeptMark
    {
        Point pos;
        std::string states;
    };
    const std::vector<KeptMark> &KeptMarks() const { return keptMarks_; }
    // A value whose text does not read as its parameter's type (a COMPLEX one): the text is
    // what the slot shows and writes back, so that nothing of the file is lost, while the
    // calculations take 0. Setting a readable value forgets it.
    struct UnreadValue
    {
        int slot;
        std::string text;
    };
    const std::vector<UnreadValue> &UnreadValues() const { return unread_; }

protected:
    // Named as stored, or with a generated name when none is given.
    TPrimitive(TPrimitives &owner, const TKind &kind, std::string_view storedName);

    // Parameter lines and mark lines: steps shared by elements and wires.
    void WriteCommonText(std::vector<std::string> &lines, bool relative) const;
    // A parameter of the standards methods that is not given (see kStandardsParamIds).
    bool OmittedFromFile(int slot) const;
    std::string ReadCommonText(TLineSource &source, bool relative);

    // Removes every reference that other primitives and the selection hold to this one; the
    // collection calls it just before destroying the primitive.
    virtual void Unlink() = 0;
    // Leaves the selection without the look changes of SetSelected.
    void LeaveSelection();
    void StorePos(Point point);
    // Tells the scheme's views that the place, size or look of the primitive changed.
    void Changed() const;
    // The elements with a pin linked to this primitive, once per such pin: unlinking visits
    // only them, not the whole scheme. Kept by the elements' pin setters.
    const std::vector<TElem *> &LinkedBy() const { return linkedBy_; }

private:
    friend class TPrimitives;
    friend class TElem;

    void AddLinker(TElem *elem) { linkedBy_.push_back(elem); }
    // Drops one entry of the element.
    void RemoveLinker(const TElem *elem);

    // Whether another element or wire of the scheme has the name.
    bool NameTaken(std::string_view name) const;

    // Places the labels at point + mark offsets with the states the mark flags give.
    void PlaceLabels(Point point);
    void CreateValues();
    int OwnParamCount() const { return kind_->ParamCount(); }
    std::string ComputedText(ComputedSlot slot) const;
    std::string FeederText() const;
    std::string FedText() const;
    std::string LabelWithin(std::vector<const TPrimitive *> &visiting) const;
    // The holder of an own parameter slot 1..n, or none.
    const std::optional<TParamValue> *Holder(int slot) const;
    const TParamValue *StoredAt(int position) const;
    // The unread text of the slot, or none.
    const std::string *UnreadText(int slot) const;
    void SetUnreadText(int slot, const std::string *text);

    TPrimitives *owner_;
    const TKind *kind_;
    Point pos_;
    std::string name_;
    int number_ = 0;
    // Counted in the collection's name index.
    bool enlisted_ = false;
    std::vector<MarkLabel> labels_;
    std::vector<TElem *> linkedBy_;
    // Index i is slot i + 1; an empty holder is a parameter whose type has no storage.
    std::vector<std::optional<TParamValue>> values_;
    std::vector<KeptParamLine> keptParams_;
    std::vector<KeptMark> keptMarks_;
    std::vector<UnreadValue> unread_;
    mutable TPassNumber passNumber_;
};

} // namespace velmora
