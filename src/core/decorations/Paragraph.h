#pragma once

#include "core/decorations/DecorationServices.h"
#include "core/decorations/TextBlocks.h"
#include "core/model/Decoration.h"

#include <utility>

namespace velmora {

// A resizable block of text lines with alignment and line spacing. It never sizes itself to
// its text: lines whose band starts below its height stay hidden until it is enlarged.
class TParagraph final : public TDecoration, public ParagraphLines
{
public:
    // A text line equal to this ends the stored text, so such a line cannot be stored.
    static constexpr const char *kEndLine = "#end#";

    TParagraph(TScheme &scheme, Point pos, const TDecorationServices &services);

    std::string ClassName() const override { return "TParagraph"; }
    DecorationKind Kind() const override { return DecorationKind::Paragraph; }

    using TDecoration::SetSize;
    const FontSpec &Font() const { return font_; }
    void SetFont(FontSpec font) { font_ = std::move(font); }
    int LineHeight() const;

    // Width, height, the auto-size line (always 0), interval, alignment, font, the text lines
    // and the closing "#end#".
    void WriteText(std::vector<std::string> &lines, bool relative) const override;
    // Malformed numbers are taken by their leading digits; without "#end#" every remaining line
    // of the source is text.
    std::string ReadText(TLineSource &source, bool relative) override;

private:
    const TextMetrics *metrics_;
    FontSpec font_;
};

} // namespace velmora
