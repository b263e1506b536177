#pragma once

#include "core/analysis/AnalysisLog.h"
#include "core/analysis/AnalysisRun.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QSize>

#include <array>
#include <initializer_list>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace velmora {

class GuiProgram;
class SchemeFrame;
class SchemeWindow;
class SimpleGauge;

// The analysis window: a non-modal window that checks the scheme of one scheme window at a
// time, lists every finding as a line and shows the counters of the running check. A run is
// made inside the "&Начать" handler; while it goes, the window repaints (the gauge moves, the
// list grows) but takes no input, so it cannot be started twice or lose its scheme, and the
// question dialogs are the only windows the user can answer; neither it nor its scheme window
// closes before the run ends. When its scheme window closes, the window closes too. It is
// destroyed when it closes.
//
// The list also serves the user after a run: a double click on a finding selects its primitive
// in the scheme window and scrolls to it; Ctrl+C copies the selected lines; the context menu
// copies them or saves the whole list as text.
class AnalysisWindow : public QDialog, private TAnalysisHost
{
    Q_OBJECT

public:
    AnalysisWindow(GuiProgram &program, SchemeFrame &frame);

    // Takes the scheme window (the caption names it), checks the checks the selection names
    // ("100" the links only), shows the window and, with start, runs at once.
    void ShowAnalysis(SchemeWindow &child, const std::string &selection, bool start);
    // "&Начать": runs the chosen checks over the scheme.
    void Run();

    bool IsRunning() const { return running_; }
    SchemeWindow *CheckedWindow() const { return child_; }
    const TAnalysisLog &Log() const { return log_; }

    // Selects in its scheme window the primitive the line of the list is about.
    void ShowFinding(int row);
    void CopySelectedLines() const;
    void SaveList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // TAnalysisHost: the run shows itself here as it goes.
    void LineAdded(const std::string &line) override;
    void ListCleared() override;
    void CountersChanged(const TCheckCounters &counters) override;
    void StepChanged(const std::string &text) override;
    void GaugeStart(int maximum) override;
    void GaugeStep(int position) override;
    void GaugeStop() override;
    // A question shows what it is about selected in the scheme window while it is open.
    int AskChoice(const TLinkQuestion &question) override;
    TSettingAnswer AskSetting(const TSettingQuestion &question) override;
    // Selects the primitives in the scheme window, alone, and scrolls them into view.
    void ShowPrimitives(std::initializer_list<TPrimitive *> primitives);
    void ClearSchemeSelection();

    void CreateControls();
    TStepSelection Selection() const;
    void UpdateTestBtn();
    // The boxes the user ticked are what "Комплексный..." opens with next time.
    void RememberChoice();
    // Lets the window repaint during a run, a few times a second; input waits for the end.
    void Serve();
    void ShowListEnd();
    void ShowContextMenu(const QPoint &at);

    GuiProgram *program_;
    // The main window, as the frame of the scheme windows.
    SchemeFrame *main_;
    QPointer<SchemeWindow> child_;
    TAnalysisLog log_;
    bool running_ = false;
    QElapsedTimer served_;

    std::array<QCheckBox *, kAnalysisStepCount> boxes_ {};
    QPushButton *testBtn_ = nullptr;
    QLabel *processPanel_ = nullptr;
    SimpleGauge *gauge_ = nullptr;
    QLabel *totalPanel_ = nullptr;
    QLabel *errorPanel_ = nullptr;
    QLabel *correctPanel_ = nullptr;
    QListWidget *list_ = nullptr;
    // The size of the widest line listed, which the list's uniform line size takes, and the
    // width a line takes beside its text with its height.
    QSize widestLine_;
    QSize lineMargin_;
};

} // namespace velmora
