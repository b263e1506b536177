/*
 * Shows the library as pages of checkable picture buttons and turns a click into a group and entry
 * number. Fill numbers the buttons in one run across the groups and records where each group
 * starts; the click handler and Button convert between that id and the pair through the same list.
 * ShowChoice goes the other way, from a selection made elsewhere to the open page and the checked
 * button.
 */
#include "gui/app/KindPalette.h"

#include "render/KindIcon.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPixmap>
#include <QToolBox>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace velmora {

namespace {

constexpr int kColumns = 4;

} // namespace

KindPalette::KindPalette(QWidget *parent)
    : QDockWidget(tr("Палитра"), parent), pages_(new QToolBox(this)),
      buttons_(new QButtonGroup(this))
{
    setObjectName("KindPalette");
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    buttons_->setExclusive(true);
    pages_->setObjectName("PalettePages");
    // Room for a row of buttons and the longer group names.
    pages_->setMinimumWidth(kColumns * (kIconSize + 12) + 12);
    setWidget(pages_);
    // The last group starting at or below the id owns it. With 3, 0 and 2 entries the starts are
    // 0, 3, 3: id 2 gives group 0, entry 2, and id 3 gives group 2, entry 0, passing over the
    // empty group.
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int id) {
        const auto next = std::upper_bound(firstIds_.begin(), firstIds_.end(), id);
        const int group = static_cast<int>(std::distance(firstIds_.begin(), next)) - 1;
        emit chosen(group, id - firstIds_[static_cast<std::size_t>(group)]);
    });
}

void KindPalette::Fill(const std::vector<TKindGroup> &groups)
{
    for (QAbstractButton *button : buttons_->buttons())
        buttons_->removeButton(button);
    while (pages_->count() > 0) {
        // removeItem() only takes the page out of the tool box; deleting the page also deletes the
        // buttons on it.
        QWidget *page = pages_->widget(0);
        pages_->removeItem(0);
        delete page;
    }
    firstIds_.clear();
    int id = 0;
    for (const TKindGroup &group : groups) {
        firstIds_.push_back(id);
        auto *page = new QWidget;
        auto *grid = new QGridLayout(page);
        grid->setSpacing(2);
        grid->setContentsMargins(2, 2, 2, 2);
        int index = 0;
        for (const TGroupEntry &entry : group.entries) {
            auto *button = new QToolButton(page);
            const QString name = QString::fromStdString(entry.name);
            button->setObjectName(QStringLiteral("PaletteButton"));
            button->setIcon(QPixmap::fromImage(KindIcon(entry.kind, entry.name, kIconSize)));
            button->setIconSize(QSize(kIconSize, kIconSize));
            button->setToolTip(name);
            button->setStatusTip(name);
            button->setCheckable(true);
            button->setAutoRaise(true);
            buttons_->addButton(button, id++);
            // Entries fill rows from the left: with 4 columns, index 5 lands in row 1, column 1.
            grid->addWidget(button, index / kColumns, index % kColumns);
            ++index;
        }
        // The row and column past the buttons take the spare space, so the buttons stay packed at
        // the top left.
        grid->setRowStretch(grid->rowCount(), 1);
        grid->setColumnStretch(kColumns, 1);
        pages_->addItem(page, QString::fromStdString(group.name));
    }
}

QAbstractButton *KindPalette::Button(int group, int entry) const
{
    if (group < 0 || group >= static_cast<int>(firstIds_.size()) || entry < 0)
        return nullptr;
    const int id = firstIds_[static_cast<std::size_t>(group)] + entry;
    const bool last = group + 1 == static_cast<int>(firstIds_.size());
    // An id at or past the next group's start belongs to another group. In the last group the
    // lookup by id itself finds nothing for an entry too high.
    if (!last && id >= firstIds_[static_cast<std::size_t>(group) + 1])
        return nullptr;
    return buttons_->button(id);
}

void KindPalette::ShowChoice(int group, int entry)
{
    // The page opens even when the entry is -1. Checking a button from code emits no idClicked, so
    // `chosen` is not sent back.
    if (group >= 0 && group < pages_->count())
        pages_->setCurrentIndex(group);
    QAbstractButton *button = Button(group, entry);
    if (button) {
        button->setChecked(true);
        return;
    }
    // Nothing chosen: no button stays checked.
    buttons_->setExclusive(false);
    if (QAbstractButton *checked = buttons_->checkedButton())
        checked->setChecked(false);
    buttons_->setExclusive(true);
}

} // namespace velmora
