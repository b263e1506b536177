#include "EditSessionFixture.h"

#include "RandomSessionFixture.h"
#include "core/app/Settings.h"
#include "core/document/Coordinates.h"
#include "core/document/SchemeFile.h"
#include "core/editor/Edit.h"
#include "support/BundledLibrary.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace velmora::test {
namespace {

// Long random editing sessions on the example schemes: every edit goes through the commands
// and the history, the model stays sound after each, undoing everything gives back the scheme
// as loaded byte for byte, and redoing everything gives back the edited one.
class RandomEditTest : public RandomSessionFixture
{
protected:
    std::vector<TSchemeObject *> AllObjects()
    {
        TScheme &scheme = document->Scheme();
        std::vector<TSchemeObject *> all;
        for (const auto &prim : scheme.Elems().Items()) {
            all.push_back(prim.get());
        }
        for (const auto &prim : scheme.Wires().Items()) {
            all.push_back(prim.get());
        }
        for (const auto &decoration : scheme.Decorations()) {
            all.push_back(decoration.get());
        }
        return all;
    }

    void SelectSome(int most)
    {
        std::vector<TSchemeObject *> all = AllObjects();
        for (int i = Random(most) + 1; i > 0 && !all.empty(); --i) {
            all[static_cast<size_t>(Random(static_cast<int>(all.size())))]->SetSelected(true);
        }
    }

    // What is linked at the pins of a random element, in a random order: the element stays,
    // and which of its pins it keeps depends on the order the wires go in.
    void SelectAroundElem()
    {
        TElems &elems = document->Scheme().Elems();
        if (elems.Count() == 0) {
            return;
        }
        const TElem &elem = elems.Elem(Random(elems.Count()));
        std::vector<TPrimitive *> links;
        for (int n = 1; n <= elem.PinCount(); ++n) {
            if (elem.PinLink(n) != nullptr) {
                links.push_back(elem.PinLink(n));
            }
        }
        std::shuffle(links.begin(), links.end(), random);
        for (TPrimitive *link : links) {
            link->SetSelected(true);
        }
    }

    // One edit of a random sort.
    void Edit()
    {
        TScheme &scheme = document->Scheme();
        scheme.Selection().ClearSelection();
        switch (Random(5)) {
        case 0: {
            // Place an element of a kind found in the scheme.
            if (scheme.Elems().Count() == 0) {
                return;
            }
            const TKind &kind = scheme.Elems().Elem(Random(scheme.Elems().Count())).Kind();
            if (kind.TypeCode() == kTypeShortCircuit || kind.TypeCode() == kTypeAssembly) {
                return;
            }
            TElem *elem = scheme.Elems().AddElem(&kind, {Random(800), Random(800)});
            velmora::Edit edit(editor->History());
            edit.Created({elem});
            edit.Commit();
            return;
        }
        case 1: {
            // Redone at once, a deletion must leave exactly what the Delete command left.
            settings.delWithWire = Random(2) == 0;
            if (Random(2) == 0) {
                SelectSome(4);
            } else {
                SelectAroundElem();
            }
            if (scheme.Selection().IsEmpty()) {
                return;
            }
            DeleteSelected(*editor);
            const std::string deleted = Saved();
            editor->History().Replay(-1);
            editor->History().Replay(1);
            EXPECT_EQ(Saved(), deleted);
            return;
        }
        case 2:
            // The whole scheme moves, so no wire is reshaped.
            for (TSchemeObject *object : AllObjects()) {
                object->SetSelected(true);
            }
            FormKeyDown(*editor, kKeyLeft + Random(4), false);
            return;
        case 3:
            SelectSome(3);
            CopySelected(*editor, clipboard);
            scheme.Selection().ClearSelection();
            editor->PlaceTarget({Random(900), Random(900)});
            PasteCopied(*editor, clipboard);
            return;
        default: {
            if (scheme.Elems().Count() == 0) {
                return;
            }
            TElem &elem = scheme.Elems().Elem(Random(scheme.Elems().Count()));
            if (elem.Kind().ParamCount() == 0) {
                return;
            }
            velmora::Edit edit(editor->History());
            edit.Changing({&elem});
            elem.SetParam(1 + Random(elem.Kind().ParamCount()), std::to_string(Random(1000)));
            if (elem.LabelCount() > 0) {
                elem.Label(1).pos = {Random(900), Random(900)};
            }
            edit.Commit();
            return;
        }
        }
    }

