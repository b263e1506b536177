#pragma once

class QPushButton;
class QWidget;

namespace velmora {

// A button that shows a stored colour as its face, framed in black.
void ShowColourSwatch(QPushButton &swatch, unsigned colour);

// The toolkit's colour dialog over a stored colour: true and the colour changed when the user
// accepted.
bool ChooseColour(unsigned &colour, QWidget *parent);

} // namespace velmora
