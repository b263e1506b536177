#pragma once

#include "core/app/LibraryOptions.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace velmora {

// The library options dialog: the library folder, its base file, and whether OK loads the
// library again from there (offered only while no scheme is open).
class LibraryOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    LibraryOptionsDialog(const TLibraryOptions &options, QWidget *parent = nullptr);

    // What the controls show now.
    TLibraryOptions Options() const;

private:
    // Chooses the base file in a file dialog that starts in the folder of the path box; only
    // the file's name goes into the base-file box.
    void BaseFileButtonClick();

    QLineEdit *libraryPath_;
    QLineEdit *baseFile_;
    QCheckBox *reread_;
};

} // namespace velmora
