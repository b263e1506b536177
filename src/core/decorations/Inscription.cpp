/*
 * Keeps an inscription's size equal to the measured size of its text. Each change of text, font or
 * direction ends in FitToText, so the size is derived and the block stores none. ReadText takes
 * the six lines in WriteText's order.
 */
#include "core/decorations/Inscription.h"

#include "core/decorations/BlockText.h"
#include "core/host/FontText.h"
#include "core/text/Strings.h"

#include <cstdint>
#include <utility>

namespace velmora {

TInscription::TInscription(TScheme &scheme, Point pos, const TDecorationServices &services)
    : TDecoration(scheme, pos, 0, 0), metrics_(&services.metrics), font_(services.inscriptionFont)
{
    FitToText();
}

void TInscription::SetText(std::string text)
{
    text_ = std::move(text);
    FitToText();
}

void TInscription::SetFont(FontSpec font)
{
    font_ = std::move(font);
    FitToText();
}

void TInscription::SetVertical(bool vertical)
{
    vertical_ = vertical;
    FitToText();
}

void TInscription::FitToText()
{
    const TextSize size = metrics_->Measure(font_, text_);
    // A vertical text swaps the measured sides: 80 by 16 gives a control 16 wide and 80 high.
    if (vertical_) {
        SetSize(size.height, size.width);
    } else {
        SetSize(size.width, size.height);
    }
}

void TInscription::WriteText(std::vector<std::string> &lines, bool) const
{
    lines.push_back(text_);
    lines.push_back(font_.name);
    lines.push_back(ByteLine(vertical_ ? 1 : 0));
    lines.push_back(StyleLine(font_.style));
    lines.push_back(std::to_string(font_.height));
    lines.push_back(std::to_string(font_.colour));
}

std::string TInscription::ReadText(TLineSource &source, bool)
{
    const FieldsRead read = ReadFieldLines(source,
        {
            Field([this](const std::string &line) { text_ = line; }),
            Field([this](const std::string &line) { font_.name = line; }),
            Field([this](const std::string &line) { vertical_ = ByteOfLine(line) != 0; }),
            Field([this](const std::string &line) { font_.style = StyleOfLine(line); }),
            Field([this](const std::string &line) {
                // A height that is not an integer leaves the present one but still uses up its
                // line, so the colour line stays in step.
                if (const auto height = ParseInt(line)) {
                    font_.height = static_cast<std::int16_t>(*height);
                }
            }),
            Field([this](const std::string &line) {
                if (const auto colour = ParseColour(line)) {
                    font_.colour = *colour;
                }
            }),
        });
    // The fields are assigned directly, not through the setters, so the text is measured once;
    // this also runs after a short block, to match the lines that were read.
    FitToText();
    return LookAheadAfter(read, source);
}

} // namespace velmora
