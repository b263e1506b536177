/*
 * Lets the user choose paper, orientation, margins, scale or fit to sheets, cut line and colour
 * depth for printing, beside a picture of the printed area. Controls write each change at once
 * into setup_, the dialog's working state, and ShowMargins and ShowScales read it back, so the
 * fields show what is held rather than what was typed. ShowMargins refreshes the scales too; a
 * change of fit calls ShowScales directly. The caller's settings are only read to fill setup_, and
 * are written by ApplyTo once the dialog was accepted.
 */
#include "gui/printing/PageSetupDialog.h"

#include "core/app/Settings.h"
#include "core/text/Translation.h"
#include "gui/widgets/DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// One of the two arrows of a SpinButton. It repeats its click while held down, and refuses the
// focus so that the keyboard stays with the SpinButton, whose keyPressEvent handles the arrow
// keys.
QToolButton *ArrowButton(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(18, 11);
    return button;
}

// The limit for scales the user types; ShowScales lowers the fields' minimum to 0 while a fit is
// on.
constexpr int kMinScale = 1;
constexpr int kMaxScale = 7000;
// More sheets than any plotter run: the count only has to stop somewhere.
constexpr int kMaxFitSheets = 100;

// The range has to be set before the value: a new QSpinBox goes from 0 to 99 and would cut a scale
// of 100 down to 99.
QSpinBox *ScaleEdit(const char *name, int value, QWidget *parent)
{
    auto *edit = new QSpinBox(parent);
    edit->setObjectName(name);
    edit->setRange(kMinScale, kMaxScale);
    edit->setValue(value);
    return edit;
}

// A stored count outside the range is brought to its nearest end, so 0 shows as 1 and 250 as 100.
QSpinBox *SheetsEdit(const char *name, const QString &tip, int value, QWidget *parent)
{
    auto *edit = new QSpinBox(parent);
    edit->setObjectName(name);
    edit->setToolTip(tip);
    edit->setRange(1, kMaxFitSheets);
    edit->setValue(std::clamp(value, 1, kMaxFitSheets));
    return edit;
}

} // namespace

SpinButton::SpinButton(QWidget *parent) : QWidget(parent)
{
    // The widget takes the focus itself, by Tab or click, since its two buttons do not.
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

// Up and Down emit the same signals as the buttons. Other keys go to QWidget, which leaves them
// unhandled, so Escape and Enter still reach the dialog.
void SpinButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up)
        emit up();
    else if (event->key() == Qt::Key_Down)
        emit down();
    else
        QWidget::keyPressEvent(event);
}

// Keeps a pointer to the setup, not a copy: the setup must outlive the widget, and a repaint is
// enough to show a change.
PageImage::PageImage(const TPageSetup &setup, QWidget *parent) : QWidget(parent), setup_(&setup)
{
    setObjectName("PageImage");
    setMinimumSize(120, 150);
}

void PageImage::paintEvent(QPaintEvent *)
{
    // The picture area is the control less 10 pixels each way.
    const PixelSize area {width() - 10, height() - 10};
    // The sheet takes the proportions of the printable size within the area, which is 110 × 140 at
    // the minimum widget size of 120 × 150.
    const PixelSize sheet = FitToAspect(area, setup_->PrintableSize());
    // A widget too small, or a size without extent, leaves nothing to draw.
    if (sheet.width <= 0 || sheet.height <= 0)
        return;
    QPainter painter(this);
    // Centres the sheet and makes its corner the origin, which the coordinates from PrintedAreaIn
    // count from.
    painter.translate(QPoint((width() - sheet.width) / 2, (height() - sheet.height) / 2));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // A one-pixel pen draws the right and bottom edges just beyond the given size, so 1 is taken
    // off to keep the outline within the sheet.
    painter.drawRect(0, 0, sheet.width - 1, sheet.height - 1);
    const Rect printed = setup_->PrintedAreaIn(sheet);
    painter.setBrush(QColor(192, 192, 192));
    // A QRect made from two points includes both, so 1 comes off the far corner: from left 10 to
    // right 50 it is 40 wide.
    painter.drawRect(
        QRect(QPoint(printed.left, printed.top), QPoint(printed.right - 1, printed.bottom - 1)));
}

