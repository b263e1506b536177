#pragma once

#include "core/analysis/AnalysisSettingsForms.h"
#include "core/app/Settings.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace velmora {

// The voltage-loss settings "Анализ потерь напряжения": the admissible loss as a fraction of
// the nominal voltage and which elements are checked. Object names: "VoltLossEdit",
// "VoltLossTestBox".
class VoltageLossOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VoltageLossOptionsDialog(const TVoltLossAnalysisForm &form, QWidget *parent = nullptr);

    TVoltLossAnalysisForm Form() const;

    // Shows the dialog over `parent` and stores its values on OK; false when cancelled.
    static bool Edit(TSettings &settings, UiHost &host, QWidget *parent);

private:
    QLineEdit *loss_;
    QComboBox *elements_;
};

} // namespace velmora
