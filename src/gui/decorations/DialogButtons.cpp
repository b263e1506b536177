/*
 * Builds a row of buttons that belong to the dialog and are wired to its accept and reject slots,
 * so a dialog that overrides accept() gets its own version called.
 */
#include "decorations/DialogButtons.h"

#include "help/Help.h"

#include <QDialog>
#include <QPushButton>

namespace velmora {

TDialogButtons::TDialogButtons(QDialog &dialog, int helpTopic)
{
    ok_ = new QPushButton(QStringLiteral("O&K"), &dialog);
    ok_->setObjectName("OKBtn");
    ok_->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Отмена"), &dialog);
    cancel->setObjectName("CancelBtn");
    auto *help = new QPushButton(QStringLiteral("&Помощь"), &dialog);
    help->setObjectName("HelpBtn");
    // The stretch comes first, which pushes the buttons to the right end of the row.
    addStretch();
    addWidget(ok_);
    addWidget(cancel);
    addWidget(help);
    QObject::connect(ok_, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    ConnectHelp(dialog, help, helpTopic);
}

} // namespace velmora
