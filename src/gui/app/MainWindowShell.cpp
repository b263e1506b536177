// The main window's shell commands: the recent-files list at the end of "&Файл", the window
// list of "&Вид", the folders the file dialogs start in, and the option dialogs of "&Опции".
#include "gui/app/MainWindow.h"

#include "core/app/DocumentSettings.h"
#include "core/app/EditorOptions.h"
#include "core/app/LibraryOptions.h"
#include "core/app/Recovery.h"
#include "gui/app/EditorOptionsDialog.h"
#include "gui/app/LanguageDialog.h"
#include "gui/app/LibraryOptionsDialog.h"
#include "gui/app/StatusPanel.h"
#include "gui/editor/SchemeWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace velmora {

void MainWindow::CreateWorkFilesMenu()
{
    // The slots exist before the settings say how many entries are kept, so there are always
    // as many as the list can ever hold; unused ones are hidden.
    QMenu *fileMenu = menu_->MenuOf(Menu::File);
    workFilesSeparator_ = fileMenu->addSeparator();
    workFilesSeparator_->setVisible(false);
    for (int i = 0; i < TWorkFiles::kMenuSlots; ++i) {
        auto *item = new QAction(this);
        item->setObjectName(QStringLiteral("WorkFileItem%1").arg(i + 1));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, i] { OpenRecentScheme(i); });
        fileMenu->addAction(item);
        workFileItems_ << item;
    }
}

void MainWindow::UpdateWorkFilesMenu()
{
    const auto entries = program_->RecentFiles().MenuEntries();
    for (int i = 0; i < workFileItems_.size(); ++i) {
        QAction *item = workFileItems_[i];
        const bool used = i < static_cast<int>(entries.size());
        if (used) {
            item->setText(QString::fromStdString(entries[static_cast<size_t>(i)].caption));
            item->setStatusTip(QString::fromStdString(entries[static_cast<size_t>(i)].hint));
        }
        item->setVisible(used);
    }
    workFilesSeparator_->setVisible(!entries.empty());
}

void MainWindow::AddRecentFile(const std::string &path)
{
    program_->RecentFiles().AddFile(path);
    UpdateWorkFilesMenu();
}

void MainWindow::OpenRecentScheme(int index)
{
    host_->ShowMenuHint("");
    TWorkFiles &recentFiles = program_->RecentFiles();
    if (index < 0 || index >= static_cast<int>(recentFiles.Files().size()))
        return;
    const std::string path = recentFiles.Files()[static_cast<size_t>(index)];
    if (SchemeWindow *open = WindowOfFile(QString::fromStdString(path))) {
        ActivateChild(open);
        return;
    }
    CloseEmptyActiveChild();
    SchemeWindow *child = NewChild();
    // On success the scheme has put its path on top of the list already.
    if (child->LoadFile(QString::fromStdString(path)))
        return;
    recentFiles.Delete(index);
    UpdateWorkFilesMenu();
    child->close();
    const MsgAnswer answer
        = host_->Message(MsgKind::Error, tr("Открытие старого файла").toStdString(),
            tr("Не могу открыть %1.\r\nВозможно файл перемещен. Хотите его найти самостоятельно?")
                .arg(QString::fromStdString(path))
                .toStdString(),
            MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Yes)
        AskAndOpenScheme();
}

void MainWindow::UpdateWindowMenu()
{
    delete windowItems_;
    windowItems_ = new QActionGroup(this);
    const QList<SchemeWindow *> children = Children();
    if (children.isEmpty())
        return;
    QMenu *viewMenu = menu_->MenuOf(Menu::View);
    auto *separator = new QAction(windowItems_);
    separator->setSeparator(true);
    viewMenu->addAction(separator);
    const SchemeWindow *active = ActiveChild();
    for (int i = 0; i < children.size(); ++i) {
        QPointer<SchemeWindow> child = children[i];
        auto *item = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(child->windowTitle()), windowItems_);
        item->setObjectName(QStringLiteral("WindowItem%1").arg(i + 1));
        item->setCheckable(true);
        item->setChecked(child == active);
        connect(item, &QAction::triggered, this, [this, child] {
            if (child && !child->IsClosed())
                ActivateChild(child);
        });
        viewMenu->addAction(item);
    }
}

