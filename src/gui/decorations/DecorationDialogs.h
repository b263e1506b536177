#pragma once

class QWidget;

namespace velmora {

class TDecoration;
class TSchemeEditor;

// Opens the property dialog of a paragraph, frame, table or picture modally over the parent;
// what the user accepts is applied as one undoable change. True when the user accepted.
bool EditDecoration(TSchemeEditor &editor, TDecoration &decoration, QWidget *parent);

} // namespace velmora
