/*
 * Builds a row of OK, cancel and help buttons for a dialog and wires it up: the box's accepted and
 * rejected signals drive the dialog's accept() and reject(), so a dialog that overrides either
 * gets its own version called.
 */
#include "analysis/DialogButtons.h"

#include "help/Help.h"

#include <QDialog>
#include <QPushButton>

namespace velmora {

TDialogButtons::TDialogButtons(QDialog &dialog, const QString &okCaption, int helpTopic)
    : QDialogButtonBox(&dialog)
{
    ok_ = addButton(okCaption, QDialogButtonBox::AcceptRole);
    ok_->setObjectName("OKBtn");
    ok_->setDefault(true);
    addButton(QStringLiteral("&Отмена"), QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
    QPushButton *help = addButton(QStringLiteral("&Помощь"), QDialogButtonBox::HelpRole);
    help->setObjectName("HelpBtn");
    ConnectHelp(dialog, help, helpTopic);
    connect(this, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(this, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
}

} // namespace velmora
