#pragma once

#include "core/editor/AssemblyBuild.h"
#include "core/editor/Edit.h"
#include "core/model/Marks.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class TPrimitive;
class TSchemeEditor;

// One row of the parameter dialog's grid: a value slot with its number, identifier, name, unit
// and text. Only the unique name and the own parameters can be edited; computed values and
// the type name are shown for reading.
struct TParamRow
{
    std::string slot;
    std::string id;
    std::string name;
    std::string unit;
    std::string value;
    bool editable = false;
    // A computed value the calculations do not define for the primitive's kind is not shown.
    bool shown = true;
};

// What the parameter dialog of one primitive holds and does, without its window: a row per
// value slot (the name, the n own parameters, the 23 computed ones and the type name, n + 25
// in all), which of its buttons work, and what OK writes back.
class ParamDialogModel
{
public:
    ParamDialogModel(TSchemeEditor &editor, TPrimitive &primitive);

    TPrimitive &Primitive() const { return *primitive_; }
    TSchemeEditor &Editor() const { return *editor_; }
    // "Параметры [kind display name]".
    std::string Caption() const;

    // Row r shows slot r.
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const TParamRow &Row(int slot) const { return rows_.at(static_cast<size_t>(slot)); }
    // Typing into a row that cannot be edited changes nothing.
    void SetValue(int slot, std::string text);

    // The marks dialog needs marks, the template dialog a template file, and an assembly can
    // only be built from an element with exactly one input that is not an assembly itself.
    bool MarksEnabled() const;
    bool PatternEnabled() const;
    bool TwinEnabled() const;

    // The template row the user chose: (slot, text) pairs go into the value column.
    void TakeValues(const std::vector<std::pair<int, std::string>> &values);
    // The marks dialog's OK: the labels take the rows at once, so that the scheme shows them
    // behind the dialog, and the scheme counts as changed. They become part of the dialog's
    // step at OK and go again on Cancel.
    void AcceptMarks(const std::vector<TMarkRow> &rows);
    // "&Сборка...": builds the assembly as a step of its own (see BuildAssemblyFromDialog),
    // which Cancel takes back; the computed rows are read again. True when something was built.
    bool BuildAssembly(const AskAssemblyCells &ask);
    // Building an assembly rewires the primitive: its computed rows are read again.
    void RefreshComputed();

    // OK. Every editable row the user changed is checked first (TPrimitive::TypedFault): when
    // one is refused, the user is warned with the reason, that row gets its old text back,
    // becomes RefusedRow and nothing is written; the answer is false. Rows left as they were
    // are not checked, so a value a stored file holds is kept whatever it is. Otherwise the name
    // and the own parameters are written in slot order, the marks of the whole scheme are
    // recomputed (other primitives' computed values may depend on these values), the scheme counts
    // as changed and is repainted. The history gets the primitive's state from when the dialog
    // opened, so that one undo also takes back the marks changed from the dialog.
    bool Accept();
    std::optional<int> RefusedRow() const { return refused_; }
    // Cancel: the scheme, its saved flag and its history are as the dialog found them; the
    // assemblies built from the dialog and the marks it changed are taken back. The model is
    // done with afterwards (the primitive may have been re-created).
    void Cancel();

private:
    // Before a step is pushed: the saved flag as the dialog found it.
    void ShowHistoryTheOpenedScheme();

    TSchemeEditor *editor_;
    TPrimitive *primitive_;
    std::vector<TParamRow> rows_;
    // Every row's text as the dialog opened.
    std::vector<std::string> opened_;
    std::optional<int> refused_;
    std::string openedName_;
    bool openedSaved_ = true;
    bool marksApplied_ = false;
    // The steps the assemblies built from the dialog pushed.
    int nestedSteps_ = 0;
    // Open from the dialog's opening to its OK, so that the step holds the primitive as the
    // dialog found it; a cancelled dialog records nothing.
    Edit edit_;
    // The steps the nested dialogs push stay in the history until OK or Cancel, whatever its
    // depth, so that Cancel can take them back.
    HistoryHold hold_;
};

} // namespace velmora
