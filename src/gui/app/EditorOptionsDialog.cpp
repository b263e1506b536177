/*
 * Edits the editor's options on a private copy. Fonts and colours are changed straight in options_
 * as soon as the user picks them, while numbers, ticks and the colour depth stay in their controls
 * until Options merges the two. accept holds the dialog open while a font name has a fault, so the
 * result is meant to be read after the dialog was accepted.
 */
#include "gui/app/EditorOptionsDialog.h"

#include "core/host/UiHost.h"
#include "core/text/Translation.h"
#include "core/text/TypedText.h"
#include "gui/widgets/ColourChoice.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/FontChoice.h"
#include "render/QtFonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velmora {

namespace {

QSpinBox *NumberBox(const char *name, TOptionRange range, int value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The range has to be set before the value: a new QSpinBox runs from 0 to 99 and setValue
    // clamps to its range, so 150 set first would become 99.
    box->setRange(range.minimum, range.maximum);
    box->setValue(value);
    box->setMaximumWidth(80);
    return box;
}

QCheckBox *CheckBox(const char *name, const QString &caption, bool checked, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

// A label with an accelerator that gives the keyboard to its box.
QLabel *BuddyLabel(const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

QPushButton *ColorSwatch(const char *name, QWidget *parent)
{
    auto *swatch = new QPushButton(parent);
    swatch->setObjectName(QString::fromLatin1(name));
    swatch->setFixedSize(48, 22);
    // Push buttons in a dialog are auto-default, so without this a focused swatch would take Enter
    // away from the default button.
    swatch->setAutoDefault(false);
    return swatch;
}

} // namespace

// options_ is the working copy, so the caller's options stay as they are whatever is picked here.
// ui is kept by address for the warning in accept and must outlive the dialog.
EditorOptionsDialog::EditorOptionsDialog(const TEditorOptions &options, UiHost &ui, QWidget *parent)
    : QDialog(parent), options_(options), ui_(&ui)
{
    setObjectName("EditorDlg");
    setWindowTitle(tr("Редактор"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    auto *wireGroup = new QGroupBox(tr("Соединитель"), this);
    wireGroup->setObjectName("WireGroup");
    wireWidth_ = NumberBox("WireWidthSpinEdit", kWidthRange, options.wireWidth, wireGroup);
    auto *wireLayout = new QFormLayout(wireGroup);
    wireLayout->addRow(BuddyLabel(tr("&Толщина линии"), wireWidth_, wireGroup), wireWidth_);

    auto *scaleBox = new QGroupBox(tr("Сетка"), this);
    scaleBox->setObjectName("ScaleBox");
    oxScale_ = NumberBox("OxScaleSpinEdit", kGridStepRange, options.gridStepX, scaleBox);
    oyScale_ = NumberBox("OyScaleSpinEdit", kGridStepRange, options.gridStepY, scaleBox);
    showScale_ = CheckBox("ShowScaleBox", tr("Пока&зывать"), options.showScale, scaleBox);
    auto *scaleLayout = new QFormLayout(scaleBox);
    scaleLayout->addRow(BuddyLabel("O&x", oxScale_, scaleBox), oxScale_);
    scaleLayout->addRow(BuddyLabel("O&y", oyScale_, scaleBox), oyScale_);
    scaleLayout->addRow(showScale_);

    auto *elemGroup = new QGroupBox(tr("Элемент"), this);
    elemGroup->setObjectName("ElemGroup");
    elemWidth_ = NumberBox("ElemWidthSpinEdit", kWidthRange, options.elemWidth, elemGroup);
    moveWithWire_ = CheckBox(
        "MoveWithWireBox", tr("Таскать &с соединителями"), options.moveWithWire, elemGroup);
    delWithWire_ = CheckBox(
        "DelWithWireBox", tr("&Удалять с соединителями"), options.delWithWire, elemGroup);
    auto *elemLayout = new QFormLayout(elemGroup);
    elemLayout->addRow(BuddyLabel(tr("Толщина &линии"), elemWidth_, elemGroup), elemWidth_);
    elemLayout->addRow(moveWithWire_);
    elemLayout->addRow(delWithWire_);

    auto *fontGroup = new QGroupBox(tr("Шрифты"), this);
    auto *markFontButton = new QPushButton(tr("&Метки..."), fontGroup);
    markFontButton->setObjectName("MarkFontButton");
    markFontButton->setAutoDefault(false);
    auto *inscrFontButton = new QPushButton(tr("&Надписи..."), fontGroup);
    inscrFontButton->setObjectName("InscrFontButton");
    inscrFontButton->setAutoDefault(false);
    markFontLabel_ = new QLabel(fontGroup);
    markFontLabel_->setObjectName("AMarkFontLabel");
    inscrFontLabel_ = new QLabel(fontGroup);
    inscrFontLabel_->setObjectName("AnInscrFontLabel");
    for (QLabel *sample : {markFontLabel_, inscrFontLabel_}) {
        // The minimum size keeps a sample from shrinking to the width of a short font name.
        sample->setMinimumWidth(170);
        sample->setMinimumHeight(28);
    }
    auto *fontLayout = new QGridLayout(fontGroup);
    fontLayout->addWidget(markFontButton, 0, 0);
    fontLayout->addWidget(markFontLabel_, 0, 1);
    fontLayout->addWidget(inscrFontButton, 1, 0);
    fontLayout->addWidget(inscrFontLabel_, 1, 1);
    fontLayout->setColumnStretch(1, 1);
    // The lambda hands over the member of options_ itself, so FontButtonClick changes the working
    // copy in place.
    connect(markFontButton, &QPushButton::clicked, this,
        [this] { FontButtonClick(options_.markFont); });
    connect(inscrFontButton, &QPushButton::clicked, this,
        [this] { FontButtonClick(options_.inscriptionFont); });

    showPageGrid_
        = CheckBox("ShowPageGridBox", tr("Показать &разбивку страниц"), options.showPageGrid, this);
    historyCount_
        = NumberBox("HistoryCountSpinEdit", kHistoryCountRange, options.historyCount, this);
    autosaveMinutes_
        = NumberBox("AutosaveSpinEdit", kAutosaveMinutesRange, options.autosaveMinutes, this);
    autosaveMinutes_->setSuffix(tr(" мин"));
    // A spin box shows this text instead of the number and suffix while it stands at its minimum,
    // so the lowest value of kAutosaveMinutesRange appears as "нет".
    autosaveMinutes_->setSpecialValueText(tr("нет"));
    autosaveMinutes_->setToolTip(
        tr("Как часто измененные схемы копируются для восстановления после сбоя"));
    kzPointColor_ = ColorSwatch("KZPointColorPanel", this);
    backColor_ = ColorSwatch("BackColorPanel", this);
    connect(kzPointColor_, &QPushButton::clicked, this,
        [this] { ColorPanelClick(options_.faultPointColor, kzPointColor_); });
    connect(backColor_, &QPushButton::clicked, this,
        [this] { ColorPanelClick(options_.backColor, backColor_); });
    colorDepth_ = new QComboBox(this);
    colorDepth_->setObjectName("ColorDepthComboBox");
    // The position in kColorDepthNames is the value of pictureColorDepth, so reordering the names
    // would change what a stored number means.
    for (const char *name : kColorDepthNames)
        colorDepth_->addItem(QString::fromStdString(Tr("ColorDepth", name)));
    colorDepth_->setCurrentIndex(options.pictureColorDepth);

    auto *general = new QFormLayout;
    general->addRow(showPageGrid_);
    general->addRow(BuddyLabel(tr("&История команд"), historyCount_, this), historyCount_);
    general->addRow(BuddyLabel(tr("&Автосохранение"), autosaveMinutes_, this), autosaveMinutes_);
    general->addRow(new QLabel(tr("Цвет точек КЗ"), this), kzPointColor_);
    general->addRow(new QLabel(tr("Цвет фона"), this), backColor_);
    general->addRow(
        BuddyLabel(tr("&Глубина цвета сохраняемого рисунка"), colorDepth_, this), colorDepth_);

    // The two columns are staggered: on the left the wires take row 0, the elements rows 1 and 2
    // and the general options row 3; on the right the grid settings take rows 0 and 1 and the
    // fonts rows 2 and 3.
    auto *grid = new QGridLayout;
    grid->addWidget(wireGroup, 0, 0);
    grid->addWidget(scaleBox, 0, 1, 2, 1);
    grid->addWidget(elemGroup, 1, 0, 2, 1);
    grid->addWidget(fontGroup, 2, 1, 2, 1);
    grid->addLayout(general, 3, 0);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    AddAcceptingButtonRow(*this, *layout);
    // The window keeps the size its layout asks for, so it follows a sample label that grows with
    // a larger font and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowColourSwatch(*kzPointColor_, options.faultPointColor);
    ShowColourSwatch(*backColor_, options.backColor);
    ShowSamples();
}

// Each sample label shows the font's own name set in that font. Both are refreshed together,
// whichever changed.
void EditorOptionsDialog::ShowSamples()
{
    markFontLabel_->setFont(ToQFont(options_.markFont));
    markFontLabel_->setText(QString::fromStdString(options_.markFont.name));
    inscrFontLabel_->setFont(ToQFont(options_.inscriptionFont));
    inscrFontLabel_->setText(QString::fromStdString(options_.inscriptionFont.name));
}

void EditorOptionsDialog::accept()
{
    // Both fonts are stored by name in the settings file, and new inscriptions take theirs
    // into the scheme files.
    for (const FontSpec *font : {&options_.markFont, &options_.inscriptionFont}) {
        // The mark font is tested first and the first fault ends the attempt: returning without
        // QDialog::accept leaves the dialog open with the user's changes in place.
        if (const auto fault = FontNameFault(font->name)) {
            ui_->Warning(*fault);
            return;
        }
    }
    QDialog::accept();
}

void EditorOptionsDialog::FontButtonClick(FontSpec &font)
{
    // font is a reference into options_, so ShowSamples, which reads options_, finds the new
    // choice there; it runs only when ChooseFont returns true.
    if (ChooseFont(font, this))
        ShowSamples();
}

// colour is a field of options_ and swatch the button that shows it; the connections in the
// constructor must pair the two correctly.
void EditorOptionsDialog::ColorPanelClick(unsigned &colour, QPushButton *swatch)
{
    if (ChooseColour(colour, this))
        ShowColourSwatch(*swatch, colour);
}

TEditorOptions EditorOptionsDialog::Options() const
{
    // Starting from options_ brings along the picked fonts and colours, and a field that has no
    // control here keeps the value it came with.
    TEditorOptions options = options_;
    options.pictureColorDepth = colorDepth_->currentIndex();
    options.showScale = showScale_->isChecked();
    options.delWithWire = delWithWire_->isChecked();
    options.moveWithWire = moveWithWire_->isChecked();
    options.showPageGrid = showPageGrid_->isChecked();
    options.wireWidth = wireWidth_->value();
    options.elemWidth = elemWidth_->value();
    options.historyCount = historyCount_->value();
    options.autosaveMinutes = autosaveMinutes_->value();
    options.gridStepX = oxScale_->value();
    options.gridStepY = oyScale_->value();
    return options;
}

} // namespace velmora
