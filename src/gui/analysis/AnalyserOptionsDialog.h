#pragma once

#include "core/analysis/AnalysisSettingsForms.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

namespace velmora {

class SchemeFrame;
struct TSettings;

// The analyser settings "Анализатор": whether the single checks start as soon as their window
// opens, whether cable reduction factors come from the table, the short-circuit method and what
// the standards methods take besides the scheme. Object names: "BeginOnShowBox",
// "CabTabCheckBox", "FaultMethodBox", "HotTemperatureBox", "ClearingTimeBox".
class AnalyserOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AnalyserOptionsDialog(const TAnalyzerForm &form, QWidget *parent = nullptr);

    TAnalyzerForm Form() const;

    // Shows the dialog over the frame and applies what it accepted: every open scheme shows its
    // values anew, the status bar names the method.
    static void Edit(TSettings &settings, SchemeFrame &frame);

private:
    QCheckBox *beginOnShow_;
    QCheckBox *cableByTable_;
    QComboBox *faultMethod_;
    QDoubleSpinBox *hotTemperature_;
    QDoubleSpinBox *clearingTime_;
};

} // namespace velmora
