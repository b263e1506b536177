/*
 * Runs the chosen checks on one scheme window and lists the findings while they arrive. Run hands
 * the scheme, the settings and log_ to RunAnalysisRecorded; during that call lines, counters, step
 * titles and gauge positions reach the widgets, and questions open dialogs over the scheme. All
 * this happens on the GUI thread, so Serve has to process events now and then. The flag running_
 * holds off a second run, a change of scheme and the closing of either window until the call
 * returns.
 */
#include "gui/analysis/AnalysisWindow.h"

#include "core/app/Settings.h"
#include "core/library/Geometry.h"
#include "core/model/Elem.h"
#include "core/model/Selection.h"
#include "core/model/Wire.h"
#include "gui/analysis/AnalyserOptionsDialog.h"
#include "gui/analysis/AnswerDialog.h"
#include "gui/analysis/LinkCheckOptionsDialog.h"
#include "gui/analysis/ProtectionCheckOptionsDialog.h"
#include "gui/analysis/SettingQuestionDialog.h"
#include "gui/analysis/VoltageLossOptionsDialog.h"
#include "gui/app/GuiProgram.h"
#include "gui/app/SimpleGauge.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeFrame.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/help/Help.h"
#include "gui/reports/ReportSave.h"
#include "gui/widgets/DialogButtons.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <optional>

namespace velmora {

namespace {

// How often a run lets the window repaint: often enough to look live, seldom enough to cost
// nothing next to the checks.
constexpr int kServeIntervalMs = 40;

// The captions are shown through the window's tr().
struct StepControls
{
    const char *box;
    const char *boxCaption;
    // CreateControls finds the button again by this name to connect its dialog, so a name changed
    // here must change there as well.
    const char *button;
    const char *buttonCaption;
};

// The position in this table is the step's number: it gives the grid row, the index in boxes_ and
// the character in the selection text. The first three button captions differ only in the letter
// that follows "&", which gives each its own shortcut.
constexpr StepControls kSteps[kAnalysisStepCount] = {
    {"LinksBox", QT_TRANSLATE_NOOP("velmora::AnalysisWindow", "&Взаимосвязи"), "LinksSetBtn",
        QT_TRANSLATE_NOOP("velmora::AnalysisWindow", "Н&астройка")},
    {"SafeCurBox", QT_TRANSLATE_NOOP("velmora::AnalysisWindow", "&Уставки защиты"), "SafeCurSetBtn",
        QT_TRANSLATE_NOOP("velmora::AnalysisWindow", "На&стройка")},
    {"VoltLossBox", QT_TRANSLATE_NOOP("velmora::AnalysisWindow", "П&отери напряжения"),
        "VoltLossSetBtn", QT_TRANSLATE_NOOP("velmora::AnalysisWindow", "Нас&тройка")},
    {"DisconnectionBox", QT_TRANSLATE_NOOP("velmora::AnalysisWindow", "Условия отклю&чения"),
        "DisconnectionSetBtn", QT_TRANSLATE_NOOP("velmora::AnalysisWindow", "Настройка")},
    {"BreakingBox", QT_TRANSLATE_NOOP("velmora::AnalysisWindow", "Отключающая с&пособность"),
        "BreakingSetBtn", QT_TRANSLATE_NOOP("velmora::AnalysisWindow", "Настройка")},
    {"CablesBox", QT_TRANSLATE_NOOP("velmora::AnalysisWindow", "&Кабели"), "CablesSetBtn",
        QT_TRANSLATE_NOOP("velmora::AnalysisWindow", "Настройка")},
};

QLabel *CounterPanel(const char *name, const QString &hint, const QColor &color, QWidget *parent)
{
    auto *panel = new QLabel(QStringLiteral("0"), parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setToolTip(hint);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    // Room for six digits from the start keeps the row of panels from shifting as the counts grow.
    panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 8);
    QFont font = panel->font();
    font.setBold(true);
    panel->setFont(font);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, color);
    panel->setPalette(palette);
    return panel;
}

} // namespace

