/*
 * Asks how an assembly is to be extended and returns the answers as one request. Ask runs the
 * dialog modally; the constructor gives each control its range and starting value, and Request
 * reads the controls back once the user has accepted.
 */
#include "gui/model/AssemblyDialog.h"

#include "core/model/Assembly.h"
#include "gui/widgets/DialogButtons.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

AssemblyDialog::AssemblyDialog(int proposed, QWidget *parent) : QDialog(parent)
{
    setObjectName("AssemblyDialog");
    setWindowTitle(tr("Сборка"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;

    count_ = new QSpinBox(this);
    count_->setObjectName("CountSpinEdit");
    // An assembly that already has more pins than the dialog offers keeps its count.
    count_->setRange(proposed, std::max(proposed, kMaxAssemblyCells));
    // Set after the range, since a spin box clamps values to it. With a proposal above
    // kMaxAssemblyCells both bounds equal the proposal, so the count cannot be changed.
    count_->setValue(proposed);
    auto *countLabel = new QLabel(tr("&Число ячеек"), this);
    countLabel->setObjectName("CountLabel");
    countLabel->setBuddy(count_);
    form->addRow(countLabel, count_);

    offset_ = new QSpinBox(this);
    offset_->setObjectName("DistSpinEdit");
    offset_->setRange(-kMaxAssemblyOffset, kMaxAssemblyOffset);
    offset_->setToolTip(
        tr("Целое число от %1 до %2 пикселей").arg(-kMaxAssemblyOffset).arg(kMaxAssemblyOffset));
    // The default range of a spin box is 0 to 99, so without the earlier setRange this -1 would be
    // clamped to 0.
    offset_->setValue(-1);
    auto *offsetLabel = new QLabel(tr("О&тступ (пикс)"), this);
    offsetLabel->setObjectName("Label1");
    offsetLabel->setBuddy(offset_);
    form->addRow(offsetLabel, offset_);
    layout->addLayout(form);

    auto *group = new QGroupBox(tr("Расположение"), this);
    group->setObjectName("DirectRadioGroup");
    auto *items = new QGridLayout(group);
    direction_ = new QButtonGroup(this);
    const QString captions[] = {tr("Вп&раво"), tr("В&лево"), tr("В&низ"), tr("В&верх")};
    // Two columns, filled one column after the other.
    for (int i = 0; i < 4; ++i) {
        // The index serves as the button's id and gives its cell: 1 goes to row 1, column 0, and 2
        // to row 0, column 1.
        auto *item = new QRadioButton(captions[i], group);
        direction_->addButton(item, i);
        items->addWidget(item, i % 2, i / 2);
    }
    // The group is exclusive by default, so from here on one button stays checked and Request
    // never gets the -1 that checkedId returns for none.
    direction_->button(0)->setChecked(true);
    layout->addWidget(group);

    auto *panel = new QHBoxLayout;
    panel->addStretch();
    const DialogButtons buttons = AddDialogButtons(*this, *panel);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(panel);
}

TAssemblyRequest AssemblyDialog::Request() const
{
    // The id, 0 to 3, is cast as it is, so the order of the captions must follow the values of
    // TAssemblyDirection.
    return {count_->value(), static_cast<TAssemblyDirection>(direction_->checkedId()),
        offset_->value()};
}

std::optional<TAssemblyRequest> AssemblyDialog::Ask(int proposed, QWidget *parent)
{
    AssemblyDialog dialog(proposed, parent);
    // Escape and closing the window count as a rejection too, and the caller gets no request.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Request();
}

} // namespace velmora
