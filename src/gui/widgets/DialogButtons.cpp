#include "widgets/DialogButtons.h"

#include "help/Help.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace velmora {

TDialogButtons AddDialogButtons(
    QDialog &dialog, QBoxLayout &layout, int helpTopic, const QString &okText)
{
    TDialogButtons buttons;
    buttons.ok = new QPushButton(okText, &dialog);
    buttons.ok->setObjectName("OKBtn");
    buttons.cancel = new QPushButton(QStringLiteral("&Отмена"), &dialog);
    buttons.cancel->setObjectName("CancelBtn");
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout.addWidget(buttons.ok);
    layout.addWidget(buttons.cancel);
    if (helpTopic > 0) {
        buttons.help = new QPushButton(QStringLiteral("&Помощь"), &dialog);
        buttons.help->setObjectName("HelpBtn");
        layout.addWidget(buttons.help);
        ConnectHelp(dialog, buttons.help, helpTopic);
    }
    return buttons;
}

} // namespace velmora
