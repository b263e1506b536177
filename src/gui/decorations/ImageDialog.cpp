/*
 * Edits a picture's file name and display switches on a copy of its values. The constructor fills
 * the controls from TImageEdit::Of, browsing only rewrites the text of the file field, and Edit()
 * collects what the controls hold. Nothing reaches the picture before accept(), and the outcome of
 * applying decides whether the dialog closes.
 */
#include "gui/decorations/ImageDialog.h"

#include "core/decorations/ImagePrim.h"
#include "core/editor/SchemeEditor.h"
#include "gui/decorations/DecorationDialogs.h"
#include "gui/widgets/DialogButtons.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

QString ImageDialog::PictureFilter()
{
    // In the order of the file dialog's list; SVG comes from the toolkit's SVG plugin.
    const char *const extensions[] = {"bmp", "png", "jpg", "jpeg", "ico", "svg"};
    // The readable formats depend on the image plugins present at run time, so the filter is built
    // anew on each call. With only bmp and png readable, the patterns would be "*.bmp *.png".
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const char *extension : extensions) {
        if (readable.contains(QByteArray(extension)))
            patterns << QStringLiteral("*.") + QLatin1String(extension);
    }
    return tr("Рисунки (%1)").arg(patterns.join(QLatin1Char(' ')));
}

ImageDialog::ImageDialog(TSchemeEditor &editor, TImagePrim &image, QWidget *parent)
    : QDialog(parent), editor_(&editor), image_(&image)
{
    const TImageEdit edit = TImageEdit::Of(image);
    setObjectName("ImageDlg");
    setWindowTitle(tr("Рисунок"));
    auto *layout = new QVBoxLayout(this);

    auto *fileLabel = new QLabel(tr("&Файл"), this);
    layout->addWidget(fileLabel);
    auto *fileRow = new QHBoxLayout;
    fileEdit_ = new QLineEdit(QString::fromStdString(edit.fileName), this);
    fileEdit_->setObjectName("FileEdit");
    fileEdit_->setMinimumWidth(280);
    fileLabel->setBuddy(fileEdit_);
    fileRow->addWidget(fileEdit_, 1);
    auto *browseBtn = new QPushButton(tr("Про&листать"), this);
    browseBtn->setObjectName("BrowseBtn");
    connect(browseBtn, &QPushButton::clicked, this, &ImageDialog::BrowseBtnClick);
    fileRow->addWidget(browseBtn);
    layout->addLayout(fileRow);

    auto *viewBox = new QGroupBox(tr("Параметры"), this);
    viewBox->setObjectName("ViewBox");
    auto *switches = new QHBoxLayout(viewBox);
    autoBox_ = new QCheckBox(tr("&Авторазмер"), viewBox);
    autoBox_->setObjectName("AutoBox");
    autoBox_->setChecked(edit.autoSize);
    centerBox_ = new QCheckBox(tr("По &центру"), viewBox);
    centerBox_->setObjectName("CenterBox");
    centerBox_->setChecked(edit.center);
    stretchBox_ = new QCheckBox(tr("&Растянуть"), viewBox);
    stretchBox_->setObjectName("StretchBox");
    stretchBox_->setChecked(edit.stretch);
    // The switches are independent check boxes, so any combination of them can be set and is
    // passed on as it stands.
    for (QCheckBox *box : {autoBox_, centerBox_, stretchBox_})
        switches->addWidget(box);
    layout->addWidget(viewBox);

    AddAcceptingButtonRow(*this, *layout);
}

void ImageDialog::BrowseBtnClick()
{
    QFileDialog dialog(this);
    dialog.setObjectName("BmpOpenDialog");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(PictureFilter());
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    // The dialog starts at the file named, a relative name taken beside the scheme as the
    // picture itself is.
    const QString named = fileEdit_->text();
    // With the scheme folder "/schemes" and the name "pics/a.png", the path is
    // "/schemes/pics/a.png": the dialog opens in "/schemes/pics" with "a.png" selected. With no
    // scheme folder, absolutePath() resolves a relative name against the program's current folder.
    // An empty field leaves the dialog's own starting folder.
    if (!named.isEmpty()) {
        const QString folder = QString::fromStdString(editor_->Document().Services().schemeFolder);
        const QString path = QFileInfo(named).isRelative() && !folder.isEmpty()
            ? QDir(folder).filePath(named)
            : named;
        dialog.setDirectory(QFileInfo(path).absolutePath());
        dialog.selectFile(QFileInfo(path).fileName());
    }
    // A browsed file is stored by its absolute path, even when the field held a relative name
    // before; cancelling keeps the field as it was.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        fileEdit_->setText(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath());
}

TImageEdit ImageDialog::Edit() const
{
    // The values are listed in the order of TImageEdit's fields: name, auto-size, centre, stretch.
    // Swapping two switches would still compile.
    return {fileEdit_->text().toStdString(), autoBox_->isChecked(), centerBox_->isChecked(),
        stretchBox_->isChecked()};
}

void ImageDialog::accept()
{
    // The dialog closes only when Apply reports success, so the user can correct the name and
    // press OK again.
    if (Edit().Apply(*editor_, *image_))
        QDialog::accept();
}

} // namespace velmora
