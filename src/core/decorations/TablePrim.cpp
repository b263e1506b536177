/*
 * Fills a text grid with the summary of one kind and fits the decoration's size to it.
 * RebuildTable obtains the report, ShowReport copies it into the cells, and SetAutoSize then
 * derives column widths and overall size. Stored text holds the settings but no cells, so ReadText
 * has to rebuild them midway, and the order of its fields matters.
 */
#include "core/decorations/TablePrim.h"

#include "core/decorations/BlockText.h"
#include "core/host/FontText.h"
#include "core/model/Scheme.h"
#include "core/reports/Summary.h"
#include "core/text/Strings.h"

#include <algorithm>

namespace velmora {

TTablePrim::TTablePrim(TScheme &scheme, Point pos, const TDecorationServices &services)
    : TDecoration(scheme, pos, 0, 0), TextGrid(services.metrics, services.inscriptionFont),
      services_(&services)
{
    SetColCount(4);
    SetRowCount(4);
    // Gives the table its first size in place of 0 by 0. With no text the columns keep width 45,
    // so four of them with lines of 1 make 4 * (45 + 1) = 184.
    SetAutoSize(true);
}

void TTablePrim::RebuildTable(const std::string &mask)
{
    // Stored before the kind is looked up, so the mask is kept for a later refresh even when no
    // kind is found now.
    mask_ = mask;
    const TKind *kind = Scheme().Library().KindOfId(kindId_);
    if (kind == nullptr) {
        return;
    }
    const TPrimitives &collection = kind->IsWireKind()
        ? static_cast<const TPrimitives &>(Scheme().Wires())
        : static_cast<const TPrimitives &>(Scheme().Elems());
    const auto report = services_->reporter ? services_->reporter(collection, *kind, mask)
                                            : Report(collection, *kind, mask);
    if (report) {
        ShowReport(*report);
    }
}

void TTablePrim::RefreshValues()
{
    // Passes the member to a method that assigns it to itself, which leaves a std::string
    // unchanged.
    RebuildTable(mask_);
    SetAutoSize(autoSize_);
}

void TTablePrim::ShowReport(const TReportTable &report)
{
    // The first row sets the column count: after a first row of 3 cells, a row of 5 loses its last
    // 2 and a row of 2 leaves one cell empty.
    const size_t cols = report.rows.empty() ? 0 : report.rows.front().size();
    // Dropping all rows first makes every cell start empty; otherwise a short row would still show
    // old text. Widths are held apart from the rows and survive this.
    SetRowCount(0);
    SetColCount(static_cast<int>(cols));
    SetRowCount(static_cast<int>(report.rows.size()));
    for (size_t r = 0; r < report.rows.size(); ++r) {
        const auto &row = report.rows[r];
        for (size_t c = 0; c < std::min(cols, row.size()); ++c) {
            SetCell(static_cast<int>(c), static_cast<int>(r), row[c]);
        }
    }
}

void TTablePrim::SetAutoSize(bool on)
{
    autoSize_ = on;
    if (on) {
        // Must precede SetSize, because GridWidth sums the widths set here.
        FitColumnsToText();
        SetSize(GridWidth(), GridHeight());
    }
}

void TTablePrim::WriteText(std::vector<std::string> &lines, bool) const
{
    lines.push_back(kindId_);
    lines.push_back(mask_);
    std::string widths;
    for (int c = 0; c < ColCount(); ++c) {
        widths += std::to_string(ColWidth(c)) + "|";
    }
    lines.push_back(std::move(widths));
    lines.push_back(std::to_string(Width()));
    lines.push_back(std::to_string(Height()));
    lines.push_back(std::to_string(Interval()));
    lines.push_back(std::to_string(HorzLineWidth()));
    lines.push_back(std::to_string(VertLineWidth()));
    lines.push_back(autoSize_ ? "1" : "0");
    lines.push_back(std::to_string(Alignment()));
    lines.push_back(FontToText(Font()));
}

void TTablePrim::ReadColWidths(const std::string &line)
{
    const auto values = SplitAll(line, '|');
    // Extra widths are ignored, and columns beyond the list keep theirs. With three columns,
    // "60|x|0" changes only the first: x is no integer and SetColWidth drops 0.
    const size_t count = std::min(values.size(), static_cast<size_t>(ColCount()));
    for (size_t c = 0; c < count; ++c) {
        if (const auto width = ParseInt(values[c])) {
            SetColWidth(static_cast<int>(c), *width);
        }
    }
}

std::string TTablePrim::ReadText(TLineSource &source, bool)
{
    // The auto-size switch comes before the font in the block, but the size it gives depends
    // on the font: it is applied once the whole block is read.
    bool autoSize = autoSize_;
    // The kind identifier must be read before the mask, whose line rebuilds the cells for that
    // kind, and the widths after both, since they apply only to columns that exist by then.
    const FieldsRead read = ReadFieldLines(source,
        {
            Field([this](const std::string &line) { kindId_ = line; }),
            Field([this](const std::string &line) { RebuildTable(line); }),
            Field([this](const std::string &line) { ReadColWidths(line); }),
            Field([this](const std::string &line) { SetSize(LeadingInt(line), Height()); }),
            Field([this](const std::string &line) { SetSize(Width(), LeadingInt(line)); }),
            Field([this](const std::string &line) { SetInterval(LeadingInt(line)); }),
            Field([this](const std::string &line) { SetHorzLineWidth(LeadingInt(line)); }),
            Field([this](const std::string &line) { SetVertLineWidth(LeadingInt(line)); }),
            Field([&autoSize](const std::string &line) { autoSize = LeadingInt(line) != 0; }),
            Field([this](const std::string &line) {
                SetAlignment(static_cast<std::uint8_t>(LeadingInt(line)));
            }),
            Field([this](const std::string &line) {
                // Font() gives only const access, so a copy is edited and set back.
                FontSpec font = Font();
                TextToFont(line, font);
                SetFont(std::move(font));
            }),
        });
    // Also runs when the block stopped early. When on, it replaces the widths and size just read;
    // when off, they stay.
    SetAutoSize(autoSize);
    return LookAheadAfter(read, source);
}

} // namespace velmora
