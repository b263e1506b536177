#pragma once

#include "core/app/Settings.h"
#include "core/editor/SchemeEditor.h"
#include "support/FixedMetrics.h"
#include "support/ModelFixtures.h"
#include "support/NullImageProbe.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::test {

// The three flag bytes of a mark line: vertical, visible, enabled.
std::string FlagBytes(bool vertical, bool visible, bool enabled);

// An editor host that remembers what the editor showed and asked, and answers the dialogs
// from what the test put in it (Cancel unless told otherwise).
class ScriptedEditorHost : public TEditorHost
{
public:
    std::optional<TKindEntry> CurrentKindEntry() const override { return entry; }
    void ShowCursor(EditorCursor shown) override { cursor = shown; }
    void ShowSavedPanel(const std::string &text) override { savedPanel = text; }
    void ShowCoordPanel(const std::string &text) override { coordPanel = text; }
    void ShowElemsPanel(const std::string &text) override { elemsPanel = text; }
    void ShowWiresPanel(const std::string &text) override { wiresPanel = text; }
    void SetSelectionCommands(bool filled) override { selectionCommands = filled; }
    void SetUndoCommands(bool undo, bool redo, bool history) override
    {
        undoCommands = {undo, redo, history};
    }
    void SetClipboardFilled(bool filled) override { clipboardFilled = filled; }
    bool EditParams(TPrimitive &prim) override;
    bool EditMarkLabel(TPrimitive &prim, int label) override;
    bool EditInscription(TInscription &inscription) override;
    bool EditDecoration(TDecoration &decoration) override;
    TPinDialogResult PinDialog(const TPinDialogState &state) override;
    void Beep() override { ++beeps; }
    void Repaint() override { ++repaints; }

    std::optional<TKindEntry> entry;
    EditorCursor cursor = EditorCursor::Cross;
    std::string savedPanel;
    std::string coordPanel;
    std::string elemsPanel;
    std::string wiresPanel;
    std::optional<bool> selectionCommands;
    struct UndoCommands
    {
        bool undo = false;
        bool redo = false;
        bool history = false;
    };
    std::optional<UndoCommands> undoCommands;
    std::optional<bool> clipboardFilled;
    // One line per dialog opened: "EditParams Q1", "EditMarkLabel Q1 1", "EditInscription",
    // "EditDecoration рамка", "PinDialog Вывод [Выключатель]".
    std::vector<std::string> dialogs;
    std::vector<TPinDialogState> pinDialogs;
    TPinDialogResult pinAnswer;
    int beeps = 0;
    int repaints = 0;
};

// A shown scheme window over the small model library (see SmallLibraryLines) with fixed text
// metrics, driven by clicks at scheme points.
class EditorFixture : public ::testing::Test
{
protected:
    EditorFixture();

    TScheme &Scheme() { return document->Scheme(); }
    const TKind *Kind(std::string_view id) const;
    // The kind selector's current entry: a kind by identifier, or a decoration entry's text.
    void Choose(std::string_view kindId);
    void ChooseDecoration(std::string_view text);

    // A press and a release at the same point, through the hit-testing of the window.
    void Click(MouseButton button, Point p, MouseMods mods = {});
    void RightClick(Point p, MouseMods mods = {}) { Click(MouseButton::Right, p, mods); }
    void LeftClick(Point p, MouseMods mods = {}) { Click(MouseButton::Left, p, mods); }
    // A press at `from`, moves along the way and a release at `to`.
    void Drag(Point from, Point to, MouseMods mods = {}, MouseButton button = MouseButton::Left);
    void MoveMouse(Point p, MouseMods mods = {}) { editor->MouseMove(mods, p); }

    // Places an element of the kind with a right click at its top-left corner.
    TElem *Place(std::string_view kindId, Point at);
    // Draws a wire of the kind from the frame marker of one element (a right click there) to
    // another (a left click there): each point is where the mouse rests, on the surface.
    TWire *DrawWire(std::string_view kindId, Point from, Point to);

    // A source Г feeding an element Q through a cable К, drawn with the mouse from the middle
    // of the source's bottom edge to the middle of the element's top edge; by default the
    // source at 100,100 and the element below it at 100,300 (the cable is then V160|H-10|).
    struct Feeder
    {
        TElem *source = nullptr;
        TElem *breaker = nullptr;
        TWire *cable = nullptr;
    };
    Feeder PlaceFeeder(Point sourceAt = {100, 100}, Point breakerAt = {100, 300});

    // What saving would write.
    std::vector<std::string> SavedLines() const;
    std::string SavedText() const;
    // A wire's segment line, as its text block writes it ("V60|H195|V100|").
    static std::string SegmentLine(const TWire &wire);
    Selection &Selected() { return Scheme().Selection(); }

    RecordingHost host;
    FixedMetrics metrics;
    NullImageProbe images;
    TDocumentEvents documentEvents;
    TLibrary library;
    TSettings settings;
    ScriptedEditorHost editorHost;
    std::unique_ptr<TSchemeDocument> document;
    std::unique_ptr<TSchemeEditor> editor;
};

} // namespace velmora::test
