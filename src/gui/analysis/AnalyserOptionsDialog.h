#pragma once

#include "core/analysis/AnalysisSettingsForms.h"

#include <QDialog>

class QCheckBox;

namespace velmora {

// The analyser settings "Анализатор": whether the single checks start as soon as their window
// opens, and whether cable reduction factors come from the table. Object names:
// "BeginOnShowBox", "CabTabCheckBox".
class AnalyserOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AnalyserOptionsDialog(const TAnalyzerForm &form, QWidget *parent = nullptr);

    TAnalyzerForm Form() const;

private:
    QCheckBox *beginOnShow_;
    QCheckBox *cableByTable_;
};

} // namespace velmora
