/*
 * Asks a question in a modal dialog with one radio button per choice and turns the outcome into an
 * index or the abort code. AskChoice builds the dialog, runs it and then reads Answer, which
 * combines the dialog's result with the button group's checked id.
 */
#include "gui/analysis/AnswerDialog.h"

#include "core/document/LinkCheck.h"
#include "gui/widgets/DialogButtons.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

AnswerDialog::AnswerDialog(
    const std::string &question, const std::string &choices, int defaultChoice, QWidget *parent)
    : QDialog(parent), choices_(new QButtonGroup(this))
{
    setObjectName("AnswerDlg");
    setWindowTitle(tr("Вопрос"));

    auto *memo = new QPlainTextEdit(QString::fromStdString(question), this);
    memo->setObjectName("QuestionMemo");
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 12);

    auto *group = new QGroupBox(tr("Примите решение"), this);
    group->setObjectName("RadioGroup");
    auto *groupLayout = new QVBoxLayout(group);
    // The position in the split text becomes the button id, so "A|B|C" gives ids 0, 1 and 2, and
    // reordering the choices changes what the returned index means.
    const QStringList items = QString::fromStdString(choices).split(QLatin1Char('|'));
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QRadioButton(items[i], group);
        choices_->addButton(item, i);
        groupLayout->addWidget(item);
    }
    // button() gives null for an id outside the choices, and then no radio button starts checked.
    if (QAbstractButton *chosen = choices_->button(defaultChoice))
        chosen->setChecked(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(memo);
    layout->addWidget(group);
    AddAcceptingButtonRow(*this, *layout, ButtonRowOptions::Captions(kOkCaption, tr("&Прервать")));
    setMinimumWidth(360);
}

int AnswerDialog::Answer() const
{
    // checkedId() is -1 while nothing is checked, so OK without a choice also counts as breaking
    // off.
    if (result() != QDialog::Accepted || choices_->checkedId() < 0)
        return kAbortChoice;
    return choices_->checkedId();
}

int AskChoice(
    const std::string &question, const std::string &choices, int defaultChoice, QWidget *parent)
{
    AnswerDialog dialog(question, choices, defaultChoice, parent);
    dialog.exec();
    return dialog.Answer();
}

} // namespace velmora
