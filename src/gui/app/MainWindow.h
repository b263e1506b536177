#pragma once

#include "core/app/Settings.h"
#include "core/app/WorkFiles.h"
#include "core/document/Clipboard.h"
#include "core/library/Library.h"
#include "gui/app/GuiHost.h"
#include "gui/app/ProgramFiles.h"
#include "render/QtTextMetrics.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QFileDialog;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QToolBar;

namespace velmora {

class SchemeWindow;
class TSchemeEditor;
class TStatusPanel;

// The program's main window: the frame of every scheme window, the menu and its enabling
// rules, the tool panel from which primitives are placed, and the status bar. It owns the
// program-wide objects: the settings, the library, the internal clipboard.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Starts up in the fixed order: defaults, current folder, settings file, page size, library.
    explicit MainWindow(TProgramFiles files, QWidget *parent = nullptr);
    ~MainWindow() override;

    UiHost &Host() { return *host_; }
    TStatusPanel &Status() const { return *status_; }
    const TLibrary &Library() const { return library_; }
    const TextMetrics &Metrics() const { return metrics_; }
    TSettings &Settings() { return settings_; }
    TClipboard &Clipboard() { return clipboard_; }
    const TProgramFiles &Files() const { return files_; }
    // One page of the printer in scheme pixels, at the page setup's margins and scale.
    QSize PageSize() const { return pageSize_; }
    // The printer that pages are set up for and printed on.
    QPrinter &Printer() const { return *printer_; }
    // Stores the print scales (0 or less is 100 %) and recomputes the page size for the
    // current printer; the scheme windows draw their page lines at the new size.
    void SetPageScale(int scaleX, int scaleY);

    SchemeWindow *ActiveChild() const;
    QList<SchemeWindow *> Children() const;
    void ActivateChild(SchemeWindow *child);
    QAction *Item(const char *name) const;
    // The kind or decoration that a click in a scheme window places.
    const TGroupEntry *CurrentEntry() const;
    QComboBox *GroupComboBox() const { return groupBox_; }
    QComboBox *ElemComboBox() const { return elemBox_; }

    // Command enabling: the commands that need an open scheme, those that need a selection,
    // and whether the internal clipboard holds something to paste.
    void SetSchemeCommands(bool on);
    void SetSelectionCommands(bool selected);
    void SetClipboardFilled(bool filled);
    // Undo, Redo and History as the active scheme's history allows.
    void SetUndoCommands(bool undo, bool redo, bool history);
    // The keys of a scheme window choose a group or a kind by its index; an index without an
    // entry changes nothing.
    void SelectGroup(int index);
    void SelectKind(int index);

    // A new, empty scheme window.
    SchemeWindow *NewChild();
    // A scheme handed over by a later start of the program, or named on the command line:
    // an empty active window gives way to it, and it opens in a new window.
    void OpenHandedOver(const QString &path);
    // Saves the active scheme under its name, asking for one when it has none; false when
    // the scheme is not saved afterwards.
    void SaveActiveScheme();
    void SaveActiveSchemeAs();

    // The recent-files list: a scheme opened or saved goes on top.
    const TWorkFiles &WorkFiles() const { return workFiles_; }
    void AddRecentFile(const std::string &path);
    // Opens the file of the entry at a position of the list; an entry whose file cannot be
    // opened is removed, with the offer to look for the file.
    void OpenRecentScheme(int index);
    // The option dialogs of the "&Опции" menu.
    void EditEditorOptions();
    void EditLibraryOptions();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateComponents();
    void ConnectCommands();
    void LoadLibrary();
    void FillGroups();
    void GroupComboBoxChange(int index);
    void AskAndOpenScheme();
    void CloseEmptyActiveChild();
    SchemeWindow *OpenScheme(const QString &path);
    void TileWindows(Qt::Orientation orientation);
    void ArrangeIcons();
    void ShowAbout();
    // The help topic of a menu's highlighted item, else of the menu, else of the main window.
    int MenuHelpTopic(const QMenu &menu) const;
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
    // Runs an Edit command on the active scheme window and shows what it changed.
    void OnEditCommand(const char *name, std::function<void(TSchemeEditor &)> command);
    // Every menu command but New clears a hint left from the menu before it runs.
    void OnCommand(const char *name, std::function<void()> handler);

    TProgramFiles files_;
    TStatusPanel *status_ = nullptr;
    std::unique_ptr<GuiHost> host_;
    TSettings settings_;
    TLibrary library_;
    QtTextMetrics metrics_;
    TClipboard clipboard_;
    TWorkFiles workFiles_;
    // The separator and the numbered entries of the list at the end of the "&Файл" menu.
    QAction *workFilesSeparator_ = nullptr;
    QList<QAction *> workFileItems_;
    QActionGroup *windowItems_ = nullptr;
    QString lastFolder_;
    QMdiArea *mdi_ = nullptr;
    QToolBar *toolsPanel_ = nullptr;
    QComboBox *groupBox_ = nullptr;
    QComboBox *elemBox_ = nullptr;
    // A window being destroyed is no scheme window any more: kept as its base.
    QPointer<QMdiSubWindow> activeWindow_;
    std::unique_ptr<QPrinter> printer_;
    QSize pageSize_;
    bool schemeCommands_ = false;
    bool selectionCommands_ = false;
    bool clipboardFilled_ = false;
    bool destroying_ = false;
};

} // namespace velmora
