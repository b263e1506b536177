#include "render/PictureExport.h"

#include "core/app/Settings.h"
#include "core/document/PictureDepth.h"
#include "render/BmpWriter.h"
#include "render/QtFonts.h"

#include <QString>

#include <algorithm>

namespace velmora {

namespace {

// About 32 megabytes of 32-bit pixels per strip.
constexpr std::int64_t kStripPixels = std::int64_t {8} << 20;

// The width of the tiles a strip is painted in: a strip of the tallest rows that a wide
// picture gets is still a small area for the control index to look up.
constexpr int kTileWidth = 1 << 18;

int StripRowsFor(int width, int stripRows)
{
    if (stripRows > 0)
        return stripRows;
    return static_cast<int>(
        std::clamp<std::int64_t>(kStripPixels / std::max(width, 1), 1, 1 << 20));
}

} // namespace

bool RenderPictureStrips(const ControlsInRect &controlsIn, Point extent, const PaintLook &look,
    PictureCache &pictures, int stripRows, const std::function<bool(const QImage &strip)> &sink)
{
    const int rows = StripRowsFor(extent.x, stripRows);
    for (int top = 0; top < extent.y; top += rows) {
        const int height = std::min(rows, extent.y - top);
        QImage strip(extent.x, height, QImage::Format_RGB32);
        if (strip.isNull())
            return false;
        strip.fill(Qt::white);
        {
            QPainter painter(&strip);
            painter.setFont(ToQFont(look.markFont));
            painter.setPen(Qt::black);
            painter.setBrush(Qt::white);
            SchemePainter schemePainter(painter, look, pictures);
            for (int left = 0; left < extent.x; left += kTileWidth) {
                const int width = std::min(kTileWidth, extent.x - left);
                painter.setClipRect(QRect(left, 0, width, height));
                PaintControls(painter, controlsIn({left, top, left + width, top + height}), 2,
                    Point {0, top}, schemePainter);
            }
        }
        if (!sink(strip))
            return false;
    }
    return true;
}

bool SavePicture(TSchemeEditor &editor, const TSettings &settings, const std::string &path,
    PictureCache &pictures, int stripRows)
{
    UiHost &ui = editor.Ui();
    bool saved = false;
    {
        BusyCursor busy(ui);
        ui.ShowStatus("Формирование образа...");
        editor.Selection().ClearSelection();
        const Point extent = editor.SchemeExtent();
        const PaintLook look = PaintLook::FromSettings(settings);
        ui.ShowStatus("Сохранение образа...");
        BmpStripWriter writer(QString::fromStdString(path), extent.x, extent.y,
            PictureDepthOfSetting(settings.pictureColorDepth));
        const auto controlsIn = [&](const Rect &area) { return editor.Controls(area); };
        saved = RenderPictureStrips(controlsIn, extent, look, pictures, stripRows,
                    [&](const QImage &strip) { return writer.AddStrip(strip); })
            && writer.Finish();
    }
    if (saved) {
        ui.ShowStatus("Схема сохранена как рисунок");
        return true;
    }
    ui.Error(
        "Ошибка сохранения образа схемы\r\n" + path, MsgButtons::Ok, "Сохранение образа схемы");
    ui.ShowStatusError("Ошибка сохранения схемы как рисунка");
    return false;
}

} // namespace velmora
