#pragma once

#include "core/document/SchemeDocument.h"
#include "core/editor/EditingOptions.h"
#include "core/library/Geometry.h"
#include "core/model/SchemeObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class DeletedObjects;

// What the history asks of the window it belongs to: hide the pin frame before objects move or
// vanish, and update the Undo, Redo and History commands after every change of the history.
class UndoHistoryEvents
{
public:
    virtual ~UndoHistoryEvents() = default;

    virtual void HidePinFrame() { }
    virtual void UndoCommandsChanged() { }
};

// The kinds of recorded action, by what replaying the record does: a creation's record destroys
// the objects, a move's moves them back, a property change's swaps their property blocks, a
// deletion's brings them back, a replacement's runs its steps. Replaying a record of one kind
// leaves a record of the inverse kind in its place; None is what a failed replay leaves.
enum class RecordKind
{
    None,
    Create,
    Move,
    Properties,
    Delete,
    // The parts of one edit as steps undone and redone as a whole, such as an assembly built
    // around an element: its objects changed in ways no property block holds and others were
    // created beside them.
    Replace,
};

// One recorded action: its kind (which changes at every replay), its description (which never
// does) and the data that performs its inverse.
struct UndoRecord
{
    // An object written into a deletion record, in the order of its text: a primitive by its
    // collection and name, a decoration by its serial, each with its index among its own sort.
    // Restoring gives decorations their old serials, maps old names to the re-created
    // primitives and puts every object back at its old place in the scheme's order.
    struct Written
    {
        std::string name;
        int serial = 0;
        int index = 0;
    };
    // An element that stays when the objects go but has pins linked to them: its pins as
    // they were, so that restoring puts them back in their old order.
    struct OuterPins
    {
        std::string elem;
        std::vector<std::pair<Point, std::string>> pins; // relative position, linked name
    };

    // How a deletion destroyed its objects, kept by the deletion's record and by the record
    // that undoing it leaves: the positions among the written objects of the selected ones, in
    // the selection's order, and whether its elements took the wires at their pins along.
    // Which pins the elements that stay keep depends on that order, so redo destroys the
    // objects the same way. Without selected positions they go in the written order.
    struct Destruction
    {
        std::vector<int> selected;
        bool withWires = false;
    };

    RecordKind kind = RecordKind::None;
    std::string description;
    std::vector<std::string> data;
    std::vector<Written> written;
    std::vector<OuterPins> outerPins;
    Destruction destruction;
    // A property change that renamed its primitive: the name its replay gives back. The ":"
    // line names the primitive as it is called after the change.
    std::string rename;
    // The record holds every primitive of the scheme: what it brings back is linked exactly as
    // written, one-sided links included, with no link check to tie it to objects that stayed
    // (there are none). Kept through every replay.
    bool wholeScheme = false;
    // A replacement's steps in the order the next replay runs them, the newest first; for an
    // assembly built around an element: first the objects there are now go, then the ones
    // there were come back. Each replay reverses them.
    std::vector<UndoRecord> steps;
    // A deletion's objects themselves, kept instead of their text: what a deletion destroys
    // comes back as it went. Without them (a replacement's objects, which stay and change)
    // the objects come back from the text in data.
    std::shared_ptr<DeletedObjects> deleted;
};

// The selection the Delete command destroys, in its order, and whether its elements take the
// wires at their pins along.
struct DeletionOrder
{
    std::vector<TSchemeObject *> selected;
    bool withWires = false;
};

// The choice in the history dialog: which records accepting the selected item replays, the
// button's caption and how each item is drawn.
class THistoryPick
{
public:
    THistoryPick(int selected, int count, int undone)
        : selected_(selected), count_(count), undone_(undone)
    { }

    // Replay's argument: negative undoes that many records, positive redoes them.
    int ReplayCount() const;
    // "Выбрано действий: " and the replay count.
    std::string Message() const;
    // "Отменить" when the choice undoes, "Повторить" when it redoes.
    std::string OkCaption() const;
    bool IsDone(int item) const { return item < count_ - undone_; }
    // The items the choice replays, drawn on a coloured background.
    bool InRange(int item) const;

private:
    int selected_;
    int count_;
    int undone_;
};

// The undo/redo history of one scheme window. Each record holds exactly what performs the
// inverse of its action: names and scheme text, and for a deletion the deleted objects
// themselves; replaying it performs the inverse and stores the inverse of that in its place, so
// one record serves undo and redo by turns. Records come only from an Edit (see Edit.h), one
// record per committed edit.
//
// The history also keeps the clean point: how many records were done when the scheme last
// matched its file (saved or read). Undoing or redoing away from it marks the document changed,
// coming back to it marks it unchanged again. The document's saved flag stays the one truth:
// the history takes the clean point from it before every push and replay, so a save moves the
// point to where the history stands, and a change made without a step while the history stands
// at the point loses it (no position then gives the file's scheme back).
class UndoHistory
{
public:
    UndoHistory(TSchemeDocument &document, const EditingOptions &settings,
        UndoHistoryEvents *events = nullptr);
    UndoHistory(const UndoHistory &) = delete;
    UndoHistory &operator=(const UndoHistory &) = delete;

    // Negative: undoes that many records, newest first; positive: redoes that many.
    void Replay(int n);
    // Accepting item i of the history dialog: undoes every done record from the newest down to
    // it, or redoes every undone one up to it.
    void ReplayChosen(int item);
    // Undoes the newest `steps` done records and forgets them: for a dialog cancelled after the
    // dialogs it opened committed steps of their own (an assembly built from the parameter
    // dialog), so that the scheme is as the dialog found it. The undone records the first of
    // those steps discarded come back, so the history is as the dialog found it too.
    void Withdraw(int steps);

