#include "core/editor/ParamDialogModel.h"

#include "core/document/FieldRefresh.h"
#include "core/editor/SchemeEditor.h"
#include "core/model/Assembly.h"
#include "core/model/Primitive.h"
#include "core/model/Scheme.h"

#include <utility>

namespace velmora {

ParamDialogModel::ParamDialogModel(TSchemeEditor &editor, TPrimitive &primitive)
    : editor_(&editor), primitive_(&primitive), openedName_(primitive.Name()),
      edit_(editor.History())
{
    edit_.Changing({&primitive});
    const TKind &kind = primitive.Kind();
    const int own = kind.ParamCount();
    // The standards methods' extra values follow the type row.
    const bool standards = primitive.Scheme().Calc().method != FaultMethod::Classic;
    const int last = standards ? kind.LastSlot() : own + ComputedParamCount + 1;
    for (int slot = 0; slot <= last; ++slot) {
        rows_.push_back({std::to_string(slot), kind.SlotId(slot), kind.SlotName(slot),
            kind.SlotUnit(slot), primitive.GetText(slot), slot <= own});
    }
}

std::string ParamDialogModel::Caption() const
{
    return "Параметры [" + primitive_->Kind().Name() + "]";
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
    editor_->SetSaved(false);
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
        if (!primitive_->AcceptsText(slot, Row(slot).value)) {
            rows_[static_cast<size_t>(slot)].value = primitive_->GetText(slot);
            refused_ = slot;
            return false;
        }
    }
    for (int slot = 0; slot < RowCount() && Row(slot).editable; ++slot) {
        primitive_->SetParam(slot, Row(slot).value);
    }
    edit_.Renamed(*primitive_, openedName_);
    edit_.Commit();
    // The primitive's own marks and those of every other one whose computed values follow.
    RefreshFields(primitive_->Scheme());
    editor_->SetSaved(false);
    editor_->Host().Repaint();
    return true;
}

} // namespace velmora
