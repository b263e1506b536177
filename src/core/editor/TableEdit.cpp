#include "core/editor/TableEdit.h"

#include "core/decorations/TablePrim.h"
#include "core/editor/PropertyChange.h"
#include "core/library/Library.h"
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
    return kind_ != nullptr ? kind_->Name() : kNoKindText;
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
    return FontNameFault(font.name);
}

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
