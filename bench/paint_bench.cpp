// Painting generated drawings of 10 000 and 100 000 elements: one full viewport of 1600 x 1000
// pixels painted from the window's controls list of that viewport; building that list, and the
// whole scheme's (as a picture export does); the scheme's extent, which the window keeps its scroll
// range by, and the index behind them built over a scheme just read; and one step of dragging
// 1 000 selected elements in it (the move, the viewport's list built anew and the viewport
// repainted), alone and with the extent, as the window does it on a mouse move. Also the whole
// drawing fitted into that viewport, as "По размеру окна" shows it (the painter's level of
// detail decides what is worth drawing), and the search for a name as the user types it, one
// keystroke at a time.
#include "core/app/Settings.h"
#include "core/document/FieldRefresh.h"
#include "core/document/SyntheticDrawing.h"
#include "core/editor/ControlIndex.h"
#include "core/editor/SchemeEditor.h"
#include "core/editor/SchemeSearch.h"
#include "core/editor/ViewScale.h"
#include "core/host/NullHost.h"
#include "core/library/Library.h"
#include "core/model/Elem.h"
#include "render/QtFonts.h"
#include "render/QtTextMetrics.h"
#include "render/SchemePainter.h"
#include "support/BundledLibrary.h"
#include "support/NullImageProbe.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

using namespace velmora;

constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;

// A shown scheme window over a generated drawing, and the viewport it shows: the middle of the
// drawing's lowest rows, where the consumers and their labels are densest.
struct Bed
{
    explicit Bed(int elements)
    {
        test::LoadBundledLibrary(library, host);
        document = std::make_unique<TSchemeDocument>(host, library,
            TDecorationServices {metrics, images, settings.inscriptionFont, {}, {}, {}}, events);
        BuildSyntheticDrawing(document->Scheme(), {elements, 0});
        RefreshFields(document->Scheme());
        editor = std::make_unique<TSchemeEditor>(*document, settings, editorHost, metrics);
        const Point extent = editor->SchemeExtent();
        origin = {std::max(0, extent.x / 2 - kViewWidth / 2), std::max(0, extent.y - kViewHeight)};
    }

    Rect Viewport() const
    {
        return {origin.x, origin.y, origin.x + kViewWidth, origin.y + kViewHeight};
    }

    // What the window does on a paint event of the whole viewport, once its list is built.
    void Repaint(QImage &view, const std::vector<TControl> &controls)
    {
        view.fill(ToQColor(settings.backColor));
        QPainter painter(&view);
        SchemePainter schemePainter(painter, PaintLook::FromSettings(settings), pictures);
        schemePainter.SetWindowControls(&editor->Frame(), &editor->Target());
        PaintControls(painter, controls, 0, origin, schemePainter);
    }

    // The 1 000 elements nearest to the viewport's centre.
    void SelectNearCentre(int count)
    {
        const Point centre {origin.x + kViewWidth / 2, origin.y + kViewHeight / 2};
        std::vector<TElem *> elems;
        for (const auto &prim : document->Scheme().Elems().Items())
            elems.push_back(prim->AsElem());
        auto distance = [&](const TElem *e) {
            return std::abs(std::int64_t {e->Pos().x} - centre.x)
                + std::abs(std::int64_t {e->Pos().y} - centre.y);
        };
        std::sort(elems.begin(), elems.end(),
            [&](const TElem *a, const TElem *b) { return distance(a) < distance(b); });
        elems.resize(std::min<size_t>(elems.size(), static_cast<size_t>(count)));
        for (TElem *e : elems)
            e->SetSelected(true);
    }

    NullHost host;
    QtTextMetrics metrics;
    test::NullImageProbe images;
    TDocumentEvents events;
    TLibrary library;
    TSettings settings;
    TEditorHost editorHost;
    std::unique_ptr<TSchemeDocument> document;
    std::unique_ptr<TSchemeEditor> editor;
    PictureCache pictures;
    Point origin;
};

// One drawing per size, built when a benchmark first asks for it.
Bed &TheBed(const benchmark::State &state)
{
    static std::map<int, std::unique_ptr<Bed>> beds;
    const int elements = static_cast<int>(state.range(0));
    auto &bed = beds[elements];
    if (!bed)
        bed = std::make_unique<Bed>(elements);
    return *bed;
}