    int Count() const { return static_cast<int>(records_.size()); }
    int UndoneCount() const { return undoneCount_; }
    bool CanUndo() const { return undoneCount_ < Count(); }
    bool CanRedo() const { return undoneCount_ > 0; }
    // The number of done records: where the history stands.
    int Position() const { return Count() - undoneCount_; }
    // How many steps were ever pushed: tells whether an action pushed one, even when a full
    // history dropped its oldest record for it.
    int PushedSteps() const { return pushedSteps_; }
    // While held, every step pushed is kept whatever the capacity, so that a dialog can withdraw
    // the steps its nested dialogs pushed (an assembly built from the parameter dialog) at a
    // history depth of 0 or 1 too. The last release trims the history to its capacity.
    void Hold() { ++holds_; }
    void Release();
    // The scheme changed in a way no step records (a decoration resized, a pin added, a pin
    // handed to an assembly, a short-circuit point placed): no position gives the file's scheme
    // back any more.
    void ChangedOutside() { clean_.reset(); }
    // Where the scheme matched its file, if any position still does.
    std::optional<int> CleanPoint() const { return clean_; }
    const UndoRecord &Record(int i) const { return records_.at(static_cast<size_t>(i)); }
    std::vector<std::string> Descriptions() const;

    // The name a record gives an object: a primitive's unique name, a decoration's class name,
    // "#" and its serial; empty for anything else.
    static std::string ObjectName(const TSchemeObject &object);
    // The element, else the wire, else the decoration of that name.
    TSchemeObject *FindObject(const std::string &name) const;

    // Appends the data of a record of that kind for the objects; false on failure.
    bool FillRecord(const std::vector<TSchemeObject *> &objects, RecordKind kind,
        UndoRecord &record, const Point *offset);
    bool AddObjectName(const TSchemeObject &object, std::vector<std::string> &data, bool colon);
    // ":" and the name, then the parameter and mark lines of a primitive (absolute) or the
    // block of a decoration.
    bool AddObjectProperties(const TSchemeObject &object, std::vector<std::string> &data);
    // Finds the object that the ":" line names; with a collect list only adds it there,
    // otherwise reads the lines after it into the object.
    void ApplyProperties(
        const std::vector<std::string> &data, std::vector<TSchemeObject *> *collect);

private:
    friend class Edit;

    // The record of one part of an edit for the objects (the null ones left out): nothing
    // with a capacity of 0, nothing (and the message "Действие над ничем") without objects,
    // nothing when the objects cannot be written. A move needs its offset, a deletion may
    // say how it destroys its objects.
    std::optional<UndoRecord> Write(RecordKind kind, const std::vector<TSchemeObject *> &objects,
        const Point *offset = nullptr, const DeletionOrder *order = nullptr);
    // An edit's commit: the undone records go, the step (if any) becomes the newest record,
    // the oldest beyond the capacity go, and the Undo, Redo and History commands follow. True
    // when the step was kept.
    bool Push(std::optional<UndoRecord> step);
    // An edit's revert: replays its parts, newest first, outside the history.
    void Revert(std::vector<UndoRecord> &parts);
    RecordKind ReplaySteps(UndoRecord &record, bool &refresh);
    RecordKind ReplayStep(UndoRecord &record, std::vector<TSchemeObject *> &work, bool &refresh);
    RecordKind UndoCreation(UndoRecord &record, std::vector<TSchemeObject *> &work);
    RecordKind UndoMove(UndoRecord &record, std::vector<TSchemeObject *> &work);
    RecordKind SwapProperties(UndoRecord &record, std::vector<TSchemeObject *> &work);
    RecordKind RestoreDeletion(UndoRecord &record, std::vector<TSchemeObject *> &work);
    // A deletion's record of the objects: their places and the pins of the elements that stay,
    // and their text, or for a deletion that destroys them in that order the objects
    // themselves, which the record then takes as the scheme lets go of them until it is sealed.
    void FillDeletion(const std::vector<TSchemeObject *> &objects, UndoRecord &record,
        const DeletionOrder *order);
    // The record and its steps take no more of the objects the scheme lets go of.
    static void Seal(UndoRecord &record);
    void RestoreIdentities(const UndoRecord &record, const std::vector<TSchemeObject *> &work);
    void CommandsChanged();
    // Takes the clean point from the document's saved flag (see the class comment).
    void SyncCleanPoint();
    // Drops the oldest records beyond the capacity.
    void Trim();

    TSchemeDocument &document_;
    const EditingOptions &settings_;
    UndoHistoryEvents *events_;
    std::vector<UndoRecord> records_;
    int undoneCount_ = 0;
    std::optional<int> clean_ = 0;
    int pushedSteps_ = 0;
    int holds_ = 0;
    // The undone records the latest push discarded, with the clean point among them, so that
    // withdrawing the steps pushed since gives them back.
    struct Discarded
    {
        int atPush = -1;
        std::vector<UndoRecord> records;
        std::optional<int> clean;
    };
    Discarded discarded_;
};

// Holds the history (UndoHistory::Hold) from its construction to its release or its end.
class HistoryHold
{
public:
    explicit HistoryHold(UndoHistory &history) : history_(&history) { history.Hold(); }
    ~HistoryHold() { Release(); }
    HistoryHold(const HistoryHold &) = delete;
    HistoryHold &operator=(const HistoryHold &) = delete;

    void Release()
    {
        if (history_ != nullptr) {
            history_->Release();
            history_ = nullptr;
        }
    }

private:
    UndoHistory *history_;
};

} // namespace velmora
