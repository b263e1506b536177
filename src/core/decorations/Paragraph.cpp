/*
 * Keeps a paragraph's data and moves it to and from scheme text. The stored block is positional:
 * six field lines, then as many text lines as there are, closed by kEndLine, so WriteText and
 * ReadText must keep the same order. ReadText hands its caller the line that follows the block.
 */
#include "core/decorations/Paragraph.h"

#include "core/decorations/BlockText.h"
#include "core/host/FontText.h"

namespace velmora {

TParagraph::TParagraph(TScheme &scheme, Point pos, const TDecorationServices &services)
    : TDecoration(scheme, pos, 100, 100), ParagraphLines {{"Абзац", "Строка 1", "Строка 2"},
                                              kAlignLeft, 0},
      metrics_(&services.metrics), font_(services.inscriptionFont)
{ }

int TParagraph::LineHeight() const
{
    // The qualification is needed: inside the class the plain name finds this method and hides the
    // free function.
    return velmora::LineHeight(*metrics_, font_, interval);
}

void TParagraph::WriteText(std::vector<std::string> &out, bool) const
{
    out.push_back(std::to_string(Width()));
    out.push_back(std::to_string(Height()));
    // The paragraph never sizes itself; the line is kept for the files that have it.
    out.push_back("0");
    out.push_back(std::to_string(interval));
    out.push_back(std::to_string(alignment));
    out.push_back(FontToText(font_));
    out.insert(out.end(), lines.begin(), lines.end());
    out.push_back(kEndLine);
}

std::string TParagraph::ReadText(TLineSource &source, bool)
{
    // Width and height arrive on separate lines, so each SetSize call passes the other dimension's
    // current value.
    const FieldsRead read = ReadFieldLines(source,
        {
            Field([this](const std::string &line) { SetSize(LeadingInt(line), Height()); }),
            Field([this](const std::string &line) { SetSize(Width(), LeadingInt(line)); }),
            Field([](const std::string &) {}),
            Field([this](const std::string &line) { interval = LeadingInt(line); }),
            Field([this](const std::string &line) {
                // The cast keeps the value modulo 256: 258 is stored as 2.
                alignment = static_cast<std::uint8_t>(LeadingInt(line));
            }),
            Field([this](const std::string &line) { TextToFont(line, font_); }),
        });
    if (!read.complete) {
        return read.stopLine;
    }
    // Reached only after all six fields were read, so a block that stops earlier leaves the old
    // text in place.
    lines.clear();
    while (!source.Exhausted()) {
        std::string line(source.Next());
        if (line == kEndLine) {
            return std::string(source.Next());
        }
        lines.push_back(std::move(line));
    }
    return {};
}

} // namespace velmora
