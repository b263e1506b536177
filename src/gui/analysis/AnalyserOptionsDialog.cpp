#include "gui/analysis/AnalyserOptionsDialog.h"

#include "gui/widgets/DialogButtons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace { } // namespace

AnalyserOptionsDialog::AnalyserOptionsDialog(const TAnalyzerForm &form, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("AnalyserOptionsDialog");
    setWindowTitle(QStringLiteral("Анализатор"));

    auto *group = new QGroupBox(QStringLiteral("Общее"), this);
    group->setObjectName("GeneralGroup");
    beginOnShow_ = new QCheckBox(QStringLiteral("&Начать при показе диалога"), group);
    beginOnShow_->setObjectName("BeginOnShowBox");
    beginOnShow_->setChecked(form.beginOnShow);
    cableByTable_ = new QCheckBox(QStringLiteral("Кпр кабеля по &таблице"), group);
    cableByTable_->setObjectName("CabTabCheckBox");
    cableByTable_->setChecked(form.cableByTable);
    auto *general = new QVBoxLayout(group);
    general->addWidget(beginOnShow_);
    general->addWidget(cableByTable_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    AddAcceptingButtonRow(*this, *layout, HelpTopic::EditorOptions, kCyrillicOk);
}

TAnalyzerForm AnalyserOptionsDialog::Form() const
{
    return {beginOnShow_->isChecked(), cableByTable_->isChecked()};
}

} // namespace velmora
