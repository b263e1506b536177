#pragma once

#include "core/app/Recovery.h"
#include "core/document/DocumentEvents.h"
#include "core/document/SchemeDocument.h"
#include "core/editor/EditorHost.h"
#include "core/editor/SchemeEditor.h"
#include "render/QtImageProbe.h"

#include <QMdiSubWindow>

namespace velmora {

class GuiProgram;
class SchemeFrame;
class SchemeCanvas;

// One scheme window: a child of the frame that edits one scheme. It holds the scheme's
// document and editor and a canvas that draws them, answers the editor's requests (the kind to
// place, the cursor, the status panels, the Edit commands, saving before an unsaved scheme is
// closed) and draws with the program's settings at its page size.
class SchemeWindow : public QMdiSubWindow, private TEditorHost, private TDocumentEvents
{
    Q_OBJECT

public:
    SchemeWindow(GuiProgram &program, SchemeFrame &frame);
    ~SchemeWindow() override;

    TSchemeDocument &Document() { return document_; }
    TSchemeEditor &Editor() { return *editor_; }
    SchemeCanvas &Canvas() const { return *canvas_; }
    QString FilePath() const;
    // Never saved: the scheme still carries the name of a new one.
    bool IsNew() const;
    // Nothing on the scheme: no primitive and no decoration, and nothing kept from its file.
    bool IsEmpty() const { return editor_->IsEmpty() && document_.Scheme().Kept().Empty(); }
    // Closed and waiting to be destroyed: no longer a window of the program.
    bool IsClosed() const { return closed_; }

    // Life of the window, called by the main window.
    void Shown();
    void FormActivate();
    void FormDeactivate();

    // Reads the scheme file; false when it cannot be opened, the reason in LoadFailure. What
    // the reading kept or found wrong is shown in one message.
    bool LoadFile(const QString &path);
    const std::string &LoadFailure() const { return loadFailure_; }
    // Saves to the path and gives the window that name; false when it failed or the user
    // would not write a scheme read with faults over its file.
    bool SaveFile(const QString &path);

    // The recovery copy of the scheme: written while the scheme holds changes, removed once it
    // holds none (saved, or undone to where it was saved). False, and why in error, when the
    // copy could not be written.
    bool KeepRecoveryCopy(FileError *error);
    // Reads a copy an earlier run left as this window's changed scheme; the copy becomes this
    // window's own, kept until the scheme is saved or closed. False when it cannot be read.
    bool LoadRecoveryCopy(const RecoveryCopy &copy);

    void FocusCanvas();
    // The cross cursor shows while nothing is selected.
    void ShowTarget(bool visible);
    void RepaintScheme();
    // Recomputes the texts of every mark and table.
    void RefreshLabels();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // TEditorHost
    std::optional<TKindEntry> CurrentKindEntry() const override;
    void ShowCursor(EditorCursor cursor) override;
    void ShowSavedPanel(const std::string &text) override;
    void ShowCoordPanel(const std::string &text) override;
    void ShowElemsPanel(const std::string &text) override;
    void ShowWiresPanel(const std::string &text) override;
    void SetSelectionCommands(bool selected) override;
    void SetUndoCommands(bool undo, bool redo, bool history) override;
    void SetClipboardFilled(bool filled) override;
    bool EditDecoration(TDecoration &decoration) override;
    void Beep() override;
    void Repaint() override;
    void SelectGroup(int index) override;
    void SelectKind(int index) override;
    void ScrollHalfPage(int dx, int dy) override;
    bool EditParams(TPrimitive &primitive) override;
    bool EditMarkLabel(TPrimitive &primitive, int label) override;
    bool EditInscription(TInscription &inscription) override;
    TPinDialogResult PinDialog(const TPinDialogState &state) override;
    void SaveCommand() override;
    std::optional<int> ChooseFromHistory(
        const std::vector<std::string> &descriptions, int undoneCount) override;
    // TDocumentEvents
    void AddRecentFile(const std::string &path) override;
    void RefreshPanels() override;

    void ShowCaption();
    // Undo, paste and deletion create and destroy primitives behind the editor's back: the
    // counts are shown again whenever the scheme's counters moved.
    void SyncCounts();
    bool IsActive() const;

    GuiProgram *program_;
    SchemeFrame *frame_;
    QtImageProbe images_;
    TSchemeDocument document_;
    std::unique_ptr<TSchemeEditor> editor_;
    SchemeCanvas *canvas_;
    bool closed_ = false;
    std::string loadFailure_;
    // The name of this window's recovery copy in the program's recovery folder.
    std::string recoveryId_;
    int shownElemChanges_ = 0;
    int shownWireChanges_ = 0;
};

} // namespace velmora
