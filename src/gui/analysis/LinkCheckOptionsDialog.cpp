/*
 * Lets the user edit the link-check settings as two groups, elements and wires, each switched by
 * its own check box. Edit fills a TLinkAnalysisForm from the settings, the constructor copies it
 * into the controls, and after OK Form reads the controls back for ApplyTo to store. The lists are
 * carried as item indices, not as texts.
 */
#include "gui/analysis/LinkCheckOptionsDialog.h"

#include "core/app/Settings.h"
#include "gui/widgets/DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

namespace {

// A drop-down list that takes only its items, shown in the user's language.
QComboBox *ChoiceList(
    const char *name, const std::vector<std::string> &items, int current, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The items are translated for display only; Form returns the index, so the order of the list
    // passed in is what gives a choice its meaning.
    for (const std::string &item : items)
        box->addItem(QCoreApplication::translate("Analysis", item.c_str()));
    box->setCurrentIndex(current);
    return box;
}

QLabel *ListLabel(const char *name, const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    // An empty name leaves the label without an object name, as for the two labels of the wires
    // group.
    if (*name)
        label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

QCheckBox *KindCheck(
    const char *name, const QString &caption, bool checked, QGroupBox *group, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    // toggled is sent only on a change, and the box got its state before the connection, so the
    // group's first state has to be set by hand; with checked false the group starts greyed out.
    group->setEnabled(checked);
    QObject::connect(box, &QCheckBox::toggled, group, &QWidget::setEnabled);
    return box;
}

} // namespace

LinkCheckOptionsDialog::LinkCheckOptionsDialog(const TLinkAnalysisForm &form, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("LinkCheckOptionsDialog");
    setWindowTitle(tr("Анализ взаимосвязей"));

    elemsBox_ = new QGroupBox(tr("Элементы"), this);
    elemsBox_->setObjectName("ElemsBox");
    freePins_ = new QCheckBox(tr("Удалять пустые выводы"), elemsBox_);
    freePins_->setObjectName("FreeElemPinsBox");
    freePins_->setChecked(form.freeElemPins);
    elemWire_ = ChoiceList("SDElemWireBox", ElemLinkReactions(), form.elemWire, elemsBox_);
    elemElem_ = ChoiceList("SDElemElemBox", ElemLinkReactions(), form.elemElem, elemsBox_);
    auto *elems = new QFormLayout(elemsBox_);
    elems->addRow(freePins_);
    elems->addRow(ListLabel("SDElemWireLabel", tr("Односторонняя ссылка на соединитель"), elemWire_,
                      elemsBox_),
        elemWire_);
    elems->addRow(
        ListLabel("SDElemElemLabel", tr("Односторонняя ссылка на элемент"), elemElem_, elemsBox_),
        elemElem_);
    // The check box is made after its group because KindCheck needs the group to exist; the layout
    // below still puts it above.
    elemsCheck_ = KindCheck("ElemsCheckBox", tr("Элементы"), form.testElems, elemsBox_, this);

    wiresBox_ = new QGroupBox(tr("Соединители"), this);
    wiresBox_->setObjectName("WiresBox");
    wireWire_ = ChoiceList("SDWireWireBox", WireWireReactions(), form.wireWire, wiresBox_);
    wireElem_ = ChoiceList("SDWireElemBox", WireElemReactions(), form.wireElem, wiresBox_);
    auto *wires = new QFormLayout(wiresBox_);
    wires->addRow(
        ListLabel("", tr("Односторонняя ссылка на соединитель"), wireWire_, wiresBox_), wireWire_);
    wires->addRow(
        ListLabel("", tr("Односторонняя ссылка на элемент"), wireElem_, wiresBox_), wireElem_);
    wiresCheck_ = KindCheck("WiresCheckBox", tr("Соединители"), form.testWires, wiresBox_, this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(elemsCheck_);
    layout->addWidget(elemsBox_);
    layout->addWidget(wiresCheck_);
    layout->addWidget(wiresBox_);
    AddAcceptingButtonRow(*this, *layout);
}

TLinkAnalysisForm LinkCheckOptionsDialog::Form() const
{
    // The values go in by position, so they must keep the field order of TLinkAnalysisForm:
    // swapping two indices would still compile and store the wrong reaction. A greyed-out group
    // gives its values too, so unticking a kind does not lose its choices.
    return {elemsCheck_->isChecked(), freePins_->isChecked(), elemWire_->currentIndex(),
        elemElem_->currentIndex(), wiresCheck_->isChecked(), wireWire_->currentIndex(),
        wireElem_->currentIndex()};
}

bool LinkCheckOptionsDialog::Edit(TSettings &settings, QWidget *parent)
{
    LinkCheckOptionsDialog dialog(TLinkAnalysisForm::Of(settings), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.Form().ApplyTo(settings);
    return true;
}

} // namespace velmora
