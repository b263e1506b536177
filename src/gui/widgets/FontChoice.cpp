#include "gui/widgets/FontChoice.h"

#include "render/QtFonts.h"

#include <QFontDialog>
#include <QFontInfo>

#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {

// Scheme pixels per inch, and points per inch.
constexpr double kPixelsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;

} // namespace

QFont DialogFontOf(const FontSpec &font)
{
    QFont shown = ToQFont(font);
    // The dialog lists the installed faces and their own style names only: a stored name it
    // does not know is shown as the face that draws it, in the style that draws it (without a
    // style name it would pick the face's first style, bold for some).
    const QFontInfo drawn(shown);
    shown.setFamily(drawn.family());
    shown.setStyleName(drawn.styleName());
    shown.setPointSizeF(std::abs(font.height) * kPointsPerInch / kPixelsPerInch);
    return shown;
}

FontSpec FontSpecOf(const QFont &chosen, const FontSpec &previous)
{
    FontSpec font = previous;
    if (chosen.family() != QFontInfo(ToQFont(previous)).family())
        font.name = chosen.family().toStdString();
    const double pixels = chosen.pixelSize() > 0
        ? chosen.pixelSize()
        : chosen.pointSizeF() * kPixelsPerInch / kPointsPerInch;
    // A negative height is the character height, as the toolkit's dialog measures it.
    font.height = -static_cast<int>(std::lround(pixels));
    font.style = (chosen.bold() ? 1 : 0) | (chosen.italic() ? 2 : 0) | (chosen.underline() ? 4 : 0)
        | (chosen.strikeOut() ? 8 : 0);
    return font;
}

bool ChooseFont(FontSpec &font, QWidget *parent)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, DialogFontOf(font), parent);
    if (ok)
        font = FontSpecOf(chosen, font);
    return ok;
}

} // namespace velmora
