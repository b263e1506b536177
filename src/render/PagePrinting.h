#pragma once

#include "core/app/PageLayout.h"
#include "core/app/Settings.h"
#include "core/editor/SchemeEditor.h"
#include "core/text/TextFile.h"
#include "render/SchemePainter.h"

#include <QPainter>
#include <QRect>
#include <QSizeF>

#include <cstdint>
#include <optional>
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
    // The margins leave no printable area, or the job has too many pages: reported, nothing
    // printed.
    Refused,
    // The print job could not be started (a file that cannot be written): reported.
    Failed,
};

// The PDF file of a print, written as a scheme is saved: the printer writes into a temporary
// file beside `file`, which replaces the file only once the print is complete, so that a print
// killed or failing on a full disk leaves the old file whole. None when the file may not be
// replaced (a FIFO, a device, a folder, another user's link in a shared folder) or the
// temporary file cannot be made: the print error is reported, naming the file and why.
std::optional<ReplacementFile> OpenPrintFile(UiHost &ui, const std::string &file);

// Puts the printed temporary file in place of the file (a job of no pages wrote nothing and
// leaves the file as it was); reports the print error when it cannot.
bool FinishPrintFile(UiHost &ui, ReplacementFile &output, const std::string &file);

// Prints runs of pages of the editor's scheme, in the order given, one sheet each, on a device
// whose printable area and page setup (the editor's settings) define the page grid; pages that
// the grid does not have are left out. A job of more than kMaxPrintPages pages is refused with
// its count. Shows the progress in the status line; clears the selection
// first so that nothing prints highlighted. `destination` names the printer or file in an
// error message.
PrintOutcome PrintPages(QPagedPaintDevice &device, TSchemeEditor &editor, const TSettings &settings,
    const std::vector<PageRun> &pages, PictureCache &pictures, const std::string &destination);

// The message when the margins leave no room on the sheet, and its title.
inline constexpr const char *kMarginsTooLarge = "Слишком большие поля страницы!";
inline constexpr const char *kPrintTitle = "Печать";

} // namespace velmora
