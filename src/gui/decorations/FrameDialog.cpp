/*
 * Edits a frame's line style and colour on a copy of its values. The constructor reads them
 * through TFrameEdit::Of into the controls, Edit() gathers them again, and accept() applies the
 * result to the frame. Until then the frame is untouched, so cancelling needs no undoing.
 */
#include "gui/decorations/FrameDialog.h"

#include "core/decorations/FramePrim.h"
#include "gui/decorations/DecorationDialogs.h"
#include "gui/widgets/ColourChoice.h"
#include "gui/widgets/DialogButtons.h"
#include "render/SchemePainter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

const QSize kSampleSize(110, 16);

// The sample of a line style: white, with a black line of the style through the middle from 5
// pixels inside the left edge to 5 pixels inside the right one.
QPixmap StyleSample(TPenStyle style)
{
    // For the 110 by 16 sample the line runs from x = 5 to x = 105 at y = (16 - 1) / 2 = 7.
    QPixmap sample(kSampleSize);
    sample.fill(Qt::white);
    QPainter painter(&sample);
    painter.setPen(QPen(Qt::black, 0));
    DrawStyledLine(painter, 5, kSampleSize.width() - 5, (kSampleSize.height() - 1) / 2, style);
    return sample;
}

} // namespace

FrameDialog::FrameDialog(TSchemeEditor &editor, TFramePrim &frame, QWidget *parent)
    : QDialog(parent), editor_(&editor), frame_(&frame)
{
    const TFrameEdit edit = TFrameEdit::Of(frame);
    setObjectName("FrameDlg");
    setWindowTitle(tr("Рамка"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;

    penStyleBox_ = new QComboBox(this);
    penStyleBox_->setObjectName("PenStyleBox");
    penStyleBox_->setIconSize(kSampleSize);
    // The items are the samples; the style names are only their accessible texts.
    const std::pair<TPenStyle, const char *> styles[]
        = {{TPenStyle::Solid, "psSolid"}, {TPenStyle::Dash, "psDash"}, {TPenStyle::Dot, "psDot"},
            {TPenStyle::DashDot, "psDashDot"}, {TPenStyle::DashDotDot, "psDashDotDot"}};
    // The position in the list is the style code: it is selected by edit.styleCode and read back
    // as currentIndex() in Edit(). Reordering the styles would change which style is stored.
    for (const auto &[style, name] : styles) {
        penStyleBox_->addItem(QIcon(StyleSample(style)), QString());
        penStyleBox_->setItemData(
            penStyleBox_->count() - 1, QString::fromLatin1(name), Qt::AccessibleTextRole);
    }
    penStyleBox_->setCurrentIndex(edit.styleCode);
    form->addRow(tr("Тип линии"), penStyleBox_);

    penColorPanel_ = new QPushButton(this);
    penColorPanel_->setObjectName("PenColorPanel");
    penColorPanel_->setFixedSize(kSampleSize + QSize(12, 8));
    connect(penColorPanel_, &QPushButton::clicked, this, &FrameDialog::PenColorPanelClick);
    form->addRow(tr("Цвет"), penColorPanel_);
    // SetColour paints the swatch as well as storing the colour, so the button must exist by now.
    SetColour(edit.colour);
    layout->addLayout(form);

    AddAcceptingButtonRow(*this, *layout);
}

void FrameDialog::SetColour(unsigned colour)
{
    colour_ = colour;
    ShowColourSwatch(*penColorPanel_, colour);
}

void FrameDialog::PenColorPanelClick()
{
    // The colour dialog works on a copy; colour_ and the swatch change together, and only when a
    // colour was chosen.
    if (unsigned colour = colour_; ChooseColour(colour, this))
        SetColour(colour);
}

TFrameEdit FrameDialog::Edit() const
{
    return {penStyleBox_->currentIndex(), colour_};
}

void FrameDialog::accept()
{
    Edit().Apply(*editor_, *frame_);
    QDialog::accept();
}

} // namespace velmora
