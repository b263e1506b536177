/*
 * Joins the core program to a high-resolution printer and derives the pixel size of a scheme page
 * from that printer's printable area. Setting the scale stores it, sets up the printer, then
 * computes and announces the page size.
 */
#include "gui/app/GuiProgram.h"

#include "core/app/PageLayout.h"
#include "render/PagePrinting.h"
#include "render/SheetLayout.h"

#include <QPrinter>

namespace velmora {

// The base class reads `files` before the move into files_; recovery_ must use files_, which is
// declared ahead of it, because the parameter is moved from by then.
GuiProgram::GuiProgram(ProgramFiles files)
    : Program(files.SettingsFile().toStdString(), files.RecentFilesFile().toStdString()),
      files_(std::move(files)), recovery_(files_.RecoveryFolder().toStdString()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{ }

GuiProgram::~GuiProgram() = default;

void GuiProgram::SetPageScale(int scaleX, int scaleY)
{
    TSettings &settings = Settings();
    settings.pageScaleX = EffectivePageScale(scaleX);
    settings.pageScaleY = EffectivePageScale(scaleY);
    // The sheet must be set before the printable area is read, since paper and orientation
    // determine that area.
    UseSheetOf(*printer_, settings);
    const PrintableArea area = PrintableAreaOf(*printer_);
    const PixelSize page = SchemePageSize(area.widthMm, area.heightMm, PageMarginsOf(settings),
        settings.pageScaleX, settings.pageScaleY);
    pageSize_ = QSize(page.width, page.height);
    emit pageSizeChanged(pageSize_);
}

QSize GuiProgram::PageSizeFor(Point extent) const
{
    const PixelSize page = SchemePageSize(PrintableAreaOf(*printer_), Settings(), extent);
    return {page.width, page.height};
}

} // namespace velmora
