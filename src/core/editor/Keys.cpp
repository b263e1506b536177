#include "core/editor/Keys.h"

#include "core/editor/Edit.h"
#include "core/editor/SchemeEditor.h"
#include "core/model/PointMath.h"

#include <cstdlib>
#include <string_view>

namespace velmora {

namespace {

// The kind selector's entries by key: the top letter row, then the middle one.
constexpr std::string_view kKindKeys = "QWERTYUIOPASDFGHJKL";
// Moves smaller than this in both directions wait for more key presses before being recorded.
constexpr int kRecordedMoveStep = 8;

void MoveByKey(TSchemeEditor &editor, Point offset)
{
    if (editor.Selection().IsEmpty()) {
        const Point centre = editor.Target().Centre();
        const Point moved {centre.x + offset.x, centre.y + offset.y};
        editor.PlaceTarget(moved);
        // A band, a wire being drawn and the pin frame follow the cross cursor.
        editor.FormMouseMove({}, moved);
        return;
    }
    editor.Selection().MoveBy(offset);
    const std::vector<TSchemeObject *> moved = editor.Selection().Items();
    PendingKeyMove &pending = editor.PendingMove();
    // What the keys moved before belongs to another selection: it stays unrecorded, as any
    // move under the step does, and the count begins again for this one. Counted on, it would
    // be recorded as a move of objects that never made it.
    if (pending.objects != moved) {
        pending = {moved, {}};
    }
    pending.offset = Shifted(pending.offset, offset);
    if (std::abs(pending.offset.x) >= kRecordedMoveStep
        || std::abs(pending.offset.y) >= kRecordedMoveStep) {
        Edit edit(editor.History());
        edit.Moved(moved, pending.offset);
        edit.Commit();
        pending = {};
    }
}

} // namespace

bool FormKeyDown(TSchemeEditor &editor, int key, bool ctrl)
{
    const int step = ctrl ? 1 : 8;
    switch (key) {
    case kKeyEnter:
        editor.SurfaceMouseDown(MouseButton::Right, {}, editor.Target().Centre());
        return true;
    case kKeySpace:
        editor.SurfaceMouseDown(MouseButton::Left, {}, editor.Target().Centre());
        return true;
    case kKeyEscape:
        if (editor.IsWiring()) {
            editor.CancelWire();
        }
        editor.Selection().ClearSelection();
        return true;
    case kKeyPageUp:
        editor.Host().ScrollHalfPage(0, -1);
        return true;
    case kKeyPageDown:
        editor.Host().ScrollHalfPage(0, 1);
        return true;
    case kKeyHome:
        editor.Host().ScrollHalfPage(-1, 0);
        return true;
    case kKeyEnd:
        editor.Host().ScrollHalfPage(1, 0);
        return true;
    case kKeyLeft:
        MoveByKey(editor, {-step, 0});
        return true;
    case kKeyUp:
        MoveByKey(editor, {0, -step});
        return true;
    case kKeyRight:
        MoveByKey(editor, {step, 0});
        return true;
    case kKeyDown:
        MoveByKey(editor, {0, step});
        return true;
    default:
        break;
    }
    if (key >= '1' && key <= '9') {
        editor.Host().SelectGroup(key - '1');
        return true;
    }
    if (key == '0') {
        editor.Host().SelectGroup(9);
        return true;
    }
    // Some layouts report the letter keys with 128 added.
    const int letter = key >= 128 + 'A' ? key - 128 : key;
    const size_t kind = kKindKeys.find(static_cast<char>(letter));
    if (letter >= 'A' && letter <= 'Z' && kind != std::string_view::npos) {
        editor.Host().SelectKind(static_cast<int>(kind));
        return true;
    }
    return false;
}

void FormKeyUp(TSchemeEditor &editor, int key)
{
    if (key == kKeyEnter) {
        editor.FormMouseUp(MouseButton::Right, {}, editor.Target().Centre());
    } else if (key == kKeySpace) {
        editor.FormMouseUp(MouseButton::Left, {}, editor.Target().Centre());
    }
}

} // namespace velmora
