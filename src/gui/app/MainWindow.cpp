#include "gui/app/MainWindow.h"

#include "core/app/PageLayout.h"
#include "core/editor/Deletion.h"
#include "core/editor/EditCommands.h"
#include "core/text/Paths.h"
#include "gui/analysis/AnalysisCommands.h"
#include "gui/app/AboutBox.h"
#include "gui/app/MainMenu.h"
#include "gui/app/ProgramIcon.h"
#include "gui/app/StatusPanel.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/help/Help.h"
#include "gui/printing/PrintCommands.h"
#include "render/PagePrinting.h"
#include "render/PictureExport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QToolBar>

#include <algorithm>

namespace velmora {

namespace {

// The commands that need an open scheme.
constexpr const char *kSchemeItems[] = {"SaveItem", "SaveAsItem", "CloseItem", "PrintItem",
    "PreviewItem", "PasteAllItem", "RefreshLabelsItem", "LinksItem", "CurrentSafersItem",
    "VoltItem", "CablesItem", "KZCurrentsItem", "ReportItem", "FullItem", "CascadeItem",
    "VertTileItem", "HorzTileItem", "ArrangeIconsItem", "RefreshItem"};
// Enabled by the active scheme's history; an open scheme is needed as well.
constexpr const char *kUndoItems[] = {"UndoItem", "RedoItem", "HistoryItem"};
constexpr const char *kSelectionItems[] = {"CutItem", "CopyItem", "DeleteItem"};

// Help topics of the main window, of scheme files and of saving.
constexpr int kMainHelpTopic = 10;
constexpr int kSchemeHelpTopic = 15;
constexpr int kSaveHelpTopic = 35;

QString SchemeFilter()
{
    return QStringLiteral("Схемы (*.%1)").arg(QString::fromUtf8(kSchemeExtension));
}

QString PictureFilter()
{
    return QStringLiteral("Рисунки (*.bmp)");
}

} // namespace

MainWindow::MainWindow(TProgramFiles files, QWidget *parent)
    : QMainWindow(parent), files_(std::move(files)),
      workFiles_(files_.RecentFilesFile().toStdString())
{
    setObjectName("MainWindow");
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowIcon(ProgramIcon());
    CreateComponents();
    host_ = std::make_unique<GuiHost>(*this, *status_);

    settings_ = DefaultSettings(files_.ProgramFolder().toStdString());
    // Relative folders in the settings file are relative to the program.
    QDir::setCurrent(files_.ProgramFolder());
    const QString bundled = files_.BundledLibraryFolder();
    if (!bundled.isEmpty())
        settings_.libraryPath = bundled.toStdString();
    LoadSettings(files_.SettingsFile().toStdString(), settings_, *host_);
    if (settings_.formMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    SetPageScale(settings_.pageScaleX, settings_.pageScaleY);
    workFiles_.SetMaxCount(settings_.workFilesMaxCount);
    workFiles_.ReadList();
    UpdateWorkFilesMenu();

    toolsPanel_->setVisible(settings_.toolsPanel);
    status_->setVisible(settings_.statusPanel);
    Item("ToolsItem")->setChecked(settings_.toolsPanel);
    Item("StatusItem")->setChecked(settings_.statusPanel);
    LoadLibrary();
}

MainWindow::~MainWindow()
{
    destroying_ = true;
    qApp->removeEventFilter(this);
    // The scheme windows refer to the library and the settings, which go with this object,
    // before the windows would go with the widget tree.
    qDeleteAll(mdi_->subWindowList());
}

void MainWindow::CreateComponents()
{
    toolsPanel_ = addToolBar(QStringLiteral("Панель инструментов"));
    toolsPanel_->setObjectName("ToolsPanel");
    toolsPanel_->setMovable(false);
    toolsPanel_->setFloatable(false);
    toolsPanel_->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    groupBox_ = new QComboBox(toolsPanel_);
    groupBox_->setObjectName("GroupComboBox");
    groupBox_->setMinimumWidth(137);
    groupBox_->setToolTip(QStringLiteral("Группа примитивов"));
    groupBox_->setStatusTip(QStringLiteral("Выбор группы примитивов"));
    toolsPanel_->addWidget(groupBox_);
    elemBox_ = new QComboBox(toolsPanel_);
    elemBox_->setObjectName("ElemComboBox");
    elemBox_->setMinimumWidth(217);
    elemBox_->setToolTip(QStringLiteral("Вид примитива"));
    elemBox_->setStatusTip(QStringLiteral("Выбор вида примитива"));
    toolsPanel_->addWidget(elemBox_);
    connect(groupBox_, &QComboBox::currentIndexChanged, this, &MainWindow::GroupComboBoxChange);
    // A choice made in the tool panel is for the next click in the scheme: the keyboard goes
    // back to the scheme window, or its keys would scroll through the selectors instead.
    for (QComboBox *box : {groupBox_, elemBox_})
        connect(box, &QComboBox::activated, this, [this] {
            if (SchemeWindow *child = ActiveChild())
                child->FocusCanvas();
        });

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &MainWindow::SubWindowActivated);

    status_ = new TStatusPanel(this);
    setStatusBar(status_);

    BuildMainMenu(*menuBar(), *this);
    CreateWorkFilesMenu();
    Item("ToolsItem")->setCheckable(true);
    Item("StatusItem")->setCheckable(true);
    ConnectCommands();

    qApp->installEventFilter(this);

    // Centred, and large enough to draw in.
    resize(800, 600);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        resize(std::max(800, available.width() * 4 / 5), std::max(600, available.height() * 4 / 5));
        move(available.center() - rect().center());
    }
}