AnalysisWindow::AnalysisWindow(GuiProgram &program, SchemeFrame &frame)
    : QDialog(frame.DialogParent()), program_(&program), main_(&frame), log_(*this)
{
    setObjectName("AnalysisWindow");
    // Closing destroys the window, so it must not happen while Run is still on the stack;
    // closeEvent sees to that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setSizeGripEnabled(true);
    CreateControls();
}

void AnalysisWindow::CreateControls()
{
    auto *group = new QGroupBox(tr("Анализировать"), this);
    group->setObjectName("AnalysSetBox");
    auto *grid = new QGridLayout(group);
    for (int step = 0; step < kAnalysisStepCount; ++step) {
        const StepControls &controls = kSteps[step];
        auto *box = new QCheckBox(tr(controls.boxCaption), group);
        box->setObjectName(QString::fromLatin1(controls.box));
        // The signal is clicked, not toggled, because setChecked in ShowAnalysis does not emit it:
        // opening the window with "100" from the menu leaves the remembered choice alone.
        connect(box, &QCheckBox::clicked, this, &AnalysisWindow::UpdateTestBtn);
        connect(box, &QCheckBox::clicked, this, &AnalysisWindow::RememberChoice);
        boxes_[static_cast<size_t>(step)] = box;
        auto *button = new QPushButton(tr(controls.buttonCaption), group);
        button->setObjectName(QString::fromLatin1(controls.button));
        // Keeps Enter from pressing a settings button instead of the start button.
        button->setAutoDefault(false);
        grid->addWidget(box, step, 0);
        grid->addWidget(button, step, 1);
    }
    grid->setColumnStretch(0, 1);
    // The lambdas below keep this reference, so the settings must outlive the window.
    TSettings &settings = program_->Settings();
    connect(findChild<QPushButton *>("LinksSetBtn"), &QPushButton::clicked, this,
        [this, &settings] { LinkCheckOptionsDialog::Edit(settings, this); });
    connect(findChild<QPushButton *>("SafeCurSetBtn"), &QPushButton::clicked, this,
        [this, &settings] { ProtectionCheckOptionsDialog::Edit(settings, main_->Host(), this); });
    connect(findChild<QPushButton *>("VoltLossSetBtn"), &QPushButton::clicked, this,
        [this, &settings] { VoltageLossOptionsDialog::Edit(settings, main_->Host(), this); });
    // The new checks take the fault method, the conductor temperature and the clearing time:
    // the analyser's settings.
    for (const char *name : {"DisconnectionSetBtn", "BreakingSetBtn", "CablesSetBtn"})
        connect(findChild<QPushButton *>(name), &QPushButton::clicked, this,
            [this, &settings] { AnalyserOptionsDialog::Edit(settings, *main_); });

    auto *buttons = new QVBoxLayout;
    const DialogButtons row = AddDialogButtons(
        *this, *buttons, ButtonRowOptions::Captions(tr("&Начать"), tr("&Закрыть")));
    buttons->addStretch();
    testBtn_ = row.ok;
    testBtn_->setObjectName("TestBtn");
    connect(testBtn_, &QPushButton::clicked, this, &AnalysisWindow::Run);
    // The window stays while a run goes: closing asks closeEvent, which waits for the end.
    disconnect(row.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(row.cancel, &QPushButton::clicked, this, &QWidget::close);
    row.cancel->setAutoDefault(false);
    row.help->setAutoDefault(false);
    auto *top = new QHBoxLayout;
    top->addWidget(group, 1);
    top->addLayout(buttons);

    processPanel_ = new QLabel(this);
    processPanel_->setObjectName("ProcessPanel");
    processPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    processPanel_->setMinimumWidth(
        processPanel_->fontMetrics().horizontalAdvance(
            QString::fromStdString(StepTitle(TAnalysisStep::VoltageLoss)))
        + 8);
    auto *progressPanel = new QFrame(this);
    progressPanel->setObjectName("ProgressPanel");
    progressPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    progressPanel->setMinimumWidth(100);
    gauge_ = new SimpleGauge(progressPanel);
    gauge_->setObjectName("Gauge");
    auto *gaugeLayout = new QHBoxLayout(progressPanel);
    gaugeLayout->setContentsMargins(1, 1, 1, 1);
    gaugeLayout->addWidget(gauge_);
    gauge_->hide();
    totalPanel_ = CounterPanel("TotalPanel", tr("Всего"), QColor(0, 0, 128), this);
    errorPanel_ = CounterPanel("ErrorPanel", tr("Ошибочных"), QColor(128, 0, 0), this);
    correctPanel_ = CounterPanel("CorrectPanel", tr("Исправленных"), QColor(0, 128, 0), this);
    auto *panels = new QHBoxLayout;
    panels->addWidget(processPanel_, 2);
    panels->addWidget(progressPanel, 1);
    panels->addWidget(totalPanel_);
    panels->addWidget(errorPanel_);
    panels->addWidget(correctPanel_);

    auto *title = new QLabel(tr("Окно тестирования"), this);
    title->setObjectName("TestingLabel");
    list_ = new QListWidget(this);
    list_->setObjectName("TestingListBox");
    // A finding is one line, however long: cut by nothing, reached by the horizontal scroll
    // bar, and shown whole in its hint. Every line has one size, which keeps a long run fast;
    // the list takes it from its last line, so each line added carries the size of the widest
    // line so far (see LineAdded).
    list_->setUniformItemSizes(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setWordWrap(false);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    title->setBuddy(list_);
    connect(list_, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem *item) { ShowFinding(list_->row(item)); });
    connect(list_, &QWidget::customContextMenuRequested, this, &AnalysisWindow::ShowContextMenu);
    list_->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(panels);
    layout->addWidget(title);
    layout->addWidget(list_, 1);
    resize(560, 460);
}

// Points the window at a scheme, sets the boxes and optionally starts. During a run the call is
// ignored, since the run still works on the former scheme and selection.
void AnalysisWindow::ShowAnalysis(SchemeWindow &child, const std::string &selection, bool start)
{
    if (running_)
        return;
    if (child_ != &child) {
        if (child_) {
            // Without this the destruction of the former scheme window would close this window
            // although it now shows another scheme.
            disconnect(child_, nullptr, this, nullptr);
            child_->removeEventFilter(this);
        }
        child_ = &child;
        // A window without its scheme has nothing to check or show: it goes with it.
        connect(&child, &QObject::destroyed, this, &QWidget::close);
        child.installEventFilter(this);
        setWindowTitle(QString::fromStdString(AnalysisCaption(child.windowTitle().toStdString())));
    }
    const TStepSelection chosen = SelectionOfText(selection);
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(chosen.checked[i]);
    UpdateTestBtn();
    show();
    raise();
    activateWindow();
    // Paints at once, because a run started on the next line keeps control from the event loop.
    repaint();
    if (start)
        Run();
}

TStepSelection AnalysisWindow::Selection() const
{
    TStepSelection selection;
    for (size_t i = 0; i < boxes_.size(); ++i)
        selection.checked[i] = boxes_[i]->isChecked();
    return selection;
}

// Stores one character per step in the order of kSteps: links and cables alone give "100001". The
// menu command for the chosen analysis passes this text back to ShowAnalysis.
void AnalysisWindow::RememberChoice()
{
    std::string chosen;
    for (const QCheckBox *box : boxes_)
        chosen += box->isChecked() ? '1' : '0';
    program_->Settings().chosenAnalysis = chosen;
}

void AnalysisWindow::UpdateTestBtn()
{
    testBtn_->setEnabled(!running_ && Selection().Any());
}

void AnalysisWindow::Run()
{
    if (running_ || !child_ || child_->IsClosed() || !Selection().Any())
        return;
    // Set before the run and cleared after it, because the events that Serve and the question
    // dialogs process can lead back into this window.
    running_ = true;
    UpdateTestBtn();
    // The reference stays good through the run, as eventFilter refuses to let the scheme window
    // close meanwhile.
    SchemeWindow &child = *child_;
    const TSettings &settings = program_->Settings();
    const TAnalysisReport report = RunAnalysisRecorded(child.Editor().History(), child.Document(),
        Selection(), settings, LinkCheckOptionsOf(settings), log_);
    running_ = false;
    UpdateTestBtn();
    ShowListEnd();
    // Repairs may have changed the document, so the editor's saved mark is brought in line with
    // it.
    child.Editor().SetSaved(child.Document().IsSaved());
    // Repairs change pins and corrected settings change what marks show.
    if (report.Changed())
        child.RefreshLabels();
}

// Keeps the window alive during a run at a bounded cost. With lines at 0, 15, 30 and 45 ms after a
// fresh start, only the first and the last scroll the list and process events.
void AnalysisWindow::Serve()
{
    if (served_.isValid() && served_.elapsed() < kServeIntervalMs)
        return;
    ShowListEnd();
    // Clicks and keys are left in the queue rather than lost, so the user cannot edit the scheme
    // in the middle of a check.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Restarted after the events are processed, so the interval counts time given to the checks,
    // not time spent painting.
    served_.restart();
}

void AnalysisWindow::ShowListEnd()
{
    list_->scrollToBottom();
}

// Adds a finding with a size no narrower than any line before it. If the first text is 200 wide
// and its item 206 by 18, the margin is 6 by 18; a text of 300 then makes the width 306, and a
// later one of 100 still carries 306.
void AnalysisWindow::LineAdded(const std::string &line)
{
    const QString text = QString::fromStdString(line);
    const int advance = list_->fontMetrics().horizontalAdvance(text);
    auto *item = new QListWidgetItem(text);
    item->setToolTip(text);
    if (!lineMargin_.isValid()) {
        // The room the list's items take around their text, learnt from the first line.
        list_->addItem(item);
        const QSize first = list_->sizeHintForIndex(list_->indexFromItem(item));
        lineMargin_ = QSize(first.width() - advance, first.height());
        widestLine_ = first;
        item->setSizeHint(widestLine_);
    } else {
        widestLine_
            = widestLine_.expandedTo(QSize(advance + lineMargin_.width(), lineMargin_.height()));
        // Here the size is set before the item is added, so the list never takes its common size
        // from a last line without one.
        item->setSizeHint(widestLine_);
        list_->addItem(item);
    }
    Serve();
}

void AnalysisWindow::ListCleared()
{
    list_->clear();
    // Invalid sizes make the next line count as the first, so the width of the old findings does
    // not linger in the scroll range.
    widestLine_ = QSize();
    lineMargin_ = QSize();
}

void AnalysisWindow::CountersChanged(const TCheckCounters &counters)
{
    totalPanel_->setText(QString::number(counters.total));
    errorPanel_->setText(QString::number(counters.errors));
    correctPanel_->setText(QString::number(counters.fixed));
}

void AnalysisWindow::StepChanged(const std::string &text)
{
    processPanel_->setText(QString::fromStdString(text));
    // Painted directly, since an ordinary update would wait until Serve next processes events.
    processPanel_->repaint();
}

void AnalysisWindow::GaugeStart(int maximum)
{
    gauge_->SetMin(0);
    gauge_->SetMax(maximum);
    gauge_->SetPosition(0);
    gauge_->show();
    // Makes the following Serve act whatever time has passed, so the gauge appears at the start of
    // the step.
    served_.invalidate();
    Serve();
}

void AnalysisWindow::GaugeStep(int position)
{
    gauge_->SetPosition(position);
    Serve();
}

void AnalysisWindow::GaugeStop()
{
    gauge_->hide();
}

// Selects both ends of the link in the scheme while the user decides, then clears the selection.
// What the user had selected before is not restored.
int AnalysisWindow::AskChoice(const TLinkQuestion &question)
{
    ShowPrimitives({question.checked, question.linked});
    const int answer
        = velmora::AskChoice(question.text, question.choices, question.defaultChoice, this);
    ClearSchemeSelection();
    return answer;
}

TSettingAnswer AnalysisWindow::AskSetting(const TSettingQuestion &question)
{
    ShowPrimitives({question.device});
    TSettingAnswer answer = velmora::AskSetting(question, this);
    ClearSchemeSelection();
    return answer;
}

void AnalysisWindow::ShowFinding(int row)
{
    if (!child_ || child_->IsClosed() || row < 0 || row >= list_->count())
        return;
    // The row serves as the index of the line in log_, so list and log must hold the same lines in
    // the same order. A finding without a subject leaves the scheme as it is.
    if (TPrimitive *prim = log_.SubjectOf(static_cast<size_t>(row), child_->Document().Scheme()))
        ShowPrimitives({prim});
}

// Makes the given primitives the scheme's whole selection and scrolls to them. Null pointers are
// allowed and skipped, so a question may come with one end missing.
void AnalysisWindow::ShowPrimitives(std::initializer_list<TPrimitive *> primitives)
{
    if (!child_ || child_->IsClosed())
        return;
    SchemeWindow &child = *child_;
    main_->ActivateChild(&child);
    velmora::Selection &selection = child.Editor().Selection();
    selection.ClearSelection();
    // Grows to cover each primitive; it stays empty when all were null, and then the view does not
    // scroll.
    std::optional<Rect> shown;
    for (TPrimitive *prim : primitives) {
        if (!prim)
            continue;
        prim->SetSelected(true);
        shown = shown ? UniteRects(*shown, prim->BoundsRect()) : prim->BoundsRect();
    }
    ShowSelectedCount(selection, main_->Host());
    if (shown)
        child.Canvas().ScrollIntoView(*shown);
    child.RepaintScheme();
}

void AnalysisWindow::ClearSchemeSelection()
{
    // Tested again because a dialog has run since the primitives were selected.
    if (!child_ || child_->IsClosed())
        return;
    child_->Editor().Selection().ClearSelection();
    ShowSelectedCount(child_->Editor().Selection(), main_->Host());
    child_->RepaintScheme();
}

void AnalysisWindow::CopySelectedLines() const
{
    QStringList lines;
    // Walks the rows instead of the selected items, so the copied lines keep the order of the
    // list.
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->isSelected())
            lines << list_->item(row)->text();
    // With nothing selected the clipboard keeps its content.
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void AnalysisWindow::SaveList()
{
    TReportTable table;
    // Takes the lines from the log, selected or not, each as a row with a single column.
    for (const std::string &line : log_.Lines())
        table.rows.push_back({line});
    const QString proposed = ProposedReportPath(child_);
    SaveReportFile(table,
        {windowTitle().toStdString(), QFileInfo(proposed).fileName().toStdString(), TodayText()},
        proposed, main_->Host(), this);
}

void AnalysisWindow::ShowContextMenu(const QPoint &at)
{
    QMenu menu(this);
    QAction *copy = menu.addAction(
        tr("&Копировать"), QKeySequence::Copy, this, &AnalysisWindow::CopySelectedLines);
    copy->setEnabled(!list_->selectedItems().isEmpty());
    menu.addAction(tr("&Сохранить..."), this, &AnalysisWindow::SaveList);
    // The position arrives in the coordinates of the list's viewport, not of the list itself.
    menu.exec(list_->viewport()->mapToGlobal(at));
}

bool AnalysisWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The run works on the scheme: its window stays open until the run ends.
    // (Tested in this order: the scheme window sends events while it is being destroyed.)
    if (running_ && event->type() == QEvent::Close && watched == child_) {
        event->ignore();
        // True stops the event here; ignoring it alone would still let the scheme window handle
        // the close.
        return true;
    }
    // The list itself would copy only the current line.
    if (watched == list_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        CopySelectedLines();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AnalysisWindow::closeEvent(QCloseEvent *event)
{
    // The run holds the scheme: the window waits for its end.
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void AnalysisWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes, and so destroys, the window as "&Закрыть" does; a dialog would only hide.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Goes through closeEvent, so Escape is refused during a run like any other way of
        // closing.
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velmora
