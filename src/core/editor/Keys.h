#pragma once

namespace velmora {

class TSchemeEditor;

// Virtual key codes of the keys the scheme window handles itself. Letters and digits are their
// upper-case characters; the window gives a letter by its key position, whatever the layout.
enum VirtualKey : int
{
    kKeyEnter = 13,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
};

// A key pressed in the scheme window, before its controls see it. False for a key left to the
// window's default handling.
bool FormKeyDown(TSchemeEditor &editor, int key, bool ctrl);
// A key released: Enter and Space finish what their press began at the cross cursor.
void FormKeyUp(TSchemeEditor &editor, int key);

} // namespace velmora
