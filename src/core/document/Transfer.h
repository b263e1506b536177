#pragma once

#include "core/document/Clipboard.h"
#include "core/document/SchemeDocument.h"

#include <string>
#include <vector>

namespace velmora {

// Creates the objects that scheme text describes. Paste mode puts the group with its origin at
// the insertion point (the centre of the window's cross cursor), keeps the links within the
// group, selects it and renames it with the lowest free names; restore mode brings the objects
// back at their written places, with their old names where those are still free, linked again
// to whatever of the scheme they name. Created objects are appended to the collect list. The
// lines are taken by value: a caller done with them (undo, whose record of a large deletion
// holds millions) hands them over instead of having them copied.
void InsertPrimitives(TSchemeDocument &document, std::vector<std::string> lines, bool paste,
    Point insertionPoint = {}, std::vector<TSchemeObject *> *collect = nullptr);

// Copy: the selection, in selection order, goes to the clipboard as relative scheme text. The
// scheme does not change.
void CopySelection(const TScheme &scheme, TClipboard &clipboard);

// Paste: the clipboard's group is inserted at the point and becomes the selection; the scheme
// is then unsaved. The caller records the creation for undo.
void PasteClipboard(TSchemeDocument &document, const TClipboard &clipboard, Point insertionPoint);

} // namespace velmora
