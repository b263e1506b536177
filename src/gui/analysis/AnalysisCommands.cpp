#include "gui/analysis/AnalysisCommands.h"

#include "core/app/Settings.h"
#include "gui/analysis/AnalyserOptionsDialog.h"
#include "gui/analysis/AnalysisWindow.h"
#include "gui/app/MainWindow.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/reports/ColumnChoiceDialog.h"
#include "gui/reports/ReportDlg.h"
#include "gui/reports/ReportSave.h"

#include <QAction>

namespace velmora {

TAnalysisCommands::TAnalysisCommands(MainWindow &main) : QObject(&main), main_(&main)
{
    setObjectName("AnalysisCommands");
    const auto connectItem = [this](const char *name, auto command) {
        connect(main_->Item(name), &QAction::triggered, this, [this, command] {
            main_->Host().ShowMenuHint("");
            command();
        });
    };
    connectItem("LinksItem", [this] { ShowAnalysis("100", main_->Settings().beginOnShow); });
    connectItem(
        "CurrentSafersItem", [this] { ShowAnalysis("010", main_->Settings().beginOnShow); });
    connectItem("VoltItem", [this] { ShowAnalysis("001", main_->Settings().beginOnShow); });
    connectItem("FullItem", [this] { ShowAnalysis("000", false); });
    connectItem("CablesItem", [this] { ShowFixedSummary(kCableSummary); });
    connectItem("KZCurrentsItem", [this] { ShowFixedSummary(kShortCircuitSummary); });
    connectItem("ReportItem", [this] { ShowCurrentSummary(); });
    connectItem("AnalyzatorItem", [this] { EditAnalyzer(); });
}

void TAnalysisCommands::ShowAnalysis(const std::string &selection, bool start)
{
    SchemeWindow *child = main_->ActiveChild();
    if (!child)
        return;
    if (!window_)
        window_ = new AnalysisWindow(*main_);
    window_->ShowAnalysis(*child, selection, start);
}

void TAnalysisCommands::ShowFixedSummary(const TFixedSummary &fixed)
{
    SchemeWindow *child = main_->ActiveChild();
    if (!child)
        return;
    if (const auto summary = FixedSummary(child->Document().Scheme(), fixed))
        ShowReport(*summary, ProposedReportPath(child), main_->Host(), main_);
}

void TAnalysisCommands::ShowCurrentSummary()
{
    SchemeWindow *child = main_->ActiveChild();
    if (!child)
        return;
    const TGroupEntry *entry = main_->CurrentEntry();
    if (!entry || !entry->kind) {
        main_->Host().Error("Нельзя создать сводку по данному виду", MsgButtons::Ok, "Сводка");
        return;
    }
    const TKind &kind = *entry->kind;
    const std::string mask = ChooseParams(kind, main_);
    if (mask.empty())
        return;
    if (const auto table = Report(child->Document().Scheme(), kind, mask))
        ShowReport({ReportTitle(kind), *table}, ProposedReportPath(child), main_->Host(), main_);
}

void TAnalysisCommands::EditAnalyzer()
{
    TSettings &settings = main_->Settings();
    AnalyserOptionsDialog dialog(TAnalyzerForm::Of(settings), main_);
    if (dialog.exec() != QDialog::Accepted || !dialog.Form().ApplyTo(settings))
        return;
    for (SchemeWindow *child : main_->Children()) {
        child->Document().Scheme().Calc().analyticCable = settings.analyticCableFactor;
        child->RefreshLabels();
    }
}

} // namespace velmora
