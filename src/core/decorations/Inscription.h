#pragma once

#include "core/decorations/DecorationServices.h"
#include "core/model/Decoration.h"

namespace velmora {

// A single line of text in any font, possibly turned to read from bottom to top. Its size
// always follows its text: the text's size in its font, width and height swapped when vertical.
class TInscription final : public TDecoration
{
public:
    TInscription(TScheme &scheme, Point pos, const TDecorationServices &services);

    std::string ClassName() const override { return "TInscription"; }
    DecorationKind Kind() const override { return DecorationKind::Inscription; }

    const std::string &Text() const { return text_; }
    void SetText(std::string text);
    const FontSpec &Font() const { return font_; }
    void SetFont(FontSpec font);
    bool IsVertical() const { return vertical_; }
    void SetVertical(bool vertical);

    // Six lines: text, font name, vertical flag byte, style byte, font height, colour.
    void WriteText(std::vector<std::string> &lines, bool relative) const override;
    // A height or colour that is not an integer leaves that property as it was.
    std::string ReadText(TLineSource &source, bool relative) override;

    bool SizesItself() const override { return true; }

private:
    void FitToText();

    const TextMetrics *metrics_;
    std::string text_ = "Надпись";
    FontSpec font_;
    bool vertical_ = false;
};

} // namespace velmora