PageSetupDialog::PageSetupDialog(const TSettings &settings, Point extent, QWidget *parent)
    : QDialog(parent), setup_(settings, extent)
{
    setObjectName("PageSetupDlg");
    setWindowTitle(tr("Настройка печати"));

    auto *marginBox = new QGroupBox(tr("Поля (см)"), this);
    marginBox->setObjectName("MarginBox");
    auto *marginGrid = new QGridLayout(marginBox);
    // Each margin fills three grid columns, caption, edit and spin button, so the second one in a
    // row starts at column 3.
    AddMargin(*marginGrid, 0, 0, MarginSide::Left, tr("С&лева"), "LeftEdit", "LeftSpinButton");
    AddMargin(*marginGrid, 0, 3, MarginSide::Right, tr("Сп&рава"), "RightEdit", "RightSpinButton");
    AddMargin(*marginGrid, 1, 0, MarginSide::Top, tr("С&верху"), "TopEdit", "TopSpinButton");
    AddMargin(
        *marginGrid, 1, 3, MarginSide::Bottom, tr("С&низу"), "BottomEdit", "BottomSpinButton");
    // Column 3 holds the captions of the right and bottom margins; the width sets them apart from
    // the controls to their left.
    marginGrid->setColumnMinimumWidth(3, 70);

    pageGridBox_ = new QCheckBox(tr("Печ&атать линию отреза"), this);
    pageGridBox_->setObjectName("PageGridBox");
    pageGridBox_->setChecked(setup_.CutLine());
    connect(pageGridBox_, &QCheckBox::toggled, this, [this](bool on) { setup_.SetCutLine(on); });

    colorDepthBox_ = new QComboBox(this);
    colorDepthBox_->setObjectName("ColorDepthComboBox");
    // The names are the core's table, marked for translation there under "PageSetup".
    for (const char *name : PrintColorDepthNames())
        colorDepthBox_->addItem(QString::fromStdString(Tr("ColorDepth", name)));
    // A stored depth beyond the list shows the first entry. The signal is connected only
    // afterwards, so filling the list and choosing the entry do not change setup_.
    colorDepthBox_->setCurrentIndex(
        setup_.ColorDepth() < colorDepthBox_->count() ? setup_.ColorDepth() : 0);
    connect(colorDepthBox_, &QComboBox::currentIndexChanged, this,
        [this](int index) { setup_.SetColorDepth(static_cast<std::uint8_t>(index)); });
    auto *colorDepthLabel = new QLabel(tr("&Глубина цвета печати"), this);
    colorDepthLabel->setObjectName("ColorDepthLabel");
    colorDepthLabel->setBuddy(colorDepthBox_);

    auto *pageBox = new QGroupBox(tr("Вид"), this);
    pageBox->setObjectName("PageBox");
    auto *pageLayout = new QVBoxLayout(pageBox);
    // The picture reads the dialog's own setup_, so it follows each change once ShowMargins asks
    // for a repaint.
    pageImage_ = new PageImage(setup_, pageBox);
    pageLayout->addWidget(pageImage_);
    pageSizeLabel_ = new QLabel(tr("Область печати"), this);
    pageSizeLabel_->setObjectName("PageSizeLabel");
    pageSizeLabel_->setAlignment(Qt::AlignCenter);

    auto *left = new QVBoxLayout;
    left->addWidget(PaperBox());
    left->addWidget(marginBox);
    left->addWidget(ScaleBox());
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
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    connect(AddDialogButtons(*this, *buttons).ok, &QPushButton::clicked, this, &QDialog::accept);

    // Comes last because it writes to the margin edits, the size label, the scale and fit fields
    // and the picture, which must all exist by now.
    ShowMargins();
}

QWidget *PageSetupDialog::PaperBox()
{
    auto *box = new QGroupBox(tr("Бумага"), this);
    box->setObjectName("PaperBox");
    paperBox_ = new QComboBox(box);
    paperBox_->setObjectName("PaperComboBox");
    for (const PaperSpec &spec : Papers())
        paperBox_->addItem(tr("%1 (%2 × %3 мм)")
                               .arg(QString::fromUtf8(spec.name))
                               .arg(spec.widthMm)
                               .arg(spec.heightMm));
    // The index stands for the Paper value, here and in ChoosePaper, so Papers() must list the
    // sizes in the order of that enumeration.
    paperBox_->setCurrentIndex(static_cast<int>(setup_.PaperChosen()));
    auto *paperLabel = new QLabel(tr("&Формат"), box);
    paperLabel->setBuddy(paperBox_);
    portrait_ = new QRadioButton(tr("Кни&жная"), box);
    portrait_->setObjectName("PortraitButton");
    landscape_ = new QRadioButton(tr("Аль&бомная"), box);
    landscape_->setObjectName("LandscapeButton");
    (setup_.Landscape() ? landscape_ : portrait_)->setChecked(true);
    // Connected after the stored choice is set: ChoosePaper ends in ShowScales, which uses fields
    // that ScaleBox has yet to create.
    connect(paperBox_, &QComboBox::currentIndexChanged, this, &PageSetupDialog::ChoosePaper);
    // The two radio buttons exclude each other, so watching one catches both choices and runs
    // ChoosePaper once per change.
    connect(landscape_, &QRadioButton::toggled, this, &PageSetupDialog::ChoosePaper);

    auto *grid = new QGridLayout(box);
    grid->addWidget(paperLabel, 0, 0);
    grid->addWidget(paperBox_, 0, 1, 1, 2);
    grid->addWidget(portrait_, 1, 1);
    grid->addWidget(landscape_, 1, 2);
    return box;
}