    // The window's controls as the editor keeps them between edits, against the scheme's
    // controls laid out afresh: the whole list, a few windows and points, and the extent.
    void ExpectControlsAsLaidOutAfresh(int edit)
    {
        const TControlsLook look {settings.wireWidth, settings.markFont, &metrics};
        const auto afresh = [&](const Rect &viewport) {
            return SchemeControls(
                document->Scheme(), editor->Frame(), editor->Target(), look, viewport);
        };
        const std::vector<TControl> all = afresh(kWholePlane);
        Point extent;
        for (size_t i = 2; i < all.size(); ++i) {
            extent
                = {std::max(extent.x, all[i].rect.right), std::max(extent.y, all[i].rect.bottom)};
        }
        EXPECT_EQ(editor->SchemeExtent(), extent) << "edit " << edit;
        EXPECT_EQ(editor->IsEmpty(), all.size() < 3) << "edit " << edit;
        EXPECT_EQ(editor->Controls(), all) << "edit " << edit;
        const Rect windows[] = {{0, 0, 450, 450}, {300, 200, 1400, 900}, {-50, 500, 200, 520},
            {120, 120, 120, 120}, {455, 310, 455, 310}};
        for (const Rect &window : windows) {
            EXPECT_EQ(editor->Controls(window), afresh(window))
                << "edit " << edit << " at " << window.left << "," << window.top;
        }
        // The element framed for a wire is the first of those whose picture centre is nearest,
        // below 1000 pixels away.
        for (const Point p :
            {Point {100, 100}, Point {455, 310}, Point {900, 900}, Point {-1500, 40}}) {
            const TElem *nearest = nullptr;
            double best = 1000.0 * 1000.0;
            for (const auto &prim : document->Scheme().Elems().Items()) {
                const Rect r = prim->AsElem()->PictureRect();
                const double d = SquaredDistance(
                    {r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2}, p);
                if (prim->TypeCode() != kTypeShortCircuit && d < best) {
                    best = d;
                    nearest = prim->AsElem();
                }
            }
            EXPECT_EQ(editor->NearestElemImage(p), nearest) << "edit " << edit;
        }
    }

    TClipboard clipboard;
};

TEST_F(RandomEditTest, UndoingEverythingGivesBackTheSchemeAndRedoingTheEdits)
{
    const std::vector<std::string> examples
        = {"substation.vlm", "two-inputs.vlm", "decorations.vlm"};
    for (const std::string &example : examples) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(example + " seed " + std::to_string(seed));
            random.seed(seed);
            Open(std::string(VELMORA_EXAMPLES_DIR) + "/" + example);
            const std::string original = Saved();
            for (int i = 0; i < 80 && !HasFailure(); ++i) {
                Edit();
                ASSERT_EQ(ModelViolations(document->Scheme()), "") << "edit " << i;
                ExpectControlsAsLaidOutAfresh(i);
            }
            document->Scheme().Selection().ClearSelection();
            const std::string edited = Saved();
            const int records = editor->History().Count();
            editor->History().Replay(-records);
            EXPECT_EQ(Saved(), original);
            EXPECT_MODEL_SOUND(document->Scheme());
            ExpectControlsAsLaidOutAfresh(-records);
            editor->History().Replay(records);
            EXPECT_EQ(Saved(), edited);
            EXPECT_MODEL_SOUND(document->Scheme());
            ExpectControlsAsLaidOutAfresh(records);
            if (HasFailure()) {
                return;
            }
        }
    }
}

} // namespace
} // namespace velmora::test
