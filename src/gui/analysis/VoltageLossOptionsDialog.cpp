/*
 * Edits the admissible voltage loss and the choice of elements to check. Edit takes the values
 * from the settings into a form, shows them, and after OK has the form write them back; cancelling
 * returns false before ApplyTo runs.
 */
#include "gui/analysis/VoltageLossOptionsDialog.h"

#include "core/app/Settings.h"
#include "gui/widgets/DialogButtons.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velmora {

VoltageLossOptionsDialog::VoltageLossOptionsDialog(
    const TVoltLossAnalysisForm &form, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("VoltageLossOptionsDialog");
    setWindowTitle(tr("Анализ потерь напряжения"));

    loss_ = new QLineEdit(QString::fromStdString(form.voltLoss), this);
    loss_->setObjectName("VoltLossEdit");
    auto *lossLabel = new QLabel(tr("Относительная потеря напряжения (доля от Uн)"), this);
    lossLabel->setBuddy(loss_);

    elements_ = new QComboBox(this);
    elements_->setObjectName("VoltLossTestBox");
    // The items are shown translated but chosen by index, so their order must agree with the
    // meaning of form.elements.
    for (const std::string &item : VoltLossElements())
        elements_->addItem(QCoreApplication::translate("Analysis", item.c_str()));
    elements_->setCurrentIndex(form.elements);
    auto *testLabel = new QLabel(tr("Проверять элементы"), this);
    testLabel->setObjectName("TestLabel");
    testLabel->setBuddy(elements_);
    auto *testRow = new QHBoxLayout;
    testRow->addWidget(testLabel);
    testRow->addWidget(elements_, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lossLabel);
    layout->addWidget(loss_);
    layout->addLayout(testRow);
    AddAcceptingButtonRow(*this, *layout);
}

TVoltLossAnalysisForm VoltageLossOptionsDialog::Form() const
{
    // The loss goes out as the text typed, not as a number. The two values are placed by position,
    // the text first and the list index second, as the form's fields stand.
    return {loss_->text().toStdString(), elements_->currentIndex()};
}

bool VoltageLossOptionsDialog::Edit(TSettings &settings, UiHost &host, QWidget *parent)
{
    VoltageLossOptionsDialog dialog(TVoltLossAnalysisForm::Of(settings), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.Form().ApplyTo(settings, host);
    return true;
}

} // namespace velmora
