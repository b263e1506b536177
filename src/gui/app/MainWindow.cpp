/*
 * Builds the frame in which schemes are edited as sub-windows of one area, and turns menu,
 * toolbar, palette and key input into calls on the active one. A command goes from its action
 * through OnCommand, or OnEditCommand for edits, to the window ActiveChild finds, if there is one.
 * News of the scheme, selection, clipboard and history comes back through the Set... methods into
 * menuState_, from which EnableCommands sets the actions. The group and kind selectors hold plain
 * positions in the library's groups, so they are refilled after a load. Construction runs in a
 * strict order, and destroying_ quiets some of the callbacks on the way down.
 */
#include "gui/app/MainWindow.h"

#include "core/editor/Deletion.h"
#include "core/editor/EditCommands.h"
#include "core/text/Paths.h"
#include "gui/analysis/AnalysisCommands.h"
#include "gui/app/AboutBox.h"
#include "gui/app/KindPalette.h"
#include "gui/app/ProgramIcon.h"
#include "gui/app/StatusPanel.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/editor/ViewCommands.h"
#include "gui/help/Help.h"
#include "gui/printing/PrintCommands.h"
#include "render/DrawingExport.h"
#include "render/PictureExport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace velmora {

namespace {

QString SchemeFilter()
{
    return QCoreApplication::translate("MainWindow", "Схемы (*.%1)")
        .arg(QString::fromUtf8(kSchemeExtension));
}

// SaveActiveSchemeAs compares the dialog's selected filter with this text to tell a picture from a
// scheme, so the list given to the dialog and the comparison must both take it from here.
QString PictureFilter()
{
    return QCoreApplication::translate("MainWindow", "Рисунки (*.bmp)");
}

QString DrawingFilter(DrawingFormat format)
{
    return format == DrawingFormat::Dxf
        ? QCoreApplication::translate("MainWindow", "Чертежи DXF (*.dxf)")
        : QCoreApplication::translate("MainWindow", "Рисунки SVG (*.svg)");
}

} // namespace

