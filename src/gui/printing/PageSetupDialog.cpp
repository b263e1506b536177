#include "gui/printing/PageSetupDialog.h"

#include "core/app/Settings.h"
#include "gui/widgets/DialogButtons.h"
#include "render/PagePrinting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

QToolButton *ArrowButton(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(18, 11);
    return button;
}

QSpinBox *ScaleEdit(const char *name, int value, QWidget *parent)
{
    auto *edit = new QSpinBox(parent);
    edit->setObjectName(name);
    edit->setRange(1, 7000);
    edit->setValue(value);
    return edit;
}

} // namespace

SpinButton::SpinButton(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    upButton_ = ArrowButton(Qt::UpArrow, this);
    downButton_ = ArrowButton(Qt::DownArrow, this);
    layout->addWidget(upButton_);
    layout->addWidget(downButton_);
    connect(upButton_, &QToolButton::clicked, this, &SpinButton::up);
    connect(downButton_, &QToolButton::clicked, this, &SpinButton::down);
}

void SpinButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up)
        emit up();
    else if (event->key() == Qt::Key_Down)
        emit down();
    else
        QWidget::keyPressEvent(event);
}

PageImage::PageImage(const TPageSetup &setup, QWidget *parent) : QWidget(parent), setup_(&setup)
{
    setObjectName("PageImage");
    setMinimumSize(120, 150);
}

void PageImage::paintEvent(QPaintEvent *)
{
    // The picture area is the control less 10 pixels each way.
    const PixelSize area {width() - 10, height() - 10};
    const PixelSize sheet = FitToAspect(area, setup_->PrintableSize());
    if (sheet.width <= 0 || sheet.height <= 0)
        return;
    QPainter painter(this);
    painter.translate(QPoint((width() - sheet.width) / 2, (height() - sheet.height) / 2));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, sheet.width - 1, sheet.height - 1);
    const Rect printed = setup_->PrintedAreaIn(sheet);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(
        QRect(QPoint(printed.left, printed.top), QPoint(printed.right - 1, printed.bottom - 1)));
}

PageSetupDialog::PageSetupDialog(const TSettings &settings, QPrinter &printer, QWidget *parent)
    : QDialog(parent), setup_(settings), printer_(&printer)
{
    setObjectName("PageSetupDlg");
    setWindowTitle(QStringLiteral("Настройка печати"));

    auto *marginBox = new QGroupBox(QStringLiteral("Поля (см)"), this);
    marginBox->setObjectName("MarginBox");
    auto *marginGrid = new QGridLayout(marginBox);
    AddMargin(*marginGrid, 0, 0, MarginSide::Left, "С&лева", "LeftEdit", "LeftSpinButton");
    AddMargin(*marginGrid, 0, 3, MarginSide::Right, "Сп&рава", "RightEdit", "RightSpinButton");
    AddMargin(*marginGrid, 1, 0, MarginSide::Top, "С&верху", "TopEdit", "TopSpinButton");
    AddMargin(*marginGrid, 1, 3, MarginSide::Bottom, "С&низу", "BottomEdit", "BottomSpinButton");
    marginGrid->setColumnMinimumWidth(3, 70);

    auto *scaleBox = new QGroupBox(QStringLiteral("Масштаб (%)"), this);
    scaleBox->setObjectName("ScaleBox");
    auto *scaleGrid = new QGridLayout(scaleBox);
    widthScale_ = ScaleEdit("WidthScaleEdit", setup_.ScaleX(), scaleBox);
    heightScale_ = ScaleEdit("HeightScaleEdit", setup_.ScaleY(), scaleBox);
    auto *widthLabel = new QLabel(QStringLiteral("По &ширине"), scaleBox);
    widthLabel->setBuddy(widthScale_);
    auto *heightLabel = new QLabel(QStringLiteral("По в&ысоте"), scaleBox);
    heightLabel->setBuddy(heightScale_);
    scaleGrid->addWidget(widthLabel, 0, 0);
    scaleGrid->addWidget(widthScale_, 0, 1);
    scaleGrid->addWidget(heightLabel, 0, 2);
    scaleGrid->addWidget(heightScale_, 0, 3);
    const auto scalesChanged
        = [this] { setup_.SetScales(widthScale_->value(), heightScale_->value()); };
    connect(widthScale_, &QSpinBox::valueChanged, this, scalesChanged);
    connect(heightScale_, &QSpinBox::valueChanged, this, scalesChanged);

    pageGridBox_ = new QCheckBox(QStringLiteral("Печ&атать линию отреза"), this);
    pageGridBox_->setObjectName("PageGridBox");
    pageGridBox_->setChecked(setup_.CutLine());
    connect(pageGridBox_, &QCheckBox::toggled, this, [this](bool on) { setup_.SetCutLine(on); });

    colorDepthBox_ = new QComboBox(this);
    colorDepthBox_->setObjectName("ColorDepthComboBox");
    for (const char *name : PrintColorDepthNames())
        colorDepthBox_->addItem(QString::fromUtf8(name));
    colorDepthBox_->setCurrentIndex(
        setup_.ColorDepth() < colorDepthBox_->count() ? setup_.ColorDepth() : 0);
    connect(colorDepthBox_, &QComboBox::currentIndexChanged, this,
        [this](int index) { setup_.SetColorDepth(static_cast<std::uint8_t>(index)); });
    auto *colorDepthLabel = new QLabel(QStringLiteral("&Глубина цвета печати"), this);
    colorDepthLabel->setObjectName("ColorDepthLabel");
    colorDepthLabel->setBuddy(colorDepthBox_);

    auto *pageBox = new QGroupBox(QStringLiteral("Вид"), this);
    pageBox->setObjectName("PageBox");
    auto *pageLayout = new QVBoxLayout(pageBox);
    pageImage_ = new PageImage(setup_, pageBox);
    pageLayout->addWidget(pageImage_);
    pageSizeLabel_ = new QLabel(QStringLiteral("Область печати"), this);
    pageSizeLabel_->setObjectName("PageSizeLabel");
    pageSizeLabel_->setAlignment(Qt::AlignCenter);

    auto *printSetup = new QPushButton(QStringLiteral("&Установки..."), this);
    printSetup->setObjectName("PrintSetupBitBtn");
    connect(printSetup, &QPushButton::clicked, this, &PageSetupDialog::OpenPrinterSetup);

    auto *left = new QVBoxLayout;
    left->addWidget(marginBox);
    left->addWidget(scaleBox);
    left->addWidget(pageGridBox_);
    auto *depthRow = new QHBoxLayout;
    depthRow->addWidget(colorDepthLabel);
    depthRow->addWidget(colorDepthBox_, 1);
    left->addLayout(depthRow);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(pageBox, 1);
    right->addWidget(pageSizeLabel_);
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(printSetup);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    connect(AddDialogButtons(*this, *buttons).ok, &QPushButton::clicked, this, &QDialog::accept);

    RefreshPageBox();
}

