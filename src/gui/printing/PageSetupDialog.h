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
class QPrinter;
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

// "Настройка печати": the margins of the sheet in centimetres with their spin buttons, the
// print scales, a picture of the sheet, the cut-line flag and the print colour depth.
class PageSetupDialog : public QDialog
{
    Q_OBJECT

public:
    PageSetupDialog(const TSettings &settings, QPrinter &printer, QWidget *parent = nullptr);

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

    void AddMargin(QGridLayout &grid, int row, int column, MarginSide side, const char *caption,
        const char *editName, const char *spinName);
    // Reads the printer's sheet again and redraws its picture.
    void RefreshPageBox();
    void ShowMargins();
    void OpenPrinterSetup();

    TPageSetup setup_;
    QPrinter *printer_;
    std::array<MarginControls, 4> margins_ {};
    PageImage *pageImage_ = nullptr;
    QLabel *pageSizeLabel_ = nullptr;
    QSpinBox *widthScale_ = nullptr;
    QSpinBox *heightScale_ = nullptr;
    QCheckBox *pageGridBox_ = nullptr;
    QComboBox *colorDepthBox_ = nullptr;
};

// The page setup of the settings in the dialog; true when it was closed with OK, which has
// written the values into the settings.
bool EditPageSetup(QWidget *parent, QPrinter &printer, TSettings &settings);

} // namespace velmora