// program_ is made in the initializer list because CreateComponents already reads its settings and
// clipboard; host_ has to wait until CreateComponents has made the status panel it is given.
MainWindow::MainWindow(ProgramFiles files, QWidget *parent)
    : QMainWindow(parent), program_(std::make_unique<GuiProgram>(std::move(files)))
{
    setObjectName("MainWindow");
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowIcon(ProgramIcon());
    CreateComponents();
    // The handlers connected in CreateComponents use host_ without a check, so nothing may trigger
    // a command or send a status tip before this line.
    host_ = std::make_unique<GuiHost>(*this, *status_);

    const ProgramFiles &programFiles = program_->Files();
    // Relative folders in the settings file are relative to the program.
    QDir::setCurrent(programFiles.ProgramFolder());
    program_->LoadSettings(programFiles.ProgramFolder().toStdString(),
        programFiles.BundledLibraryFolder().toStdString(), *host_);
    const TSettings &settings = program_->Settings();
    if (settings.formMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    program_->SetPageScale(settings.pageScaleX, settings.pageScaleY);
    UpdateWorkFilesMenu();

    // Visibility is set directly as well as through the menu items below: setChecked emits toggled
    // only when the check really changes, so an item already in the wanted state would leave its
    // panel untouched.
    toolsPanel_->setVisible(settings.toolsPanel);
    commandBar_->setVisible(settings.toolsPanel);
    status_->setVisible(settings.statusPanel);
    Action(Command::ToolsPanel)->setChecked(settings.toolsPanel);
    Action(Command::StatusBar)->setChecked(settings.statusPanel);
    autosaveTimer_ = new QTimer(this);
    connect(autosaveTimer_, &QTimer::timeout, this, &MainWindow::KeepRecoveryCopies);
    // The interval is taken in milliseconds and the minutes convert by themselves: 5 minutes
    // arrive as 300000. The timer has to exist by now.
    SetAutosaveInterval(std::chrono::minutes(settings.autosaveMinutes));
    // Comes last, since it reports through host_ and fills the selectors and the palette.
    LoadLibrary();
}

MainWindow::~MainWindow()
{
    // Windows being deleted below may still report their selection or the clipboard; with the flag
    // set those reports are dropped, and the palette's disappearance does not uncheck its menu
    // item.
    destroying_ = true;
    // The filter reads menu_ and mdi_, so it must stop hearing events before these go. QObject
    // would remove it by itself only after the members are destroyed.
    qApp->removeEventFilter(this);
    // The scheme windows refer to the library and the settings, which go with this object,
    // before the windows would go with the widget tree.
    qDeleteAll(mdi_->subWindowList());
}

void MainWindow::CreateComponents()
{
    commandBar_ = addToolBar(tr("Команды"));
    commandBar_->setObjectName("CommandBar");
    commandBar_->setMovable(false);
    commandBar_->setFloatable(false);
    // The ToolsPanel command shows and hides both bars together. Their own toggle actions, and the
    // main window's context menu that would list them, are put out of reach so that the bars
    // cannot get out of step with that menu item.
    commandBar_->toggleViewAction()->setVisible(false);
    toolsPanel_ = addToolBar(tr("Панель инструментов"));
    toolsPanel_->setObjectName("ToolsPanel");
    toolsPanel_->setMovable(false);
    toolsPanel_->setFloatable(false);
    toolsPanel_->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    groupBox_ = new QComboBox(toolsPanel_);
    groupBox_->setObjectName("GroupComboBox");
    groupBox_->setMinimumWidth(137);
    // As wide as the longest name: "Автоматический выключатель" is read whole.
    groupBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    groupBox_->setToolTip(tr("Группа примитивов"));
    groupBox_->setStatusTip(tr("Выбор группы примитивов"));
    toolsPanel_->addWidget(groupBox_);
    elemBox_ = new QComboBox(toolsPanel_);
    elemBox_->setObjectName("ElemComboBox");
    elemBox_->setMinimumWidth(217);
    elemBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    elemBox_->setToolTip(tr("Вид примитива"));
    elemBox_->setStatusTip(tr("Выбор вида примитива"));
    toolsPanel_->addWidget(elemBox_);
    // The signal comes only when the index changes. Code that needs the kinds refilled for the
    // same index calls GroupComboBoxChange itself, as FillGroups and SelectGroup do.
    connect(groupBox_, &QComboBox::currentIndexChanged, this, &MainWindow::GroupComboBoxChange);
    // A choice made in the tool panel is for the next click in the scheme: the keyboard goes
    // back to the scheme window, or its keys would scroll through the selectors instead.
    for (QComboBox *box : {groupBox_, elemBox_})
        connect(box, &QComboBox::activated, this, [this] {
            // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so
            // SelectGroup and SelectKind called from code do not move the focus through here.
            if (SchemeWindow *child = ActiveChild())
                child->FocusCanvas();
        });

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &MainWindow::SubWindowActivated);

    status_ = new StatusPanel(this);
    setStatusBar(status_);
    ShowFaultMethod(*status_, program_->Settings());

    // The menu owns the lookup from command to action, so it comes before the toolbar,
    // CreatePalette and ConnectCommands, which ask it for actions. CreatePalette also needs both
    // selectors to exist.
    menu_ = std::make_unique<MainMenu>(*menuBar(), *this);
    menu_->FillToolbar(*commandBar_);
    CreatePalette();
    CreateWorkFilesMenu();
    ConnectCommands();

    // Installed on the application, the filter sees the events of open menus and of widgets deep
    // in the window. It waits until here because it reads menu_ and mdi_.
    qApp->installEventFilter(this);

    // Centred, and large enough to draw in.
    resize(800, 600);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Four fifths of the free screen, but at least 800 by 600: 1920 by 1040 free gives 1536 by
        // 832. The move then subtracts the window's own centre, (767, 415), from the screen's,
        // (959, 519), and puts the corner at (192, 104).
        resize(std::max(800, available.width() * 4 / 5), std::max(600, available.height() * 4 / 5));
        move(available.center() - rect().center());
    }
}

