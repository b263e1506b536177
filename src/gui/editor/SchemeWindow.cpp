/*
 * Ties one scheme document, its editor and its canvas into a window, and stands between them and
 * the frame that all scheme windows share. The constructor builds the document first, then the
 * editor on the document, then the canvas on the editor. Requests from the editor come in through
 * the host methods and go on to the canvas, a dialog or the frame. What belongs to the active
 * scheme, such as the status texts and the undo state, passes only while IsActive() holds.
 * Loading, saving and closing also keep the scheme's recovery copy in step through recoveryId_.
 */
#include "gui/editor/SchemeWindow.h"

#include "core/app/DocumentSettings.h"
#include "core/app/PageLayout.h"
#include "core/document/FieldRefresh.h"
#include "core/document/SchemeFile.h"
#include "gui/app/GuiProgram.h"
#include "gui/app/StatusPanel.h"
#include "gui/decorations/DecorationDialogs.h"
#include "gui/editor/HistoryDialog.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeFrame.h"
#include "gui/model/ParamDialog.h"
#include "gui/view/LabelDialog.h"
#include "gui/view/PinDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>

#include <filesystem>

namespace velmora {

namespace {

TDecorationServices ServicesOf(const GuiProgram &program, const QtImageProbe &images)
{
    return {program.Metrics(), images, program.Settings().inscriptionFont, {},
        program.Files().ProgramFolder().toStdString(), {}};
}

} // namespace

SchemeWindow::SchemeWindow(GuiProgram &program, SchemeFrame &frame)
    : program_(&program), frame_(&frame),
      document_(frame.Host(), program.Library(), ServicesOf(program, images_), *this)
{
    setObjectName("SchemeWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    // The settings go into the document before the editor is built on it.
    ApplySettings(document_, program.Settings());
    editor_ = std::make_unique<TSchemeEditor>(
        document_, program.Settings(), static_cast<TEditorHost &>(*this), program.Metrics());
    canvas_ = new SchemeCanvas(*editor_, program.Settings(), program.PageSize(), this);
    setWidget(canvas_);
    // A canvas refresh is what brings the object and wire counts up to date, so a change to the
    // scheme needs no call of its own for them.
    connect(canvas_, &SchemeCanvas::refreshed, this, &SchemeWindow::SyncCounts);
    // A fit to sheets gives each scheme its own page, which follows the scheme's extent as it
    // is edited.
    const auto followPage
        = [this] { canvas_->SetPageSize(program_->PageSizeFor(editor_->SchemeExtent())); };
    connect(&program, &GuiProgram::pageSizeChanged, canvas_, followPage);
    // The handler keeps its own copy of followPage, as the local one ends with the constructor.
    // The setting is read at each refresh, so switching the fit on or off takes effect without
    // reconnecting.
    connect(canvas_, &SchemeCanvas::refreshed, this, [this, followPage] {
        if (SheetFitOf(program_->Settings()).On())
            followPage();
    });
    // The panel is shared by the windows: a scale changed while another window is active is not
    // shown here, and FormActivate() writes it when this window's turn comes.
    connect(canvas_, &SchemeCanvas::scaleChanged, this, [this](double scale) {
        if (IsActive())
            StatusPanel::SetPanelText(frame_->Status().ScalePanel(), StatusPanel::ScaleText(scale));
    });
    // Focus given to the window lands on the canvas, which handles the keys.
    setFocusProxy(canvas_);
    resize(420, 299);
    document_.SetFileName(NewSchemeFileName());
    recoveryId_ = program.Recovery().NewId();
    ShowCaption();
}

SchemeWindow::~SchemeWindow()
{
    const BusyCursor busy(frame_->Host());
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

// Compares the scheme's change counters with those last shown, so a refresh that changed neither
// costs two comparisons. With 4 remembered and 5 reported, 5 is stored and the count refreshed;
// the next refresh finds 5 again and does nothing.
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

// A frame without an active window counts as this one being active, so the panels can still be
// written then. A closed window is never active, whatever the frame answers.
bool SchemeWindow::IsActive() const
{
    if (closed_)
        return false;
    const SchemeWindow *active = frame_->ActiveChild();
    return active == this || active == nullptr;
}

void SchemeWindow::Shown()
{
    editor_->Shown();
    frame_->SetSchemeCommands(true);
    canvas_->RefreshView();
}

// Brings the shared selection commands and scale panel to this window's state, since its own
// updates were held back while another window was active.
void SchemeWindow::FormActivate()
{
    editor_->FormActivate();
    frame_->SetSelectionCommands(!editor_->Selection().IsEmpty());
    StatusPanel::SetPanelText(
        frame_->Status().ScalePanel(), StatusPanel::ScaleText(canvas_->Scale()));
}

void SchemeWindow::FormDeactivate()
{
    editor_->FormDeactivate();
    canvas_->RefreshView();
}

// The most lines of kept records and faults one message lists; the rest are counted.
constexpr size_t kReportLines = 30;

// Returns true for a scheme read with faults too, as long as the load itself reports no error. The
// saved state, counts, caption and view are refreshed after a failure as well, and the reason
// stays in loadFailure_.
bool SchemeWindow::LoadFile(const QString &path)
{
    FileError failure;
    const int error = LoadScheme(document_, path.toStdString(), &failure);
    loadFailure_ = failure.reason;
    editor_->SetSaved(document_.IsSaved());
    editor_->RefreshElemCount();
    editor_->RefreshWireCount();
    ShowCaption();
    canvas_->RefreshView();
    if (error == 0 && !document_.ReadReport().Empty()) {
        const SchemeReadReport &report = document_.ReadReport();
        // The heading names the file; the report's lines follow as the core wrote them.
        const std::string text
            = tr("Схема %1").arg(path).toStdString() + "\r\n\r\n" + report.Message(kReportLines);
        const std::string title = tr("Открытие схемы").toStdString();
        if (report.HasFaults())
            frame_->Host().Error(text, MsgButtons::Ok, title);
        else
            frame_->Host().Warning(text, MsgButtons::Ok, title);
    }
    return error == 0;
}

namespace {

// Two spellings of one path, such as "a/../b" and "b", match when they lead to the same existing
// file. If the file system cannot tell, as when neither file exists, the texts are compared
// instead.
bool SameFile(const std::string &a, const std::string &b)
{
    std::error_code ec;
    const bool same = std::filesystem::equivalent(a, b, ec);
    return ec ? a == b : same;
}

} // namespace

// Any answer but Yes returns false with nothing written. Saving a faulty scheme under another file
// asks nothing, as the source file stays whole. The recovery copy goes only after a successful
// save, so a failed one leaves it in place.
bool SchemeWindow::SaveFile(const QString &path)
{
    // A scheme read with faults differs from its file: writing it over the file makes the
    // loss final, so the user decides. Kept records alone are written back whole.
    if (document_.ReadReport().HasFaults() && SameFile(document_.FileName(), path.toStdString())
        && frame_->Host().Confirm(tr("Схема прочитана с ошибками. Сохранить?").toStdString(),
               MsgButtons::YesNoCancel, tr("Сохранение схемы").toStdString())
            != MsgAnswer::Yes)
        return false;
    const int error = SaveScheme(document_, path.toStdString());
    editor_->SetSaved(document_.IsSaved());
    ShowCaption();
    if (error == 0)
        program_->Recovery().Remove(recoveryId_);
    return error == 0;
}

// A saved scheme needs no copy: an old one is removed and the result is true, though nothing was
// written.
bool SchemeWindow::KeepRecoveryCopy(FileError *error)
{
    if (document_.IsSaved()) {
        program_->Recovery().Remove(recoveryId_);
        return true;
    }
    return program_->Recovery().Write(recoveryId_, document_, error);
}

bool SchemeWindow::LoadRecoveryCopy(const RecoveryCopy &copy)
{
    if (!ReadRecoveryCopy(document_, copy))
        return false;
    // The window takes over the copy's id in place of the one from the constructor, so later
    // writes, a save or a close act on that same copy. A failed read returns earlier and keeps the
    // old id.
    recoveryId_ = copy.id;
    // Recovered content counts as unsaved.
    editor_->SetSaved(false);
    editor_->RefreshElemCount();
    editor_->RefreshWireCount();
    ShowCaption();
    canvas_->RefreshView();
    return true;
}

void SchemeWindow::closeEvent(QCloseEvent *event)
{
    // The Save command acts on the active window: the one asked about must be it.
    frame_->ActivateChild(this);
    if (!editor_->ConfirmClose()) {
        event->ignore();
        return;
    }
    const BusyCursor busy(frame_->Host());
    // Closed with its changes or without them, the scheme needs no recovery any more.
    program_->Recovery().Remove(recoveryId_);
    // The selection goes first, while the window still answers for the Edit commands; the
    // panels are cleared after it, as it would show the cross cursor's point again.
    editor_->Selection().ClearSelection();
    // From here IsActive() is false, so late calls from the editor cannot refill the panels
    // cleared below.
    closed_ = true;
    StatusPanel &status = frame_->Status();
    for (QLabel *panel : {status.SavedPanel(), status.ElemsPanel(), status.WiresPanel(),
             status.CoordPanel(), status.ScalePanel()})
        StatusPanel::SetPanelText(panel, {});
    if (frame_->Children().isEmpty())
        frame_->SetSchemeCommands(false);
    event->accept();
}

void SchemeWindow::FocusCanvas()
{
    canvas_->setFocus();
}

// Only queues a repaint of the viewport; the scroll range is left alone, as the objects have not
// changed.
void SchemeWindow::ShowTarget(bool visible)
{
    editor_->SetTargetVisible(visible);
    canvas_->viewport()->update();
}

void SchemeWindow::RepaintScheme()
{
    canvas_->RefreshView();
}

// The fields are refreshed before the view, so the repaint shows their new contents.
void SchemeWindow::RefreshLabels()
{
    RefreshFields(document_.Scheme());
    canvas_->RefreshView();
}

// An entry with a kind gives its name; one without gives its keyword and a null kind. Nothing is
// returned when the frame has no current entry.
std::optional<TKindEntry> SchemeWindow::CurrentKindEntry() const
{
    const TGroupEntry *entry = frame_->CurrentEntry();
    if (!entry)
        return std::nullopt;
    return TKindEntry {entry->kind ? entry->name : entry->keyword, entry->kind};
}

void SchemeWindow::ShowCursor(EditorCursor cursor)
{
    canvas_->ShowCursor(cursor);
}

void SchemeWindow::ShowSavedPanel(const std::string &text)
{
    if (IsActive())
        StatusPanel::SetPanelText(frame_->Status().SavedPanel(), QString::fromStdString(text));
}

void SchemeWindow::ShowCoordPanel(const std::string &text)
{
    if (IsActive())
        StatusPanel::SetPanelText(frame_->Status().CoordPanel(), QString::fromStdString(text));
}

void SchemeWindow::ShowElemsPanel(const std::string &text)
{
    if (IsActive())
        StatusPanel::SetPanelText(frame_->Status().ElemsPanel(), QString::fromStdString(text));
}

void SchemeWindow::ShowWiresPanel(const std::string &text)
{
    if (IsActive())
        StatusPanel::SetPanelText(frame_->Status().WiresPanel(), QString::fromStdString(text));
}

void SchemeWindow::SetSelectionCommands(bool selected)
{
    if (IsActive())
        frame_->SetSelectionCommands(selected);
}

void SchemeWindow::SetUndoCommands(bool undo, bool redo, bool history)
{
    if (IsActive())
        frame_->SetUndoCommands(undo, redo, history);
}

// Passed on without the IsActive() check, unlike the selection and undo states.
void SchemeWindow::SetClipboardFilled(bool filled)
{
    frame_->SetClipboardFilled(filled);
}

bool SchemeWindow::EditDecoration(TDecoration &decoration)
{
    // The qualified name picks the free function; unqualified, it would find this method instead.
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
    frame_->SelectGroup(index);
}

void SchemeWindow::SelectKind(int index)
{
    frame_->SelectKind(index);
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
    return LabelDialog::EditMarkLabel(
        *editor_, primitive, label, program_->Settings().markFont, this);
}

bool SchemeWindow::EditInscription(TInscription &inscription)
{
    return LabelDialog::EditInscription(*editor_, inscription, this);
}

TPinDialogResult SchemeWindow::PinDialog(const TPinDialogState &state)
{
    return PinDialog::Ask(state, this);
}

std::optional<int> SchemeWindow::ChooseFromHistory(
    const std::vector<std::string> &descriptions, int undoneCount)
{
    return HistoryDialog::Choose(descriptions, undoneCount, frame_->DialogParent());
}

// Saves the frame's active scheme, which is this one only if the window was activated first, as
// closeEvent() does.
void SchemeWindow::SaveCommand()
{
    frame_->SaveActiveScheme();
}

void SchemeWindow::AddRecentFile(const std::string &path)
{
    frame_->AddRecentFile(path);
}

// Refreshes both counts unconditionally and leaves the counters of SyncCounts() as they were, so
// the next canvas refresh may update them once more.
void SchemeWindow::RefreshPanels()
{
    editor_->SetSaved(document_.IsSaved());
    editor_->RefreshElemCount();
    editor_->RefreshWireCount();
    ShowCaption();
}

} // namespace velmora
