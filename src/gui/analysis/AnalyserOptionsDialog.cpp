/*
 * Lets the user edit the analyser settings in a modal dialog. Edit fills the controls from the
 * settings through a TAnalyzerForm; after acceptance Form reads the controls into a new form, and
 * ApplyTo carries that over to the settings. Only when ApplyTo returns true do the open schemes
 * take the settings and refresh their labels, and the status bar follows. The controls themselves
 * never write to the settings.
 */
#include "gui/analysis/AnalyserOptionsDialog.h"

#include "gui/widgets/DialogButtons.h"

#include "core/app/DocumentSettings.h"
#include "core/model/CalcContext.h"
#include "gui/app/StatusPanel.h"
#include "gui/editor/SchemeFrame.h"
#include "gui/editor/SchemeWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

QDoubleSpinBox *NumberBox(
    double value, double minimum, double maximum, int decimals, const char *name, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    // Range and decimals come before the value, because setValue clamps and rounds to those in
    // force: under Qt's default maximum of 99.99 a temperature of 160 would be cut. A value
    // outside the given range changes too: 300 with a maximum of 250 shows as 250, and Form
    // returns 250.
    box->setRange(minimum, maximum);
    box->setDecimals(decimals);
    box->setValue(value);
    return box;
}

} // namespace

AnalyserOptionsDialog::AnalyserOptionsDialog(const TAnalyzerForm &form, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("AnalyserOptionsDialog");
    setWindowTitle(tr("Анализатор"));

    auto *group = new QGroupBox(tr("Общее"), this);
    group->setObjectName("GeneralGroup");
    beginOnShow_ = new QCheckBox(tr("&Начать при показе диалога"), group);
    beginOnShow_->setObjectName("BeginOnShowBox");
    beginOnShow_->setChecked(form.beginOnShow);
    cableByTable_ = new QCheckBox(tr("Кпр кабеля по та&блице"), group);
    cableByTable_->setObjectName("CabTabCheckBox");
    cableByTable_->setChecked(form.cableByTable);
    auto *general = new QVBoxLayout(group);
    general->addWidget(beginOnShow_);
    general->addWidget(cableByTable_);

    auto *faults = new QGroupBox(tr("Токи КЗ"), this);
    faults->setObjectName("FaultsGroup");
    faultMethod_ = new QComboBox(faults);
    faultMethod_->setObjectName("FaultMethodBox");
    // The order of the items matters: Form returns the current index as the method's number, so a
    // method inserted in the middle would shift the numbers after it.
    for (const FaultMethod method : {FaultMethod::Classic, FaultMethod::Gost, FaultMethod::Iec})
        faultMethod_->addItem(QString::fromStdString(std::string(FaultMethodName(method))));
    // A number above 2 has no item and selects the first one, so a form that came with 3 leaves
    // with 0.
    faultMethod_->setCurrentIndex(form.faultMethod <= 2 ? form.faultMethod : 0);
    hotTemperature_
        = NumberBox(form.hotConductorTemperature, 20, 250, 0, "HotTemperatureBox", faults);
    clearingTime_ = NumberBox(form.faultClearingTime, 0.01, 10, 2, "ClearingTimeBox", faults);
    auto *faultRows = new QFormLayout(faults);
    faultRows->addRow(tr("&Метод расчета токов КЗ"), faultMethod_);
    faultRows->addRow(tr("&Температура жил для Iкз мин, °C"), hotTemperature_);
    faultRows->addRow(tr("&Время отключения КЗ, с"), clearingTime_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(faults);
    AddAcceptingButtonRow(*this, *layout);
}

TAnalyzerForm AnalyserOptionsDialog::Form() const
{
    return {beginOnShow_->isChecked(), cableByTable_->isChecked(),
        static_cast<std::uint8_t>(faultMethod_->currentIndex()), hotTemperature_->value(),
        clearingTime_->value()};
}

void AnalyserOptionsDialog::Edit(TSettings &settings, SchemeFrame &frame)
{
    AnalyserOptionsDialog dialog(TAnalyzerForm::Of(settings), frame.DialogParent());
    // ApplyTo is evaluated only after acceptance, so a celled dialog leaves the settings as they
    // were.
    if (dialog.exec() != QDialog::Accepted || !dialog.Form().ApplyTo(settings))
        return;
    for (SchemeWindow *child : frame.Children()) {
        ApplySettings(child->Document(), settings);
        child->RefreshLabels();
    }
    ShowFaultMethod(frame.Status(), settings);
}

} // namespace velmora
