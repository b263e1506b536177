#pragma once

#include "core/reports/Summary.h"

#include <QObject>
#include <QPointer>

#include <string>

namespace velmora {

class AnalysisWindow;
class GuiProgram;
class MainMenu;
class SchemeFrame;

// The commands of the menu "&Анализ" and "&Анализатор..." of "&Опции": the checks open the
// analysis window on the active scheme window, the summaries the report window. Each clears
// the menu hint first. Lives as a child of the main window.
class AnalysisCommands : public QObject
{
    Q_OBJECT

public:
    AnalysisCommands(
        GuiProgram &program, SchemeFrame &frame, const MainMenu &menu, QObject *parent);

    // Opens the one analysis window on the active scheme window with the checks the selection
    // names ("100" the links only), running them at once with start.
    void ShowAnalysis(const std::string &selection, bool start);
    // The cable journal and the table of short-circuit currents; nothing when the library has
    // no such kind.
    void ShowFixedSummary(const TFixedSummary &summary);
    // The summary of the kind chosen in the tool panel, with the columns the user chooses.
    void ShowCurrentSummary();
    // "Анализатор"; a change of how cable factors are computed shows every open scheme anew.
    void EditAnalyzer();

private:
    GuiProgram *program_;
    SchemeFrame *frame_;
    QPointer<AnalysisWindow> window_;
};

} // namespace velmora
