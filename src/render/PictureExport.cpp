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

int StripRowsFor(int width, int stripRows)
{
    if (stripRows > 0)
        return stripRows;
    return static_cast<int>(
        std::clamp<std::int64_t>(kStripPixels / std::max(width, 1), 1, 1 << 20));
}

} // namespace

bool RenderPictureStrips(const std::vector<TControl> &controls, Point extent, const PaintLook &look,
    PictureCache &pictures, int stripRows, const std::function<bool(const QImage &strip)> &sink)
{
    const int rows = StripRowsFor(extent.x, stripRows);
    for (int top = 0; top < extent.y; top += rows) {
        QImage strip(extent.x, std::min(rows, extent.y - top), QImage::Format_RGB32);
        if (strip.isNull())
            return false;
        strip.fill(Qt::white);
        {
            QPainter painter(&strip);
            painter.setFont(ToQFont(look.markFont));
            painter.setPen(Qt::black);
            painter.setBrush(Qt::white);
            SchemePainter schemePainter(painter, look, pictures);
            PaintControls(painter, controls, 2, Point {0, top}, schemePainter);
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
        const std::vector<TControl> controls = editor.Controls();
        const Point extent = editor.SchemeExtent();
        const PaintLook look = PaintLook::FromSettings(settings);
        ui.ShowStatus("Сохранение образа...");
        BmpStripWriter writer(QString::fromStdString(path), extent.x, extent.y,
            PictureDepthOfSetting(settings.pictureColorDepth));
        saved = RenderPictureStrips(controls, extent, look, pictures, stripRows,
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
