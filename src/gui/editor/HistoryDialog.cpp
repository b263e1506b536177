/*
 * Shows the undo history as a list and lets the user pick one record to go back or forward to.
 * Choose() runs the dialog modally and returns the picked row; the undoing or redoing is left to
 * the caller. Each change of selection runs ShowChoice(), which recolours the list, enables OK and
 * words its caption through THistoryPick.
 */
#include "gui/editor/HistoryDialog.h"

#include "gui/widgets/DialogButtons.h"

#include "core/editor/UndoHistory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

const QColor kDoneColour(0, 0, 255);
const QColor kUndoneColour(0, 128, 0);

} // namespace

HistoryDialog::HistoryDialog(
    const std::vector<std::string> &descriptions, int undoneCount, QWidget *parent)
    : QDialog(parent), undoneCount_(undoneCount)
{
    setObjectName("HistoryDlg");
    setWindowTitle(tr("История"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(410, 290);
    auto *layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName("HistoryListBox");
    for (const std::string &description : descriptions)
        list_->addItem(QString::fromStdString(description));
    layout->addWidget(list_);
    message_ = new QLabel(tr("Выбрано действий: 0"), this);
    message_->setObjectName("MesPanel");
    layout->addWidget(message_);
    ok_ = AddAcceptingButtonRow(
        *this, *layout, ButtonRowOptions::Captions(tr("&Отменить"), tr("&Закрыть")));
    ok_->setEnabled(false);
    // The pick is the selected record, not the current one: the list makes its first record
    // current as soon as it gets the keyboard, and Enter would then undo the whole history.
    connect(list_, &QListWidget::itemSelectionChanged, this, &HistoryDialog::ShowChoice);
    // Run once by hand with nothing picked, so that the records get their colours before the first
    // click.
    ShowChoice();
}

int HistoryDialog::PickedRow() const
{
    const QList<QListWidgetItem *> picked = list_->selectedItems();
    return picked.isEmpty() ? -1 : list_->row(picked.first());
}

// The records in the pick's range swap their colour from text to background; the rest keep
// coloured text. With nothing picked, THistoryPick is built with -1 and only IsDone() is asked.
void HistoryDialog::ShowChoice()
{
    const int selected = PickedRow();
    const int count = list_->count();
    const THistoryPick pick(selected, count, undoneCount_);
    for (int i = 0; i < count; ++i) {
        QListWidgetItem *item = list_->item(i);
        const QColor colour = pick.IsDone(i) ? kDoneColour : kUndoneColour;
        const bool inRange = selected >= 0 && pick.InRange(i);
        item->setBackground(inRange ? QBrush(colour) : QBrush());
        item->setForeground(inRange ? QBrush() : QBrush(colour));
    }
    ok_->setEnabled(selected >= 0);
    if (selected < 0)
        return;
    message_->setText(QString::fromStdString(pick.Message()));
    ok_->setText(QString::fromStdString(pick.OkCaption()));
}

std::optional<int> HistoryDialog::Choose(
    const std::vector<std::string> &descriptions, int undoneCount, QWidget *parent)
{
    HistoryDialog dialog(descriptions, undoneCount, parent);
    // An accepted dialog without a pick counts as none, so the caller gets a real row or nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.PickedRow() < 0)
        return std::nullopt;
    return dialog.PickedRow();
}

} // namespace velmora
