/*
 * Shows the pages of a scheme one at a time on a drawn sheet of paper. The constructor measures
 * the scheme once and derives the page count from it; page and zoom then live only in their two
 * controls. A new page just repaints the image, while a new zoom or window size goes through
 * SizeImage first. Each repaint runs from PreviewImage::paintEvent to DrawSheet, which reads the
 * settings and the printer afresh and works out the page grid again.
 */
#include "gui/printing/PreviewDialog.h"

#include "core/app/PageLayout.h"
#include "core/app/Settings.h"
#include "core/editor/SchemeEditor.h"
#include "gui/app/GuiProgram.h"
#include "gui/widgets/DialogButtons.h"
#include "render/PagePrinting.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <limits>

namespace velmora {

namespace {

// The page grid at the program's current page size; none while the margins leave no page.
std::optional<PageGrid> GridOf(const GuiProgram &program, Point extent)
{
    const QSize page = program.PageSizeFor(extent);
    return PageGrid::Of(extent, {page.width(), page.height()});
}

// The zooms offered, times the sheet at the window's size.
constexpr double kZooms[] = {1, 1.5, 2, 3, 4};

} // namespace

// The scroll area later becomes the owner of this widget and changes its parent, so parentWidget()
// no longer leads to the dialog; dialog_ does.
PreviewImage::PreviewImage(PreviewDialog &dialog) : QWidget(&dialog), dialog_(&dialog)
{
    setObjectName("Image");
    // The scroll area does not shrink the image below its minimum size, so DrawSheet has at least
    // 90 by 90 pixels to work with.
    setMinimumSize(100, 100);
}

void PreviewImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    dialog_->DrawSheet(painter, size());
}

PreviewDialog::PreviewDialog(GuiProgram &program, TSchemeEditor &editor, QWidget *parent)
    : QDialog(parent), program_(&program), editor_(&editor)
{
    setObjectName("PreviewDlg");
    setWindowTitle(tr("Просмотр страниц"));
    // This call replaces the whole set of flags, so Qt::Dialog has to be named again to keep the
    // window a dialog.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint);
    resize(560, 720);

    // Nothing is previewed highlighted.
    editor.Selection().ClearSelection();
    extent_ = editor.SchemeExtent();
    const auto grid = GridOf(program, extent_);
    // The grid counts in 64 bits but the spin edit holds an int, so a larger count is cut to the
    // greatest int. Without a grid the count is 1, which keeps the range 1 to 1 valid while
    // DrawSheet shows a blank sheet.
    const int count = grid
        ? static_cast<int>(std::min<std::int64_t>(grid->Count(), std::numeric_limits<int>::max()))
        : 1;

    image_ = new PreviewImage(*this);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("ImageScroll");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setWidget(image_);
    auto *buttonPanel = new QWidget(this);
    buttonPanel->setObjectName("ButtonPanel");
    pageSpinEdit_ = new QSpinBox(buttonPanel);
    pageSpinEdit_->setObjectName("PageSpinEdit");
    pageSpinEdit_->setToolTip(tr("Страница"));
    pageSpinEdit_->setRange(1, count);
    pageSpinEdit_->setMinimumWidth(70);
    pageCountPanel_ = new QLabel(QString::number(count), buttonPanel);
    pageCountPanel_->setObjectName("PageCountPanel");
    pageCountPanel_->setToolTip(tr("Всего страниц"));
    pageCountPanel_->setFrameShape(QFrame::Panel);
    pageCountPanel_->setFrameShadow(QFrame::Sunken);
    pageCountPanel_->setMinimumWidth(50);
    pageCountPanel_->setAlignment(Qt::AlignCenter);
    zoomBox_ = new QComboBox(buttonPanel);
    zoomBox_->setObjectName("ZoomComboBox");
    zoomBox_->addItem(tr("По размеру окна"));
    // The position in the list is the index into kZooms: "По размеру окна" stands for entry 0, and
    // the loop adds the rest in order, so item 1 is 150 % and item 4 is 400 %. Zoom() relies on
    // this match.
    for (const double zoom : kZooms)
        if (zoom > 1)
            zoomBox_->addItem(QStringLiteral("%1 %").arg(zoom * 100));
    auto *zoomLabel = new QLabel(tr("Мас&штаб"), buttonPanel);
    zoomLabel->setBuddy(zoomBox_);
    // Connected after the list is filled, because the first item added to an empty combo box
    // becomes current and emits this signal.
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, &PreviewDialog::SizeImage);
    connect(pageSpinEdit_, &QSpinBox::valueChanged, image_, qOverload<>(&QWidget::update));

    auto *buttons = new QHBoxLayout(buttonPanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(pageSpinEdit_);
    buttons->addWidget(pageCountPanel_);
    buttons->addSpacing(12);
    buttons->addWidget(zoomLabel);
    buttons->addWidget(zoomBox_);
    buttons->addStretch();
    // The preview shows the pages: it is closed, not confirmed.
    connect(
        AddDialogButtons(*this, *buttons, ButtonRowOptions::Captions(tr("&Закрыть"), QString())).ok,
        &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll_, 1);
    layout->addWidget(buttonPanel);
    SizeImage();
}

