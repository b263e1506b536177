#pragma once

#include "core/app/PageLayout.h"
#include "core/app/Settings.h"
#include "core/editor/SchemeEditor.h"
#include "render/SchemePainter.h"

#include <QPainter>
#include <QRect>
#include <QSizeF>

#include <cstdint>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;

namespace velmora {

// Printed pages are drawn by the scheme's own painter straight onto the printer, scaled so
// that the page's scheme rectangle fills the printed area: the pages a page picture stretched
// onto the sheet would give, sharp at the printer's resolution.

// The printable area of a printer or any other paged device: its size in millimetres and in
// device pixels, the painter's origin at its top-left corner.
PrintableArea PrintableAreaOf(const QPaintDevice &device);

// Draws the scheme rectangle `page` of the controls into `area` of the painter's device on
// white: every control from the third on (the pin frame and the cross cursor are the window's
// own), with the mark font and a black pen to start with. A print colour depth of 1 to 7 draws
// the page into a bitmap of `bitmapScale` bitmap pixels per device pixel instead, reduces it
// to that depth as the picture export does, and draws the bitmap into the area.
void PaintPage(QPainter &painter, const QRect &area, const std::vector<TControl> &controls,
    const Rect &page, const PaintLook &look, PictureCache &pictures, int colorDepth,
    QSizeF bitmapScale);

// The cut line: a dotted silver outline just outside the printed area, `dot` device pixels
// thick (a pixel of the screen, so that it shows on paper too).
void PaintCutLine(QPainter &painter, const QRect &area, int dot);

// Device pixels in one pixel of a screen (96 dots per inch), at least 1.
int ScreenPixelOn(const QPaintDevice &device);

enum class PrintOutcome
{
    Printed,
    // The margins leave no printable area: reported, nothing printed.
    Refused,
    // The print job could not be started (a file that cannot be written): reported.
    Failed,
};

// Whether the print may go into the file: the PDF output opens it directly, which would wait
// for ever on a FIFO and is never meant for a device or a folder. Reports the print error,
// naming the file, when it may not.
bool PrintFileUsable(UiHost &ui, const std::string &file);

// Prints pages of the editor's scheme, in the order given, one sheet each, on a device whose
// printable area and page setup (the editor's settings) define the page grid; pages that the
// grid does not have are left out. Shows the progress in the status line; clears the selection
// first so that nothing prints highlighted. `destination` names the printer or file in an
// error message.
PrintOutcome PrintPages(QPagedPaintDevice &device, TSchemeEditor &editor, const TSettings &settings,
    const std::vector<std::int64_t> &pages, PictureCache &pictures, const std::string &destination);

// The message when the margins leave no room on the sheet, and its title.
inline constexpr const char *kMarginsTooLarge = "Слишком большие поля страницы!";
inline constexpr const char *kPrintTitle = "Печать";

} // namespace velmora
