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

namespace velmora {

namespace {

QSpinBox *SpinEdit(const char *name, int minimum, int maximum, int value, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

QLineEdit *ReadOnlyEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

TableDialog::TableDialog(TSchemeEditor &editor, TTablePrim &table, QWidget *parent)
    : QDialog(parent), editor_(&editor), table_(&table),
      edit_(TTableEdit::Of(table, editor.Scheme().Library()))
{
    setObjectName("TableDlg");
    setWindowTitle(QStringLiteral("Таблица"));
    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;

    autoSizeBox_ = new QCheckBox(QStringLiteral("&Авторазмер"), this);
    autoSizeBox_->setObjectName("AutoSizeBox");
    autoSizeBox_->setChecked(edit_.autoSize);
    left->addWidget(autoSizeBox_);

    auto *lines = new QGroupBox(QStringLiteral("Толщина линий"), this);
    auto *linesForm = new QFormLayout(lines);
    vertLineWidthSpinEdit_ = SpinEdit(
        "VertLineWidthSpinEdit", 0, TTableEdit::kMaxLineWidth, edit_.vertLineWidth, lines);
    horzLineWidthSpinEdit_ = SpinEdit(
        "HorzLineWidthSpinEdit", 0, TTableEdit::kMaxLineWidth, edit_.horzLineWidth, lines);
    linesForm->addRow(QStringLiteral("&вертикальных"), vertLineWidthSpinEdit_);
    linesForm->addRow(QStringLiteral("&горизонтальных"), horzLineWidthSpinEdit_);
    left->addWidget(lines);

    auto *intervalForm = new QFormLayout;
    intervalSpinEdit_
        = SpinEdit("IntervalSpinEdit", kMinInterval, kMaxInterval, edit_.interval, this);
    intervalForm->addRow(QStringLiteral("&Интервал, %"), intervalSpinEdit_);
    left->addLayout(intervalForm);
    left->addStretch();

    // A sample in the letters the table shows.
    fontPanel_ = new QLabel(QStringLiteral("АБВ абв 123"), this);
    fontPanel_->setObjectName("FontPanel");
    fontPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fontPanel_->setMinimumSize(160, 44);
    fontPanel_->setAutoFillBackground(true);
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(fontPanel_, 1);
    auto *fontBtn = new QPushButton(QStringLiteral("&Шрифт..."), this);
    fontBtn->setObjectName("FontBtn");
    connect(fontBtn, &QPushButton::clicked, this, &TableDialog::FontBtnClick);
    fontRow->addWidget(fontBtn, 0, Qt::AlignTop);
    right->addLayout(fontRow);

    alignmentGroup_ = new AlignmentGroup(this);
    alignmentGroup_->SetAlignment(edit_.alignment);
    connect(alignmentGroup_, &AlignmentGroup::alignmentChosen, this, [this](std::uint8_t code) {
        edit_.alignment = code;
        ShowFont();
    });
    right->addWidget(alignmentGroup_);

    auto *summary = new QGroupBox(QStringLiteral("Сводка"), this);
    auto *summaryGrid = new QGridLayout(summary);
    kindEdit_ = ReadOnlyEdit("KindEdit", summary);
    maskEdit_ = ReadOnlyEdit("MaskEdit", summary);
    auto *kindBtn = new QPushButton(QStringLiteral("Ви&д..."), summary);
    kindBtn->setObjectName("KindBtn");
    auto *maskBtn = new QPushButton(QStringLiteral("&Параметры..."), summary);
    maskBtn->setObjectName("MaskBtn");
    connect(kindBtn, &QPushButton::clicked, this, &TableDialog::KindBtnClick);
    connect(maskBtn, &QPushButton::clicked, this, &TableDialog::MaskBtnClick);
    summaryGrid->addWidget(kindEdit_, 0, 0);
    summaryGrid->addWidget(kindBtn, 0, 1);
    summaryGrid->addWidget(maskEdit_, 1, 0);
    summaryGrid->addWidget(maskBtn, 1, 1);
    summaryGrid->setColumnStretch(0, 1);
    right->addWidget(summary);

    columns->addLayout(left);
    columns->addLayout(right, 1);
    layout->addLayout(columns);
    AddAcceptingButtonRow(*this, *layout);
    ShowFont();
    ShowSummary();
}

void TableDialog::ShowSummary()
{
    kindEdit_->setText(QString::fromStdString(edit_.KindText()));
    // The box keeps the kind's identifier as its hint.
    kindEdit_->setToolTip(QString::fromStdString(edit_.KindId()));
    maskEdit_->setText(QString::fromStdString(edit_.Mask()));
    maskEdit_->setCursorPosition(0);
}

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
    edit_.TakeChosenMask(kind != nullptr ? ChooseParams(*kind, this) : std::string());
    ShowSummary();
}

TTableEdit TableDialog::Edit() const
{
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
        return;
    }
    edit.Apply(*editor_, *table_);
    QDialog::accept();
}

} // namespace velmora
