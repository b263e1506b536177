#include "core/model/Marks.h"

#include "core/text/Translation.h"

#include "core/model/Primitive.h"
#include "core/text/Strings.h"

namespace velmora {

namespace {

// A quoted or bracketed part without its first and last characters.
std::string Inner(const std::string &part)
{
    const size_t count = CharCount(part);
    if (count <= 2) {
        return {};
    }
    // The first character is an ASCII quote or bracket; the last may be any character.
    return LeftChars(part, count - 1).substr(1);
}

// The slot an identifier of a mask shows: "SN" the name; a catalogue identifier its slot in
// the kind (-1 when the kind does not carry it); anything else the name as well.
int SlotOfId(const TKind &kind, const std::string &id)
{
    if (id == kUniqueNameId) {
        return 0;
    }
    return kind.SlotOfId(id);
}

std::string Star(bool on)
{
    return on ? "*" : "";
}

} // namespace

MaskPlan MaskPlan::Of(const TKind &kind, const std::string &mask)
{
    MaskPlan plan;
    // Split before anything else: a literal can therefore never hold a "+".
    for (const std::string &piece : SplitAll(mask, '+')) {
        std::string part = TrimLeftSpaces(piece);
        while (part.size() > 1 && part.back() == ' ') {
            part.pop_back();
        }
        if (part.empty()) {
            continue;
        }
        if (part[0] == '"' || part[0] == '\'') {
            plan.pieces.push_back({Inner(part), -1});
        } else if (part[0] == '[') {
            const std::string id = Inner(part);
            const int slot = SlotOfId(kind, id);
            plan.pieces.push_back({slot < 0 ? id : kind.SlotName(slot), -1});
        } else {
            const int slot = SlotOfId(kind, part);
            plan.pieces.push_back(
                slot < 0 ? MaskPlan::Piece {part, -1} : MaskPlan::Piece {{}, slot});
        }
    }
    return plan;
}

const MaskPlan &MarkPlans::Of(const TKind &kind, int i)
{
    std::vector<MaskPlan> &plans = plans_[&kind];
    if (plans.empty()) {
        plans.reserve(static_cast<size_t>(kind.MarkCount()));
        for (int mark = 1; mark <= kind.MarkCount(); ++mark) {
            plans.push_back(MaskPlan::Of(kind, kind.Mark(mark).mask));
        }
    }
    return plans.at(static_cast<size_t>(i - 1));
}

std::string TPrimitive::Expanded(const MaskPlan &plan) const
{
    std::string result;
    for (const MaskPlan::Piece &piece : plan.pieces) {
        result += piece.slot < 0 ? piece.text : GetText(piece.slot);
    }
    return result;
}

std::string TPrimitive::ExpandMask(const std::string &mask) const
{
    return Expanded(MaskPlan::Of(Kind(), mask));
}

void TPrimitive::RefreshMarks()
{
    for (int i = 1; i <= LabelCount(); ++i) {
        Label(i).caption = ExpandMask(Kind().Mark(i).mask);
    }
}

void TPrimitive::RefreshMarks(MarkPlans &plans)
{
    for (int i = 1; i <= LabelCount(); ++i) {
        Label(i).caption = Expanded(plans.Of(Kind(), i));
    }
}

std::string MarksDialogCaption(const TPrimitive &prim)
{
    return WithValues(Tr("MarksDialog", "Метки [%1]"), {prim.Kind().Name()});
}

std::vector<TMarkRow> MarksDialogRows(TPrimitive &prim)
{
    prim.RefreshMarks();
    std::vector<TMarkRow> rows;
    for (int i = 1; i <= prim.LabelCount(); ++i) {
        const MarkLabel &label = prim.Label(i);
        rows.push_back({std::to_string(i), Star(label.enabled), Star(label.visible),
            Star(label.vertical), prim.Kind().Mark(i).mask, label.caption});
    }
    return rows;
}

void ToggleMarkCell(TMarkRow &row, int column)
{
    std::string *cells[] = {&row.enabled, &row.visible, &row.vertical};
    if (column >= 1 && column <= 3) {
        std::string &cell = *cells[column - 1];
        cell = Star(cell != "*");
    }
}

void ApplyMarksDialogRows(TPrimitive &prim, const std::vector<TMarkRow> &rows)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        const TMarkRow &row = rows[i];
        prim.SetMarkStates(
            static_cast<int>(i) + 1, row.enabled == "*", row.visible == "*", row.vertical == "*");
    }
}

} // namespace velmora