double PreviewDialog::Zoom() const
{
    const int index = zoomBox_->currentIndex();
    return index > 0 && index < static_cast<int>(std::size(kZooms)) ? kZooms[index] : 1;
}

void PreviewDialog::SizeImage()
{
    // At the window's size the image follows the window; zoomed, it is that many times the
    // window's area and the scroll bars reach the rest.
    const bool fitted = Zoom() == 1;
    // Must be switched off before the resize below: while it is on, the scroll area itself keeps
    // the image at the size of its viewport.
    scroll_->setWidgetResizable(fitted);
    // Both sides are multiplied: a viewport of 500 by 600 at 150 % gives an image of 750 by 900.
    if (!fitted)
        image_->resize(scroll_->viewport()->size() * Zoom());
    image_->update();
}

// A zoomed image keeps its fixed size when the window changes, so it has to be computed again from
// the new viewport.
void PreviewDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    SizeImage();
}

int PreviewDialog::Page() const
{
    return pageSpinEdit_->value();
}

// The upper bound of the spin edit is the only place the count is kept; it is at least 1 and stays
// as the constructor set it.
int PreviewDialog::PageCount() const
{
    return pageSpinEdit_->maximum();
}

void PreviewDialog::DrawSheet(QPainter &painter, QSize imageSize)
{
    // Ten pixels less each way leave a border of at least five around the centred sheet.
    const PixelSize area {imageSize.width() - 10, imageSize.height() - 10};
    if (area.width <= 20 || area.height <= 20)
        return;
    const TSettings &settings = program_->Settings();
    // Comes before GridOf below, which takes the page size from the program and so needs the
    // scales of the settings in force.
    program_->SetPageScale(settings.pageScaleX, settings.pageScaleY);
    const PrintableArea printer = PrintableAreaOf(program_->Printer());
    const PixelSize sheet = FitToAspect(area, {printer.widthMm, printer.heightMm});
    if (sheet.width <= 0 || sheet.height <= 0)
        return;
    painter.save();
    painter.translate(
        QPoint((imageSize.width() - sheet.width) / 2, (imageSize.height() - sheet.height) / 2));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // An outline one pixel wide is drawn on the far edge too: for a sheet 400 wide, a width of 399
    // covers columns 0 to 399.
    painter.drawRect(0, 0, sheet.width - 1, sheet.height - 1);
    const std::optional<Rect> printed = PrintedArea(printer, PageMarginsOf(settings));
    const auto grid = GridOf(*program_, extent_);
    if (printed && grid) {
        const Rect r = ScaleIntoPicture(*printed, {printer.widthPx, printer.heightPx}, sheet);
        // QRect takes its second corner as inside the rectangle, hence the minus one: left 20 and
        // right 380 give columns 20 to 379, a width of 360.
        const QRect target(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        if (settings.showPageMargins)
            PaintCutLine(painter, target, 1);
        // Clamped again because the grid is new at each redraw and may have fewer pages than the
        // spin edit allows: with 6 chosen and 4 left, page 4 is drawn.
        const std::int64_t page = std::clamp<std::int64_t>(Page(), 1, grid->Count());
        // The page's own controls, from the window's index.
        const Rect pageRect = grid->PageRect(page);
        PaintPage(painter, target, editor_->Controls(pageRect), pageRect,
            PaintLook::FromSettings(settings), pictures_, settings.printColorDepth, {1, 1});
    }
    painter.restore();
}

} // namespace velmora
