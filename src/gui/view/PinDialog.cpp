/*
 * Shows a pin's owner and lets the user pick the pin's kind from three radio buttons. The incoming
 * state decides which are enabled, which is checked and whether OK can be pressed; Ask runs the
 * dialog and hands back the answer together with the checked kind.
 */
#include "gui/view/PinDialog.h"

#include "gui/widgets/DialogButtons.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

PinDialog::PinDialog(const TPinDialogState &state, QWidget *parent) : QDialog(parent)
{
    setObjectName("PinDlg");
    setWindowTitle(QString::fromStdString(state.caption));
    auto *layout = new QVBoxLayout(this);
    auto *owner = new QLabel(QString::fromStdString(state.owner), this);
    owner->setObjectName("OwnerLabel");
    layout->addWidget(owner);

    auto *group = new QGroupBox(tr("Тип вывода"), this);
    group->setObjectName("RadioGroup");
    auto *items = new QVBoxLayout(group);
    kinds_ = new QButtonGroup(this);
    struct Kind
    {
        PinKind kind;
        const char *name;
        const char *caption;
        bool enabled;
    };
    // The captions are only marked for translation here; tr translates them in the loop below,
    // under the same context.
    const Kind kinds[] = {{PinKind::Input, "InputRB",
                              QT_TRANSLATE_NOOP("velmora::PinDialog", "&Вход"), state.inputEnabled},
        {PinKind::Output, "OutputRB", QT_TRANSLATE_NOOP("velmora::PinDialog", "В&ыход"),
            state.outputEnabled},
        {PinKind::Transit, "TransitRB",
            QT_TRANSLATE_NOOP("velmora::PinDialog", "&Транзит (выход сборки)"),
            state.transitEnabled}};
    for (const Kind &kind : kinds) {
        auto *item = new QRadioButton(tr(kind.caption), group);
        item->setObjectName(kind.name);
        item->setEnabled(kind.enabled);
        // A button's id is its pin kind.
        kinds_->addButton(item, static_cast<int>(kind.kind));
        items->addWidget(item);
    }
    // state.checked has to be one of the three kinds, since button() returns null for an unknown
    // id. A disabled button can be checked too, so a kind that may not be chosen is still shown.
    kinds_->button(static_cast<int>(state.checked))->setChecked(true);
    layout->addWidget(group);

    auto *panel = new QHBoxLayout;
    panel->addStretch();
    const DialogButtons buttons = AddDialogButtons(*this, *panel);
    buttons.ok->setEnabled(state.okEnabled);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(panel);
}

TPinDialogResult PinDialog::Result(bool ok) const
{
    // The kind is filled in even when ok is false, so callers need to look at ok first.
    return {ok, static_cast<PinKind>(kinds_->checkedId())};
}

TPinDialogResult PinDialog::Ask(const TPinDialogState &state, QWidget *parent)
{
    PinDialog dialog(state, parent);
    const bool ok = dialog.exec() == QDialog::Accepted;
    return dialog.Result(ok);
}

} // namespace velmora
