#include "gui/widgets/DialogButtons.h"

#include "gui/help/Help.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace velmora {

DialogButtons AddDialogButtons(QDialog &dialog, QBoxLayout &layout, const ButtonRowOptions &options)
{
    DialogButtons buttons;
    buttons.ok = new QPushButton(options.ok, &dialog);
    buttons.ok->setObjectName("OKBtn");
    // Enter away from the buttons confirms. Without a default of its own the dialog would
    // hand Enter to whichever button follows in the focus chain once the keyboard comes back
    // from a message box or a nested dialog: to help, or to a button opening another dialog.
    buttons.ok->setDefault(true);
    layout.addWidget(buttons.ok);
    if (!options.cancel.isEmpty()) {
        buttons.cancel = new QPushButton(options.cancel, &dialog);
        buttons.cancel->setObjectName("CancelBtn");
        QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        layout.addWidget(buttons.cancel);
    }
    buttons.help = new QPushButton(kHelpCaption, &dialog);
    buttons.help->setObjectName("HelpBtn");
    layout.addWidget(buttons.help);
    const HelpTopic topic
        = options.window.empty() ? HelpTopicOfWindow(dialog) : HelpTopicOfWindow(options.window);
    ConnectHelp(dialog, buttons.help, topic);
    return buttons;
}

QPushButton *AddAcceptingButtonRow(
    QDialog &dialog, QBoxLayout &layout, const ButtonRowOptions &options)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    const DialogButtons buttons = AddDialogButtons(dialog, *row, options);
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout.addLayout(row);
    return buttons.ok;
}

} // namespace velmora
