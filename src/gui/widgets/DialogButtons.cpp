#include "gui/widgets/DialogButtons.h"

#include "gui/help/Help.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace velmora {

DialogButtons AddDialogButtons(
    QDialog &dialog, QBoxLayout &layout, HelpTopic helpTopic, const QString &okText)
{
    DialogButtons buttons;
    buttons.ok = new QPushButton(okText, &dialog);
    buttons.ok->setObjectName("OKBtn");
    // Enter away from the buttons confirms. Without a default of its own the dialog would
    // hand Enter to whichever button follows in the focus chain once the keyboard comes back
    // from a message box or a nested dialog: to help, or to a button opening another dialog.
    buttons.ok->setDefault(true);
    buttons.cancel = new QPushButton(QStringLiteral("&Отмена"), &dialog);
    buttons.cancel->setObjectName("CancelBtn");
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout.addWidget(buttons.ok);
    layout.addWidget(buttons.cancel);
    if (helpTopic != HelpTopic::None) {
        buttons.help = new QPushButton(QStringLiteral("&Помощь"), &dialog);
        buttons.help->setObjectName("HelpBtn");
        layout.addWidget(buttons.help);
        ConnectHelp(dialog, buttons.help, helpTopic);
    }
    return buttons;
}

QPushButton *AddAcceptingButtonRow(
    QDialog &dialog, QBoxLayout &layout, HelpTopic helpTopic, const QString &okText)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    const DialogButtons buttons = AddDialogButtons(dialog, *row, helpTopic, okText);
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout.addLayout(row);
    return buttons.ok;
}

} // namespace velmora
