// The analysis window and the cable summary on a generated drawing of 10 000 elements, as the
// program runs them: all three checks started from the window (which repaints its gauge and
// list during the run), and the cable journal built and shown in the report window; and a
// generated scheme opened in the running program until its window is drawn (a tree or a
// chain), and the program started on a generated scheme as its command line starts it, until
// the scheme is drawn. Runs on the offscreen platform; the counter "repaints" is how often the
// gauge was painted per run.
#include "core/document/SchemeFile.h"
#include "core/document/SyntheticDrawing.h"
#include "core/text/TextFile.h"
#include "gui/analysis/AnalysisWindow.h"
#include "gui/app/MainWindow.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/reports/ReportSave.h"
#include "gui/reports/ReportWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace velmora;

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// The main window of a program folder of its own with the generated scheme open.
struct Bed
{
    explicit Bed(int elements, bool chain = false, bool open = true)
    {
        form = std::make_unique<MainWindow>(ProgramFiles(
            folder.filePath("velmora"), folder.filePath("config"), folder.filePath("data")));
        form->show();
        const QString path = folder.filePath("generated.vlm");
        {
            TSchemeDocument document(form->Host(), form->Program().Library(),
                TDecorationServices {form->Program().Metrics(), images, {}, {}, {}, {}}, events);
            BuildSyntheticDrawing(document.Scheme(), {elements, 0, chain});
            WriteTextLines(path.toStdString(), SchemeFileLines(document.Scheme(), [](int) {}));
        }
        if (open) {
            form->OpenHandedOver(path);
            QApplication::processEvents();
        }
    }

    QTemporaryDir folder;
    QtImageProbe images;
    TDocumentEvents events;
    std::unique_ptr<MainWindow> form;
};

void BM_AnalysisFromTheWindow(benchmark::State &state)
{
    Bed bed(static_cast<int>(state.range(0)));
    bed.form->Action(Command::ChosenAnalysis)->trigger();
    auto *window = bed.form->findChild<AnalysisWindow *>();
    for (const char *box : {"LinksBox", "SafeCurBox", "VoltLossBox"})
        window->findChild<QCheckBox *>(box)->click();
    PaintCounter counter;
    window->findChild<QWidget *>("Gauge")->installEventFilter(&counter);
    for (auto _ : state)
        window->Run();
    state.counters["repaints"]
        = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.counters["lines"] = static_cast<double>(window->Log().Lines().size());
    state.counters["elements"] = bed.form->ActiveChild()->Document().Scheme().Elems().Count();
}
BENCHMARK(BM_AnalysisFromTheWindow)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CableSummaryWindow(benchmark::State &state)
{
    Bed bed(static_cast<int>(state.range(0)));
    SchemeWindow *child = bed.form->ActiveChild();
    size_t rows = 0;
    for (auto _ : state) {
        const auto summary = FixedSummary(child->Document().Scheme(), kCableSummary);
        ReportWindow dialog(*summary, ReportOrigin {child->windowTitle(), QStringLiteral("К")},
            ProposedReportPath(child), bed.form->Host(), bed.form.get());
        dialog.show();
        QApplication::processEvents(); // laid out and painted
        rows = summary->table.rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_CableSummaryWindow)->Arg(10000)->Unit(benchmark::kMillisecond);

// From the hand-over of the file to its window drawn once; the window is closed after each run.
void OpenAndDraw(benchmark::State &state, bool chain)
{
    Bed bed(static_cast<int>(state.range(0)), chain, false);
    const QString path = bed.folder.filePath("generated.vlm");
    for (auto _ : state) {
        bed.form->OpenHandedOver(path);
        SchemeWindow *child = bed.form->ActiveChild();
        benchmark::DoNotOptimize(child->Canvas().grab());
        state.PauseTiming();
        bed.form->Action(Command::Close)->trigger();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_OpenAndDraw(benchmark::State &state)
{
    OpenAndDraw(state, false);
}
void BM_OpenChainAndDraw(benchmark::State &state)
{
    OpenAndDraw(state, true);
}
BENCHMARK(BM_OpenAndDraw)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenChainAndDraw)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The program's start on a scheme, as its entry runs it: the main window built and shown, the
// scheme opened as a path from the command line is, and the events then waiting processed
// until the scheme window has painted. The counters split a run into those three phases (in
// milliseconds); the program is closed after each run, outside the timing.
void BM_StartAndDraw(benchmark::State &state)
{
    Bed bed(static_cast<int>(state.range(0)), false, false);
    bed.form.reset();
    const QString path = bed.folder.filePath("generated.vlm");
    const ProgramFiles files(
        bed.folder.filePath("velmora"), bed.folder.filePath("config"), bed.folder.filePath("data"));
    using Clock = std::chrono::steady_clock;
    const auto ms
        = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    double window = 0, open = 0, paint = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto form = std::make_unique<MainWindow>(files);
        form->show();
        const auto built = Clock::now();
        form->OfferRecovery();
        form->OpenHandedOver(path);
        const auto opened = Clock::now();
        PaintCounter counter;
        form->ActiveChild()->Canvas().viewport()->installEventFilter(&counter);
        // The paint is done within the processing that delivered its event.
        while (counter.paints == 0)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        const auto drawn = Clock::now();
        window += ms(built - start);
        open += ms(opened - built);
        paint += ms(drawn - opened);
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const auto average = [](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["window_ms"] = average(window);
    state.counters["open_ms"] = average(open);
    state.counters["paint_ms"] = average(paint);
}
BENCHMARK(BM_StartAndDraw)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