void PageSetupDialog::AddMargin(QGridLayout &grid, int row, int column, MarginSide side,
    const char *caption, const char *editName, const char *spinName)
{
    MarginControls &controls = margins_[static_cast<size_t>(side)];
    controls.side = side;
    controls.edit = new QLineEdit(this);
    controls.edit->setObjectName(editName);
    controls.edit->setFixedWidth(56);
    controls.edit->installEventFilter(this);
    controls.spin = new SpinButton(this);
    controls.spin->setObjectName(spinName);
    auto *label = new QLabel(QString::fromUtf8(caption), this);
    label->setBuddy(controls.edit);
    grid.addWidget(label, row, column);
    grid.addWidget(controls.edit, row, column + 1);
    grid.addWidget(controls.spin, row, column + 2);
    // Whatever was typed, the edit then shows the margin held: a refused entry reverts.
    connect(controls.edit, &QLineEdit::editingFinished, this, [this, side, edit = controls.edit] {
        setup_.EnterMargin(side, edit->text().toStdString());
        ShowMargins();
    });
    connect(controls.spin, &SpinButton::up, this, [this, side] {
        setup_.MarginUp(side);
        ShowMargins();
    });
    connect(controls.spin, &SpinButton::down, this, [this, side] {
        setup_.MarginDown(side);
        ShowMargins();
    });
}

bool PageSetupDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        for (const MarginControls &controls : margins_)
            if (watched == controls.edit && (key == Qt::Key_Up || key == Qt::Key_Down)) {
                controls.spin->setFocus();
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void PageSetupDialog::ShowMargins()
{
    for (const MarginControls &controls : margins_)
        controls.edit->setText(QString::fromStdString(setup_.MarginText(controls.side)));
    pageImage_->update();
}

void PageSetupDialog::RefreshPageBox()
{
    const PrintableArea area = PrintableAreaOf(*printer_);
    setup_.SetPrintableSize({area.widthMm, area.heightMm});
    ShowMargins();
    pageSizeLabel_->setText(QString::fromStdString(setup_.PrintableSizeText()));
}

void PageSetupDialog::OpenPrinterSetup()
{
    QPageSetupDialog dialog(printer_, this);
    dialog.exec();
    RefreshPageBox();
}

void PageSetupDialog::ApplyTo(TSettings &settings) const
{
    setup_.ApplyTo(settings);
}

bool EditPageSetup(QWidget *parent, QPrinter &printer, TSettings &settings)
{
    PageSetupDialog dialog(settings, printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.ApplyTo(settings);
    return true;
}

} // namespace velmora
