#include "core/decorations/TextBlocks.h"

#include "core/model/LineSource.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace velmora {

int LineHeight(const TextMetrics &metrics, const FontSpec &font, int interval)
{
    // In hundredths, so that halves are recognised exactly.
    const std::int64_t scaled
        = std::int64_t {metrics.Measure(font, "M0").height} * (std::int64_t {interval} + 100);
    std::int64_t whole = scaled / 100;
    std::int64_t rest = scaled % 100;
    if (rest < 0) {
        --whole;
        rest += 100;
    }
    if (rest > 50 || (rest == 50 && whole % 2 != 0)) {
        ++whole;
    }
    return static_cast<int>(whole);
}

void TextGrid::SetRowCount(int n)
{
    if (n < 0) {
        return;
    }
    rows_.resize(static_cast<size_t>(n), std::vector<std::string>(widths_.size()));
}

void TextGrid::SetColCount(int n)
{
    if (n < 0) {
        return;
    }
    const auto count = static_cast<size_t>(n);
    widths_.resize(count, kNewColWidth);
    for (auto &row : rows_) {
        row.resize(count);
    }
}

void TextGrid::SetCell(int col, int row, std::string text)
{
    rows_.at(static_cast<size_t>(row)).at(static_cast<size_t>(col)) = std::move(text);
}

const std::string &TextGrid::Cell(int col, int row) const
{
    return rows_.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

void TextGrid::SetColWidth(int col, int width)
{
    if (width > 0) {
        widths_.at(static_cast<size_t>(col)) = width;
    }
}

void TextGrid::FitColumnsToText()
{
    for (size_t c = 0; c < widths_.size(); ++c) {
        int widest = -1;
        for (const auto &row : rows_) {
            if (!row[c].empty()) {
                widest = std::max(widest, metrics_->Measure(font_, row[c]).width);
            }
        }
        if (widest >= 0) {
            widths_[c] = std::min(widest + kCellPadding, kMaxFittedWidth);
        }
    }
}

int TextGrid::RowHeight() const
{
    return LineHeight(*metrics_, font_, interval_);
}

Rect TextGrid::CellRect(int col, int row) const
{
    // Widths and line widths come from scheme text: the edges are summed in 64 bits and kept
    // on the plane, so that the size of a cell, however far out, still fits in 32 bits.
    const auto plane = [](std::int64_t v) {
        return static_cast<int>(
            std::clamp<std::int64_t>(v, -kMaxSchemeCoordinate, kMaxSchemeCoordinate));
    };
    std::int64_t left = 0;
    for (int c = 0; c < col; ++c) {
        left = plane(left + ColWidth(c) + vertLineWidth_);
    }
    const std::int64_t pitch = std::int64_t {RowHeight()} + horzLineWidth_;
    const std::int64_t top = plane(row * pitch);
    return {
        plane(left), plane(top), plane(left + ColWidth(col) + vertLineWidth_), plane(top + pitch)};
}

// Widths and line widths come from scheme text: the sums are taken in 64 bits and kept to
// what a size can hold.
int TextGrid::GridWidth() const
{
    std::int64_t width = 0;
    for (int w : widths_) {
        width += std::int64_t {w} + vertLineWidth_;
    }
    return static_cast<int>(std::clamp<std::int64_t>(width, INT_MIN, INT_MAX));
}

int TextGrid::GridHeight() const
{
    const std::int64_t height
        = std::int64_t {RowCount()} * (std::int64_t {RowHeight()} + horzLineWidth_);
    return static_cast<int>(std::clamp<std::int64_t>(height, INT_MIN, INT_MAX));
}

} // namespace velmora
