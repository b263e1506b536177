// The editing commands that touch every object of a generated drawing of 10 000 and 100 000
// elements: selecting all and emptying that selection, deleting all, undoing and redoing that
// deletion and a move of everything, and one drag step of everything (with and without the
// repaint that follows it).
#include "core/document/SchemeFile.h"
#include "core/document/SyntheticDrawing.h"
#include "core/editor/Deletion.h"
#include "core/editor/EditCommands.h"
#include "core/editor/Keys.h"
#include "core/editor/SchemeEditor.h"
#include "core/host/NullHost.h"
#include "support/BundledLibrary.h"
#include "support/FixedMetrics.h"
#include "support/NullImageProbe.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace velmora;

// One open scheme window on a generated drawing, with no window around it.
struct Session
{
    Session(NullHost &host, test::FixedMetrics &metrics, test::NullImageProbe &images,
        TDocumentEvents &events, const EditingOptions &options)
        : document(host, test::SharedBundledLibrary(),
            TDecorationServices {metrics, images, FontSpec {}, {}, {}, {}}, events),
          editor(document, options, editorHost, metrics)
    { }

    TEditorHost editorHost;
    TSchemeDocument document;
    TSchemeEditor editor;
};

struct Bed
{
    // The text of a generated drawing of about n elements, made once per size.
    const std::vector<std::string> &Lines(int n)
    {
        auto &lines = text[n];
        if (lines.empty()) {
            Session session(host, metrics, images, events, options);
            BuildSyntheticDrawing(session.document.Scheme(), {n, 0});
            lines = SchemeFileLines(session.document.Scheme(), [](int) {});
        }
        return lines;
    }
    // A shown window with the drawing of about n elements read into it.
    std::unique_ptr<Session> Open(int n)
    {
        auto session = std::make_unique<Session>(host, metrics, images, events, options);
        ReadSchemeLines(session->document, Lines(n));
        session->editor.Shown();
        return session;
    }

    NullHost host;
    test::FixedMetrics metrics;
    test::NullImageProbe images;
    TDocumentEvents events;
    EditingOptions options;
    std::map<int, std::vector<std::string>> text;
};

Bed &TheBed()
{
    static Bed bed;
    return bed;
}

int Size(const benchmark::State &state)
{
    return static_cast<int>(state.range(0));
}

// The middle of the first element's picture, where a press grabs the selection.
Point GrabPoint(const TScheme &scheme)
{
    const Rect r = scheme.Elems().Elem(0).PictureRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void BM_SelectAll(benchmark::State &state)
{
    auto session = TheBed().Open(Size(state));
    TScheme &scheme = session->document.Scheme();
    for (auto _ : state) {
        SelectAll(scheme);
        state.PauseTiming();
        scheme.Selection().ClearSelection();
        state.ResumeTiming();
    }
}

// Emptying a selection of everything, as a click beside the drawing does after Ctrl+A.
void BM_ClearSelectAll(benchmark::State &state)
{
    auto session = TheBed().Open(Size(state));
    TScheme &scheme = session->document.Scheme();
    for (auto _ : state) {
        state.PauseTiming();
        SelectAll(scheme);
        state.ResumeTiming();
        scheme.Selection().ClearSelection();
    }
}

// Times one step on a freshly opened scheme: `prepare` brings the session to where the step
// starts, and neither it nor closing the session afterwards is timed.
template<typename Prepare, typename Step>
void TimeStepOnAFreshScheme(benchmark::State &state, const Prepare &prepare, const Step &step)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto session = TheBed().Open(Size(state));
        prepare(*session);
        state.ResumeTiming();
        step(*session);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

void SelectEverything(Session &session)
{
    SelectAll(session.document.Scheme());
}

void DeleteEverything(Session &session)
{
    SelectEverything(session);
    DeleteSelected(session.editor);
}

void BM_DeleteAll(benchmark::State &state)
{
    TimeStepOnAFreshScheme(
        state, SelectEverything, [](Session &session) { DeleteSelected(session.editor); });
}

// Undo of the deletion of everything, then its redo, as two timings of the same session.
void BM_UndoDeleteAll(benchmark::State &state)
{
    TimeStepOnAFreshScheme(
        state, DeleteEverything, [](Session &session) { UndoStep(session.editor); });
}

void BM_RedoDeleteAll(benchmark::State &state)
{
    TimeStepOnAFreshScheme(
        state,
        [](Session &session) {
            DeleteEverything(session);
            UndoStep(session.editor);
        },
        [](Session &session) { RedoStep(session.editor); });
}

// Undo of the deletion of the first half of the elements with their cables: the elements that
// stay get back the pins they lost and the cables left over are linked again.
void BM_UndoDeleteHalf(benchmark::State &state)
{
    TimeStepOnAFreshScheme(
        state,
        [](Session &session) {
            TElems &elems = session.document.Scheme().Elems();
            for (int i = 0; i < elems.Count() / 2; ++i) {
                elems.Elem(i).SetSelected(true);
            }
            DeleteSelected(session.editor);
        },
        [](Session &session) { UndoStep(session.editor); });
}

// Everything moved one arrow key step, which is recorded; then undone and redone in turn.
void BM_UndoRedoMoveAll(benchmark::State &state)
{
    auto session = TheBed().Open(Size(state));
    SelectAll(session->document.Scheme());
    FormKeyDown(session->editor, kKeyRight, false);
    FormKeyUp(session->editor, kKeyRight);
    bool undone = false;
    for (auto _ : state) {
        if (undone) {
            RedoStep(session->editor);
        } else {
            UndoStep(session->editor);
        }
        undone = !undone;
    }
}

// One step of a mouse drag of everything; with the repaint, the controls of a window's view
// are asked for after it, as the window does.
void DragSteps(benchmark::State &state, bool repaint)
{
    auto session = TheBed().Open(Size(state));
    TSchemeEditor &editor = session->editor;
    SelectAll(session->document.Scheme());
    const Point grab = GrabPoint(session->document.Scheme());
    editor.MouseDown(MouseButton::Left, {}, grab);
    const Rect view {0, 0, 1600, 1000};
    bool away = false;
    for (auto _ : state) {
        editor.MouseMove({}, away ? grab : Point {grab.x + 8, grab.y + 8});
        if (repaint) {
            benchmark::DoNotOptimize(editor.Controls(view).size());
        }
        away = !away;
    }
    editor.MouseUp(MouseButton::Left, {}, grab);
}

void BM_DragStep(benchmark::State &state)
{
    DragSteps(state, false);
}

void BM_DragStepWithRepaint(benchmark::State &state)
{
    DragSteps(state, true);
}

BENCHMARK(BM_SelectAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearSelectAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UndoDeleteAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RedoDeleteAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UndoDeleteHalf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UndoRedoMoveAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStep)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepWithRepaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
