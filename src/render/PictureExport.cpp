#include "render/PictureExport.h"

#include "core/app/Settings.h"
#include "core/document/PictureDepth.h"
#include "render/BmpWriter.h"
#include "render/QtFonts.h"

#include <QString>

#include <algorithm>

namespace velmora {

namespace {

// About 32 megabytes of 32-bit pixels per tile. The tiles' bounds are part of the picture: a
// line or a dashed outline cut by a tile's edge is set in its pixels from that edge, so other
// bounds could move a pixel of it; they stay as they are.
constexpr std::int64_t kTilePixels = std::int64_t {8} << 20;

// Tiles as wide as keeps them within their pixels, in whole bytes of any depth.
int TileWidthFor(int rows)
{
    const std::int64_t width = kTilePixels / std::max(rows, 1) / 8 * 8;
    return static_cast<int>(std::clamp<std::int64_t>(width, 8, std::int64_t {1} << 30));
}

// Controls from `first` on drawn on white.
bool PaintTile(QImage &tile, const std::vector<TControl> &controls, size_t first, const Rect &area,
    const PaintLook &look, PictureCache &pictures)
{
    const QSize size(area.right - area.left, area.bottom - area.top);
    if (tile.size() != size || tile.format() != QImage::Format_RGB32)
        tile = QImage(size, QImage::Format_RGB32);
    if (tile.isNull())
        return false;
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.setFont(ToQFont(look.markFont));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    SchemePainter schemePainter(painter, look, pictures);
    PaintControls(painter, controls, first, Point {area.left, area.top}, schemePainter);
    return true;
}

} // namespace

bool PaintPictureTile(QImage &tile, const ControlsInRect &controlsIn, const Rect &area,
    const PaintLook &look, PictureCache &pictures)
{
    return PaintTile(tile, controlsIn(area), 2, area, look, pictures);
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
        const ControlsInRect controlsIn = [&](const Rect &area) { return editor.Controls(area); };
        const int rows = stripRows > 0 ? stripRows : writer.RowsPerBand();
        bool drawn = true;
        // One image for every tile of a size: fresh memory for each would be most of the work.
        QImage tile;
        for (int top = 0; drawn && top < extent.y; top += rows) {
            const int height = std::min(rows, extent.y - top);
            drawn = writer.AddBand(height, TileWidthFor(height), [&](int left, int width) {
                const Rect area {left, top, left + width, top + height};
                const std::vector<TControl> controls = controlsIn(area);
                // The pin frame and the cross cursor alone: nothing of the scheme is here.
                if (controls.size() <= 2)
                    return BandTile::White();
                if (!PaintTile(tile, controls, 2, area, look, pictures))
                    return BandTile(QImage());
                return BandTile(tile);
            });
        }
        saved = drawn && writer.Finish();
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
