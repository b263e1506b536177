/*
 * Offers the kinds of a library in two linked lists, groups and the entries of the chosen group.
 * The choice object holds the state: the lists are filled from it and report each change back to
 * it, and Result() reads the answer from it.
 */
#include "gui/reports/KindDialog.h"

#include "gui/widgets/DialogButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace velmora {

namespace {

QComboBox *NewList(const char *name, const QString &hint, const QString &status, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(hint);
    box->setStatusTip(status);
    box->setMinimumWidth(217);
    return box;
}

} // namespace

KindDialog::KindDialog(const TLibrary &library, const TKind *kind, QWidget *parent)
    : QDialog(parent), choice_(library.Groups(), kind)
{
    setObjectName("KindDlg");
    setWindowTitle(tr("Вид"));
    groupBox_ = NewList("GroupBox", tr("Группа примитивов"), tr("Выбор группы примитивов"), this);
    elemBox_ = NewList("ElemBox", tr("Вид примитива"), tr("Выбор вида примитива"), this);
    for (const TKindGroup &group : choice_.Groups())
        groupBox_->addItem(QString::fromStdString(group.name));
    // Set before the signals are connected, so that showing the starting group does not call
    // SelectGroup; the entries are filled by the direct call that follows.
    groupBox_->setCurrentIndex(choice_.Group());
    ShowEntries();
    connect(groupBox_, &QComboBox::currentIndexChanged, this, [this](int group) {
        // The group has to be selected first, since ShowEntries reads the entries and the current
        // entry from the choice.
        choice_.SelectGroup(group);
        ShowEntries();
    });
    connect(elemBox_, &QComboBox::currentIndexChanged, this,
        [this](int entry) { choice_.SelectEntry(entry); });

    auto *layout = new QVBoxLayout(this);
    auto *lists = new QFormLayout;
    lists->addRow(tr("&Группа:"), groupBox_);
    lists->addRow(tr("&Вид:"), elemBox_);
    layout->addLayout(lists);
    AddAcceptingButtonRow(*this, *layout);
}

void KindDialog::ShowEntries()
{
    // Clearing and refilling the list changes its current index. Unblocked, those signals would
    // reach SelectEntry and overwrite the entry that the last line here is to show.
    const QSignalBlocker blocker(elemBox_);
    elemBox_->clear();
    for (const TGroupEntry &entry : choice_.Entries())
        elemBox_->addItem(QString::fromStdString(entry.name));
    elemBox_->setCurrentIndex(choice_.Entry());
}

const TKind *ChooseKind(const TLibrary &library, const TKind *kind, QWidget *parent)
{
    KindDialog dialog(library, kind, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.Result(kind) : kind;
}

} // namespace velmora
