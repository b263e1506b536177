#include "render/PictureExport.h"

#include "core/app/Settings.h"
#include "core/document/PictureDepth.h"
#include "render/BmpWriter.h"
#include "render/QtFonts.h"

#include <QString>
#include <QThread>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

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

// Tiles drawn at once: the picture's cost is mostly filling, drawing and encoding tiles, which
// are independent; a few threads, as each holds a tile of tens of megabytes.
int PictureWorkers()
{
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}

// Tile images for the threads that draw the tiles of a band, each made once and used again for
// every band: fresh memory for each tile would be most of the work. A thread keeps its image until
// the band is done. The calling thread draws with the pictures of the caller, the others with
// their own (the cache is not for several threads).
class TileImages
{
public:
    struct Slot
    {
        QImage image;
        PictureCache *pictures = nullptr;
        PictureCache own;
    };

    explicit TileImages(PictureCache &callers)
        : callers_(callers), caller_(std::this_thread::get_id())
    { }

    Slot &OfThisThread()
    {
        const std::lock_guard lock(mutex_);
        const std::thread::id thread = std::this_thread::get_id();
        Slot *&held = held_[thread];
        if (!held) {
            if (free_.empty())
                free_.push_back(std::make_unique<Slot>());
            held = free_.back().get();
            inUse_.push_back(std::move(free_.back()));
            free_.pop_back();
            held->pictures = thread == caller_ ? &callers_ : &held->own;
        }
        return *held;
    }

    // Every thread of the band has finished.
    void EndBand()
    {
        held_.clear();
        for (std::unique_ptr<Slot> &slot : inUse_)
            free_.push_back(std::move(slot));
        inUse_.clear();
    }

private:
    PictureCache &callers_;
    const std::thread::id caller_;
    std::mutex mutex_;
    std::map<std::thread::id, Slot *> held_;
    std::vector<std::unique_ptr<Slot>> inUse_;
    std::vector<std::unique_ptr<Slot>> free_;
};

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
        // The control index is not for several threads: the controls of a band's tiles are
        // looked up first, here, and the tiles are then drawn side by side.
        const int workers = PictureWorkers();
        TileImages images(pictures);
        // A picture the file cannot hold is not looked up tile by tile.
        bool drawn = writer.Good();
        for (int top = 0; drawn && top < extent.y; top += rows) {
            const int height = std::min(rows, extent.y - top);
            const int tileWidth = TileWidthFor(height);
            std::vector<std::vector<TControl>> controls;
            for (int left = 0; left < extent.x; left += tileWidth)
                controls.push_back(
                    controlsIn({left, top, std::min(left + tileWidth, extent.x), top + height}));
            drawn = writer.AddBand(
                height, tileWidth,
                [&](int left, int width) {
                    const std::vector<TControl> &shown
                        = controls[static_cast<size_t>(left / tileWidth)];
                    // The pin frame and the cross cursor alone: nothing of the scheme is here.
                    if (shown.size() <= 2)
                        return BandTile::White();
                    TileImages::Slot &slot = images.OfThisThread();
                    if (!PaintTile(slot.image, shown, 2, {left, top, left + width, top + height},
                            look, *slot.pictures))
                        return BandTile(QImage());
                    return BandTile(slot.image);
                },
                workers);
            images.EndBand();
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
