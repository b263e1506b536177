#include "render/QtFonts.h"

#include <QString>
#include <QStringList>

#include <algorithm>

#include <cstdlib>

namespace velmora {

void InstallFontSubstitutes()
{
    struct Substitute
    {
        const char *windowsName;
        const char *family;
    };
    static const Substitute substitutes[] = {
        {"Arial Cyr", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Verdana", "Liberation Sans"},
        {"Times New Roman Cyr", "Liberation Serif"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New Cyr", "Liberation Mono"},
        {"Courier New", "Liberation Mono"},
    };
    // Qt turns to a substitute only where the named family is not installed.
    for (const Substitute &s : substitutes)
        QFont::insertSubstitution(
            QString::fromLatin1(s.windowsName), QString::fromLatin1(s.family));
}

QColor ToQColor(unsigned colour)
{
    // Red is in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255. Bits above the third
    // byte are ignored.
    return QColor(static_cast<int>(colour & 0xff), static_cast<int>((colour >> 8) & 0xff),
        static_cast<int>((colour >> 16) & 0xff));
}

unsigned StoredColour(const QColor &colour)
{
    // The inverse of ToQColor for the three channels; alpha is dropped.
    return static_cast<unsigned>(colour.red()) + 256u * static_cast<unsigned>(colour.green())
        + 65536u * static_cast<unsigned>(colour.blue());
}

QFont ToQFont(const FontSpec &font)
{
    QFont result(QString::fromStdString(font.name));
    // The sign of the height is dropped, so -13 and 13 both give 13 pixels; 0 becomes 1, as Qt
    // refuses a pixel size of zero.
    result.setPixelSize(std::max(1, std::abs(font.height)));
    // The style is a set of bits: 5 is bold and underlined.
    result.setBold((font.style & 1) != 0);
    result.setItalic((font.style & 2) != 0);
    result.setUnderline((font.style & 4) != 0);
    result.setStrikeOut((font.style & 8) != 0);
    // Scheme texts are drawn on plain pixels and measured in whole pixels: sub-pixel
    // positioning would make the drawn width differ from the measured one.
    result.setHintingPreference(QFont::PreferFullHinting);
    result.setStyleStrategy(QFont::PreferDefault);
    return result;
}

} // namespace velmora