QWidget *PageSetupDialog::ScaleBox()
{
    auto *box = new QGroupBox(tr("Масштаб (%)"), this);
    box->setObjectName("ScaleBox");
    widthScale_ = ScaleEdit("WidthScaleEdit", setup_.ScaleX(), box);
    heightScale_ = ScaleEdit("HeightScaleEdit", setup_.ScaleY(), box);
    auto *widthLabel = new QLabel(tr("По &ширине"), box);
    widthLabel->setBuddy(widthScale_);
    auto *heightLabel = new QLabel(tr("По в&ысоте"), box);
    heightLabel->setBuddy(heightScale_);
    // While a fit is on, the fields show the fitted scale, which must not replace the scales held
    // in setup_. Otherwise both are sent together, whichever field changed.
    const auto scalesChanged = [this] {
        if (!setup_.Fit().On())
            setup_.SetScales(widthScale_->value(), heightScale_->value());
    };
    connect(widthScale_, &QSpinBox::valueChanged, this, scalesChanged);
    connect(heightScale_, &QSpinBox::valueChanged, this, scalesChanged);

    // "Default 1 × 1 when chosen": a fit stored before comes back with its counts.
    const SheetFit stored = setup_.Fit();
    fitBox_ = new QCheckBox(tr("У&местить на"), box);
    fitBox_->setObjectName("FitBox");
    fitBox_->setChecked(stored.On());
    fitAcross_ = SheetsEdit("FitAcrossEdit", tr("Листов по ширине"), stored.across, box);
    fitDown_ = SheetsEdit("FitDownEdit", tr("Листов по высоте"), stored.down, box);
    fittedScaleLabel_ = new QLabel(box);
    fittedScaleLabel_->setObjectName("FittedScaleLabel");
    // These connections wait until all the fit controls exist and hold their stored values, as
    // ChooseFit reads all three and ShowScales writes to the label.
    connect(fitBox_, &QCheckBox::toggled, this, &PageSetupDialog::ChooseFit);
    connect(fitAcross_, &QSpinBox::valueChanged, this, &PageSetupDialog::ChooseFit);
    connect(fitDown_, &QSpinBox::valueChanged, this, &PageSetupDialog::ChooseFit);

    auto *fitRow = new QHBoxLayout;
    fitRow->addWidget(fitBox_);
    fitRow->addWidget(fitAcross_);
    fitRow->addWidget(new QLabel(QStringLiteral("×"), box));
    fitRow->addWidget(fitDown_);
    fitRow->addWidget(new QLabel(tr("листов"), box));
    fitRow->addStretch();
    auto *grid = new QGridLayout(box);
    grid->addWidget(widthLabel, 0, 0);
    grid->addWidget(widthScale_, 0, 1);
    grid->addWidget(heightLabel, 0, 2);
    grid->addWidget(heightScale_, 0, 3);
    grid->addLayout(fitRow, 1, 0, 1, 4);
    grid->addWidget(fittedScaleLabel_, 2, 0, 1, 4);
    return box;
}

// Serves both the paper list and the orientation button. A list with no current entry has index
// -1, which is raised to 0, the first paper.
void PageSetupDialog::ChoosePaper()
{
    setup_.SetPaper(
        static_cast<Paper>(std::max(paperBox_->currentIndex(), 0)), landscape_->isChecked());
    ShowMargins();
}

void PageSetupDialog::ChooseFit()
{
    // An empty SheetFit turns the fit off. The counts stay in their fields, so ticking the box
    // again brings them back.
    setup_.SetFit(
        fitBox_->isChecked() ? SheetFit {fitAcross_->value(), fitDown_->value()} : SheetFit {});
    ShowScales();
}

