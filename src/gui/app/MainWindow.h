#pragma once

#include "core/app/Commands.h"
#include "gui/app/GuiHost.h"
#include "gui/app/GuiProgram.h"
#include "gui/app/MainMenu.h"
#include "gui/editor/SchemeFrame.h"
#include "render/DrawingExport.h"

#include <QMainWindow>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QFileDialog;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;

namespace velmora {

class KindPalette;
class SchemeWindow;
class TSchemeEditor;
class StatusPanel;

// The program's main window: the frame of every scheme window, the menu built from the command
// table with the commands' enabled states, the tool panel from which primitives are placed, and
// the status bar. It holds the program and hands every window it opens what that window needs.
class MainWindow : public QMainWindow, public SchemeFrame
{
    Q_OBJECT

public:
    // Starts up in the fixed order: current folder, defaults, settings file, recent files,
    // page size, library.
    explicit MainWindow(ProgramFiles files, QWidget *parent = nullptr);
    ~MainWindow() override;

    GuiProgram &Program() { return *program_; }
    QAction *Action(Command command) const { return menu_->Action(command); }
    QComboBox *GroupComboBox() const { return groupBox_; }
    QComboBox *ElemComboBox() const { return elemBox_; }
    KindPalette *Palette() const { return palette_; }
    QToolBar *CommandBar() const { return commandBar_; }

    // SchemeFrame
    UiHost &Host() override { return *host_; }
    StatusPanel &Status() const override { return *status_; }
    QWidget *DialogParent() override { return this; }
    SchemeWindow *ActiveChild() const override;
    QList<SchemeWindow *> Children() const override;
    void ActivateChild(SchemeWindow *child) override;
    void SaveActiveScheme() override;
    void AddRecentFile(const std::string &path) override;
    const TGroupEntry *CurrentEntry() const override;
    void SelectGroup(int index) override;
    void SelectKind(int index) override;
    void SetSchemeCommands(bool on) override;
    void SetSelectionCommands(bool selected) override;
    void SetClipboardFilled(bool filled) override;
    void SetUndoCommands(bool undo, bool redo, bool history) override;

    // A new, empty scheme window.
    SchemeWindow *NewChild();
    // A scheme handed over by a later start of the program, or named on the command line:
    // an empty active window gives way to it, and it opens in a new window.
    void OpenHandedOver(const QString &path);
    // At start-up: each recovery copy an earlier run left (killed, crashed) newer than its
    // scheme is offered, Yes opening it as the changed scheme of its file, No removing it.
    void OfferRecovery();
    // How often the changed schemes are copied for recovery; the settings give it in minutes,
    // 0 stops it.
    void SetAutosaveInterval(std::chrono::milliseconds interval);

    // The open scheme window on that file, by canonical path, if there is one: a file is open
    // in one window at most, since two windows on it would save over each other's changes.
    SchemeWindow *WindowOfFile(const QString &path) const;
    void SaveActiveSchemeAs();
    // The active scheme as a CAD drawing or an SVG picture, into a file the user names.
    void ExportActiveScheme(DrawingFormat format);

    // Opens the file of the entry at a position of the recent-files list; an entry whose file
    // cannot be opened is removed, with the offer to look for the file.
    void OpenRecentScheme(int index);
    // The option dialogs of the "&Опции" menu.
    void EditEditorOptions();
    void EditLibraryOptions();
    // The interface's language, stored in the settings for the next start.
    void ChooseLanguage();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateComponents();
    void CreatePalette();
    void ConnectCommands();
    void LoadLibrary();
    void FillGroups();
    void GroupComboBoxChange(int index);
    void AskAndOpenScheme();
    void CloseEmptyActiveChild();
    // Opens the file in a new window, or activates the window it is open in already; none,
    // after a message that says why, when the file cannot be read.
    SchemeWindow *OpenScheme(const QString &path);
    void TileWindows(Qt::Orientation orientation);
    void ArrangeIcons();
    void ShowAbout();
    void SubWindowActivated(QMdiSubWindow *window);
    void CreateWorkFilesMenu();
    void UpdateWorkFilesMenu();
    // The "&Вид" menu lists the open scheme windows after its own items.
    void UpdateWindowMenu();
    // Open and save dialogs start in the folder of the active scheme, else in the folder last
    // used, else in the user's documents.
    QString DialogFolder() const;
    void RememberFolder(const QFileDialog &dialog);
    // Shows changed editor options in every open scheme at once.
    void ApplyEditorOptions();
    // The autosave timer's tick: every changed scheme gets its recovery copy written.
    void KeepRecoveryCopies();
    // Every menu command but New clears a hint left from the menu before it runs.
    void OnCommand(Command command, std::function<void()> handler);
    // Runs an Edit command on the active scheme window and shows what it changed.
    void OnEditCommand(Command command, std::function<void(TSchemeEditor &)> handler);
    // Every command enabled as its rule says for what is available now.
    void EnableCommands();

    StatusPanel *status_ = nullptr;
    std::unique_ptr<GuiHost> host_;
    std::unique_ptr<GuiProgram> program_;
    std::unique_ptr<MainMenu> menu_;
    // The separator and the numbered entries of the list at the end of the "&Файл" menu.
    QAction *workFilesSeparator_ = nullptr;
    QList<QAction *> workFileItems_;
    QActionGroup *windowItems_ = nullptr;
    QString lastFolder_;
    QMdiArea *mdi_ = nullptr;
    QToolBar *toolsPanel_ = nullptr;
    QTimer *autosaveTimer_ = nullptr;
    // The reason the last recovery copy failed, shown once until one succeeds again.
    std::string autosaveFailure_;
    QToolBar *commandBar_ = nullptr;
    KindPalette *palette_ = nullptr;
    QComboBox *groupBox_ = nullptr;
    QComboBox *elemBox_ = nullptr;
    // A window being destroyed is no scheme window any more: kept as its base.
    QPointer<QMdiSubWindow> activeWindow_;
    MenuState menuState_;
    bool destroying_ = false;
};

} // namespace velmora
