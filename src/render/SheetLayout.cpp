/*
 * Maps the page setup's paper name to a Qt page size and applies it, with the orientation and zero
 * margins, to the device as one layout.
 */
#include "render/SheetLayout.h"

#include "core/app/PageLayout.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

namespace velmora {

namespace {

QPageSize::PageSizeId PageSizeIdOf(Paper paper)
{
    switch (paper) {
    case Paper::A4:
        return QPageSize::A4;
    case Paper::A3:
        return QPageSize::A3;
    case Paper::A2:
        return QPageSize::A2;
    case Paper::A1:
        return QPageSize::A1;
    case Paper::A0:
        return QPageSize::A0;
    // Letter shares the final return, so a value outside the listed ones also yields a valid size.
    case Paper::Letter:
        break;
    }
    return QPageSize::Letter;
}

} // namespace

void UseSheetOf(QPagedPaintDevice &device, const TSettings &settings)
{
    QPageLayout layout(QPageSize(PageSizeIdOf(PaperOfName(settings.paperName))),
        settings.paperLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
        QPageLayout::Millimeter);
    // Full-page mode makes the paint area the whole page, regardless of margins.
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
}

} // namespace velmora
