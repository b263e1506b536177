#pragma once

#include "core/analysis/AnalysisSettingsForms.h"
#include "core/app/Settings.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velmora {

// The protection-check settings "Анализ уставок защиты": the three tests, each with its
// coefficient (editable only while its test is checked), and how weak settings are corrected.
// OK needs at least one test. Object names: "SensKoefBox", "SensKoefEdit", "SensKoef2Box",
// "SensKoef2Edit", "OverWorkKoefBox", "OverWorkKoefEdit", "SafeCorrBox", "OKBtn".
class ProtectionCheckOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProtectionCheckOptionsDialog(
        const TSafeCurAnalysisForm &form, QWidget *parent = nullptr);

    TSafeCurAnalysisForm Form() const;

    // Shows the dialog over `parent` and stores its values on OK (an unreadable coefficient
    // is reported through the host); false when cancelled.
    static bool Edit(TSettings &settings, UiHost &host, QWidget *parent);

private:
    void EnableControls();

    std::array<QCheckBox *, 3> tests_ {};
    std::array<QLineEdit *, 3> coefficients_ {};
    QComboBox *correction_;
    QPushButton *ok_;
};

} // namespace velmora
