#pragma once

#include "render/DxfDocument.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>

#include <memory>
#include <string>

namespace velmora {

class DxfRecordingEngine;

// How scheme points become drawing points: millimetres per scheme pixel, and the scheme's
// height, since y grows down the scheme and up the drawing.
struct DxfMapping
{
    double millimetresPerPixel = 1;
    double schemeHeight = 0;

    DxfPoint Map(QPointF scheme) const
    {
        return {
            scheme.x() * millimetresPerPixel, (schemeHeight - scheme.y()) * millimetresPerPixel};
    }
};

// A paint device whose painting becomes entities of a drawing: what the scheme's painter draws
// onto it is recorded as lines, polylines, circles, ellipses and texts on the current layer,
// as the painter placed them. Fills of white (backgrounds) and pictures are left out; other
// fills become their outlines, or a line where they are no wider than a pixel.
class DxfPaintDevice final : public QPaintDevice
{
public:
    DxfPaintDevice(DxfDocument &document, DxfMapping mapping);
    ~DxfPaintDevice() override;

    // The layer what is painted from now on goes to.
    void SetLayer(const std::string &layer);

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<DxfRecordingEngine> engine_;
};

} // namespace velmora