QAction *MainWindow::Item(const char *name) const
{
    return findChild<QAction *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void MainWindow::OnCommand(const char *name, std::function<void()> handler)
{
    connect(Item(name), &QAction::triggered, this, [this, handler = std::move(handler)] {
        host_->ShowMenuHint("");
        handler();
    });
}

void MainWindow::ConnectCommands()
{
    connect(Item("NewItem"), &QAction::triggered, this, [this] { NewChild(); });
    OnCommand("OpenItem", [this] { AskAndOpenScheme(); });
    OnCommand("SaveItem", [this] { SaveActiveScheme(); });
    OnCommand("SaveAsItem", [this] { SaveActiveSchemeAs(); });
    OnCommand("CloseItem", [this] { mdi_->closeActiveSubWindow(); });
    OnCommand("PageSetupItem", [this] { EditPageSetup(*this); });
    OnCommand("PreviewItem", [this] { PreviewPrint(*this); });
    OnCommand("PrintItem", [this] { PrintActiveScheme(*this); });
    OnCommand("ExitItem", [this] { close(); });

    OnEditCommand("UndoItem", [](TSchemeEditor &editor) { UndoStep(editor); });
    OnEditCommand("RedoItem", [](TSchemeEditor &editor) { RedoStep(editor); });
    OnEditCommand("HistoryItem", [](TSchemeEditor &editor) { ChooseHistoryStep(editor); });
    OnEditCommand("CutItem", [this](TSchemeEditor &editor) { CutSelected(editor, clipboard_); });
    OnEditCommand("CopyItem", [this](TSchemeEditor &editor) { CopySelected(editor, clipboard_); });
    OnEditCommand("PasteItem", [this](TSchemeEditor &editor) { PasteCopied(editor, clipboard_); });
    OnEditCommand("DeleteItem", [](TSchemeEditor &editor) { DeleteSelected(editor); });
    OnEditCommand("PasteAllItem", [](TSchemeEditor &editor) { SelectAll(editor.Scheme()); });

    connect(Item("ToolsItem"), &QAction::toggled, this, [this](bool on) {
        host_->ShowMenuHint("");
        toolsPanel_->setVisible(on);
    });
    connect(Item("StatusItem"), &QAction::toggled, this, [this](bool on) {
        host_->ShowMenuHint("");
        status_->setVisible(on);
    });
    OnCommand("CascadeItem", [this] { mdi_->cascadeSubWindows(); });
    OnCommand("VertTileItem", [this] { TileWindows(Qt::Vertical); });
    OnCommand("HorzTileItem", [this] { TileWindows(Qt::Horizontal); });
    OnCommand("ArrangeIconsItem", [this] { ArrangeIcons(); });
    OnCommand("RefreshItem", [this] {
        if (SchemeWindow *child = ActiveChild())
            child->RepaintScheme();
    });
    OnCommand("RefreshLabelsItem", [this] {
        if (SchemeWindow *child = ActiveChild())
            child->RefreshLabels();
    });
    OnCommand("EditorItem", [this] { EditEditorOptions(); });
    OnCommand("LibraryItem", [this] { EditLibraryOptions(); });
    OnCommand("ContentsItem", [] { ShowHelpContents(); });
    OnCommand("ContextItem", [] { ShowHelpSearch(); });
    OnCommand("AboutItem", [this] { ShowAbout(); });
    new TAnalysisCommands(*this);
    connect(
        findChild<QMenu *>("ViewItem"), &QMenu::aboutToShow, this, &MainWindow::UpdateWindowMenu);
    // F1 asks for the topic of the window at hand: a scheme window's or the main window's.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        SchemeWindow *child = ActiveChild();
        ShowHelp(child && child->isAncestorOf(QApplication::focusWidget()) ? kSchemeHelpTopic
                                                                           : kMainHelpTopic);
    });

    for (const char *name : kSchemeItems)
        Item(name)->setEnabled(false);
    for (const char *name : kUndoItems)
        Item(name)->setEnabled(false);
    for (const char *name : kSelectionItems)
        Item(name)->setEnabled(false);
    Item("PasteItem")->setEnabled(false);
}

