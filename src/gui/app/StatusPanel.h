#pragma once

#include "core/analysis/AnalysisOptions.h"
#include "gui/app/SimpleGauge.h"

#include <QLabel>
#include <QStatusBar>

namespace velmora {

// The main window's status bar: the saved flag, the insertion point, the element and wire
// counts and the scale of the active scheme and the message line, from left to right. A menu
// hint covers all six panels while it is shown; the progress gauge covers the coordinate panel
// while a long operation runs.
class StatusPanel : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusPanel(QWidget *parent = nullptr);

    QLabel *SavedPanel() const { return saved_; }
    QLabel *CoordPanel() const { return coord_; }
    QLabel *ElemsPanel() const { return elems_; }
    QLabel *WiresPanel() const { return wires_; }
    QLabel *ScalePanel() const { return scale_; }
    QLabel *MessagePanel() const { return message_; }
    // The short-circuit method, shown at the right end while it is not the classic one.
    QLabel *MethodPanel() const { return method_; }
    void ShowFaultMethod(const QString &name);
    SimpleGauge *Gauge() const { return gauge_; }

    // A message in black, or an error in maroon and bold; painted at once, so that messages
    // appear while a long operation keeps the event loop busy.
    void ShowMessage(const QString &text, bool error);
    // A non-empty hint hides the panels, an empty one shows them again.
    void ShowMenuHint(const QString &hint);
    // Sets one of the five scheme panels and paints it at once.
    static void SetPanelText(QLabel *panel, const QString &text);
    // The scale panel's text for a scale of screen pixels per scheme unit: "250 %".
    static QString ScaleText(double scale);

    void ProgressStart(int minimum, int maximum);
    void ProgressStep(int position);
    void ProgressStop();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *AddPanel(QLabel *panel, int width, int stretch);
    QLabel *AddCountPanel();

    QLabel *saved_;
    QLabel *coord_;
    QLabel *elems_;
    QLabel *wires_;
    QLabel *scale_;
    QLabel *message_;
    QLabel *method_;
    SimpleGauge *gauge_;
};

// Shows the options' short-circuit method in the status bar (nothing for the classic one).
void ShowFaultMethod(StatusPanel &status, const AnalysisOptions &options);

} // namespace velmora
