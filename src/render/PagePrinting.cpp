#include "render/PagePrinting.h"

#include "core/app/Settings.h"
#include "core/document/PictureDepth.h"
#include "core/text/TextFile.h"
#include "render/ColourReduction.h"
#include "render/QtFonts.h"

#include <QImage>
#include <QPagedPaintDevice>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>

namespace velmora {

namespace {

// A bitmap of a reduced colour depth is drawn at this resolution on paper at least, so that
// its pixels do not show.
constexpr double kBitmapDotsPerInch = 300;
constexpr double kScreenDotsPerInch = 96;

int ClampToInt(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

// The controls of the page drawn onto a painter whose coordinates are those of the page's
// scheme rectangle from (0, 0).
void DrawPageControls(QPainter &painter, const std::vector<TControl> &controls, const Rect &page,
    const PaintLook &look, PictureCache &pictures)
{
    painter.setClipRect(QRect(0, 0, page.right - page.left, page.bottom - page.top));
    painter.fillRect(QRect(0, 0, page.right - page.left, page.bottom - page.top), Qt::white);
    painter.setFont(ToQFont(look.markFont));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    SchemePainter schemePainter(painter, look, pictures);
    PaintControls(painter, controls, 2, Point {page.left, page.top}, schemePainter);
}

// Maps the page's scheme rectangle onto a rectangle of the painter's device.
void MapPageOnto(QPainter &painter, const QRectF &target, const Rect &page)
{
    painter.translate(target.topLeft());
    painter.scale(
        target.width() / (page.right - page.left), target.height() / (page.bottom - page.top));
}

} // namespace

PrintableArea PrintableAreaOf(const QPaintDevice &device)
{
    return {device.widthMM(), device.heightMM(), device.width(), device.height()};
}

int ScreenPixelOn(const QPaintDevice &device)
{
    return std::max(1, static_cast<int>(std::lround(device.logicalDpiX() / kScreenDotsPerInch)));
}

void PaintPage(QPainter &painter, const QRect &area, const std::vector<TControl> &controls,
    const Rect &page, const PaintLook &look, PictureCache &pictures, int colorDepth,
    QSizeF bitmapScale)
{
    if (area.isEmpty() || page.right <= page.left || page.bottom <= page.top)
        return;
    PaintLook paperLook = look;
    paperLook.unitPens = true;
    if (colorDepth < 1 || colorDepth > 7) {
        painter.save();
        MapPageOnto(painter, area, page);
        DrawPageControls(painter, controls, page, paperLook, pictures);
        painter.restore();
        return;
    }
    QImage bitmap(std::max(1, static_cast<int>(std::lround(area.width() * bitmapScale.width()))),
        std::max(1, static_cast<int>(std::lround(area.height() * bitmapScale.height()))),
        QImage::Format_RGB32);
    if (bitmap.isNull())
        return;
    {
        QPainter bitmapPainter(&bitmap);
        MapPageOnto(bitmapPainter, QRectF(bitmap.rect()), page);
        DrawPageControls(bitmapPainter, controls, page, paperLook, pictures);
    }
    painter.drawImage(QRectF(area), ReduceToDepth(bitmap, PictureDepthOfSetting(colorDepth)));
}

void PaintCutLine(QPainter &painter, const QRect &area, int dot)
{
    painter.save();
    QPen pen(QColor(192, 192, 192), dot);
    // The classic dotted pen: three pixels on, three off.
    pen.setDashPattern({3, 3});
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The line's pixels lie just outside the area: from `dot` before its first pixel to `dot`
    // past its last.
    const double half = dot / 2.0;
    painter.drawRect(
        QRectF(area.left() - half, area.top() - half, area.width() + dot, area.height() + dot));
    painter.restore();
}

namespace {

void ReportPrintFailure(UiHost &ui, const std::string &destination, const std::string &reason = {})
{
    ui.Error("Ошибка печати\r\n" + destination + (reason.empty() ? "" : ": " + reason),
        MsgButtons::Ok, kPrintTitle);
    ui.ShowStatusError("Ошибка печати");
}

} // namespace

std::optional<ReplacementFile> OpenPrintFile(UiHost &ui, const std::string &file)
{
    FileError error;
    std::optional<ReplacementFile> output = ReplacementFile::Create(file, &error);
    if (!output)
        ReportPrintFailure(ui, file, error.reason);
    return output;
}

namespace {

// Whether a PDF file ends as every whole one does, with its end-of-file marker. The PDF output
// does not report a write that failed when the file was closed (a full disk), so only the
// file itself tells that it is whole.
bool EndsAsAWholePdf(const std::string &path)
{
    constexpr std::string_view kMarker = "%%EOF";
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    // The marker and the line ends after it.
    const std::streamoff tail = std::min<std::streamoff>(size, 64);
    std::string bytes(static_cast<size_t>(tail), '\0');
    if (tail == 0 || !in.seekg(size - tail) || !in.read(bytes.data(), tail))
        return false;
    const auto end = bytes.find_last_not_of(" \r\n");
    return end != std::string::npos && end + 1 >= kMarker.size()
        && std::string_view(bytes).substr(end + 1 - kMarker.size(), kMarker.size()) == kMarker;
}

} // namespace

bool FinishPrintFile(UiHost &ui, ReplacementFile &output, const std::string &file)
{
    // A job left with no pages wrote nothing, and leaves the file as it was.
    std::error_code ec;
    if (std::filesystem::file_size(output.TemporaryPath(), ec) == 0 && !ec)
        return true;
    if (!EndsAsAWholePdf(output.TemporaryPath())) {
        ReportPrintFailure(ui, file, "файл записан не полностью");
        return false;
    }
    FileError error;
    if (output.Commit(&error))
        return true;
    ReportPrintFailure(ui, file, error.reason);
    return false;
}

PrintOutcome PrintPages(QPagedPaintDevice &device, TSchemeEditor &editor, const TSettings &settings,
    const std::vector<PageRun> &pages, PictureCache &pictures, const std::string &destination)
{
    UiHost &ui = editor.Ui();
    const PrintableArea area = PrintableAreaOf(device);
    const std::optional<Rect> printed = PrintedArea(area, PageMarginsOf(settings));
    const std::optional<PageGrid> grid = PageGrid::Of(
        editor.SchemeExtent(), SchemePageSize(area, settings, editor.SchemeExtent()));
    if (!printed || !grid) {
        ui.Error(kMarginsTooLarge, MsgButtons::Ok, kPrintTitle);
        return PrintOutcome::Refused;
    }
    const std::vector<PageRun> wanted = ClipPageRuns(pages, grid->Count());
    const std::int64_t count = PageCount(wanted);
    if (count > kMaxPrintPages) {
        ui.Error(TooManyPagesMessage(count), MsgButtons::Ok, kPrintTitle);
        return PrintOutcome::Refused;
    }
    BusyCursor busy(ui);
    ui.ShowStatus("Подготовка к печати...");
    editor.Selection().ClearSelection();

    if (count > 0) {
        const PaintLook look = PaintLook::FromSettings(settings);
        const QRect target(
            QPoint(printed->left, printed->top), QPoint(printed->right - 1, printed->bottom - 1));
        const QSizeF bitmapScale(
            kBitmapDotsPerInch / device.logicalDpiX(), kBitmapDotsPerInch / device.logicalDpiY());
        ProgressScope progress(ui, 0, ClampToInt(count));
        QPainter painter;
        bool done = painter.begin(&device);
        std::int64_t printedPages = 0;
        for (const PageRun &run : wanted) {
            for (std::int64_t page = run.from; done && page <= run.to; ++page) {
                ui.ShowStatus("Печать страницы " + std::to_string(page) + "...");
                painter.fillRect(QRect(0, 0, area.widthPx, area.heightPx), Qt::white);
                if (settings.showPageMargins)
                    PaintCutLine(painter, target, ScreenPixelOn(device));
                // Only the controls the page touches, from the window's index: a page of a
                // large scheme costs what it shows, not what the scheme holds.
                const Rect pageRect = grid->PageRect(page);
                PaintPage(painter, target, editor.Controls(pageRect), pageRect, look, pictures,
                    settings.printColorDepth, bitmapScale);
                if (++printedPages < count)
                    done = device.newPage();
                progress.Step(ClampToInt(printedPages));
            }
        }
        done = painter.isActive() && painter.end() && done;
        if (!done) {
            ReportPrintFailure(ui, destination);
            return PrintOutcome::Failed;
        }
    }
    ui.ShowStatus("Отправлено страниц на печать: " + std::to_string(count));
    return PrintOutcome::Printed;
}

} // namespace velmora
