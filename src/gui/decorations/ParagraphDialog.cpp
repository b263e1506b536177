/*
 * Edits a paragraph's text, alignment, line interval and font, with the text box serving as a
 * preview. Text and interval live in their controls, while alignment_ and font_ hold the working
 * values that ShowAlignment and ShowFont display in the box. Edit() joins all four, and accept()
 * checks the result before applying it to the paragraph.
 */
#include "gui/decorations/ParagraphDialog.h"

#include "core/decorations/Paragraph.h"
#include "core/editor/SchemeEditor.h"
#include "gui/decorations/AlignmentGroup.h"
#include "gui/decorations/DecorationDialogs.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/FontChoice.h"
#include "render/QtFonts.h"
#include "render/SchemePainter.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace velmora {

ParagraphDialog::ParagraphDialog(TSchemeEditor &editor, TParagraph &paragraph, QWidget *parent)
    : QDialog(parent), editor_(&editor), paragraph_(&paragraph)
{
    const TParagraphEdit edit = TParagraphEdit::Of(paragraph);
    alignment_ = edit.alignment;
    font_ = edit.font;
    setObjectName("ParagraphDlg");
    setWindowTitle(tr("Абзац"));
    auto *layout = new QVBoxLayout(this);

    auto *textLabel = new QLabel(tr("&Текст"), this);
    textMemo_ = new QTextEdit(this);
    textMemo_->setObjectName("TextMemo");
    // Pasted text loses its own formatting, as the paragraph has a single font for all its text.
    textMemo_->setAcceptRichText(false);
    // Lines wrap at the box's width as the paragraph wraps them on the scheme; without a
    // width to align in, centred and right-aligned lines would show at the left.
    textMemo_->setLineWrapMode(QTextEdit::WidgetWidth);
    textMemo_->setPlainText(QString::fromStdString(edit.Text()));
    textLabel->setBuddy(textMemo_);
    layout->addWidget(textLabel);
    layout->addWidget(textMemo_, 1);

    alignmentGroup_ = new AlignmentGroup(this);
    alignmentGroup_->SetAlignment(alignment_);
    connect(
        alignmentGroup_, &AlignmentGroup::alignmentChosen, this, &ParagraphDialog::ShowAlignment);
    layout->addWidget(alignmentGroup_);

    auto *row = new QHBoxLayout;
    auto *intervalLabel = new QLabel(tr("&Интервал, %"), this);
    intervalSpinEdit_ = new QSpinBox(this);
    intervalSpinEdit_->setObjectName("IntervalSpinEdit");
    // The range must be set before the value: a spin box starts with the range 0 to 99 and would
    // cut a larger interval to 99.
    intervalSpinEdit_->setRange(kMinInterval, kMaxInterval);
    intervalSpinEdit_->setValue(edit.interval);
    intervalLabel->setBuddy(intervalSpinEdit_);
    row->addWidget(intervalLabel);
    row->addWidget(intervalSpinEdit_);
    // Paragraphs never size themselves to their text (the user sizes them by their edges), so
    // the dialog offers no auto-size switch.
    row->addStretch();
    auto *fontBtn = new QPushButton(tr("&Шрифт..."), this);
    fontBtn->setObjectName("FontBtn");
    connect(fontBtn, &QPushButton::clicked, this, &ParagraphDialog::FontBtnClick);
    row->addWidget(fontBtn);
    layout->addLayout(row);

    AddAcceptingButtonRow(*this, *layout);
    // Both calls act on the text box, and the alignment is merged into the text blocks already
    // there, so they come after the box is made and filled.
    ShowFont();
    ShowAlignment(alignment_);
    resize(420, 320);
}

void ParagraphDialog::ShowAlignment(std::uint8_t alignment)
{
    alignment_ = alignment;
    // Every line of the box, the ones typed later included, follows the alignment.
    QTextCursor all(textMemo_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(HorizontalAlignment(alignment));
    // Merging sets only the alignment and keeps the other properties of each block. A line added
    // with Enter takes over the format of the block it is split from.
    all.mergeBlockFormat(format);
}

void ParagraphDialog::ShowFont()
{
    textMemo_->setFont(ToQFont(font_));
    QPalette palette = textMemo_->palette();
    // A QFont carries no colour, so the font's colour is shown through the palette's text role.
    palette.setColor(QPalette::Text, ToQColor(font_.colour));
    textMemo_->setPalette(palette);
}

void ParagraphDialog::FontBtnClick()
{
    // ChooseFont edits font_ in place; the box is refreshed only when it reports a choice.
    if (ChooseFont(font_, this))
        ShowFont();
}

TParagraphEdit ParagraphDialog::Edit() const
{
    TParagraphEdit edit;
    edit.SetText(textMemo_->toPlainText().toStdString());
    edit.alignment = alignment_;
    edit.interval = intervalSpinEdit_->value();
    edit.font = font_;
    return edit;
}

void ParagraphDialog::accept()
{
    const TParagraphEdit edit = Edit();
    // Text or values with a fault are reported and the focus returns to the text, with the dialog
    // still open and the paragraph unchanged. The same edit that was checked is then applied, so
    // the controls are read once.
    if (const auto fault = edit.Fault()) {
        editor_->Ui().Warning(*fault);
        textMemo_->setFocus();
        return;
    }
    edit.Apply(*editor_, *paragraph_);
    QDialog::accept();
}

} // namespace velmora
