#pragma once

#include "core/editor/Deletion.h"
#include "core/editor/EditCommands.h"
#include "core/editor/Keys.h"
#include "support/EditorFixtures.h"
#include "support/ModelInvariants.h"

#include <memory>

namespace velmora::test {

// Remembers the selector, scroll and history calls of the keys and the Edit commands.
class SessionHost : public ScriptedEditorHost
{
public:
    // The fixture's Choose sets the entry of its own host.
    explicit SessionHost(const ScriptedEditorHost &chooser) : chooser_(chooser) { }
    std::optional<TKindEntry> CurrentKindEntry() const override { return chooser_.entry; }
    void SelectGroup(int index) override { calls.push_back("group " + std::to_string(index)); }
    void SelectKind(int index) override { calls.push_back("kind " + std::to_string(index)); }
    void ScrollHalfPage(int dx, int dy) override
    {
        calls.push_back("scroll " + std::to_string(dx) + "," + std::to_string(dy));
    }
    std::optional<int> ChooseFromHistory(const std::vector<std::string> &descriptions, int) override
    {
        shownHistory = descriptions;
        return historyChoice;
    }

    std::vector<std::string> calls;
    std::vector<std::string> shownHistory;
    std::optional<int> historyChoice;

private:
    const ScriptedEditorHost &chooser_;
};

// An editing session on a shown scheme window: clicks, keys and Edit commands.
class EditSessionFixture : public EditorFixture
{
protected:
    EditSessionFixture()
    {
        editor = std::make_unique<TSchemeEditor>(*document, settings, sessionHost, metrics);
        editor->Shown();
        host.Clear();
    }

    void Key(int key, bool ctrl = false)
    {
        FormKeyDown(*editor, key, ctrl);
        FormKeyUp(*editor, key);
    }

    UndoHistory &History() { return editor->History(); }

    // The centre of an element's picture, where a click selects it.
    static Point Centre(const TElem &elem)
    {
        const Rect r = elem.PictureRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    SessionHost sessionHost {editorHost};
    TClipboard clipboard;
};

} // namespace velmora::test
