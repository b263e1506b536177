/*
 * Joins one open scheme to the main window: it holds the document, the editor and the canvas, and
 * passes itself to the first two so that they can call back. Those callbacks go on to the canvas,
 * a dialog or the main window. The status panels and the selection and undo commands are shared by
 * the scheme windows, so their callbacks get through only while IsActive() holds. Each canvas
 * refresh runs SyncCounts(), and closeEvent() asks about unsaved work before the window goes.
 */
#include "gui/editor/ChildForm.h"

#include "core/document/FieldRefresh.h"
#include "core/document/SchemeFile.h"
#include "gui/app/MainForm.h"
#include "gui/app/StatusPanel.h"
#include "gui/decorations/DecorationDialogs.h"
#include "gui/editor/HistoryDlg.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/model/ElemDlg.h"
#include "gui/view/LabelDlg.h"
#include "gui/view/PinDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>

namespace velmora {

namespace {

TDecorationServices ServicesOf(TMainForm &main, const QtImageProbe &images)
{
    return {main.Metrics(), images, main.Settings().inscriptionFont, {},
        main.Files().ProgramFolder().toStdString(), {}};
}

} // namespace

// Built from the inside out: the document, the editor that works on it, then the canvas that shows
// the editor. The main window must outlive this one, as main_ is used up to the destructor.
TChildForm::TChildForm(TMainForm &main)
    : main_(&main), document_(main.Host(), main.Library(), ServicesOf(main, images_), *this)
{
    setObjectName("ChildForm");
    // An accepted close also deletes the window, so it has to be created with new and not used
    // after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    // Cable factors follow the settings' choice of the table or the formula.
    document_.Scheme().Calc().analyticCable = main.Settings().analyticCableFactor;
    editor_ = std::make_unique<TSchemeEditor>(
        document_, main.Settings(), static_cast<TEditorHost &>(*this), main.Metrics());
    canvas_ = new TSchemeCanvas(*editor_, main.Settings(), main.PageSize(), this);
    setWidget(canvas_);
    connect(canvas_, &TSchemeCanvas::refreshed, this, &TChildForm::SyncCounts);
    setFocusProxy(canvas_);
    resize(420, 299);
    document_.SetFileName(NewSchemeFileName());
    ShowCaption();
}

TChildForm::~TChildForm()
{
    const BusyCursor busy(main_->Host());
    // The editor refers to the document's objects; it goes first.
    editor_.reset();
}

QString TChildForm::FilePath() const
{
    return QString::fromStdString(document_.FileName());
}

bool TChildForm::IsNew() const
{
    return document_.IsNew();
}

void TChildForm::ShowCaption()
{
    setWindowTitle(QString::fromStdString(document_.Caption()));
}

// Compares the scheme's change counters with those last shown, so a refresh after a mere mouse
// move does not renew the counts. With 6 shown and the counter at 7, it stores 7 and refreshes
// once; the next call finds them equal.
void TChildForm::SyncCounts()
{
    const TScheme &scheme = document_.Scheme();
    if (scheme.ElemCountChanges() != shownElemChanges_) {
        shownElemChanges_ = scheme.ElemCountChanges();
        editor_->RefreshElemCount();
    }
    if (scheme.WireCountChanges() != shownWireChanges_) {
        shownWireChanges_ = scheme.WireCountChanges();
        editor_->RefreshWireCount();
    }
}

// Decides whether this window may write to the shared panels and commands. A closed window may
// not. Otherwise it may when it is the active child or when there is none, so text sent before any
// child is active still gets through.
bool TChildForm::IsActive() const
{
    if (closed_)
        return false;
    const TChildForm *active = main_->ActiveChild();
    return active == this || active == nullptr;
}

void TChildForm::FormShow()
{
    editor_->FormShow();
    main_->SetSchemeCommands(true);
    canvas_->RefreshView();
}

void TChildForm::FormActivate()
{
    editor_->FormActivate();
    // The commands may still reflect another window's selection, so they are set from this one's.
    main_->SetSelectionCommands(!editor_->Selection().IsEmpty());
}

void TChildForm::FormDeactivate()
{
    editor_->FormDeactivate();
    canvas_->RefreshView();
}

// The panels, caption and view are renewed even after an error, so they follow whatever the
// document holds by then; only a code of 0 counts as success.
bool TChildForm::LoadFile(const QString &path)
{
    const int error = LoadScheme(document_, path.toStdString());
    editor_->SetSaved(document_.IsSaved());
    editor_->RefreshElemCount();
    editor_->RefreshWireCount();
    ShowCaption();
    canvas_->RefreshView();
    return error == 0;
}

bool TChildForm::SaveFile(const QString &path)
{
    const int error = SaveScheme(document_, path.toStdString());
    editor_->SetSaved(document_.IsSaved());
    ShowCaption();
    return error == 0;
}

// True means the window may close, not that the file was written: the answer No returns true as
// well. After Yes the document is asked again, since a save that was cancelled or failed must keep
// the window open.
bool TChildForm::IsSchemaSaved()
{
    if (document_.IsSaved())
        return true;
    const MsgAnswer answer
        = main_->Host().Confirm("Файл " + document_.Caption() + " не сохранен.\r\nСохранить?",
            MsgButtons::YesNoCancel, "Предостережение");
    switch (answer) {
    case MsgAnswer::Yes:
        main_->SaveItemClick();
        return document_.IsSaved();
    case MsgAnswer::No:
        return true;
    default:
        return false;
    }
}

void TChildForm::closeEvent(QCloseEvent *event)
{
    // The Save command acts on the active window: the one asked about must be it.
    main_->ActivateChild(this);
    if (!IsEmpty() && !IsSchemaSaved()) {
        event->ignore();
        return;
    }
    const BusyCursor busy(main_->Host());
    // The selection goes first, while the window still answers for the Edit commands; the
    // panels are cleared after it, as it would show the cross cursor's point again.
    editor_->Selection().ClearSelection();
    // From here IsActive() is false, so whatever the editor still reports, even while it is
    // destroyed, no longer reaches the shared panels. They are cleared directly below, as
    // ShowSavedPanel() and its like would now drop the text.
    closed_ = true;
    TStatusPanel &status = main_->Status();
    for (QLabel *panel :
        {status.SavedPanel(), status.ElemsPanel(), status.WiresPanel(), status.CoordPanel()})
        TStatusPanel::SetPanelText(panel, {});
    if (main_->Children().isEmpty())
        main_->SetSchemeCommands(false);
    event->accept();
}

void TChildForm::FocusCanvas()
{
    canvas_->setFocus();
}

void TChildForm::ShowTarget(bool visible)
{
    editor_->SetTargetVisible(visible);
    canvas_->viewport()->update();
}

void TChildForm::RepaintScheme()
{
    canvas_->RefreshView();
}

void TChildForm::RefreshLabels()
{
    RefreshFields(document_.Scheme());
    canvas_->RefreshView();
}

std::optional<TKindEntry> TChildForm::CurrentKindEntry() const
{
    const TGroupEntry *entry = main_->CurrentEntry();
    if (!entry)
        return std::nullopt;
    return TKindEntry {entry->name, entry->kind};
}

void TChildForm::ShowCursor(EditorCursor cursor)
{
    canvas_->ShowCursor(cursor);
}

void TChildForm::ShowSavedPanel(const std::string &text)
{
    if (IsActive())
        TStatusPanel::SetPanelText(main_->Status().SavedPanel(), QString::fromStdString(text));
}

void TChildForm::ShowCoordPanel(const std::string &text)
{
    if (IsActive())
        TStatusPanel::SetPanelText(main_->Status().CoordPanel(), QString::fromStdString(text));
}

void TChildForm::ShowElemsPanel(const std::string &text)
{
    if (IsActive())
        TStatusPanel::SetPanelText(main_->Status().ElemsPanel(), QString::fromStdString(text));
}

void TChildForm::ShowWiresPanel(const std::string &text)
{
    if (IsActive())
        TStatusPanel::SetPanelText(main_->Status().WiresPanel(), QString::fromStdString(text));
}

void TChildForm::SetSelectionCommands(bool selected)
{
    if (IsActive())
        main_->SetSelectionCommands(selected);
}

void TChildForm::SetUndoCommands(bool undo, bool redo, bool history)
{
    if (IsActive())
        main_->SetUndoCommands(undo, redo, history);
}

void TChildForm::SetClipboardFilled(bool filled)
{
    main_->SetClipboardFilled(filled);
}

bool TChildForm::EditDecoration(TDecoration &decoration)
{
    // The velmora:: prefix is needed: inside the class the plain name finds this method, which
    // hides the free function and takes only one argument.
    return velmora::EditDecoration(*editor_, decoration, this);
}

void TChildForm::Beep()
{
    QApplication::beep();
}

void TChildForm::Repaint()
{
    canvas_->RefreshView();
}

void TChildForm::SelectGroup(int index)
{
    main_->SelectGroup(index);
}

void TChildForm::SelectKind(int index)
{
    main_->SelectKind(index);
}

void TChildForm::ScrollHalfPage(int dx, int dy)
{
    canvas_->ScrollHalfPage(dx, dy);
}

bool TChildForm::EditParams(TPrimitive &primitive)
{
    return TElemDlg::Edit(*editor_, primitive, this);
}

bool TChildForm::EditMarkLabel(TPrimitive &primitive, int label)
{
    return TLabelDlg::EditMarkLabel(*editor_, primitive, label, main_->Settings().markFont, this);
}

bool TChildForm::EditInscription(TInscription &inscription)
{
    return TLabelDlg::EditInscription(*editor_, inscription, this);
}

TPinDialogResult TChildForm::PinDialog(const TPinDialogState &state)
{
    return TPinDlg::Ask(state, this);
}

std::optional<int> TChildForm::ChooseFromHistory(
    const std::vector<std::string> &descriptions, int undoneCount)
{
    // The parent is the main window here, while the other dialogs opened from this class take the
    // scheme window.
    return THistoryDlg::Choose(descriptions, undoneCount, main_);
}

void TChildForm::AddRecentFile(const std::string &path)
{
    main_->AddRecentFile(path);
}

// Refreshes both counts without the check in SyncCounts(), since the panels may show another
// window's numbers even when this scheme has not changed.
void TChildForm::RefreshPanels()
{
    editor_->SetSaved(document_.IsSaved());
    editor_->RefreshElemCount();
    editor_->RefreshWireCount();
    ShowCaption();
}

} // namespace velmora
