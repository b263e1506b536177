#pragma once

#include "core/host/TextMetrics.h"

#include "core/text/Translation.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

class TKind;
class TLibrary;
class TSchemeEditor;
class TTablePrim;

// What the table dialog edits: the kind the table lists and its column mask, the line widths,
// the interval, the alignment and font of the cells, and auto-size. Filled from the table;
// applied as one undoable property change that rebuilds the table from the scheme at once.
class TTableEdit
{
public:
    // What the kind box shows when the table's kind is not in the library.
    static constexpr const char *kNoKindText = TrNoop("TableEdit", "(не определен)");
    // Lines wider than this would black the cells out; the dialog refuses them.
    static constexpr int kMaxLineWidth = 20;
    // What the mask box shows when the mask chooses no column of the kind.
    static constexpr const char *kNoColumnsText = TrNoop("TableEdit", "(нет столбцов)");

    static TTableEdit Of(const TTablePrim &table, const TLibrary &library);

    // The kind the table will list; none when the table's identifier names no kind of the
    // library, which the table then loses.
    const TKind *Kind() const { return kind_; }
    void SetKind(const TKind &kind) { kind_ = &kind; }
    // The identifier stored, empty without a kind, and the kind's display name or
    // "(не определен)".
    std::string KindId() const;
    std::string KindText() const;

    const std::string &Mask() const { return mask_; }
    // The columns the mask chooses, by the names of their slots in slot order, "; " between
    // them; "(нет столбцов)" for none, empty without a kind.
    std::string ColumnNames() const;
    // The same columns one per line as "identifier: name", for the mask box's hint.
    std::string ColumnList() const;
    // The column chooser's answer for the kind: an empty one (cancelled) keeps the mask. Without
    // a kind there are no columns to choose from, and the mask becomes empty.
    void TakeChosenMask(const std::string &chosen);

    // A line width outside 0 to kMaxLineWidth pixels, said as the dialog says it.
    std::optional<std::string> LineWidthFault() const;

    // Identifier, the rebuild with the mask, interval, the two line widths, alignment, font, and
    // auto-size last, so that the size follows the new cells and font. A mask too long for the
    // kind is refused by the rebuild with its message, and the cells stay as they were.
    void Apply(TSchemeEditor &editor, TTablePrim &table) const;
    // Why OK cannot take the edit: a line width out of its range (LineWidthFault), or a font
    // the scheme file cannot name (FontNameFault). None when it can.
    std::optional<std::string> Fault() const;

    bool autoSize = true;
    int vertLineWidth = 1;
    int horzLineWidth = 1;
    int interval = 0;
    std::uint8_t alignment = 0;
    FontSpec font;

private:
    const TKind *kind_ = nullptr;
    std::string mask_;
};

} // namespace velmora
