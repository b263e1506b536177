// Any bytes as a scheme file, and then what the program does with a scheme: it is painted as a
// window shows it (offscreen, into a picture) near the origin and at its far edge, its pages are
// laid out and the first and the last printed as the printer prints them, every check runs over
// it, everything is deleted and the deletion undone and redone. None of it may crash, overflow,
// hang or take unbounded memory, whatever the file held.
#include "core/analysis/AnalysisLog.h"
#include "core/analysis/AnalysisOptions.h"
#include "core/analysis/AnalysisRun.h"
#include "core/app/PageLayout.h"
#include "core/app/Settings.h"
#include "core/document/FieldRefresh.h"
#include "core/document/SchemeFile.h"
#include "core/editor/Deletion.h"
#include "core/editor/SchemeEditor.h"
#include "core/model/Selection.h"
#include "core/text/TextFile.h"
#include "render/PagePrinting.h"
#include "render/QtFonts.h"
#include "render/SchemePainter.h"
#include "support/FuzzDocument.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace velmora;

// Big enough to show several objects, small enough to paint thousands of times a second.
constexpr int kPictureSide = 256;

void PaintAround(const std::vector<TControl> &controls, Point origin, const PaintLook &look,
    PictureCache &pictures)
{
    QImage picture(kPictureSide, kPictureSide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(ToQFont(look.markFont));
    SchemePainter schemePainter(painter, look, pictures);
    PaintControls(painter, controls, 2, origin, schemePainter);
}

void PrintFirstAndLastPage(const std::vector<TControl> &controls, const PageGrid &grid,
    const PaintLook &look, PictureCache &pictures, int colorDepth)
{
    QImage sheet(kPictureSide, kPictureSide * 3 / 2, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (const std::int64_t page : {std::int64_t {1}, grid.Count()})
        PaintPage(painter, sheet.rect(), controls, grid.PageRect(page), look, pictures, colorDepth,
            QSizeF(0.5, 0.5));
}

} // namespace

// The system's font configuration keeps its caches until the process ends; they are no leak of
// ours.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Fonts and pictures need the application object; no display is needed.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    fuzz::FuzzDocument fuzzed;
    TSchemeDocument &document = fuzzed.document;
    ReadSchemeLines(
        document, SplitCp1251Lines(std::string(reinterpret_cast<const char *>(data), size)));
    RefreshFields(document.Scheme());

    TSettings settings = DefaultSettings(VELMORA_DATA_DIR);
    // The page setup and the print colour depth come from the input too, in their whole range.
    if (size >= 3) {
        settings.pageScaleX = static_cast<std::int8_t>(data[0]);
        settings.pageScaleY = static_cast<std::int8_t>(data[1]);
        settings.printColorDepth = static_cast<std::uint8_t>(data[2] % 9);
    }
    TEditorHost editorHost;
    TSchemeEditor editor(document, settings, editorHost, fuzzed.metrics);

    const std::vector<TControl> controls = editor.Controls();
    const PaintLook look = PaintLook::FromSettings(settings);
    PictureCache pictures;
    const Point extent = editor.SchemeExtent();
    PaintAround(controls, {0, 0}, look, pictures);
    PaintAround(controls,
        {std::max(extent.x, kPictureSide) - kPictureSide,
            std::max(extent.y, kPictureSide) - kPictureSide},
        look, pictures);

    // An A4 sheet at 300 dots per inch.
    const PrintableArea area {200, 287, 2362, 3390};
    if (const auto grid = PageGrid::Of(extent, SchemePageSize(area, settings, extent)))
        PrintFirstAndLastPage(controls, *grid, look, pictures, settings.printColorDepth);

    TAnalysisHost analysisHost;
    TAnalysisLog log(analysisHost);
    RunAnalysis(document, SelectionOfText("111"), settings, LinkCheckOptionsOf(settings), log);

    SelectAll(document.Scheme());
    DeleteSelected(editor);
    editor.History().Replay(-1);
    editor.History().Replay(1);
    editor.History().Replay(-1);
    SchemeFileLines(document.Scheme(), [](int) {});
    return 0;
}
