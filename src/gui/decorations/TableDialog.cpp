/*
 * Builds and runs the table dialog around edit_, a working copy taken from the table as the dialog
 * opens. The font, alignment, kind and mask go into that copy as soon as they are chosen, while
 * auto-size, the line widths and the interval stay in their widgets until Edit() merges them in.
 * ShowFont() and ShowSummary() redraw the sample and the summary from edit_. The table is changed
 * only in accept(), once the merged edit reports no fault, so cancelling leaves it as it was.
 */
#include "gui/decorations/TableDialog.h"

#include "core/decorations/TablePrim.h"
#include "core/editor/DecorationEdits.h"
#include "core/editor/SchemeEditor.h"
#include "gui/decorations/AlignmentGroup.h"
#include "gui/decorations/DecorationDialogs.h"
#include "gui/reports/ColumnChoiceDialog.h"
#include "gui/reports/KindDialog.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/FontChoice.h"
#include "render/QtFonts.h"
#include "render/SchemePainter.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// The range must come before the value: a new QSpinBox spans 0 to 99 and cuts a value to its
// range, so setting 150 first would leave 99.
QSpinBox *SpinEdit(const char *name, int minimum, int maximum, int value, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

// The line-width boxes take any number the user types, so that a width out of range is told
// at OK rather than silently cut to the nearest one allowed.
constexpr int kTypedLineWidthLimit = 99999;
// The limits of the column-name box's width.
constexpr int kNarrowestMaskEdit = 320;
constexpr int kWidestMaskEdit = 640;

QLineEdit *ReadOnlyEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// The editor and the table are kept as plain pointers, so both must outlive the dialog. edit_ is
// filled before the body runs, as the widgets take their starting values from it.
TableDialog::TableDialog(TSchemeEditor &editor, TTablePrim &table, QWidget *parent)
    : QDialog(parent), editor_(&editor), table_(&table),
      edit_(TTableEdit::Of(table, editor.Scheme().Library()))
{
    setObjectName("TableDlg");
    setWindowTitle(tr("Таблица"));
    auto *layout = new QVBoxLayout(this);
    // Two columns whose rows line up: the lines beside the font, the interval and auto-size
    // beside the alignment; the summary takes the whole width below, for its column names.
    auto *grid = new QGridLayout;

    auto *lines = new QGroupBox(tr("Толщина линий, пикселей"), this);
    auto *linesForm = new QFormLayout(lines);
    vertLineWidthSpinEdit_
        = SpinEdit("VertLineWidthSpinEdit", 0, kTypedLineWidthLimit, edit_.vertLineWidth, lines);
    horzLineWidthSpinEdit_
        = SpinEdit("HorzLineWidthSpinEdit", 0, kTypedLineWidthLimit, edit_.horzLineWidth, lines);
    const QString widths = tr("от 0 до %1 пикселей").arg(TTableEdit::kMaxLineWidth);
    vertLineWidthSpinEdit_->setToolTip(widths);
    horzLineWidthSpinEdit_->setToolTip(widths);
    linesForm->addRow(tr("&вертикальных"), vertLineWidthSpinEdit_);
    linesForm->addRow(tr("&горизонтальных"), horzLineWidthSpinEdit_);
    grid->addWidget(lines, 0, 0);

    // A sample in the letters the table shows.
    fontPanel_ = new QLabel(tr("АБВ абв 123"), this);
    fontPanel_->setObjectName("FontPanel");
    fontPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fontPanel_->setMinimumSize(160, 44);
    fontPanel_->setAutoFillBackground(true);
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(fontPanel_, 1);
    auto *fontBtn = new QPushButton(tr("&Шрифт..."), this);
    fontBtn->setObjectName("FontBtn");
    connect(fontBtn, &QPushButton::clicked, this, &TableDialog::FontBtnClick);
    fontRow->addWidget(fontBtn, 0, Qt::AlignTop);
    grid->addLayout(fontRow, 0, 1);

    auto *sizing = new QVBoxLayout;
    autoSizeBox_ = new QCheckBox(tr("&Авторазмер"), this);
    autoSizeBox_->setObjectName("AutoSizeBox");
    autoSizeBox_->setChecked(edit_.autoSize);
    autoSizeBox_->setToolTip(tr("Столбцы по самому широкому тексту, таблица по ним"));
    sizing->addWidget(autoSizeBox_);
    auto *intervalForm = new QFormLayout;
    // Unlike the line widths, the interval is held to its limits by the box itself, so Edit()
    // cannot return one typed outside them.
    intervalSpinEdit_
        = SpinEdit("IntervalSpinEdit", kMinInterval, kMaxInterval, edit_.interval, this);
    intervalForm->addRow(tr("&Интервал, %"), intervalSpinEdit_);
    sizing->addLayout(intervalForm);
    sizing->addStretch();
    grid->addLayout(sizing, 1, 0);

    alignmentGroup_ = new AlignmentGroup(this);
    alignmentGroup_->SetAlignment(edit_.alignment);
    // The choice goes straight into edit_, so Edit() need not ask the group for it; ShowFont()
    // then aligns the sample the same way.
    connect(alignmentGroup_, &AlignmentGroup::alignmentChosen, this, [this](std::uint8_t code) {
        edit_.alignment = code;
        ShowFont();
    });
    grid->addWidget(alignmentGroup_, 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto *summary = new QGroupBox(tr("Сводка"), this);
    auto *summaryGrid = new QGridLayout(summary);
    kindEdit_ = ReadOnlyEdit("KindEdit", summary);
    maskEdit_ = ReadOnlyEdit("MaskEdit", summary);
    auto *kindBtn = new QPushButton(tr("Ви&д..."), summary);
    kindBtn->setObjectName("KindBtn");
    auto *maskBtn = new QPushButton(tr("&Параметры..."), summary);
    maskBtn->setObjectName("MaskBtn");
    connect(kindBtn, &QPushButton::clicked, this, &TableDialog::KindBtnClick);
    connect(maskBtn, &QPushButton::clicked, this, &TableDialog::MaskBtnClick);
    summaryGrid->addWidget(new QLabel(tr("Вид:"), summary), 0, 0);
    summaryGrid->addWidget(kindEdit_, 0, 1);
    summaryGrid->addWidget(kindBtn, 0, 2);
    summaryGrid->addWidget(new QLabel(tr("Столбцы:"), summary), 1, 0);
    summaryGrid->addWidget(maskEdit_, 1, 1);
    summaryGrid->addWidget(maskBtn, 1, 2);
    summaryGrid->setColumnStretch(1, 1);
    layout->addWidget(summary);

    AddAcceptingButtonRow(*this, *layout);
    // Both calls fill widgets made above, so they come last.
    ShowFont();
    ShowSummary();
}

void TableDialog::ShowSummary()
{
    kindEdit_->setText(QString::fromStdString(edit_.KindText()));
    // The box keeps the kind's identifier as its hint.
    kindEdit_->setToolTip(QString::fromStdString(edit_.KindId()));
    // The columns by name; the hint lists them with their identifiers, as the table's
    // headers show them.
    maskEdit_->setText(QString::fromStdString(edit_.ColumnNames()));
    maskEdit_->setToolTip(QString::fromStdString(edit_.ColumnList()));
    // setText() leaves the cursor at the end, which would show the tail of a long list; at 0 the
    // first names show.
    maskEdit_->setCursorPosition(0);
    // Wide enough to read the names, up to a width that keeps the dialog on a small screen;
    // beyond it the box scrolls and the hint has them all.
    const int wanted = maskEdit_->fontMetrics().horizontalAdvance(maskEdit_->text()) + 16;
    // Names 200 pixels wide ask for 216 and get 320, names of 400 get 416, and names of 900 ask
    // for 916 and get 640.
    maskEdit_->setMinimumWidth(std::clamp(wanted, kNarrowestMaskEdit, kWidestMaskEdit));
    // Skipped while the constructor runs, as the dialog is still hidden. Later it grows for a
    // wider box but does not shrink a dialog the user has enlarged, since expandedTo() takes the
    // larger width and height.
    if (isVisible())
        resize(sizeHint().expandedTo(size()));
}

// Font and colour travel apart: a QFont holds no colour, so the text colour goes into the label's
// palette.
void TableDialog::ShowFont()
{
    fontPanel_->setFont(ToQFont(edit_.font));
    QPalette palette = fontPanel_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(edit_.font.colour));
    fontPanel_->setPalette(palette);
    fontPanel_->setAlignment(HorizontalAlignment(edit_.alignment) | Qt::AlignVCenter);
}

void TableDialog::FontBtnClick()
{
    if (ChooseFont(edit_.font, this))
        ShowFont();
}

void TableDialog::KindBtnClick()
{
    if (const TKind *kind = ChooseKind(editor_->Scheme().Library(), edit_.Kind(), this))
        edit_.SetKind(*kind);
    ShowSummary();
}

void TableDialog::MaskBtnClick()
{
    const TKind *kind = edit_.Kind();
    // Without a kind there are no columns to choose from, so the chooser is skipped and an empty
    // mask text is taken instead.
    edit_.TakeChosenMask(kind != nullptr ? ChooseParams(*kind, this, edit_.Mask()) : std::string());
    ShowSummary();
}

TTableEdit TableDialog::Edit() const
{
    // The widgets' values go into a copy, so asking for the edit leaves edit_ unchanged.
    TTableEdit edit = edit_;
    edit.autoSize = autoSizeBox_->isChecked();
    edit.vertLineWidth = vertLineWidthSpinEdit_->value();
    edit.horzLineWidth = horzLineWidthSpinEdit_->value();
    edit.interval = intervalSpinEdit_->value();
    return edit;
}

void TableDialog::accept()
{
    const TTableEdit edit = Edit();
    if (const auto fault = edit.Fault()) {
        editor_->Ui().Warning(*fault);
        if (edit.LineWidthFault()) {
            // The vertical width is tested first: if both are over the limit it gets the focus,
            // and the horizontal one is pointed out at the next OK. With the text selected, the
            // next digits typed replace the wrong number.
            QSpinBox *wrong = edit.vertLineWidth > TTableEdit::kMaxLineWidth
                ? vertLineWidthSpinEdit_
                : horzLineWidthSpinEdit_;
            wrong->setFocus();
            wrong->selectAll();
        }
        return;
    }
    // The merged edit is applied, not edit_, whose widths, interval and auto-size are still those
    // read at opening.
    edit.Apply(*editor_, *table_);
    QDialog::accept();
}

} // namespace velmora
