#pragma once

#include "core/host/TextMetrics.h"
#include "core/library/Geometry.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// Horizontal placement of text in a paragraph line or a table cell, as stored in files.
enum TTextAlignment : std::uint8_t
{
    kAlignLeft = 0,
    kAlignRight = 1,
    kAlignCenter = 2,
};

// The height of one text line in a font with extra spacing in percent of the text height: the
// height of "M0" times (interval / 100 + 1), rounded to the nearest integer, halves to even. An
// interval of 50 gives one and a half lines, -50 half a line.
int LineHeight(const TextMetrics &metrics, const FontSpec &font, int interval);

// A block of text lines drawn in bands of the line height: the data of a paragraph.
struct ParagraphLines
{
    std::vector<std::string> lines;
    std::uint8_t alignment = kAlignLeft;
    int interval = 0;
};

// A grid of text cells with resizable columns: the data of a table. Every row holds exactly one
// text per column; columns and rows count from 0. A column's width excludes the line after it.
class TextGrid
{
public:
    static constexpr int kNewColWidth = 45;
    // Room a fitted column leaves beside its widest text, so that the text clears the lines.
    static constexpr int kCellPadding = 6;
    // A fitted column is never wider than this, whatever a cell holds.
    static constexpr int kMaxFittedWidth = 2000;

    TextGrid(const TextMetrics &metrics, FontSpec font) : metrics_(&metrics), font_(std::move(font))
    { }

    // Adds empty rows at the end, or removes rows from the end, until there are n.
    void SetRowCount(int n);
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Adds columns of width 45 with empty texts, or removes columns from the end, until there
    // are n; a negative n changes nothing.
    void SetColCount(int n);
    int ColCount() const { return static_cast<int>(widths_.size()); }

    void SetCell(int col, int row, std::string text);
    const std::string &Cell(int col, int row) const;

    // A width of 0 or less is not stored: a column never disappears by resizing.
    void SetColWidth(int col, int width);
    int ColWidth(int col) const { return widths_.at(static_cast<size_t>(col)); }
    // Each column with text takes the width of its widest text in the grid's font and the
    // padding; a column with no text at all keeps its width, so that an empty grid stays
    // large enough to be seen and clicked.
    void FitColumnsToText();

    void SetInterval(int percent) { interval_ = percent; }
    int Interval() const { return interval_; }
    void SetHorzLineWidth(int pixels) { horzLineWidth_ = pixels; }
    int HorzLineWidth() const { return horzLineWidth_; }
    void SetVertLineWidth(int pixels) { vertLineWidth_ = pixels; }
    int VertLineWidth() const { return vertLineWidth_; }
    void SetAlignment(std::uint8_t alignment) { alignment_ = alignment; }
    std::uint8_t Alignment() const { return alignment_; }
    void SetFont(FontSpec font) { font_ = std::move(font); }
    const FontSpec &Font() const { return font_; }

    int RowHeight() const;
    // The cell's area relative to the grid's top-left corner, with the lines after it.
    Rect CellRect(int col, int row) const;
    // The size of all columns and rows with their lines.
    int GridWidth() const;
    int GridHeight() const;

private:
    const TextMetrics *metrics_;
    FontSpec font_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> widths_;
    int interval_ = 0;
    int horzLineWidth_ = 1;
    int vertLineWidth_ = 1;
    std::uint8_t alignment_ = kAlignLeft;
};

} // namespace velmora