void BM_PaintViewport(benchmark::State &state)
{
    Bed &bed = TheBed(state);
    bed.document->Scheme().Selection().ClearSelection();
    QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
    const std::vector<TControl> controls = bed.editor->Controls(bed.Viewport());
    for (auto _ : state) {
        bed.Repaint(view, controls);
        benchmark::DoNotOptimize(view.constBits());
    }
    state.counters["controls"] = static_cast<double>(controls.size());
}
BENCHMARK(BM_PaintViewport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ViewportControls(benchmark::State &state)
{
    Bed &bed = TheBed(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(bed.editor->Controls(bed.Viewport()));
}
BENCHMARK(BM_ViewportControls)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AllControls(benchmark::State &state)
{
    Bed &bed = TheBed(state);
    std::size_t count = 0;
    for (auto _ : state)
        count = bed.editor->Controls().size();
    state.counters["controls"] = static_cast<double>(count);
}
BENCHMARK(BM_AllControls)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SchemeExtent(benchmark::State &state)
{
    Bed &bed = TheBed(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(bed.editor->SchemeExtent());
}
BENCHMARK(BM_SchemeExtent)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The control index a window builds over a scheme just read, until it answers the window's first
// question, the extent for the scroll range: every object's controls laid out and every label
// measured, with no text size known yet.
void BM_IndexOfASchemeJustRead(benchmark::State &state)
{
    Bed &bed = TheBed(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto metrics = std::make_unique<QtTextMetrics>();
        state.ResumeTiming();
        auto index = std::make_unique<TControlIndex>(bed.document->Scheme());
        benchmark::DoNotOptimize(
            index->Extent({bed.settings.wireWidth, bed.settings.markFont, metrics.get()}));
        state.PauseTiming();
        index.reset();
        metrics.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IndexOfASchemeJustRead)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The scroll range is kept on every mouse event: `withExtent` measures the whole mouse move.
void DragSelectionStep(benchmark::State &state, bool withExtent)
{
    Bed &bed = TheBed(state);
    bed.document->Scheme().Selection().ClearSelection();
    bed.SelectNearCentre(1000);
    QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
    int step = 1;
    for (auto _ : state) {
        bed.document->Scheme().Selection().MoveBy({step, 0});
        step = -step; // to and fro, so that the drawing stays where it is
        if (withExtent)
            benchmark::DoNotOptimize(bed.editor->SchemeExtent());
        bed.Repaint(view, bed.editor->Controls(bed.Viewport()));
        benchmark::DoNotOptimize(view.constBits());
    }
    state.counters["selected"] = bed.document->Scheme().Selection().Count();
    bed.document->Scheme().Selection().ClearSelection();
}
BENCHMARK_CAPTURE(DragSelectionStep, Repaint, false)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DragSelectionStep, WithExtent, true)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// A paint event of the whole viewport at a small scale, as the window's fit shows a drawing:
// the controls of everything in view laid out, and painted through the scale. The window's
// fit stops at its smallest scale, where these drawings still reach past the viewport;
// `whole` paints the whole drawing at the scale that would fit it, to show what the painter's
// level of detail costs for every object at once.
void PaintFitted(benchmark::State &state, bool whole)
{
    Bed &bed = TheBed(state);
    bed.document->Scheme().Selection().ClearSelection();
    const Point extent = bed.editor->SchemeExtent();
    const double fit = std::min(
        static_cast<double>(kViewWidth) / extent.x, static_cast<double>(kViewHeight) / extent.y);
    const double scale = whole ? fit : std::max(fit, ViewScale::kMinimum);
    PaintLook look = PaintLook::FromSettings(bed.settings);
    look.viewScale = scale;
    QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
    const Rect shown {
        0, 0, static_cast<int>(kViewWidth / scale) + 1, static_cast<int>(kViewHeight / scale) + 1};
    std::size_t painted = 0;
    for (auto _ : state) {
        view.fill(ToQColor(bed.settings.backColor));
        QPainter painter(&view);
        painter.scale(scale, scale);
        SchemePainter schemePainter(painter, look, bed.pictures);
        const std::vector<TControl> controls = bed.editor->Controls(shown);
        PaintControls(painter, controls, 0, {0, 0}, schemePainter);
        painter.end();
        painted = controls.size();
        benchmark::DoNotOptimize(view.constBits());
    }
    state.counters["scale %"] = scale * 100;
    state.counters["controls"] = static_cast<double>(painted);
}
BENCHMARK_CAPTURE(PaintFitted, AtTheSmallestScale, false)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintFitted, Whole, true)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Each keystroke of a name searches the whole drawing again: the first letters match many
// primitives, the whole name a few. The queries grow a character (not a byte) at a time.
void BM_SearchPerKeystroke(benchmark::State &state)
{
    Bed &bed = TheBed(state);
    const std::string name = bed.document->Scheme().Elems().Items().back()->Name();
    std::vector<std::string> queries;
    for (std::size_t length = 1; length <= name.size(); ++length)
        if (length == name.size() || (static_cast<unsigned char>(name[length]) & 0xC0) != 0x80)
            queries.push_back(name.substr(0, length));
    std::size_t found = 0;
    for (auto _ : state)
        for (const std::string &query : queries)
            found += FindPrimitives(bed.document->Scheme(), query).size();
    benchmark::DoNotOptimize(found);
    // Keystrokes a second: its inverse is the answer's delay after one.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(queries.size()));
}
BENCHMARK(BM_SearchPerKeystroke)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