void PageSetupDialog::ShowScales()
{
    // Can be empty even while a fit is on; the scale fields then keep the numbers they had.
    const std::optional<double> fitted = setup_.FittedScale();
    const bool fitting = setup_.Fit().On();
    fitAcross_->setEnabled(fitting);
    fitDown_->setEnabled(fitting);
    fittedScaleLabel_->setText(QString::fromStdString(setup_.FittedScaleText()));
    // While fitting, the scale fields show the fitted scale rounded and cannot be typed in;
    // the scales held stay for when the fit is turned off.
    for (QSpinBox *edit : {widthScale_, heightScale_}) {
        // Raising the minimum can change the value and so emit valueChanged; blocked, it cannot
        // reach setup_.
        const QSignalBlocker quiet(edit);
        edit->setEnabled(!fitting);
        // 0 is allowed while fitting because a very small fitted scale rounds to it: 0.3 shows as
        // 0.
        edit->setMinimum(fitting ? 0 : kMinScale);
    }
    if (fitting && fitted) {
        // The cap comes before rounding, so the result fits both an int and the field: 66.6 gives
        // 67, 9000 gives 7000.
        const int rounded = static_cast<int>(std::lround(std::min<double>(*fitted, kMaxScale)));
        for (QSpinBox *edit : {widthScale_, heightScale_}) {
            const QSignalBlocker quiet(edit);
            edit->setValue(rounded);
        }
    } else if (!fitting) {
        // Both fields are blocked before either is written. Otherwise setting the width would run
        // scalesChanged while the height still shows the fitted scale, and store that as the held
        // height.
        const QSignalBlocker quietX(widthScale_);
        const QSignalBlocker quietY(heightScale_);
        widthScale_->setValue(setup_.ScaleX());
        heightScale_->setValue(setup_.ScaleY());
    }
}

void PageSetupDialog::AddMargin(QGridLayout &grid, int row, int column, MarginSide side,
    const QString &caption, const char *editName, const char *spinName)
{
    // The side is also the index into margins_, so its values must run from 0 within that array.
    MarginControls &controls = margins_[static_cast<size_t>(side)];
    controls.side = side;
    controls.edit = new QLineEdit(this);
    controls.edit->setObjectName(editName);
    controls.edit->setFixedWidth(56);
    // Sends the edit's key presses through eventFilter, which looks for Up and Down.
    controls.edit->installEventFilter(this);
    controls.spin = new SpinButton(this);
    controls.spin->setObjectName(spinName);
    auto *label = new QLabel(caption, this);
    label->setBuddy(controls.edit);
    grid.addWidget(label, row, column);
    grid.addWidget(controls.edit, row, column + 1);
    grid.addWidget(controls.spin, row, column + 2);
    // Whatever was typed, the edit then shows the margin held: a refused entry reverts.
    connect(controls.edit, &QLineEdit::editingFinished, this, [this, side, edit = controls.edit] {
        // Runs on Enter or when the edit loses the focus, not at every key, so a half-typed number
        // is not judged.
        setup_.EnterMargin(side, edit->text().toStdString());
        ShowMargins();
    });
    // The side is captured by value because the handler runs long after this call has returned.
    connect(controls.spin, &SpinButton::up, this, [this, side] {
        setup_.MarginUp(side);
        ShowMargins();
    });
    connect(controls.spin, &SpinButton::down, this, [this, side] {
        setup_.MarginDown(side);
        ShowMargins();
    });
}

// Up or Down in a margin edit moves the focus to the spin button beside it. That press is used up
// by the move, and the next one changes the margin. As the edit loses the focus, its text is
// entered first.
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

// Rewrites all the fields from setup_. Setting a line edit's text does not emit editingFinished,
// so this cannot call itself again through AddMargin's handler.
void PageSetupDialog::ShowMargins()
{
    for (const MarginControls &controls : margins_)
        controls.edit->setText(QString::fromStdString(setup_.MarginText(controls.side)));
    pageSizeLabel_->setText(QString::fromStdString(setup_.PrintableSizeText()));
    ShowScales();
    // Only schedules a repaint; the picture reads setup_ when it is painted.
    pageImage_->update();
}

void PageSetupDialog::ApplyTo(TSettings &settings) const
{
    setup_.ApplyTo(settings);
}

// Returns whether settings were changed over to the dialog's choices; on Cancel they are left as
// they were.
bool EditPageSetup(QWidget *parent, TSettings &settings, Point extent)
{
    PageSetupDialog dialog(settings, extent, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.ApplyTo(settings);
    return true;
}

} // namespace velmora
