#include "core/editor/ParamDialogModel.h"

#include "core/text/Translation.h"

#include "core/calc/ComputedSlotKinds.h"
#include "core/document/FieldRefresh.h"
#include "core/editor/SchemeEditor.h"
#include "core/model/Assembly.h"
#include "core/model/Primitive.h"
#include "core/model/Scheme.h"
#include "core/text/TypedText.h"

#include <utility>

namespace velmora {

ParamDialogModel::ParamDialogModel(TSchemeEditor &editor, TPrimitive &primitive)
    : editor_(&editor), primitive_(&primitive), openedName_(primitive.Name()),
      openedSaved_(editor.IsSaved()), edit_(editor.History()), hold_(editor.History())
{
    edit_.Changing({&primitive});
    const TKind &kind = primitive.Kind();
    const int own = kind.ParamCount();
    // The standards methods' extra values follow the type row.
    const bool standards = primitive.Scheme().Calc().method != FaultMethod::Classic;
    const int last = standards ? kind.LastSlot() : own + ComputedParamCount + 1;
    for (int slot = 0; slot <= last; ++slot) {
        const bool computed = slot > own && slot <= own + ComputedParamCount;
        const bool shown = !computed
            || ComputedSlotDefinedFor(static_cast<ComputedSlot>(slot - own), primitive.TypeCode());
        // Names and units in the screen's form ("мм²"); the values as they are stored.
        rows_.push_back({std::to_string(slot), kind.SlotId(slot), ScreenForm(kind.SlotName(slot)),
            ScreenForm(kind.SlotUnit(slot)), primitive.GetText(slot), slot <= own, shown});
        opened_.push_back(rows_.back().value);
    }
}

std::string ParamDialogModel::Caption() const
{
    return WithValues(Tr("ParamDialog", "Параметры [%1]"), {primitive_->Kind().Name()});
}

void ParamDialogModel::SetValue(int slot, std::string text)
{
    if (slot >= 0 && slot < RowCount() && Row(slot).editable) {
        rows_[static_cast<size_t>(slot)].value = std::move(text);
    }
}

bool ParamDialogModel::MarksEnabled() const
{
    return primitive_->Kind().MarkCount() > 0;
}

bool ParamDialogModel::PatternEnabled() const
{
    return !primitive_->Kind().TemplateFile().empty();
}

bool ParamDialogModel::TwinEnabled() const
{
    return CanBuildAssembly(*primitive_);
}

void ParamDialogModel::TakeValues(const std::vector<std::pair<int, std::string>> &values)
{
    for (const auto &[slot, text] : values) {
        SetValue(slot, text);
    }
}

void ParamDialogModel::AcceptMarks(const std::vector<TMarkRow> &rows)
{
    ApplyMarksDialogRows(*primitive_, rows);
    marksApplied_ = true;
    editor_->SetSaved(false);
    editor_->Host().Repaint();
}

bool ParamDialogModel::BuildAssembly(const AskAssemblyCells &ask)
{
    TElem *element = primitive_->AsElem();
    if (element == nullptr) {
        return false;
    }
    ShowHistoryTheOpenedScheme();
    const int before = editor_->History().PushedSteps();
    const bool built = BuildAssemblyFromDialog(*editor_, *element, ask) != nullptr;
    nestedSteps_ += editor_->History().PushedSteps() - before;
    if (marksApplied_) {
        editor_->SetSaved(false);
    }
    RefreshComputed();
    return built;
}

void ParamDialogModel::ShowHistoryTheOpenedScheme()
{
    // The marks changed so far belong to this dialog's own step, still to come: to the history
    // the scheme stands where the dialog found it, so its clean point stays where it was.
    if (marksApplied_) {
        editor_->Document().SetSaved(openedSaved_);
    }
}

void ParamDialogModel::Cancel()
{
    editor_->History().Withdraw(nestedSteps_);
    nestedSteps_ = 0;
    hold_.Release();
    edit_.Revert();
    // The scheme is the one the dialog found, saved or not.
    editor_->SetSaved(openedSaved_);
    editor_->Host().Repaint();
}

void ParamDialogModel::RefreshComputed()
{
    for (int slot = 0; slot < RowCount(); ++slot) {
        if (!Row(slot).editable) {
            rows_[static_cast<size_t>(slot)].value = primitive_->GetText(slot);
        }
    }
}

bool ParamDialogModel::Accept()
{
    refused_.reset();
    for (int slot = 0; slot < RowCount() && Row(slot).editable; ++slot) {
        // A value the dialog opened with stays, even where it is one the dialog would refuse
        // now: stored files may hold such values, and the user did not type it.
        if (Row(slot).value == opened_[static_cast<size_t>(slot)]) {
            continue;
        }
        if (const auto fault = primitive_->TypedFault(slot, Row(slot).value)) {
            editor_->Ui().Warning(*fault);
            rows_[static_cast<size_t>(slot)].value = opened_[static_cast<size_t>(slot)];
            refused_ = slot;
            return false;
        }
    }
    for (int slot = 0; slot < RowCount() && Row(slot).editable; ++slot) {
        primitive_->SetParam(slot, Row(slot).value);
    }
    edit_.Renamed(*primitive_, openedName_);
    ShowHistoryTheOpenedScheme();
    // The dialog's step and the ones before it keep to the history's depth again.
    hold_.Release();
    edit_.Commit();
    // The primitive's own marks and those of every other one whose computed values follow.
    RefreshFields(primitive_->Scheme());
    editor_->SetSaved(false);
    editor_->Host().Repaint();
    return true;
}

} // namespace velmora
