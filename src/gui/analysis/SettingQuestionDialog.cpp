/*
 * Shows one device with its currents and asks what to do about its protection setting. AskSetting
 * runs the dialog modally and returns its answer; the accept, skip and abort buttons go through
 * Finish, which records the action and closes. Escape and the close box bypass Finish, so the
 * answer is then the initial one of TSettingAnswer.
 */
#include "gui/analysis/SettingQuestionDialog.h"

#include "gui/widgets/DialogButtons.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

QLabel *ValueLabel(const char *name, const std::string &text, QWidget *parent)
{
    auto *label = new QLabel(QString::fromStdString(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    // Selectable text lets the user copy a name or a current out of the question.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

SettingQuestionDialog::SettingQuestionDialog(const TSettingQuestion &question, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("SafeCurDlg");
    setWindowTitle(tr("Уставка защиты"));

    auto *group = new QGroupBox(tr("Элемент"), this);
    group->setObjectName("ParamGroupBox");
    auto *values = new QFormLayout(group);
    values->addRow(tr("Обозначение:"), ValueLabel("ElemNameLabel", question.elemName, group));
    values->addRow(tr("Аварийный ток, А"), ValueLabel("IaLabel", question.faultCurrent, group));
    values->addRow(tr("Резервный аварийный ток, А"),
        ValueLabel("Ia2Label", question.backupFaultCurrent, group));
    values->addRow(tr("Ток нагрузки, А"), ValueLabel("InomLabel", question.loadCurrent, group));

    setting_ = new QLineEdit(QString::fromStdString(question.setting), this);
    setting_->setObjectName("IyEdit");
    auto *settingRow = new QFormLayout;
    settingRow->addRow(tr("Уставка защиты, A"), setting_);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const DialogButtons row
        = AddDialogButtons(*this, *buttons, ButtonRowOptions::Captions(tr("&Принять"), QString()));
    QPushButton *accept = row.ok;
    auto *skip = new QPushButton(tr("&Дальше"), this);
    skip->setObjectName("IgnoreBtn");
    auto *abort = new QPushButton(tr("П&рервать"), this);
    abort->setObjectName("AbortBtn");
    // indexOf is asked again for the second button because the first has pushed help one place on:
    // the row ends as skip, abort, help.
    buttons->insertWidget(buttons->indexOf(row.help), skip);
    buttons->insertWidget(buttons->indexOf(row.help), abort);
    // Enter goes on to the next question while the value stands as proposed, and takes the
    // value once the user has typed one: a typed setting is never dropped by Enter.
    skip->setDefault(true);
    // textEdited is sent for the user's typing and not for setText, so only a real edit moves the
    // default button.
    connect(setting_, &QLineEdit::textEdited, accept, [accept] { accept->setDefault(true); });
    connect(
        accept, &QPushButton::clicked, this, [this] { Finish(TSettingAnswer::Action::Accept); });
    connect(skip, &QPushButton::clicked, this, [this] { Finish(TSettingAnswer::Action::Skip); });
    connect(abort, &QPushButton::clicked, this, [this] { Finish(TSettingAnswer::Action::Abort); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(settingRow);
    layout->addLayout(buttons);
    // The question is about the value: typing goes to it at once and replaces it.
    setting_->setFocus();
    setting_->selectAll();
}

void SettingQuestionDialog::Finish(TSettingAnswer::Action action)
{
    // The answer must be stored before done(), which ends the exec() in AskSetting. The text is
    // passed on as typed, and just for Accept; for Skip and Abort it is empty.
    answer_ = {action,
        action == TSettingAnswer::Action::Accept ? setting_->text().toStdString() : std::string()};
    // Skip and Abort both give Rejected; the action in answer_ is what tells them apart.
    done(action == TSettingAnswer::Action::Accept ? QDialog::Accepted : QDialog::Rejected);
}

TSettingAnswer AskSetting(const TSettingQuestion &question, QWidget *parent)
{
    SettingQuestionDialog dialog(question, parent);
    dialog.exec();
    return dialog.Answer();
}

} // namespace velmora
