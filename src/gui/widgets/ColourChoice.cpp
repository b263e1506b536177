/*
 * Paints a button in a stored colour and lets the user change such a colour in Qt's dialog.
 */
#include "gui/widgets/ColourChoice.h"

#include "render/QtFonts.h"

#include <QColorDialog>
#include <QPushButton>

namespace velmora {

void ShowColourSwatch(QPushButton &swatch, unsigned colour)
{
    swatch.setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                             .arg(ToQColor(colour).name()));
}

bool ChooseColour(unsigned &colour, QWidget *parent)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(colour), parent);
    // Cancelling returns an invalid colour, and the stored value then stays as it was.
    if (!chosen.isValid())
        return false;
    colour = StoredColour(chosen);
    return true;
}

} // namespace velmora
