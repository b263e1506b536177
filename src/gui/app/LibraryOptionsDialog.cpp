/*
 * Lets the user edit the library folder, the base file's name and the reread choice. The
 * constructor fills the controls from the options passed in, and Options() builds a new set from
 * them, so the caller's options stay untouched. The browse button only changes the text of the
 * base-file box.
 */
#include "gui/app/LibraryOptionsDialog.h"

#include "gui/widgets/DialogButtons.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace { } // namespace

LibraryOptionsDialog::LibraryOptionsDialog(const TLibraryOptions &options, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("LibraryDlg");
    setWindowTitle(tr("Библиотека"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    libraryPath_ = new QLineEdit(QString::fromStdString(options.path), this);
    libraryPath_->setObjectName("LibraryPathEdit");
    libraryPath_->setMinimumWidth(360);
    baseFile_ = new QLineEdit(QString::fromStdString(options.baseFile), this);
    baseFile_->setObjectName("LibraryBaseFileEdit");
    auto *choose = new QPushButton(tr("Выбрать..."), this);
    choose->setObjectName("BaseFileButton");
    // Without this, pressing Enter in a text box could open the file dialog instead of accepting
    // this one.
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &LibraryOptionsDialog::BaseFileButtonClick);
    reread_ = new QCheckBox(tr("П&еречитать"), this);
    reread_->setObjectName("RereadLibBox");
    reread_->setChecked(options.reread);
    // Where rereading is not offered, the box keeps the tick it was given but the user cannot
    // change it.
    reread_->setEnabled(options.rereadEnabled);

    auto *pathLabel = new QLabel(tr("П&уть к шаблонам и ББФ"), this);
    // The label's mnemonic moves the focus to its buddy, the edit box below it.
    pathLabel->setBuddy(libraryPath_);
    auto *baseLabel = new QLabel(tr("&Базовый библиотечный файл"), this);
    baseLabel->setBuddy(baseFile_);

    auto *grid = new QGridLayout;
    grid->addWidget(pathLabel, 0, 0, 1, 2);
    grid->addWidget(libraryPath_, 1, 0, 1, 2);
    grid->addWidget(baseLabel, 2, 0, 1, 2);
    grid->addWidget(baseFile_, 3, 0);
    grid->addWidget(choose, 3, 1);
    grid->addWidget(reread_, 4, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    AddAcceptingButtonRow(*this, *layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void LibraryOptionsDialog::BaseFileButtonClick()
{
    QFileDialog dialog(this, tr("Базовый библиотечный файл"));
    dialog.setObjectName("OpenDialog");
    dialog.setFileMode(QFileDialog::ExistingFile);
    // "*" rather than "*.*": here a file name need not contain a dot.
    dialog.setNameFilters({tr("ББФ (*.ini)"), tr("ББФ (*)")});
    // The folder is set before the file is selected, so a bare file name is looked for in that
    // folder.
    dialog.setDirectory(libraryPath_->text());
    dialog.selectFile(baseFile_->text());
    // Cancelling leaves the base-file box as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Drops the folder: "/lib/base.ini" puts "base.ini" into the box.
    baseFile_->setText(QFileInfo(dialog.selectedFiles().first()).fileName());
}

TLibraryOptions LibraryOptionsDialog::Options() const
{
    // The enabled state goes back along with the tick, so the result carries the same four values
    // the dialog was opened with.
    return {libraryPath_->text().toStdString(), baseFile_->text().toStdString(),
        reread_->isChecked(), reread_->isEnabled()};
}

} // namespace velmora
