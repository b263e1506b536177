/*
 * Lets the user edit a mark label or an inscription in one dialog, with the incoming state
 * deciding which controls are enabled. The static Edit functions build that state from the model,
 * Ask runs the dialog and returns the edited copy, and the changes are applied only after OK. OK
 * is checked first: a text that LabelTextFault objects to keeps the dialog open.
 */
#include "gui/view/LabelDialog.h"

#include "core/editor/SchemeEditor.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/FontChoice.h"
#include "render/QtFonts.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Room below the edit.
constexpr int kBelowEdit = 20;
// The edit is at least this wide, for a short text to be typed on.
constexpr int kNarrowestEdit = 320;

} // namespace

LabelDialog::LabelDialog(const TLabelDialogState &state, UiHost &ui, QWidget *parent)
    : QDialog(parent), state_(state), ui_(&ui), font_(state.font)
{
    setObjectName("LabelDlg");
    setWindowTitle(QString::fromStdString(state.caption));
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    visible_ = new QCheckBox(tr("&Показывать"), this);
    visible_->setObjectName("VisibleBox");
    visible_->setChecked(state.visible);
    visible_->setEnabled(state.visibleEnabled);
    vertical_ = new QCheckBox(tr("&Вертикально"), this);
    vertical_->setObjectName("VertBox");
    vertical_->setChecked(state.vertical);
    auto *font = new QPushButton(tr("&Шрифт..."), this);
    font->setObjectName("FontBtn");
    font->setEnabled(state.fontEnabled);
    connect(font, &QPushButton::clicked, this, &LabelDialog::FontClick);
    top->addWidget(visible_);
    top->addWidget(vertical_);
    top->addWidget(font);
    top->addStretch();
    layout->addLayout(top);

    edit_ = new QLineEdit(QString::fromStdString(state.text), this);
    edit_->setObjectName("Edit");
    edit_->setEnabled(state.textEnabled);
    layout->addWidget(edit_);
    layout->addSpacing(kBelowEdit);
    // The class serves two windows, so the help topic is chosen by name. OK is connected to
    // QDialog::accept, which is virtual, so a click still runs the check in the override below.
    AddAcceptingButtonRow(*this, *layout,
        ButtonRowOptions::OfWindow(state.textEnabled ? "InscriptionDialog" : "MarkLabelDialog"));
    QPalette colours = edit_->palette();
    colours.setColor(QPalette::Text, ToQColor(state.font.colour));
    edit_->setPalette(colours);
    SetEditFont(ToQFont(state.font));
}

void LabelDialog::SetEditFont(const QFont &font)
{
    edit_->setFont(font);
    // Wide enough for the text in its font, as high as the font needs; but never wider than
    // the screen leaves room for: a longer text scrolls in the edit.
    const QFontMetrics metrics(font);
    const int wanted = std::max(kNarrowestEdit, metrics.horizontalAdvance(edit_->text()) + 24);
    // A text of 200 pixels asks for 224 and gets 320; one of 1500 asks for 1524 and gets 1200 on a
    // screen 1600 wide.
    edit_->setMinimumWidth(std::min(wanted, WidestEdit()));
    edit_->setMinimumHeight(metrics.height() + 8);
    // The layout takes in the new minimum sizes now, so that the size hint fits them and the
    // dialog can also shrink after a smaller font.
    layout()->activate();
    resize(sizeHint());
}

int LabelDialog::WidestEdit() const
{
    const QScreen *shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    // Without any screen a width of 1024 is assumed, which allows the edit 768.
    const int room = shown != nullptr ? shown->availableGeometry().width() : 1024;
    // The dialog's own margins and frame take the rest.
    return std::max(kNarrowestEdit, room * 3 / 4);
}

void LabelDialog::FontClick()
{
    if (ChooseFont(font_, this))
        SetEditFont(ToQFont(font_));
}

TLabelDialogState LabelDialog::State() const
{
    // Starting from the incoming state carries over the fields no control edits, such as the
    // caption.
    TLabelDialogState state = state_;
    state.text = edit_->text().toStdString();
    state.font = font_;
    state.visible = visible_->isChecked();
    state.vertical = vertical_->isChecked();
    return state;
}

void LabelDialog::accept()
{
    if (const auto fault = LabelTextFault(State())) {
        ui_->Warning(*fault);
        edit_->setFocus();
        // Leaving without the base call keeps the dialog running, with the typed text intact.
        return;
    }
    QDialog::accept();
}

std::optional<TLabelDialogState> LabelDialog::Ask(
    const TLabelDialogState &state, UiHost &ui, QWidget *parent)
{
    LabelDialog dialog(state, ui, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.State();
}

// The result tells that OK was pressed, not that anything differs from before.
bool LabelDialog::EditMarkLabel(TSchemeEditor &editor, TPrimitive &primitive, int label,
    const FontSpec &markFont, QWidget *parent)
{
    const auto state = Ask(MarkLabelDialogState(primitive, label, markFont), editor.Ui(), parent);
    if (state)
        AcceptMarkLabel(editor, primitive, label, *state);
    return state.has_value();
}

bool LabelDialog::EditInscription(TSchemeEditor &editor, TInscription &inscription, QWidget *parent)
{
    const auto state = Ask(InscriptionDialogState(inscription), editor.Ui(), parent);
    if (state)
        AcceptInscription(editor, inscription, *state);
    return state.has_value();
}

} // namespace velmora
