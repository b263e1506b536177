#pragma once

#include "core/model/PinKind.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class TDecoration;
class TInscription;
class TKind;
class TPrimitive;

// The mouse cursors the scheme window shows.
enum class EditorCursor
{
    Cross, // the scheme surface
    UpArrow, // the scheme surface while a wire is drawn
    Arrow,
    Drag, // a selected decoration
    Hand, // a pin marker
    SizeWE, // left-right arrows: a vertical wire segment, the right edge of a decoration
    SizeNS, // up-down arrows: a horizontal wire segment, the bottom edge of a decoration
    SizeNWSE, // the bottom-right corner of a decoration
};

// The current entry of the main window's kind selector: a kind to place with its name, or the
// keyword of a decoration entry ("надпись", "абзац", "рамка", "таблица", "рисунок") without a
// kind.
struct TKindEntry
{
    std::string text;
    const TKind *kind = nullptr;
};

// What the pin dialog shows: which pin kinds may be chosen and which one is checked.
struct TPinDialogState
{
    std::string caption; // "Вывод [kind display name]"
    std::string owner; // "Владелец: " and the element's name
    bool inputEnabled = false;
    bool outputEnabled = false;
    bool transitEnabled = false;
    PinKind checked = PinKind::Input;
    bool okEnabled = false;
};

// The user's answer to the pin dialog.
struct TPinDialogResult
{
    bool ok = false;
    PinKind checked = PinKind::Input;
};

// What the scheme editor asks of the window around it and of the main window: the kind to
// place, the cursor, the status-bar panels, the Edit commands' enabled states, the dialogs its
// handlers open and the repaint. Every call has a safe default, so a host overrides only what
// it needs; the dialogs answer Cancel.
class TEditorHost
{
public:
    virtual ~TEditorHost() = default;

    // None when the kind selector has no entries.
    virtual std::optional<TKindEntry> CurrentKindEntry() const { return std::nullopt; }

    virtual void ShowCursor(EditorCursor) { }

    // Status-bar panels: "Изм" or empty, the target's scheme point "x,y" or empty, the element
    // and wire counts.
    virtual void ShowSavedPanel(const std::string &) { }
    virtual void ShowCoordPanel(const std::string &) { }
    virtual void ShowElemsPanel(const std::string &) { }
    virtual void ShowWiresPanel(const std::string &) { }

    // Cut, Copy and Delete follow a non-empty selection, Paste an empty one with a filled
    // clipboard.
    virtual void SetSelectionCommands(bool) { }
    virtual void SetUndoCommands(bool /*undo*/, bool /*redo*/, bool /*history*/) { }
    virtual void SetClipboardFilled(bool) { }

    // The dialogs of the objects. Each applies what the user accepts (recording it in the
    // history first) and answers whether the user accepted.
    virtual bool EditParams(TPrimitive &) { return false; }
    virtual bool EditMarkLabel(TPrimitive &, int /*label*/) { return false; }
    virtual bool EditInscription(TInscription &) { return false; }
    // Paragraph, frame, table and picture.
    virtual bool EditDecoration(TDecoration &) { return false; }
    virtual TPinDialogResult PinDialog(const TPinDialogState &) { return {}; }

    // The main window's Save command for this scheme; it may fail or be cancelled.
    virtual void SaveCommand() { }

    virtual void Beep() { }
    // The scheme's look changed.
    virtual void Repaint() { }

    // Keys and the history dialog.
    // The group selector's entry of that index becomes current if there is one; the kind
    // selector is refilled from the current group either way.
    virtual void SelectGroup(int /*index*/) { }
    // The kind selector's entry of that index becomes current if there is one.
    virtual void SelectKind(int /*index*/) { }
    // Scrolls by half the client width (dx) or height (dy) in the sign's direction.
    virtual void ScrollHalfPage(int /*dx*/, int /*dy*/) { }
    // The history dialog over the records' descriptions, oldest first: the item the user
    // accepted, or none.
    virtual std::optional<int> ChooseFromHistory(
        const std::vector<std::string> & /*descriptions*/, int /*undoneCount*/)
    {
        return std::nullopt;
    }
};

} // namespace velmora