QString MainWindow::DialogFolder() const
{
    if (SchemeWindow *child = ActiveChild(); child && !child->IsNew())
        return QFileInfo(child->FilePath()).absolutePath();
    if (!lastFolder_.isEmpty())
        return lastFolder_;
    // A file dialog given a folder that does not exist would start in the current one, which
    // is the program's.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void MainWindow::RememberFolder(const QFileDialog &dialog)
{
    // The folder of the file chosen: a path typed in full may lie outside the folder shown.
    const QStringList chosen = dialog.selectedFiles();
    lastFolder_ = chosen.isEmpty() ? dialog.directory().absolutePath()
                                   : QFileInfo(chosen.first()).absolutePath();
}

void MainWindow::EditEditorOptions()
{
    TSettings &settings = program_->Settings();
    EditorOptionsDialog dialog(TEditorOptions::From(settings), *host_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    host_->ShowStatus(tr("Применение настроек редактора...").toStdString());
    {
        const BusyCursor busy(*host_);
        dialog.Options().ApplyTo(settings);
        ApplyEditorOptions();
    }
    host_->ShowStatus("");
}

void MainWindow::ApplyEditorOptions()
{
    // Every scheme window draws with the program's settings: showing them again is enough for
    // the background, the wire and element widths, the mark font, the grid and the page
    // lines. Inscriptions already placed keep their fonts; new ones take the new font.
    for (SchemeWindow *child : Children()) {
        ApplySettings(child->Document(), program_->Settings());
        child->RepaintScheme();
    }
    SetAutosaveInterval(std::chrono::minutes(program_->Settings().autosaveMinutes));
}

void MainWindow::SetAutosaveInterval(std::chrono::milliseconds interval)
{
    if (interval.count() <= 0) {
        autosaveTimer_->stop();
        return;
    }
    autosaveTimer_->start(interval);
}

void MainWindow::KeepRecoveryCopies()
{
    for (SchemeWindow *child : Children()) {
        FileError error;
        if (child->KeepRecoveryCopy(&error)) {
            autosaveFailure_.clear();
            continue;
        }
        // Said once, not every few minutes, until a copy succeeds again.
        if (error.reason != autosaveFailure_)
            host_->ShowStatusError(
                tr("Не удалось записать копию схемы %1 для восстановления в %2: %3")
                    .arg(QString::fromStdString(child->Document().Caption()),
                        QString::fromStdString(program_->Recovery().Path()),
                        QString::fromStdString(error.reason))
                    .toStdString());
        autosaveFailure_ = error.reason;
    }
}

void MainWindow::OfferRecovery()
{
    for (const RecoveryCopy &copy : program_->Recovery().Left()) {
        const MsgAnswer answer
            = host_->Message(MsgKind::Confirmation, tr("Восстановление схемы").toStdString(),
                RecoveryQuestion(copy), MsgButtons::YesNoCancel);
        if (answer == MsgAnswer::No) {
            program_->Recovery().Remove(copy.id);
            continue;
        }
        if (answer != MsgAnswer::Yes)
            continue;
        SchemeWindow *child = NewChild();
        if (!child->LoadRecoveryCopy(copy)) {
            child->close();
            host_->Message(MsgKind::Error, tr("Восстановление схемы").toStdString(),
                tr("Не могу прочитать копию %1")
                    .arg(QString::fromStdString(copy.copyPath))
                    .toStdString(),
                MsgButtons::Ok);
        }
    }
}

void MainWindow::EditLibraryOptions()
{
    LibraryOptionsDialog dialog(
        TLibraryOptions::From(program_->Library(), !Children().isEmpty()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.Options().Apply(program_->Library(), program_->Settings(), *host_))
        FillGroups();
}

void MainWindow::ChooseLanguage()
{
    LanguageDialog dialog(program_->Settings().language, this);
    if (dialog.exec() == QDialog::Accepted)
        program_->Settings().language = dialog.Language();
}

} // namespace velmora
