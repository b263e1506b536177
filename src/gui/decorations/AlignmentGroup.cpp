/*
 * Maps three radio buttons to stored alignment codes and back, reporting a choice through
 * alignmentChosen only when the user makes it.
 */
#include "gui/decorations/AlignmentGroup.h"

#include "core/decorations/TextBlocks.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace velmora {

AlignmentGroup::AlignmentGroup(QWidget *parent) : QGroupBox(tr("Выравнивание"), parent)
{
    setObjectName("AligmentGroup");
    auto *row = new QHBoxLayout(this);
    left_ = new QRadioButton(tr("В&лево"), this);
    center_ = new QRadioButton(tr("По &центру"), this);
    right_ = new QRadioButton(tr("Вп&раво"), this);
    const std::pair<QRadioButton *, std::uint8_t> buttons[]
        = {{left_, kAlignLeft}, {center_, kAlignCenter}, {right_, kAlignRight}};
    for (const auto &[button, code] : buttons) {
        row->addWidget(button);
        // clicked follows the user's action, not setChecked, so SetAlignment can be called without
        // sending alignmentChosen back to the caller.
        connect(button, &QRadioButton::clicked, this,
            [this, code = code] { emit alignmentChosen(code); });
    }
    left_->setChecked(true);
}

void AlignmentGroup::SetAlignment(std::uint8_t alignment)
{
    switch (alignment) {
    case kAlignCenter:
        center_->setChecked(true);
        break;
    case kAlignRight:
        right_->setChecked(true);
        break;
    // Code 0 and any code not listed above show as left, so one button is checked whatever value
    // comes in.
    default:
        left_->setChecked(true);
        break;
    }
}

} // namespace velmora
