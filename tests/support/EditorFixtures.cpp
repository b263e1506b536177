/*
 * Drives a scheme editor without a window: the fixture builds a document and an editor over the
 * small library, turns clicks, drags and placements into mouse calls, and reads the outcome back
 * from the scheme or its saved lines. The scripted host logs each dialog and answers at once. The
 * kind to draw travels through its entry field, so a kind must be chosen before the click that
 * places it.
 */
#include "support/EditorFixtures.h"

#include "core/decorations/Inscription.h"
#include "core/document/SchemeFile.h"

namespace velmora::test {

std::string FlagBytes(bool vertical, bool visible, bool enabled)
{
    // Raw bytes 0 and 1, not digits: (true, false, true) gives the bytes 1, 0, 1. The list
    // constructor keeps zero bytes, so the length stays 3.
    return {static_cast<char>(vertical), static_cast<char>(visible), static_cast<char>(enabled)};
}

bool ScriptedEditorHost::EditParams(TPrimitive &prim)
{
    dialogs.push_back("EditParams " + prim.Name());
    return false;
}

bool ScriptedEditorHost::EditMarkLabel(TPrimitive &prim, int label)
{
    dialogs.push_back("EditMarkLabel " + prim.Name() + " " + std::to_string(label));
    return false;
}

bool ScriptedEditorHost::EditInscription(TInscription &)
{
    dialogs.push_back("EditInscription");
    return false;
}

bool ScriptedEditorHost::EditDecoration(TDecoration &decoration)
{
    dialogs.push_back("EditDecoration " + decoration.Keyword());
    return false;
}

TPinDialogResult ScriptedEditorHost::PinDialog(const TPinDialogState &state)
{
    dialogs.push_back("PinDialog " + state.caption);
    // The state is copied, so a test can look at it after the dialog is over.
    pinDialogs.push_back(state);
    return pinAnswer;
}

EditorFixture::EditorFixture()
{
    library.LoadFromLines(SmallLibraryLines(), host);
    document = std::make_unique<TSchemeDocument>(host, library,
        TDecorationServices {metrics, images, settings.inscriptionFont, {}, {}, {}},
        documentEvents);
    // The document and the editor are declared after everything they are built over, and the
    // editor last, so they are destroyed first.
    editor = std::make_unique<TSchemeEditor>(*document, settings, editorHost, metrics);
    editor->Shown();
    // Clearing comes last, so a test sees only the events it causes itself.
    host.Clear();
}

const TKind *EditorFixture::Kind(std::string_view id) const
{
    const TKind *kind = library.KindOfId(id);
    EXPECT_NE(kind, nullptr) << "no kind " << id;
    return kind;
}

void EditorFixture::Choose(std::string_view kindId)
{
    const TKind *kind = Kind(kindId);
    // An unknown kind has already failed the test in Kind; the entry then gets an empty name and a
    // null kind.
    editorHost.entry = TKindEntry {kind != nullptr ? kind->Name() : std::string(), kind};
}

void EditorFixture::ChooseDecoration(std::string_view text)
{
    // The null kind tells a decoration entry from a kind's entry.
    editorHost.entry = TKindEntry {std::string(text), nullptr};
}

void EditorFixture::Click(MouseButton button, Point p, MouseMods mods)
{
    editor->MouseDown(button, mods, p);
    editor->MouseUp(button, mods, p);
}

void EditorFixture::Drag(Point from, Point to, MouseMods mods, MouseButton button)
{
    editor->MouseDown(button, mods, from);
    editor->MouseMove(mods, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    editor->MouseMove(mods, to);
    editor->MouseUp(button, mods, to);
}

TElem *EditorFixture::Place(std::string_view kindId, Point at)
{
    Choose(kindId);
    // The old count doubles as the new element's index: with 2 elements before the click, the
    // placed one is Elem(2).
    const int before = Scheme().Elems().Count();
    RightClick(at);
    EXPECT_EQ(Scheme().Elems().Count(), before + 1) << host.Dump();
    return Scheme().Elems().Count() > before ? &Scheme().Elems().Elem(before) : nullptr;
}

TWire *EditorFixture::DrawWire(std::string_view kindId, Point from, Point to)
{
    Choose(kindId);
    MoveMouse(from);
    RightClick(from);
    // Taken before the finishing click, while the editor is still wiring.
    TWire *wire = editor->CurrentWire();
    EXPECT_NE(wire, nullptr) << host.Dump();
    MoveMouse(to);
    LeftClick(to);
    EXPECT_FALSE(editor->IsWiring()) << host.Dump();
    return wire;
}

EditorFixture::Feeder EditorFixture::PlaceFeeder(Point sourceAt, Point breakerAt)
{
    Feeder feeder;
    feeder.source = Place("Г", sourceAt);
    feeder.breaker = Place("Q", breakerAt);
    // Г is 40 x 40 and Q 20 x 40; the frame's marker stays within the frame, so a point below
    // the source lands on its bottom edge and one above the element on its top edge.
    feeder.cable
        = DrawWire("К", {sourceAt.x + 20, sourceAt.y + 50}, {breakerAt.x + 10, breakerAt.y - 10});
    // With the default points the mouse goes from 120,150 to 110,290, ten pixels outside each
    // edge, and the cable must still end at the breaker.
    EXPECT_EQ(feeder.cable != nullptr ? feeder.cable->EndElem() : nullptr, feeder.breaker)
        << host.Dump();
    return feeder;
}

std::vector<std::string> EditorFixture::SavedLines() const
{
    return SchemeFileLines(document->Scheme(), [](int) {});
}

std::string EditorFixture::SavedText() const
{
    std::string text;
    for (const std::string &line : SavedLines()) {
        text += line + "\n";
    }
    return text;
}

std::string EditorFixture::SegmentLine(const TWire &wire)
{
    std::vector<std::string> lines;
    wire.WriteText(lines, false);
    // Relies on the segment line being the last one the wire writes.
    return lines.back();
}

} // namespace velmora::test
