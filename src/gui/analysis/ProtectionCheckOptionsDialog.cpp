/*
 * Edits the settings of the protection check: three tests with a coefficient each, and the way of
 * correction. Edit loads a TSafeCurAnalysisForm from the settings and the controls show it. Form
 * rebuilds it from the controls, both for storing after OK and for EnableControls, which asks the
 * form which coefficients and whether OK may be used. Coefficients stay text in this dialog.
 */
#include "gui/analysis/ProtectionCheckOptionsDialog.h"

#include "core/app/Settings.h"
#include "gui/widgets/DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The captions are shown through the dialog's tr().
struct TestRow
{
    const char *box;
    const char *edit;
    const char *caption;
};

// The rows stand in the order of the form's tests and coefficients arrays, since one index
// addresses all of them, and the row count must match the size of tests_, 3. The translation
// context written here has to equal the one tr() uses, the qualified class name, or the captions
// stay untranslated.
constexpr TestRow kTestRows[] = {
    {"SensKoefBox", "SensKoefEdit",
        QT_TRANSLATE_NOOP("velmora::ProtectionCheckOptionsDialog", "Чу&вствительность")},
    {"SensKoef2Box", "SensKoef2Edit",
        QT_TRANSLATE_NOOP("velmora::ProtectionCheckOptionsDialog", "Чувствительность в &резерве")},
    {"OverWorkKoefBox", "OverWorkKoefEdit",
        QT_TRANSLATE_NOOP("velmora::ProtectionCheckOptionsDialog", "&Надежность")},
};

} // namespace

ProtectionCheckOptionsDialog::ProtectionCheckOptionsDialog(
    const TSafeCurAnalysisForm &form, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("ProtectionCheckOptionsDialog");
    setWindowTitle(tr("Анализ уставок защиты"));

    auto *group = new QGroupBox(tr("Проверять"), this);
    auto *grid = new QGridLayout(group);
    for (size_t i = 0; i < tests_.size(); ++i) {
        tests_[i] = new QCheckBox(tr(kTestRows[i].caption), group);
        tests_[i]->setObjectName(QString::fromLatin1(kTestRows[i].box));
        tests_[i]->setChecked(form.tests[i]);
        coefficients_[i] = new QLineEdit(QString::fromStdString(form.coefficients[i]), group);
        coefficients_[i]->setObjectName(QString::fromLatin1(kTestRows[i].edit));
        grid->addWidget(tests_[i], static_cast<int>(i), 0);
        grid->addWidget(coefficients_[i], static_cast<int>(i), 1);
        // clicked comes from the user and not from setChecked, so filling the boxes cannot run
        // EnableControls while correction_ and ok_ are not yet set.
        connect(
            tests_[i], &QCheckBox::clicked, this, &ProtectionCheckOptionsDialog::EnableControls);
    }

    correction_ = new QComboBox(this);
    correction_->setObjectName("SafeCorrBox");
    for (const std::string &item : SafeCorrections())
        correction_->addItem(QCoreApplication::translate("Analysis", item.c_str()));
    correction_->setCurrentIndex(form.correction);
    auto *correctionLabel = new QLabel(tr("&Исправлять"), this);
    correctionLabel->setObjectName("SafeCorrLabel");
    correctionLabel->setBuddy(correction_);
    auto *correctionRow = new QHBoxLayout;
    correctionRow->addWidget(correctionLabel);
    correctionRow->addWidget(correction_, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(correctionRow);
    ok_ = AddAcceptingButtonRow(*this, *layout);
    // This has to come last: EnableControls reads correction_ through Form and writes to ok_.
    EnableControls();
}

void ProtectionCheckOptionsDialog::EnableControls()
{
    const TSafeCurAnalysisForm form = Form();
    // The row index is cast to Test, so the enumerators must number the tests in row order, from
    // 0.
    for (size_t i = 0; i < tests_.size(); ++i)
        coefficients_[i]->setEnabled(
            form.CoefficientEnabled(static_cast<TSafeCurAnalysisForm::Test>(i)));
    ok_->setEnabled(form.OkEnabled());
}

TSafeCurAnalysisForm ProtectionCheckOptionsDialog::Form() const
{
    TSafeCurAnalysisForm form;
    for (size_t i = 0; i < tests_.size(); ++i) {
        form.tests[i] = tests_[i]->isChecked();
        form.coefficients[i] = coefficients_[i]->text().toStdString();
    }
    form.correction = correction_->currentIndex();
    return form;
}

bool ProtectionCheckOptionsDialog::Edit(TSettings &settings, UiHost &host, QWidget *parent)
{
    ProtectionCheckOptionsDialog dialog(TSafeCurAnalysisForm::Of(settings), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.Form().ApplyTo(settings, host);
    return true;
}

} // namespace velmora