void MainWindow::CreatePalette()
{
    palette_ = new KindPalette(this);
    addDockWidget(Qt::LeftDockWidgetArea, palette_);
    // The palette and the selectors show one choice.
    connect(palette_, &KindPalette::chosen, this, [this](int group, int entry) {
        // The group goes first: choosing it refills elemBox_, and the entry is a position in that
        // new list. In the other order the refill would throw the chosen kind away.
        SelectGroup(group);
        SelectKind(entry);
        if (SchemeWindow *child = ActiveChild())
            child->FocusCanvas();
    });
    // Follows the kind selector, whoever changes it, so choices made in the tool panel and by
    // SelectKind reach the palette too. While the list is being refilled the entry passes through
    // -1.
    connect(elemBox_, &QComboBox::currentIndexChanged, palette_,
        [this](int entry) { palette_->ShowChoice(groupBox_->currentIndex(), entry); });
    QAction *item = Action(Command::Palette);
    item->setChecked(true);
    // Bound to triggered, which setChecked does not emit, so when the visibility handler below
    // corrects the check it does not come back here and set the visibility again.
    connect(item, &QAction::triggered, this, [this](bool on) {
        host_->ShowMenuHint("");
        palette_->setVisible(on);
    });
    // Closed with its own button: the menu item follows. Only while the main window shows:
    // a hidden or closing main window hides the palette without the user's choice.
    connect(palette_, &QDockWidget::visibilityChanged, item, [this, item](bool visible) {
        if (isVisible() && !isMinimized() && !destroying_)
            item->setChecked(visible);
    });
}

// The handler is moved into the connection and lives as long as it does. The hint is cleared
// first, so that it does not stay over the status panels while the handler runs, perhaps in a
// dialog.
void MainWindow::OnCommand(Command command, std::function<void()> handler)
{
    connect(Action(command), &QAction::triggered, this, [this, handler = std::move(handler)] {
        host_->ShowMenuHint("");
        handler();
    });
}

