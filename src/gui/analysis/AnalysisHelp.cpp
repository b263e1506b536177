/*
 * Appends a button row, pushed to the far end by a stretch, to a settings dialog; the OK button is
 * the default, accepts the dialog and is returned to the caller.
 */
#include "analysis/AnalysisHelp.h"

#include "widgets/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace velmora {

QPushButton *AddSettingsButtons(
    QDialog &dialog, QBoxLayout &layout, int helpTopic, const QString &okText)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    const TDialogButtons buttons = AddDialogButtons(dialog, *row, helpTopic, okText);
    buttons.ok->setDefault(true);
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout.addLayout(row);
    return buttons.ok;
}

} // namespace velmora
