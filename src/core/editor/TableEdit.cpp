/*
 * Holds the table dialog's working copy between reading a table and writing it back. Of fills it
 * from the table, the text methods turn the kind and mask into what the boxes show, Fault says why
 * the values cannot be taken, and Apply writes them to the table. kind_ may be null, when the
 * library does not know the table's identifier, and the methods that read it check for that.
 */
#include "core/editor/TableEdit.h"

#include "core/text/Translation.h"

#include "core/decorations/TablePrim.h"
#include "core/editor/PropertyChange.h"
#include "core/library/Library.h"
#include "core/reports/Summary.h"
#include "core/text/TypedText.h"

namespace velmora {

TTableEdit TTableEdit::Of(const TTablePrim &table, const TLibrary &library)
{
    TTableEdit edit;
    edit.kind_ = library.KindOfId(table.KindId());
    edit.mask_ = table.Mask();
    edit.autoSize = table.AutoSize();
    edit.vertLineWidth = table.VertLineWidth();
    edit.horzLineWidth = table.HorzLineWidth();
    edit.interval = table.Interval();
    edit.alignment = table.Alignment();
    edit.font = table.Font();
    return edit;
}

std::string TTableEdit::KindId() const
{
    return kind_ != nullptr ? kind_->Id() : std::string();
}

std::string TTableEdit::KindText() const
{
    return kind_ != nullptr ? kind_->Name() : Tr("TableEdit", kNoKindText);
}

std::string TTableEdit::ColumnNames() const
{
    // Without a kind the mask has no slots to name, so the result is empty. That differs from a
    // known kind whose mask chooses nothing, which gets the kNoColumnsText wording.
    if (kind_ == nullptr) {
        return {};
    }
    std::string names;
    for (const int slot : MaskSlots(mask_, *kind_)) {
        names += (names.empty() ? "" : "; ") + kind_->SlotName(slot);
    }
    return names.empty() ? Tr("TableEdit", kNoColumnsText) : names;
}

std::string TTableEdit::ColumnList() const
{
    std::string list;
    if (kind_ == nullptr) {
        return list;
    }
    for (const int slot : MaskSlots(mask_, *kind_)) {
        list += (list.empty() ? "" : "\n") + kind_->SlotId(slot) + ": " + kind_->SlotName(slot);
    }
    return list;
}

std::optional<std::string> TTableEdit::LineWidthFault() const
{
    // Both ends are allowed: 0 and kMaxLineWidth (20) pass, -1 and 21 are refused. The vertical
    // width is tested first, so with two bad widths the message speaks of that one.
    const auto outside = [](int width) { return width < 0 || width > kMaxLineWidth; };
    const std::string limit = std::to_string(kMaxLineWidth);
    if (outside(vertLineWidth)) {
        return WithValues(
            Tr("TableEdit",
                "Толщина вертикальных линий должна быть от 0 до %1 пикселей (введено %2)"),
            {limit, std::to_string(vertLineWidth)});
    }
    if (outside(horzLineWidth)) {
        return WithValues(
            Tr("TableEdit",
                "Толщина горизонтальных линий должна быть от 0 до %1 пикселей (введено %2)"),
            {limit, std::to_string(horzLineWidth)});
    }
    return std::nullopt;
}

void TTableEdit::TakeChosenMask(const std::string &chosen)
{
    if (kind_ == nullptr) {
        mask_.clear();
    } else if (!chosen.empty()) {
        mask_ = chosen;
    }
}

std::optional<std::string> TTableEdit::Fault() const
{
    if (auto fault = LineWidthFault()) {
        return fault;
    }
    return FontNameFault(font.name);
}

// The setters run inside a single ChangeProperties call. Without a kind KindId() is empty, and
// that empty identifier replaces the one the table had.
void TTableEdit::Apply(TSchemeEditor &editor, TTablePrim &table) const
{
    ChangeProperties(editor, table, [&] {
        table.SetKindId(KindId());
        table.RebuildTable(mask_);
        table.SetInterval(interval);
        table.SetHorzLineWidth(horzLineWidth);
        table.SetVertLineWidth(vertLineWidth);
        table.SetAlignment(alignment);
        table.SetFont(font);
        table.SetAutoSize(autoSize);
    });
}

} // namespace velmora
