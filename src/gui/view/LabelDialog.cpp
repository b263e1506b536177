#include "gui/view/LabelDialog.h"

#include "core/editor/SchemeEditor.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/FontChoice.h"
#include "render/QtFonts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Room below the edit.
constexpr int kBelowEdit = 20;

} // namespace

LabelDialog::LabelDialog(const TLabelDialogState &state, UiHost &ui, QWidget *parent)
    : QDialog(parent), state_(state), ui_(&ui), font_(state.font)
{
    setObjectName("LabelDlg");
    setWindowTitle(QString::fromStdString(state.caption));
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    visible_ = new QCheckBox(QStringLiteral("&Показывать"), this);
    visible_->setObjectName("VisibleBox");
    visible_->setChecked(state.visible);
    visible_->setEnabled(state.visibleEnabled);
    vertical_ = new QCheckBox(QStringLiteral("&Вертикально"), this);
    vertical_->setObjectName("VertBox");
    vertical_->setChecked(state.vertical);
    auto *font = new QPushButton(QStringLiteral("&Шрифт..."), this);
    font->setObjectName("FontBtn");
    font->setEnabled(state.fontEnabled);
    connect(font, &QPushButton::clicked, this, &LabelDialog::FontClick);
    top->addWidget(visible_);
    top->addWidget(vertical_);
    top->addWidget(font);
    top->addStretch();
    const DialogButtons buttons = AddDialogButtons(*this, *top,
        ButtonRowOptions::OfWindow(state.textEnabled ? "InscriptionDialog" : "MarkLabelDialog"));
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(top);

    edit_ = new QLineEdit(QString::fromStdString(state.text), this);
    edit_->setObjectName("Edit");
    edit_->setEnabled(state.textEnabled);
    layout->addWidget(edit_);
    layout->addSpacing(kBelowEdit);
    QPalette colours = edit_->palette();
    colours.setColor(QPalette::Text, ToQColor(state.font.colour));
    edit_->setPalette(colours);
    SetEditFont(ToQFont(state.font));
}

void LabelDialog::SetEditFont(const QFont &font)
{
    edit_->setFont(font);
    // Wide enough for the text in its font, as high as the font needs.
    const QFontMetrics metrics(font);
    edit_->setMinimumWidth(std::max(320, metrics.horizontalAdvance(edit_->text()) + 24));
    edit_->setMinimumHeight(metrics.height() + 8);
    layout()->activate();
    resize(sizeHint());
}

void LabelDialog::FontClick()
{
    if (ChooseFont(font_, this))
        SetEditFont(ToQFont(font_));
}

TLabelDialogState LabelDialog::State() const
{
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
