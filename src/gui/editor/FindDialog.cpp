#include "gui/editor/FindDialog.h"

#include "gui/widgets/DialogButtons.h"

#include "core/editor/SchemeSearch.h"
#include "core/model/Primitive.h"
#include "core/model/Scheme.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeFrame.h"
#include "gui/editor/SchemeWindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// The list holds the primitive's name under this role; the text shows the kind as well.
constexpr int kNameRole = Qt::UserRole;
// The first letter typed may match most of a large scheme: the list shows the first matches
// only, so that it answers as the user types; a longer query narrows it down.
constexpr std::size_t kListedMatches = 1000;

// The primitive of the active scheme with exactly this name, if it is still there.
TPrimitive *PrimitiveNamed(const TScheme &scheme, const QString &name)
{
    const std::string wanted = name.toStdString();
    for (TPrimitive *prim : FindPrimitives(scheme, wanted))
        if (prim->Name() == wanted)
            return prim;
    return nullptr;
}

} // namespace

FindDialog::FindDialog(SchemeFrame &frame) : QDialog(frame.DialogParent()), frame_(&frame)
{
    setObjectName("FindDialog");
    setWindowTitle(tr("Найти"));
    setModal(false);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(tr("&Наименование или обозначение:"), this);
    query_ = new QLineEdit(this);
    query_->setObjectName("FindEdit");
    query_->setClearButtonEnabled(true);
    prompt->setBuddy(query_);
    matches_ = new QListWidget(this);
    matches_->setObjectName("FindList");
    count_ = new QLabel(this);
    count_->setObjectName("FindCount");
    layout->addWidget(prompt);
    layout->addWidget(query_);
    layout->addWidget(matches_, 1);
    layout->addWidget(count_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const DialogButtons row = AddDialogButtons(
        *this, *buttons, ButtonRowOptions::Captions(tr("&Перейти"), tr("&Закрыть")));
    // Enter is taken by the search box and the list themselves, each going to the chosen
    // match once; a default button would go a second time.
    row.ok->setDefault(false);
    row.ok->setAutoDefault(false);
    connect(row.ok, &QPushButton::clicked, this, [this] { GoToChosen(); });
    layout->addLayout(buttons);
    connect(query_, &QLineEdit::textChanged, this, &FindDialog::Refresh);
    connect(query_, &QLineEdit::returnPressed, this, &FindDialog::GoToChosen);
    connect(matches_, &QListWidget::itemActivated, this, [this] { GoToChosen(); });
    resize(360, 320);
}

void FindDialog::Refresh()
{
    const QString chosen
        = matches_->currentItem() ? matches_->currentItem()->data(kNameRole).toString() : QString();
    matches_->clear();
    SchemeWindow *child = frame_->ActiveChild();
    const QString query = query_->text();
    if (!child || query.isEmpty()) {
        count_->clear();
        return;
    }
    const std::vector<TPrimitive *> found
        = FindPrimitives(child->Document().Scheme(), query.toStdString());
    for (std::size_t i = 0; i < std::min(found.size(), kListedMatches); ++i) {
        const TPrimitive *prim = found[i];
        const QString name = QString::fromStdString(prim->Name());
        auto *item = new QListWidgetItem(
            QStringLiteral("%1 — %2").arg(name, QString::fromStdString(prim->Kind().Name())),
            matches_);
        item->setData(kNameRole, name);
        if (name == chosen)
            matches_->setCurrentItem(item);
    }
    if (found.empty())
        count_->setText(tr("Ничего не найдено"));
    else if (found.size() > kListedMatches)
        count_->setText(
            tr("Найдено: %1, показаны первые %2").arg(found.size()).arg(kListedMatches));
    else
        count_->setText(tr("Найдено: %1").arg(found.size()));
}

void FindDialog::GoToChosen()
{
    GoTo(matches_->currentRow() >= 0 ? matches_->currentRow() : 0);
}

bool FindDialog::GoToNext()
{
    Refresh();
    if (matches_->count() == 0)
        return false;
    GoTo(matches_->currentRow() < 0 ? 0 : (matches_->currentRow() + 1) % matches_->count());
    return true;
}

void FindDialog::GoTo(int row)
{
    SchemeWindow *child = frame_->ActiveChild();
    QListWidgetItem *item = matches_->item(row);
    if (!child || !item)
        return;
    matches_->setCurrentRow(row);
    TPrimitive *prim = PrimitiveNamed(child->Document().Scheme(), item->data(kNameRole).toString());
    if (!prim) {
        Refresh();
        return;
    }
    velmora::Selection &selection = child->Editor().Selection();
    selection.ClearSelection();
    prim->SetSelected(true);
    ShowSelectedCount(selection, frame_->Host());
    child->Canvas().ScrollIntoView(prim->BoundsRect());
    child->RepaintScheme();
}

void FindDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter belongs to the search, not to a default button that would close the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        GoToChosen();
        return;
    }
    if (event->key() == Qt::Key_F3) {
        GoToNext();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velmora