void MainWindow::OnEditCommand(const char *name, std::function<void(TSchemeEditor &)> command)
{
    OnCommand(name, [this, command = std::move(command)] {
        if (SchemeWindow *child = ActiveChild()) {
            command(child->Editor());
            child->RepaintScheme();
        }
    });
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // F1 on a highlighted item of the main menu opens that command's topic; the open menu has
    // the keyboard, so the window's own F1 never hears it.
    if (auto *menu = qobject_cast<QMenu *>(watched); menu && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1 && menu->parent() == menuBar()) {
        ShowHelp(MenuHelpTopic(*menu));
        return true;
    }
    // Escape anywhere in the main window hands the keyboard to the active scheme; there the
    // scheme window takes it itself.
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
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

int MainWindow::MenuHelpTopic(const QMenu &menu) const
{
    if (const QAction *item = menu.activeAction()) {
        if (const int topic = item->property(kHelpTopicProperty).toInt(); topic > 0)
            return topic;
    }
    if (const int topic = menu.property(kHelpTopicProperty).toInt(); topic > 0)
        return topic;
    return kMainHelpTopic;
}

bool MainWindow::event(QEvent *event)
{
    // Hints of menu items and of the tool panel's selectors go to the status bar through the
    // host, which shows them over the panels.
    if (event->type() == QEvent::StatusTip) {
        host_->ShowMenuHint(static_cast<QStatusTipEvent *>(event)->tip().toStdString());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::LoadLibrary()
{
    library_.SetPath(settings_.libraryPath);
    library_.SetBaseFile(settings_.libraryBaseFile);
    library_.Load(*host_);
    FillGroups();
}

void MainWindow::FillGroups()
{
    const QSignalBlocker blocker(groupBox_);
    groupBox_->clear();
    for (const TKindGroup &group : library_.Groups())
        groupBox_->addItem(QString::fromStdString(group.name));
    groupBox_->setCurrentIndex(groupBox_->count() > 0 ? 0 : -1);
    GroupComboBoxChange(groupBox_->currentIndex());
}

void MainWindow::GroupComboBoxChange(int index)
{
    elemBox_->clear();
    if (index < 0 || index >= static_cast<int>(library_.Groups().size()))
        return;
    for (const TGroupEntry &entry : library_.Groups()[static_cast<size_t>(index)].entries)
        elemBox_->addItem(QString::fromStdString(entry.name));
    elemBox_->setCurrentIndex(elemBox_->count() > 0 ? 0 : -1);
}

const TGroupEntry *MainWindow::CurrentEntry() const
{
    const int group = groupBox_->currentIndex();
    const int entry = elemBox_->currentIndex();
    if (group < 0 || group >= static_cast<int>(library_.Groups().size()) || entry < 0)
        return nullptr;
    const auto &entries = library_.Groups()[static_cast<size_t>(group)].entries;
    return entry < static_cast<int>(entries.size()) ? &entries[static_cast<size_t>(entry)]
                                                    : nullptr;
}

void MainWindow::SetPageScale(int scaleX, int scaleY)
{
    settings_.pageScaleX = EffectivePageScale(scaleX);
    settings_.pageScaleY = EffectivePageScale(scaleY);
    const PixelSize page = SchemePageSize(PrintableAreaOf(*printer_), settings_);
    pageSize_ = QSize(page.width, page.height);
    for (SchemeWindow *child : Children())
        child->Canvas().SetPageSize(pageSize_);
}

SchemeWindow *MainWindow::ActiveChild() const
{
    // The current window, not the active one: while another program is in front the area has
    // no active window, yet a scheme handed over then must still replace an empty one.
    auto *child = qobject_cast<SchemeWindow *>(mdi_->currentSubWindow());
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
    auto *child = new SchemeWindow(*this);
    mdi_->addSubWindow(child);
    // The classic size is a small window; three quarters of the frame is a useful one.
    const QSize area = mdi_->viewport()->size();
    child->resize(std::max(child->width(), area.width() * 3 / 4),
        std::max(child->height(), area.height() * 3 / 4));
    // Cascaded from the top-left corner, starting over where a window would leave the frame.
    const int step = 24;
    const int fitting = std::max(
        1, std::min(area.width() - child->width(), area.height() - child->height()) / step + 1);
    const int place = static_cast<int>(Children().size() - 1) % fitting;
    child->move(place * step, place * step);
    child->show();
    child->Shown();
    return child;
}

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
    if (SchemeWindow *child = ActiveChild(); child && child->IsEmpty())
        child->close();
}

SchemeWindow *MainWindow::OpenScheme(const QString &path)
{
    SchemeWindow *child = NewChild();
    child->LoadFile(path);
    return child;
}

void MainWindow::OpenHandedOver(const QString &path)
{
    if (path.isEmpty())
        return;
    CloseEmptyActiveChild();
    OpenScheme(path);
}

void MainWindow::AskAndOpenScheme()
{
    QFileDialog dialog(this, QStringLiteral("Открыть"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(SchemeFilter());
    dialog.setDefaultSuffix(QString::fromUtf8(kSchemeExtension));
    dialog.setDirectory(DialogFolder());
    ConnectHelp(dialog, nullptr, kSchemeHelpTopic);
    if (dialog.exec() != QDialog::Accepted)
        return;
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

void MainWindow::SaveActiveSchemeAs()
{
    SchemeWindow *child = ActiveChild();
    if (!child)
        return;
    QFileDialog dialog(this, QStringLiteral("Сохранить как"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({SchemeFilter(), PictureFilter()});
    // The default extension follows the chosen file type.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(filter == PictureFilter() ? QStringLiteral("bmp")
                                                          : QString::fromUtf8(kSchemeExtension));
    });
    dialog.setDefaultSuffix(QString::fromUtf8(kSchemeExtension));
    const QFileInfo current(child->FilePath());
    dialog.setDirectory(DialogFolder());
    dialog.selectFile(QString::fromStdString(StripExtension(current.fileName().toStdString())));
    ConnectHelp(dialog, nullptr, kSaveHelpTopic);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    RememberFolder(dialog);
    if (dialog.selectedNameFilter() == PictureFilter()) {
        PictureCache pictures;
        SavePicture(
            child->Editor(), Settings(), dialog.selectedFiles().first().toStdString(), pictures);
        child->RepaintScheme();
    } else {
        child->SaveFile(dialog.selectedFiles().first());
    }
}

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
        windows[i]->showNormal();
        if (orientation == Qt::Vertical) {
            const int top = area.height() * i / n;
            windows[i]->setGeometry(0, top, area.width(), area.height() * (i + 1) / n - top);
        } else {
            const int left = area.width() * i / n;
            windows[i]->setGeometry(left, 0, area.width() * (i + 1) / n - left, area.height());
        }
    }
}

void MainWindow::ArrangeIcons()
{
    const QRect area = mdi_->viewport()->rect();
    int x = 0;
    int y = area.bottom();
    for (QMdiSubWindow *window : mdi_->subWindowList()) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        window->move(x, y - size.height() + 1);
        x += size.width();
    }
}

void MainWindow::ShowAbout()
{
    TAboutBox box(this);
    box.exec();
}

void MainWindow::SetSchemeCommands(bool on)
{
    if (on == schemeCommands_)
        return;
    schemeCommands_ = on;
    for (const char *name : kSchemeItems)
        Item(name)->setEnabled(on);
    // Switching on never enables them: the active scheme's history does.
    for (const char *name : kUndoItems)
        Item(name)->setEnabled(on && Item(name)->isEnabled());
    Item("PasteItem")->setEnabled(on && clipboardFilled_);
}

void MainWindow::SetSelectionCommands(bool selected)
{
    if (selected == selectionCommands_ || destroying_)
        return;
    selectionCommands_ = selected;
    for (const char *name : kSelectionItems)
        Item(name)->setEnabled(selected);
    if (SchemeWindow *child = ActiveChild()) {
        child->ShowTarget(!selected);
        Item("PasteItem")->setEnabled(!selected && clipboardFilled_);
    }
}

void MainWindow::SetClipboardFilled(bool filled)
{
    if (filled == clipboardFilled_ || destroying_)
        return;
    clipboardFilled_ = filled;
}

void MainWindow::SetUndoCommands(bool undo, bool redo, bool history)
{
    Item("UndoItem")->setEnabled(schemeCommands_ && undo);
    Item("RedoItem")->setEnabled(schemeCommands_ && redo);
    Item("HistoryItem")->setEnabled(schemeCommands_ && history);
}

void MainWindow::SelectGroup(int index)
{
    if (index >= 0 && index < groupBox_->count())
        groupBox_->setCurrentIndex(index);
    GroupComboBoxChange(groupBox_->currentIndex());
}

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
    if (!Children().isEmpty()) {
        event->ignore();
        return;
    }
    destroying_ = true;
    settings_.toolsPanel = Item("ToolsItem")->isChecked();
    settings_.statusPanel = Item("StatusItem")->isChecked();
    settings_.formMaximized = isMaximized();
    SaveSettings(files_.SettingsFile().toStdString(), settings_);
    if (FileError error; !workFiles_.WriteList(&error))
        host_->Error("Не удалось записать список последних файлов "
            + files_.RecentFilesFile().toStdString() + "\r\n" + error.reason);
    event->accept();
}

} // namespace velmora
