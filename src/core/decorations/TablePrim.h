#pragma once

#include "core/decorations/DecorationServices.h"
#include "core/decorations/TextBlocks.h"
#include "core/model/Decoration.h"

namespace velmora {

// The summary of one kind drawn on the scheme sheet, so that it prints with the drawing. Its
// cells are never stored: they are rebuilt from the scheme whenever the fields are refreshed.
class TTablePrim final : public TDecoration, public TextGrid
{
public:
    TTablePrim(TScheme &scheme, Point pos, const TDecorationServices &services);

    std::string ClassName() const override { return "TTablePrim"; }
    DecorationKind Kind() const override { return DecorationKind::Table; }

    using TDecoration::SetSize;
    // Identifier of the kind the table lists; empty for none.
    const std::string &KindId() const { return kindId_; }
    void SetKindId(std::string id) { kindId_ = std::move(id); }
    const std::string &Mask() const { return mask_; }

    // Stores the mask and fills the cells with the summary of the table's kind over the
    // scheme's wires or elements. Without such a kind, or when the summary is refused, the
    // cells stay as they were.
    void RebuildTable(const std::string &mask);
    // Replaces every cell by those of the summary; column widths that remain are kept.
    void ShowReport(const TReportTable &report);

    bool AutoSize() const { return autoSize_; }
    // While on, each column fits its widest text (TextGrid::FitColumnsToText) and the table
    // takes the size of its columns and rows with their lines.
    void SetAutoSize(bool on);
    bool SizesItself() const override { return autoSize_; }
    // Rebuilds the cells with the mask; an auto-sized table takes the size of its new rows.
    void RefreshValues() override;

    // Eleven lines: kind identifier, mask, column widths, width, height, interval, the two
    // line widths, auto-size, alignment, font.
    void WriteText(std::vector<std::string> &lines, bool relative) const override;
    std::string ReadText(TLineSource &source, bool relative) override;

private:
    void ReadColWidths(const std::string &line);

    const TDecorationServices *services_;
    bool autoSize_ = true;
    std::string kindId_;
    std::string mask_;
};

} // namespace velmora
