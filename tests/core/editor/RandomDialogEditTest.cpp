// Random sessions of dialog edits on the example schemes, each confirmed or cancelled the way a
// user would: the parameter dialog (values, its marks dialog, an assembly built from it), the
// label dialog of a mark, the inscription dialog and the analysis with its corrections. A
// cancelled dialog leaves the file as it was; undoing the whole session gives back the file as
// loaded byte for byte, and redoing it gives back the edited one.
#include "RandomSessionFixture.h"
#include "core/analysis/AnalysisRun.h"
#include "core/app/Settings.h"
#include "core/decorations/Inscription.h"
#include "core/document/SchemeFile.h"
#include "core/editor/AssemblyBuild.h"
#include "core/editor/LabelDialog.h"
#include "core/editor/ParamDialogModel.h"
#include "core/editor/SchemeEditor.h"
#include "core/model/Marks.h"
#include "core/model/Primitive.h"
#include "support/BundledLibrary.h"
#include "support/EditorFixtures.h"
#include "support/ModelInvariants.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora::test {
namespace {

// Works the dialog models directly, without windows: DialogEdit draws one of four edits on the
// document that Open loaded, and the test then replays the editor's history back and forth and
// compares the file's text. The choices come from the fixture's seeded engine, so the order of the
// Random and Coin calls is part of what a seed means, and adding or moving a call changes the rest
// of the session. An edit that finds nothing to work on returns without a change and still uses up
// a step.
class RandomDialogEditTest : public RandomSessionFixture
{
protected:
    bool Coin() { return Random(2) == 0; }

    // One index runs over the elements and then the wires: with 5 elements and 3 wires, 6 means
    // wire 1. An empty scheme must return before Random, whose range would otherwise run from 0 to
    // -1.
    TPrimitive *AnyPrimitive()
    {
        TScheme &scheme = document->Scheme();
        const int count = scheme.Elems().Count() + scheme.Wires().Count();
        if (count == 0) {
            return nullptr;
        }
        const int i = Random(count);
        return i < scheme.Elems().Count()
            ? static_cast<TPrimitive *>(&scheme.Elems().Elem(i))
            : static_cast<TPrimitive *>(&scheme.Wires().Wire(i - scheme.Elems().Count()));
    }

    // The parameter dialog over a random primitive: values typed, perhaps its marks dialog and
    // an assembly built from it, then OK or Cancel.
    void ParamDialogEdit()
    {
        TPrimitive *primitive = AnyPrimitive();
        if (primitive == nullptr) {
            return;
        }
        // Taken before the model is constructed, so the comparison after Cancel covers the whole
        // life of the dialog.
        const std::string before = Saved();
        ParamDialogModel model(*editor, *primitive);
        const int own = primitive->Kind().ParamCount();
        if (own > 0) {
            // Parameters are numbered from 1: with three of them Random gives 0 to 2 and the
            // number is 1 to 3. The typed value is 1 to 900, so zero is not tried.
            model.SetValue(1 + Random(own), std::to_string(1 + Random(900)));
        }
        if (model.MarksEnabled() && Coin()) {
            std::vector<TMarkRow> rows = MarksDialogRows(*primitive);
            TMarkRow &row = rows[static_cast<size_t>(Random(static_cast<int>(rows.size())))];
            ToggleMarkCell(row, 1 + Random(3));
            model.AcceptMarks(rows);
        }
        if (model.TwinEnabled() && Random(4) == 0) {
            // Plays the user's answer: one time in three no assembly, otherwise the proposed
            // number or the next one, a direction from 0 to 3 and a last value from -1 to 18. The
            // braces fix the order of the three draws from left to right, which keeps a seed
            // repeatable.
            model.BuildAssembly([this](int proposed) -> std::optional<TAssemblyRequest> {
                if (Random(3) == 0) {
                    return std::nullopt;
                }
                return TAssemblyRequest {proposed + Random(2),
                    static_cast<TAssemblyDirection>(Random(4)), Random(20) - 1};
            });
        }
        // An Accept that returns false falls through to Cancel, so a refused dialog is held to the
        // same unchanged text as a cancelled one.
        if (Coin() && model.Accept()) {
            return;
        }
        model.Cancel();
        EXPECT_EQ(Saved(), before) << "Cancel leaves the scheme as the dialog found it";
    }

