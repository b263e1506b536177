/*
 * Connects the analysis items of the main menu to their handlers. The checks go through
 * ShowAnalysis to one reused AnalysisWindow, the two summary paths build a table from the active
 * scheme and hand it to ShowReport, and the options item opens the analyser dialog. Checks and
 * summaries do nothing without an active scheme window.
 */
#include "gui/analysis/AnalysisCommands.h"

#include "core/app/DocumentSettings.h"
#include "gui/analysis/AnalyserOptionsDialog.h"
#include "gui/analysis/AnalysisWindow.h"
#include "gui/app/GuiProgram.h"
#include "gui/app/MainMenu.h"
#include "gui/app/StatusPanel.h"
#include "gui/editor/SchemeFrame.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/reports/ColumnChoiceDialog.h"
#include "gui/reports/ReportSave.h"
#include "gui/reports/ReportWindow.h"

#include <QAction>

namespace velmora {

AnalysisCommands::AnalysisCommands(
    GuiProgram &program, SchemeFrame &frame, const MainMenu &menu, QObject *parent)
    : QObject(parent), program_(&program), frame_(&frame)
{
    setObjectName("AnalysisCommands");
    // The menu is captured by reference, which is enough because connectItem is used only inside
    // the constructor. The connected lambda outlives it and therefore holds its own copy of the
    // handler.
    const auto connectItem = [this, &menu](Command command, auto handler) {
        connect(menu.Action(command), &QAction::triggered, this, [this, handler] {
            frame_->Host().ShowMenuHint("");
            handler();
        });
    };
    // Read when the command is triggered, not when it is connected, so a changed setting works on
    // the next command.
    const auto beginOnShow = [this] { return program_->Settings().beginOnShow; };
    connectItem(Command::CheckLinks, [=, this] { ShowAnalysis("100", beginOnShow()); });
    connectItem(Command::CheckProtection, [=, this] { ShowAnalysis("010", beginOnShow()); });
    connectItem(Command::CheckVoltage, [=, this] { ShowAnalysis("001", beginOnShow()); });
    // Reopens the selection AnalysisWindow::RememberChoice stored, and does not start it, whatever
    // beginOnShow says.
    connectItem(Command::ChosenAnalysis,
        [this] { ShowAnalysis(program_->Settings().chosenAnalysis, false); });
    connectItem(Command::CableSummary, [this] { ShowFixedSummary(kCableSummary); });
    connectItem(Command::ShortCircuitSummary, [this] { ShowFixedSummary(kShortCircuitSummary); });
    connectItem(Command::KindSummary, [this] { ShowCurrentSummary(); });
    connectItem(Command::AnalyserOptions, [this] { EditAnalyzer(); });
}

void AnalysisCommands::ShowAnalysis(const std::string &selection, bool start)
{
    SchemeWindow *child = frame_->ActiveChild();
    if (!child)
        return;
    // The window deletes itself when closed, which sets the QPointer to null; the next command
    // then creates a new one.
    if (!window_)
        window_ = new AnalysisWindow(*program_, *frame_);
    window_->ShowAnalysis(*child, selection, start);
}

void AnalysisCommands::ShowFixedSummary(const TFixedSummary &fixed)
{
    SchemeWindow *child = frame_->ActiveChild();
    if (!child)
        return;
    const TKind *kind = child->Document().Scheme().Library().KindOfId(fixed.kindId);
    // The kind is dereferenced only once there is a summary, so FixedSummary must return none when
    // the library has no such kind.
    if (const auto summary = FixedSummary(child->Document().Scheme(), fixed))
        ShowReport(*summary, ReportOriginOf(*child, *kind), ProposedReportPath(child),
            frame_->Host(), frame_->DialogParent());
}

void AnalysisCommands::ShowCurrentSummary()
{
    SchemeWindow *child = frame_->ActiveChild();
    if (!child)
        return;
    const TGroupEntry *entry = frame_->CurrentEntry();
    // An entry may be chosen and still have no kind; both cases get the message.
    if (!entry || !entry->kind) {
        frame_->Host().Error(tr("Нельзя создать сводку по данному виду").toStdString(),
            MsgButtons::Ok, tr("Сводка").toStdString());
        return;
    }
    const TKind &kind = *entry->kind;
    const std::string mask = ChooseParams(kind, frame_->DialogParent());
    // An empty mask means no columns to show and ends the command without a report.
    if (mask.empty())
        return;
    if (const auto table = Report(child->Document().Scheme(), kind, mask))
        ShowReport({ReportTitle(kind), *table}, ReportOriginOf(*child, kind),
            ProposedReportPath(child), frame_->Host(), frame_->DialogParent());
}

void AnalysisCommands::EditAnalyzer()
{
    AnalyserOptionsDialog::Edit(program_->Settings(), *frame_);
}

} // namespace velmora
