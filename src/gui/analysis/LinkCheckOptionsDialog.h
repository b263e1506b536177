#pragma once

#include "core/analysis/AnalysisSettingsForms.h"
#include "core/app/Settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace velmora {

// The link-check settings "Анализ взаимосвязей": which primitives are checked and how each
// kind of one-sided link is answered. A kind's group is greyed out while the kind is not
// checked. Object names as the controls' roles: "ElemsCheckBox", "ElemsBox",
// "FreeElemPinsBox", "SDElemWireBox", "SDElemElemBox", "WiresCheckBox", "WiresBox",
// "SDWireWireBox", "SDWireElemBox".
class LinkCheckOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LinkCheckOptionsDialog(const TLinkAnalysisForm &form, QWidget *parent = nullptr);

    TLinkAnalysisForm Form() const;

    // Shows the dialog over `parent` and stores its values on OK; false when cancelled.
    static bool Edit(TSettings &settings, QWidget *parent);

private:
    QCheckBox *elemsCheck_;
    QGroupBox *elemsBox_;
    QCheckBox *freePins_;
    QComboBox *elemWire_;
    QComboBox *elemElem_;
    QCheckBox *wiresCheck_;
    QGroupBox *wiresBox_;
    QComboBox *wireWire_;
    QComboBox *wireElem_;
};

} // namespace velmora