    void MarkLabelEdit()
    {
        TPrimitive *primitive = AnyPrimitive();
        if (primitive == nullptr || primitive->LabelCount() == 0) {
            return;
        }
        const int label = 1 + Random(primitive->LabelCount());
        TLabelDialogState state = MarkLabelDialogState(*primitive, label, settings.markFont);
        state.visible = Coin();
        state.vertical = Coin();
        AcceptMarkLabel(*editor, *primitive, label, state);
    }

    void InscriptionEdit()
    {
        std::vector<TInscription *> inscriptions;
        for (const auto &decoration : document->Scheme().Decorations()) {
            if (auto *inscription = dynamic_cast<TInscription *>(decoration.get())) {
                inscriptions.push_back(inscription);
            }
        }
        if (inscriptions.empty()) {
            return;
        }
        TInscription &inscription
            = *inscriptions[static_cast<size_t>(Random(static_cast<int>(inscriptions.size())))];
        TLabelDialogState state = InscriptionDialogState(inscription);
        // Appending makes the text differ after each edit, even when the coin leaves the
        // orientation as it was.
        state.text += " " + std::to_string(Random(100));
        state.vertical = Coin();
        AcceptInscription(*editor, inscription, state);
    }

    // The protection check correcting settings and the link check repairing links.
    void AnalysisEdit()
    {
        // A copy, so the drawn check options do not stay in the fixture's settings for later
        // edits.
        TSettings analysis = settings;
        analysis.safeCorr = static_cast<std::uint8_t>(Random(3));
        analysis.elemElemTest = static_cast<std::uint8_t>(Random(4));
        TAnalysisHost quiet;
        TAnalysisLog log(quiet);
        RunAnalysisRecorded(editor->History(), *document, SelectionOfText(Coin() ? "110" : "010"),
            analysis, LinkCheckOptionsOf(analysis), log);
    }

    void DialogEdit()
    {
        document->Scheme().Selection().ClearSelection();
        switch (Random(4)) {
        case 0:
            ParamDialogEdit();
            return;
        case 1:
            MarkLabelEdit();
            return;
        case 2:
            InscriptionEdit();
            return;
        default:
            AnalysisEdit();
            return;
        }
    }
};

TEST_F(RandomDialogEditTest, UndoingTheSessionGivesBackTheFileAndRedoingTheEdits)
{
    for (const char *example : {"substation.vlm", "two-inputs.vlm", "decorations.vlm"}) {
        for (const unsigned seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::string(example) + " seed " + std::to_string(seed));
            // Seeding again for each session lets the one named in the trace be repeated on its
            // own.
            random.seed(seed);
            Open(std::string(VELMORA_EXAMPLES_DIR) + "/" + example);
            const std::string original = Saved();
            for (int i = 0; i < 60 && !HasFailure(); ++i) {
                DialogEdit();
                ASSERT_EQ(ModelViolations(document->Scheme()), "") << "edit " << i;
            }
            const std::string edited = Saved();
            const int records = editor->History().Count();
            // A full history could have lost its oldest records, and replaying the counted ones
            // would then stop short of the loaded file.
            ASSERT_LT(records, settings.historyCount) << "the session must fit the history";
            editor->History().Replay(-records);
            EXPECT_EQ(Saved(), original);
            // Equal text is not enough: the editor must also know that it is back at the saved
            // state.
            EXPECT_TRUE(editor->IsSaved()) << "back at the scheme as read";
            editor->History().Replay(records);
            EXPECT_EQ(Saved(), edited);
            if (HasFailure()) {
                return;
            }
        }
    }
}

} // namespace
} // namespace velmora::test