void MainWindow::ConnectCommands()
{
    connect(Action(Command::New), &QAction::triggered, this, [this] { NewChild(); });
    OnCommand(Command::Open, [this] { AskAndOpenScheme(); });
    OnCommand(Command::Save, [this] { SaveActiveScheme(); });
    OnCommand(Command::SaveAs, [this] { SaveActiveSchemeAs(); });
    OnCommand(Command::ExportDxf, [this] { ExportActiveScheme(DrawingFormat::Dxf); });
    OnCommand(Command::ExportSvg, [this] { ExportActiveScheme(DrawingFormat::Svg); });
    OnCommand(Command::Close, [this] { mdi_->closeActiveSubWindow(); });
    OnCommand(Command::PageSetup, [this] { EditPageSetup(*program_, *this); });
    OnCommand(Command::Preview, [this] { PreviewPrint(*program_, *this); });
    OnCommand(Command::Print, [this] { PrintActiveScheme(*program_, *this); });
    OnCommand(Command::Exit, [this] { close(); });

    // All scheme windows share the program's one clipboard, so what is cut in one can be pasted in
    // another. The handlers keep a reference to it, so it must stay the same object as long as the
    // actions can be triggered.
    TClipboard &clipboard = program_->Clipboard();
    OnEditCommand(Command::Undo, [](TSchemeEditor &editor) { UndoStep(editor); });
    OnEditCommand(Command::Redo, [](TSchemeEditor &editor) { RedoStep(editor); });
    OnEditCommand(Command::History, [](TSchemeEditor &editor) { ChooseHistoryStep(editor); });
    OnEditCommand(
        Command::Cut, [&clipboard](TSchemeEditor &editor) { CutSelected(editor, clipboard); });
    OnEditCommand(
        Command::Copy, [&clipboard](TSchemeEditor &editor) { CopySelected(editor, clipboard); });
    OnEditCommand(
        Command::Paste, [&clipboard](TSchemeEditor &editor) { PasteCopied(editor, clipboard); });
    OnEditCommand(Command::Delete, [](TSchemeEditor &editor) { DeleteSelected(editor); });
    OnEditCommand(Command::SelectAll, [](TSchemeEditor &editor) { SelectAll(editor.Scheme()); });

    // Bound to toggled, unlike the palette's item, so that setChecked from code, as in the
    // constructor, moves the panels just as a click does.
    connect(Action(Command::ToolsPanel), &QAction::toggled, this, [this](bool on) {
        host_->ShowMenuHint("");
        toolsPanel_->setVisible(on);
        commandBar_->setVisible(on);
    });
    connect(Action(Command::StatusBar), &QAction::toggled, this, [this](bool on) {
        host_->ShowMenuHint("");
        status_->setVisible(on);
    });
    OnCommand(Command::Cascade, [this] { mdi_->cascadeSubWindows(); });
    OnCommand(Command::TileTopToBottom, [this] { TileWindows(Qt::Vertical); });
    OnCommand(Command::TileLeftToRight, [this] { TileWindows(Qt::Horizontal); });
    OnCommand(Command::ArrangeIcons, [this] { ArrangeIcons(); });
    OnCommand(Command::Repaint, [this] {
        if (SchemeWindow *child = ActiveChild())
            child->RepaintScheme();
    });
    OnCommand(Command::RefreshFields, [this] {
        if (SchemeWindow *child = ActiveChild())
            child->RefreshLabels();
    });
    OnCommand(Command::EditorOptions, [this] { EditEditorOptions(); });
    OnCommand(Command::LibraryOptions, [this] { EditLibraryOptions(); });
    OnCommand(Command::Language, [this] { ChooseLanguage(); });
    OnCommand(Command::HelpContents, [] { ShowHelpContents(); });
    OnCommand(Command::HelpSearch, [] { ShowHelpSearch(); });
    OnCommand(Command::About, [this] { ShowAbout(); });
    new AnalysisCommands(*program_, *this, *menu_, this);
    new ViewCommands(*this, *menu_, this);
    // The list of windows is renewed each time the menu is about to open, so opening, closing or
    // renaming a scheme needs no call to keep the menu current.
    connect(menu_->MenuOf(Menu::View), &QMenu::aboutToShow, this, &MainWindow::UpdateWindowMenu);
    // F1 asks for the topic of the window at hand: the one the keyboard is in (a scheme window,
    // the palette), else the active scheme window's, else the main window's.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        HelpTopic topic = HelpTopicAround(QApplication::focusWidget());
        if (topic == HelpTopic::None)
            topic = ActiveChild() ? HelpTopicOfWindow(*ActiveChild()) : HelpTopic::MainWindow;
        ShowHelp(topic);
    });
    // Later updates come only when menuState_ reports a change, so the starting state, with no
    // scheme open yet, is applied here by hand.
    EnableCommands();
}

// The active window is looked up when the command runs, not when it is connected, and without one
// the command does nothing. The repaint follows whether or not the handler changed the scheme.
void MainWindow::OnEditCommand(Command command, std::function<void(TSchemeEditor &)> handler)
{
    OnCommand(command, [this, handler = std::move(handler)] {
        if (SchemeWindow *child = ActiveChild()) {
            handler(child->Editor());
            child->RepaintScheme();
        }
    });
}

