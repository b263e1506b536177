#pragma once

#include "core/app/PageSetup.h"
#include "core/app/Settings.h"

#include <QDialog>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace velmora {

// The two arrows beside a margin edit. Up and Down step it while it has the keyboard, as the
// arrows of the edit hand the keyboard over to it.
class SpinButton : public QWidget
{
    Q_OBJECT

public:
    explicit SpinButton(QWidget *parent = nullptr);

signals:
    void up();
    void down();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QToolButton *upButton_;
    QToolButton *downButton_;
};

// The sheet with its printed area, drawn to the printer's proportions.
class PageImage : public QWidget
{
public:
    PageImage(const TPageSetup &setup, QWidget *parent);
    QSize sizeHint() const override { return {170, 200}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TPageSetup *setup_;
};

// "Настройка печати": the paper and its orientation, the margins of the sheet in centimetres
// with their spin buttons, the print scales or the sheets to fit the scheme on, a picture of
// the sheet, the cut-line flag and the print colour depth. The margins are the only ones: the
// program prints from the sheet's edge.
class PageSetupDialog : public QDialog
{
    Q_OBJECT

public:
    // `extent` is where the objects of the active scheme reach to, whose fitted scale the
    // dialog shows.
    PageSetupDialog(const TSettings &settings, Point extent, QWidget *parent = nullptr);

    // OK writes the values held into the settings.
    void ApplyTo(TSettings &settings) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct MarginControls
    {
        MarginSide side;
        QLineEdit *edit = nullptr;
        SpinButton *spin = nullptr;
    };

    void AddMargin(QGridLayout &grid, int row, int column, MarginSide side, const QString &caption,
        const char *editName, const char *spinName);
    QWidget *PaperBox();
    QWidget *ScaleBox();
    void ChoosePaper();
    void ChooseFit();
    // Shows the margins held, the printed area and the scales, and redraws the sheet.
    void ShowMargins();
    void ShowScales();

    TPageSetup setup_;
    std::array<MarginControls, 4> margins_ {};
    PageImage *pageImage_ = nullptr;
    QLabel *pageSizeLabel_ = nullptr;
    QSpinBox *widthScale_ = nullptr;
    QSpinBox *heightScale_ = nullptr;
    QComboBox *paperBox_ = nullptr;
    QRadioButton *portrait_ = nullptr;
    QRadioButton *landscape_ = nullptr;
    QCheckBox *fitBox_ = nullptr;
    QSpinBox *fitAcross_ = nullptr;
    QSpinBox *fitDown_ = nullptr;
    QLabel *fittedScaleLabel_ = nullptr;
    QCheckBox *pageGridBox_ = nullptr;
    QComboBox *colorDepthBox_ = nullptr;
};

// The page setup of the settings in the dialog, for a scheme reaching to `extent`; true when
// it was closed with OK, which has written the values into the settings.
bool EditPageSetup(QWidget *parent, TSettings &settings, Point extent);

} // namespace velmora
