#include "gui/editor/SchemeWindow.h"

#include "core/document/FieldRefresh.h"
#include "core/document/SchemeFile.h"
#include "gui/app/MainWindow.h"
#include "gui/app/StatusPanel.h"
#include "gui/decorations/DecorationDialogs.h"
#include "gui/editor/HistoryDlg.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/model/ParamDialog.h"
#include "gui/view/LabelDlg.h"
#include "gui/view/PinDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>

namespace velmora {

namespace {

TDecorationServices ServicesOf(MainWindow &main, const QtImageProbe &images)
{
    return {main.Metrics(), images, main.Settings().inscriptionFont, {},
        main.Files().ProgramFolder().toStdString(), {}};
}

} // namespace

SchemeWindow::SchemeWindow(MainWindow &main)
    : main_(&main), document_(main.Host(), main.Library(), ServicesOf(main, images_), *this)
{
    setObjectName("SchemeWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    // Cable factors follow the settings' choice of the table or the formula.
    document_.Scheme().Calc().analyticCable = main.Settings().analyticCableFactor;
    editor_ = std::make_unique<TSchemeEditor>(
        document_, main.Settings(), static_cast<TEditorHost &>(*this), main.Metrics());
    canvas_ = new TSchemeCanvas(*editor_, main.Settings(), main.PageSize(), this);
    setWidget(canvas_);
    connect(canvas_, &TSchemeCanvas::refreshed, this, &SchemeWindow::SyncCounts);
    setFocusProxy(canvas_);
    resize(420, 299);
    document_.SetFileName(NewSchemeFileName());
    ShowCaption();
}

SchemeWindow::~SchemeWindow()
{
    const BusyCursor busy(main_->Host());
    // The editor refers to the document's objects; it goes first.
    editor_.reset();
}

QString SchemeWindow::FilePath() const
{
    return QString::fromStdString(document_.FileName());
}

bool SchemeWindow::IsNew() const
{
    return document_.IsNew();
}

void SchemeWindow::ShowCaption()
{
    setWindowTitle(QString::fromStdString(document_.Caption()));
}

void SchemeWindow::SyncCounts()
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

bool SchemeWindow::IsActive() const
{
    if (closed_)
        return false;
    const SchemeWindow *active = main_->ActiveChild();
    return active == this || active == nullptr;
}

void SchemeWindow::Shown()
{
    editor_->Shown();
    main_->SetSchemeCommands(true);
    canvas_->RefreshView();
}

void SchemeWindow::FormActivate()
{
    editor_->FormActivate();
    main_->SetSelectionCommands(!editor_->Selection().IsEmpty());
}

void SchemeWindow::FormDeactivate()
{
    editor_->FormDeactivate();
    canvas_->RefreshView();
}

bool SchemeWindow::LoadFile(const QString &path)
{
    const int error = LoadScheme(document_, path.toStdString());
    editor_->SetSaved(document_.IsSaved());
    editor_->RefreshElemCount();
    editor_->RefreshWireCount();
    ShowCaption();
    canvas_->RefreshView();
    return error == 0;
}

bool SchemeWindow::SaveFile(const QString &path)
{
    const int error = SaveScheme(document_, path.toStdString());
    editor_->SetSaved(document_.IsSaved());
    ShowCaption();
    return error == 0;
}

bool SchemeWindow::AskToSaveChanges()
{
    if (document_.IsSaved())
        return true;
    const MsgAnswer answer
        = main_->Host().Confirm("Файл " + document_.Caption() + " не сохранен.\r\nСохранить?",
            MsgButtons::YesNoCancel, "Предостережение");
    switch (answer) {
    case MsgAnswer::Yes:
        main_->SaveActiveScheme();
        return document_.IsSaved();
    case MsgAnswer::No:
        return true;
    default:
        return false;
    }
}

void SchemeWindow::closeEvent(QCloseEvent *event)
{
    // The Save command acts on the active window: the one asked about must be it.
    main_->ActivateChild(this);
    if (!IsEmpty() && !AskToSaveChanges()) {
        event->ignore();
        return;
    }
    const BusyCursor busy(main_->Host());
    // The selection goes first, while the window still answers for the Edit commands; the
    // panels are cleared after it, as it would show the cross cursor's point again.
    editor_->Selection().ClearSelection();
    closed_ = true;
    TStatusPanel &status = main_->Status();
    for (QLabel *panel :
        {status.SavedPanel(), status.ElemsPanel(), status.WiresPanel(), status.CoordPanel()})
        TStatusPanel::SetPanelText(panel, {});
    if (main_->Children().isEmpty())
        main_->SetSchemeCommands(false);
    event->accept();
}

void SchemeWindow::FocusCanvas()
{
    canvas_->setFocus();
}

void SchemeWindow::ShowTarget(bool visible)
{
    editor_->SetTargetVisible(visible);
    canvas_->viewport()->update();
}

void SchemeWindow::RepaintScheme()
{
    canvas_->RefreshView();
}

void SchemeWindow::RefreshLabels()
{
    RefreshFields(document_.Scheme());
    canvas_->RefreshView();
}

std::optional<TKindEntry> SchemeWindow::CurrentKindEntry() const
{
    const TGroupEntry *entry = main_->CurrentEntry();
    if (!entry)
        return std::nullopt;
    return TKindEntry {entry->name, entry->kind};
}

void SchemeWindow::ShowCursor(EditorCursor cursor)
{
    canvas_->ShowCursor(cursor);
}

void SchemeWindow::ShowSavedPanel(const std::string &text)
{
    if (IsActive())
        TStatusPanel::SetPanelText(main_->Status().SavedPanel(), QString::fromStdString(text));
}

void SchemeWindow::ShowCoordPanel(const std::string &text)
{
    if (IsActive())
        TStatusPanel::SetPanelText(main_->Status().CoordPanel(), QString::fromStdString(text));
}

void SchemeWindow::ShowElemsPanel(const std::string &text)
{
    if (IsActive())
        TStatusPanel::SetPanelText(main_->Status().ElemsPanel(), QString::fromStdString(text));
}

void SchemeWindow::ShowWiresPanel(const std::string &text)
{
    if (IsActive())
        TStatusPanel::SetPanelText(main_->Status().WiresPanel(), QString::fromStdString(text));
}

void SchemeWindow::SetSelectionCommands(bool selected)
{
    if (IsActive())
        main_->SetSelectionCommands(selected);
}

void SchemeWindow::SetUndoCommands(bool undo, bool redo, bool history)
{
    if (IsActive())
        main_->SetUndoCommands(undo, redo, history);
}

void SchemeWindow::SetClipboardFilled(bool filled)
{
    main_->SetClipboardFilled(filled);
}

bool SchemeWindow::EditDecoration(TDecoration &decoration)
{
    return velmora::EditDecoration(*editor_, decoration, this);
}

void SchemeWindow::Beep()
{
    QApplication::beep();
}

void SchemeWindow::Repaint()
{
    canvas_->RefreshView();
}

void SchemeWindow::SelectGroup(int index)
{
    main_->SelectGroup(index);
}

void SchemeWindow::SelectKind(int index)
{
    main_->SelectKind(index);
}

void SchemeWindow::ScrollHalfPage(int dx, int dy)
{
    canvas_->ScrollHalfPage(dx, dy);
}

bool SchemeWindow::EditParams(TPrimitive &primitive)
{
    return ParamDialog::Edit(*editor_, primitive, this);
}

bool SchemeWindow::EditMarkLabel(TPrimitive &primitive, int label)
{
    return TLabelDlg::EditMarkLabel(*editor_, primitive, label, main_->Settings().markFont, this);
}

bool SchemeWindow::EditInscription(TInscription &inscription)
{
    return TLabelDlg::EditInscription(*editor_, inscription, this);
}

TPinDialogResult SchemeWindow::PinDialog(const TPinDialogState &state)
{
    return TPinDlg::Ask(state, this);
}

std::optional<int> SchemeWindow::ChooseFromHistory(
    const std::vector<std::string> &descriptions, int undoneCount)
{
    return THistoryDlg::Choose(descriptions, undoneCount, main_);
}

void SchemeWindow::AddRecentFile(const std::string &path)
{
    main_->AddRecentFile(path);
}

void SchemeWindow::RefreshPanels()
{
    editor_->SetSaved(document_.IsSaved());
    editor_->RefreshElemCount();
    editor_->RefreshWireCount();
    ShowCaption();
}

} // namespace velmora