void MainWindow::EnableCommands()
{
    menu_->Enable(menuState_.Available());
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // F1 on a highlighted item of the main menu opens that command's topic; the open menu has
    // the keyboard, so the window's own F1 never hears it.
    if (auto *menu = qobject_cast<QMenu *>(watched); menu && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1 && menu->parent() == menuBar()) {
        ShowHelp(menu_->TopicOf(*menu));
        return true;
    }
    // Escape anywhere in the main window hands the keyboard to the active scheme; there the
    // scheme window takes it itself.
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // A key event can be seen first on a native window object, which is no QWidget; it passes
        // here and is caught when it reaches the widget. The test of window() leaves Escape to
        // dialogs and to a selector's open list, which are windows of their own and close on it.
        auto *widget = qobject_cast<QWidget *>(watched);
        SchemeWindow *child = ActiveChild();
        if (widget && child && widget->window() == this && widget != &child->Canvas()
            && !child->Canvas().isAncestorOf(widget)) {
            child->FocusCanvas();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent *event)
{
    // Hints of menu items and of the tool panel's selectors go to the status bar through the
    // host, which shows them over the panels.
    if (event->type() == QEvent::StatusTip) {
        host_->ShowMenuHint(static_cast<QStatusTipEvent *>(event)->tip().toStdString());
        // Ends the event here: QMainWindow would otherwise show the tip as a status bar message of
        // its own.
        return true;
    }
    return QMainWindow::event(event);
}

// The selectors and CurrentEntry use positions in the loaded groups, so each load must be followed
// by FillGroups or the positions would point into another library.
void MainWindow::LoadLibrary()
{
    program_->LoadLibrary(*host_);
    FillGroups();
}

void MainWindow::FillGroups()
{
    // While the list is rebuilt, groupBox_ must not report each passing index, or the kinds would
    // be refilled from half a list. The price is that GroupComboBoxChange has to be called by hand
    // at the end. elemBox_ is not blocked, so that call also reaches the palette, which is why the
    // palette is filled before it.
    const QSignalBlocker blocker(groupBox_);
    groupBox_->clear();
    for (const TKindGroup &group : program_->Library().Groups())
        groupBox_->addItem(QString::fromStdString(group.name));
    palette_->Fill(program_->Library().Groups());
    groupBox_->setCurrentIndex(groupBox_->count() > 0 ? 0 : -1);
    GroupComboBoxChange(groupBox_->currentIndex());
}

void MainWindow::GroupComboBoxChange(int index)
{
    // Cleared before the check, so that no group, index -1 for an empty library, leaves an empty
    // list and not the kinds of the former group.
    elemBox_->clear();
    const auto &groups = program_->Library().Groups();
    if (index < 0 || index >= static_cast<int>(groups.size()))
        return;
    for (const TGroupEntry &entry : groups[static_cast<size_t>(index)].entries)
        elemBox_->addItem(QString::fromStdString(entry.name));
    elemBox_->setCurrentIndex(elemBox_->count() > 0 ? 0 : -1);
}

// Gives null when nothing is chosen or a position lies outside the library. The result points into
// the library's own entries, so it must not be kept across a reload.
const TGroupEntry *MainWindow::CurrentEntry() const
{
    const int group = groupBox_->currentIndex();
    const int entry = elemBox_->currentIndex();
    const auto &groups = program_->Library().Groups();
    if (group < 0 || group >= static_cast<int>(groups.size()) || entry < 0)
        return nullptr;
    const auto &entries = groups[static_cast<size_t>(group)].entries;
    return entry < static_cast<int>(entries.size()) ? &entries[static_cast<size_t>(entry)]
                                                    : nullptr;
}

SchemeWindow *MainWindow::ActiveChild() const
{
    // The current window, not the active one: while another program is in front the area has
    // no active window, yet a scheme handed over then must still replace an empty one.
    auto *child = qobject_cast<SchemeWindow *>(mdi_->currentSubWindow());
    // A closed window can still be the current one until it is destroyed; commands must not reach
    // it.
    return child && !child->IsClosed() ? child : nullptr;
}

QList<SchemeWindow *> MainWindow::Children() const
{
    QList<SchemeWindow *> children;
    // A closed window stays in the area's list until it is destroyed.
    for (QMdiSubWindow *window : mdi_->subWindowList())
        if (auto *child = qobject_cast<SchemeWindow *>(window); child && !child->IsClosed())
            children << child;
    return children;
}

void MainWindow::ActivateChild(SchemeWindow *child)
{
    mdi_->setActiveSubWindow(child);
}

SchemeWindow *MainWindow::NewChild()
{
    // The area takes the window in as its child, so it is not deleted by this class except in the
    // destructor, which clears the whole list.
    auto *child = new SchemeWindow(*program_, *this);
    mdi_->addSubWindow(child);
    // The classic size is a small window; three quarters of the frame is a useful one.
    const QSize area = mdi_->viewport()->size();
    // The window's own size is the lower bound, so a small frame does not squeeze it.
    child->resize(std::max(child->width(), area.width() * 3 / 4),
        std::max(child->height(), area.height() * 3 / 4));
    // Cascaded from the top-left corner, starting over where a window would leave the frame.
    const int step = 24;
    // The number of 24-pixel steps that keep the window inside, counting the corner itself. An
    // area of 1000 by 700 and a window of 750 by 525 leave 250 and 175; the smaller gives 175 / 24
    // + 1 = 8 places, the last at 168. A window larger than the area makes the sum fall to 1 or
    // below, and max keeps the divisor of the next line at 1.
    const int fitting = std::max(
        1, std::min(area.width() - child->width(), area.height() - child->height()) / step + 1);
    // The new window is already in Children(), hence the minus one: the first window gets place 0,
    // and with 8 places the ninth starts at 0 again. The place follows the number of open windows,
    // not which places are free.
    const int place = static_cast<int>(Children().size() - 1) % fitting;
    child->move(place * step, place * step);
    child->show();
    child->Shown();
    return child;
}

// Pairs FormDeactivate of the window left with FormActivate of the one entered, in that order. The
// area reports null when it has no active window, which deactivates the former one; a repeated
// report of the same window is ignored, so neither call comes twice in a row.
void MainWindow::SubWindowActivated(QMdiSubWindow *window)
{
    if (window == activeWindow_)
        return;
    if (auto *previous = qobject_cast<SchemeWindow *>(activeWindow_.data()))
        previous->FormDeactivate();
    activeWindow_ = window;
    if (auto *child = qobject_cast<SchemeWindow *>(window))
        child->FormActivate();
}

void MainWindow::CloseEmptyActiveChild()
{
    // Callers do this before making the new window, which would itself be active and empty.
    if (SchemeWindow *child = ActiveChild(); child && child->IsEmpty())
        child->close();
}

namespace {

// A file's path with links and "." or ".." resolved; a file that does not exist (yet) by its
// cleaned absolute path.
QString CanonicalPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

SchemeWindow *MainWindow::WindowOfFile(const QString &path) const
{
    // Both paths are resolved the same way, so a scheme opened by its real path is found again
    // through a link to it. New windows are passed over, as their path is not yet a file of
    // theirs.
    const QString wanted = CanonicalPath(path);
    for (SchemeWindow *child : Children())
        if (!child->IsNew() && CanonicalPath(child->FilePath()) == wanted)
            return child;
    return nullptr;
}

SchemeWindow *MainWindow::OpenScheme(const QString &path)
{
    if (SchemeWindow *open = WindowOfFile(path)) {
        ActivateChild(open);
        return open;
    }
    SchemeWindow *child = NewChild();
    if (child->LoadFile(path))
        return child;
    // A scheme that cannot be read opens no window (an empty one would pass for the scheme);
    // the message says why.
    const std::string reason = child->LoadFailure();
    // The reason is copied out before this call because the window must not be used once it is
    // closed.
    child->close();
    host_->Error(tr("Не могу открыть схему %1:\r\n%2")
                     .arg(path, QString::fromStdString(reason))
                     .toStdString(),
        MsgButtons::Ok, tr("Открытие схемы").toStdString());
    return nullptr;
}

void MainWindow::OpenHandedOver(const QString &path)
{
    if (path.isEmpty())
        return;
    // Another start of the program hands over absolute paths only: anything else would be
    // read from whatever folder this one happens to be in.
    if (QFileInfo(path).isRelative()) {
        host_->Error(
            tr("Схема %1 передана без полного пути к файлу и не открыта").arg(path).toStdString(),
            MsgButtons::Ok, tr("Открытие схемы").toStdString());
        return;
    }
    // Asked here although OpenScheme asks too: when the file is open already, the empty active
    // window has nothing to give way to and stays.
    if (SchemeWindow *open = WindowOfFile(path)) {
        ActivateChild(open);
        return;
    }
    CloseEmptyActiveChild();
    OpenScheme(path);
}

void MainWindow::AskAndOpenScheme()
{
    QFileDialog dialog(this, tr("Открыть"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(SchemeFilter());
    dialog.setDefaultSuffix(QString::fromUtf8(kSchemeExtension));
    dialog.setDirectory(DialogFolder());
    ConnectHelp(dialog, nullptr, HelpTopic::Schemes);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // From here on the choice is accepted; a cancelled dialog has changed neither the remembered
    // folder nor the windows. The empty window is closed once for the whole selection, and a file
    // that cannot be read gets its message without stopping the rest.
    RememberFolder(dialog);
    CloseEmptyActiveChild();
    for (const QString &path : dialog.selectedFiles())
        OpenScheme(path);
}

void MainWindow::SaveActiveScheme()
{
    SchemeWindow *child = ActiveChild();
    if (!child)
        return;
    if (child->IsNew())
        SaveActiveSchemeAs();
    else
        child->SaveFile(child->FilePath());
}

// The file type chosen in the dialog decides between a picture and a scheme, not the extension the
// user typed.
void MainWindow::SaveActiveSchemeAs()
{
    SchemeWindow *child = ActiveChild();
    if (!child)
        return;
    QFileDialog dialog(this, tr("Сохранить как"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({SchemeFilter(), PictureFilter()});
    // The default extension follows the chosen file type.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(filter == PictureFilter() ? QStringLiteral("bmp")
                                                          : QString::fromUtf8(kSchemeExtension));
    });
    // filterSelected comes only when the user changes the type, so the suffix of the first one is
    // set by hand.
    dialog.setDefaultSuffix(QString::fromUtf8(kSchemeExtension));
    const QFileInfo current(child->FilePath());
    dialog.setDirectory(DialogFolder());
    // Offered without its extension, so that the default suffix of the chosen type is added: a
    // scheme named plan becomes plan.bmp when pictures are selected. With the old extension left
    // in, the dialog would add nothing.
    dialog.selectFile(QString::fromStdString(StripExtension(current.fileName().toStdString())));
    ConnectHelp(dialog, nullptr, HelpTopic::Saving);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    RememberFolder(dialog);
    if (dialog.selectedNameFilter() == PictureFilter()) {
        PictureCache pictures;
        SavePicture(child->Editor(), program_->Settings(),
            dialog.selectedFiles().first().toStdString(), pictures);
        child->RepaintScheme();
    } else if (SchemeWindow *other = WindowOfFile(dialog.selectedFiles().first());
               other && other != child) {
        // Two windows on one file would save over each other's changes.
        host_->Message(MsgKind::Error, tr("Сохранение").toStdString(),
            tr("Файл %1 открыт в другом окне.\r\nЗакройте его или выберите другое имя.")
                .arg(dialog.selectedFiles().first())
                .toStdString(),
            MsgButtons::Ok);
    } else {
        // Saving over the scheme's own file comes here as well: WindowOfFile then finds this very
        // window, which is no conflict.
        child->SaveFile(dialog.selectedFiles().first());
    }
}

void MainWindow::ExportActiveScheme(DrawingFormat format)
{
    SchemeWindow *child = ActiveChild();
    if (!child)
        return;
    // Each export command has one format, so title, filter and suffix are fixed before the dialog
    // opens and need not follow a choice, as they do in SaveActiveSchemeAs.
    QFileDialog dialog(
        this, format == DrawingFormat::Dxf ? tr("Экспорт в DXF") : tr("Экспорт в SVG"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(DrawingFilter(format));
    dialog.setDefaultSuffix(
        format == DrawingFormat::Dxf ? QStringLiteral("dxf") : QStringLiteral("svg"));
    dialog.setDirectory(DialogFolder());
    dialog.selectFile(QString::fromStdString(
        StripExtension(QFileInfo(child->FilePath()).fileName().toStdString())));
    ConnectHelp(dialog, nullptr, HelpTopic::Saving);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    RememberFolder(dialog);
    PictureCache pictures;
    SaveDrawing(child->Editor(), program_->Settings(), dialog.selectedFiles().first().toStdString(),
        pictures, format);
    child->RepaintScheme();
}

// Vertical stacks the windows from top to bottom, Horizontal sets them side by side. Minimized
// windows keep their place and do not count in the division.
void MainWindow::TileWindows(Qt::Orientation orientation)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : mdi_->subWindowList())
        if (!window->isMinimized())
            windows << window;
    if (windows.isEmpty())
        return;
    const QRect area = mdi_->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        // A maximized window has to return to its normal state before it can take a share of the
        // area.
        windows[i]->showNormal();
        if (orientation == Qt::Vertical) {
            // The size is the difference of two computed edges, not height / n, so rounding leaves
            // no gap. For 700 pixels and 3 windows the tops are 0, 233 and 466 and the heights
            // 233, 233 and 234.
            const int top = area.height() * i / n;
            windows[i]->setGeometry(0, top, area.width(), area.height() * (i + 1) / n - top);
        } else {
            const int left = area.width() * i / n;
            windows[i]->setGeometry(left, 0, area.width() * (i + 1) / n - left, area.height());
        }
    }
}

// Lays the minimized windows out in rows from the bottom left corner, each further row above the
// last.
void MainWindow::ArrangeIcons()
{
    const QRect area = mdi_->viewport()->rect();
    int x = 0;
    int y = area.bottom();
    for (QMdiSubWindow *window : mdi_->subWindowList()) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        // Starts a new row when the window would pass the right edge. The test of x keeps a window
        // wider than the whole area from skipping a row: it stays at the left edge.
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        // bottom() is the last pixel row, one less than the height, hence the + 1: in an area 600
        // high a window 30 high goes to 599 - 30 + 1 = 570 and covers rows 570 to 599.
        window->move(x, y - size.height() + 1);
        x += size.width();
    }
}

void MainWindow::ShowAbout()
{
    AboutBox box(this);
    box.exec();
}

// As in the other state setters, the actions are gone through again only when menuState_ answers
// that the call made a difference, so scheme windows may report as often as they like.
void MainWindow::SetSchemeCommands(bool on)
{
    if (menuState_.SetSchemeOpen(on))
        EnableCommands();
}

void MainWindow::SetSelectionCommands(bool selected)
{
    // The flag is tested first, so a window reporting while it is torn down changes neither the
    // state nor the menu and ActiveChild is not asked.
    if (destroying_ || !menuState_.SetSelection(selected))
        return;
    EnableCommands();
    // The target is shown just while nothing is selected.
    if (SchemeWindow *child = ActiveChild())
        child->ShowTarget(!selected);
}

void MainWindow::SetClipboardFilled(bool filled)
{
    if (!destroying_ && menuState_.SetClipboardFilled(filled))
        EnableCommands();
}

void MainWindow::SetUndoCommands(bool undo, bool redo, bool history)
{
    if (menuState_.SetHistory(undo, redo, history))
        EnableCommands();
}

// An index out of range keeps the current group. The kinds are refilled in any case, even when the
// group stays the same and sends no signal, so the kind always goes back to the first one; a
// caller wanting another calls SelectKind afterwards.
void MainWindow::SelectGroup(int index)
{
    if (index >= 0 && index < groupBox_->count())
        groupBox_->setCurrentIndex(index);
    GroupComboBoxChange(groupBox_->currentIndex());
}

// The index counts within the group now shown, and one out of range leaves the kind as it is.
void MainWindow::SelectKind(int index)
{
    if (index >= 0 && index < elemBox_->count())
        elemBox_->setCurrentIndex(index);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    host_->ShowMenuHint("");
    // Every scheme window may refuse; one refusal keeps the program running.
    mdi_->closeAllSubWindows();
    // Children() leaves out closed windows that are not yet destroyed, so what remains are those
    // that refused. Windows that agreed before a refusal stay closed.
    if (!Children().isEmpty()) {
        event->ignore();
        return;
    }
    // Set only once nothing can stop the closing: after a refusal the window goes on working and
    // still needs its selection and clipboard updates.
    destroying_ = true;
    TSettings &settings = program_->Settings();
    // The menu checks are stored, not the panels' visibility, which also depends on whether the
    // main window itself is shown.
    settings.toolsPanel = Action(Command::ToolsPanel)->isChecked();
    settings.statusPanel = Action(Command::StatusBar)->isChecked();
    settings.formMaximized = isMaximized();
    // Runs after the settings above are brought up to date. A failure is reported, but the program
    // closes all the same.
    if (FileError error; !program_->SaveFiles(&error))
        host_->Error(
            tr("Не удалось записать список последних файлов %1\r\n%2")
                .arg(program_->Files().RecentFilesFile(), QString::fromStdString(error.reason))
                .toStdString());
    event->accept();
}

} // namespace velmora
