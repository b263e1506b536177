/*
 * Records edits of a scheme and replays them backwards and forwards. Write turns objects into a
 * record and Push appends it to records_, whose last undoneCount_ entries are the undone ones.
 * Replay works on a record in place: it carries out the step and rewrites the record into its own
 * inverse, so one slot serves undo and then redo. clean_ remembers the position at which the
 * document was saved, and SyncCleanPoint has to read the document's flag before the position
 * changes. Records name their objects by text, so a restored deletion must get its serials, places
 * and pins back before later records are replayed.
 */
#include "core/editor/UndoHistory.h"

#include "core/text/Translation.h"

#include "core/document/FieldRefresh.h"
#include "core/document/LinkCheck.h"
#include "core/document/SchemeText.h"
#include "core/document/Transfer.h"
#include "core/editor/Deletion.h"
#include "core/model/Elem.h"
#include "core/model/PointMath.h"
#include "core/model/PointerMap.h"
#include "core/text/Strings.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <unordered_map>

namespace velmora {

namespace {

constexpr const char *kRecordTitle = TrNoop("UndoHistory", "Возврат действия");
constexpr const char *kReplayTitle = TrNoop("UndoHistory", "Выполнение действия");
constexpr const char *kApplyTitle = TrNoop("UndoHistory", "Загрузка схемы");

// Inside a record's own bookkeeping elements and wires are told apart, since their names are
// unique only within their own collection.
std::string TaggedName(const TPrimitive &prim)
{
    // RestoreIdentities strips the tag with substr(2) and tells the collection by its first
    // character, so both tags must stay two characters long.
    return (prim.AsWire() != nullptr ? "W:" : "E:") + prim.Name();
}

// A primitive's property block: its parameter lines and mark lines with absolute positions,
// without the pin or segment line that follows them. Their number is not the kind's: kept
// lines add to it and parameters of the standards methods that are not given are left out.
void WriteProperties(const TPrimitive &prim, std::vector<std::string> &data)
{
    prim.WritePropertyText(data);
}

// "Создание примитива", "Удаление нескольких примитивов", ...
std::string Description(RecordKind kind, size_t objectCount)
{
    const bool one = objectCount == 1;
    switch (kind) {
    case RecordKind::Create:
        return one ? Tr("UndoHistory", "Создание примитива")
                   : Tr("UndoHistory", "Создание нескольких примитивов");
    case RecordKind::Move:
        return one ? Tr("UndoHistory", "Перемещение примитива")
                   : Tr("UndoHistory", "Перемещение нескольких примитивов");
    case RecordKind::Properties:
        return one ? Tr("UndoHistory", "Изменение свойств примитива")
                   : Tr("UndoHistory", "Изменение свойств нескольких примитивов");
    default:
        return one ? Tr("UndoHistory", "Удаление примитива")
                   : Tr("UndoHistory", "Удаление нескольких примитивов");
    }
}

} // namespace

// Turns the chosen list item into the signed step count Replay takes: negative undoes, positive
// redoes, and zero cannot come out. With 5 records of which 2 are undone, items 0 to 2 are done
// and 3 to 4 undone. Item 3 gives k = 0 and so 1 redo, item 4 gives 2, item 2 gives -1 and item 0
// gives -3.
int THistoryPick::ReplayCount() const
{
    const int k = selected_ + undone_ - count_;
    return k >= 0 ? k + 1 : k;
}

std::string THistoryPick::Message() const
{
    return WithValues(Tr("UndoHistory", "Выбрано действий: %1"), {std::to_string(ReplayCount())});
}

std::string THistoryPick::OkCaption() const
{
    return ReplayCount() < 0 ? Tr("UndoHistory", "Отменить") : Tr("UndoHistory", "Повторить");
}

// Whether the item would be replayed along with the selected one. With 5 records and 2 undone the
// newest done item is 2: selecting 1 covers items 1 to 2, selecting 4 covers items 3 to 4. The
// range stops at the border between done and undone.
bool THistoryPick::InRange(int item) const
{
    const int newestDone = count_ - undone_ - 1;
    if (selected_ <= newestDone) {
        return item >= selected_ && item <= newestDone;
    }
    return item >= count_ - undone_ && item <= selected_;
}

UndoHistory::UndoHistory(
    TSchemeDocument &document, const EditingOptions &settings, UndoHistoryEvents *events)
    : document_(document), settings_(settings), events_(events)
{ }

void UndoHistory::CommandsChanged()
{
    if (events_ != nullptr) {
        events_->UndoCommandsChanged();
    }
}

std::vector<std::string> UndoHistory::Descriptions() const
{
    std::vector<std::string> descriptions;
    for (const UndoRecord &record : records_) {
        descriptions.push_back(record.description);
    }
    return descriptions;
}

// Builds a record without storing it; Push does that. Null objects are dropped first, and if
// nothing is left the user is told and no record comes back. A deletion given with its order keeps
// the objects themselves, while one without an order is written as text by FillRecord.
std::optional<UndoRecord> UndoHistory::Write(RecordKind kind,
    const std::vector<TSchemeObject *> &objects, const Point *offset, const DeletionOrder *order)
{
    std::vector<TSchemeObject *> present;
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(present),
        [](const TSchemeObject *object) { return object != nullptr; });
    if (present.empty()) {
        document_.Host().Error(Tr("UndoHistory", "Действие над ничем"), MsgButtons::Ok,
            Tr("UndoHistory", kRecordTitle));
        return std::nullopt;
    }
    UndoRecord record;
    try {
        if (kind == RecordKind::Delete && order != nullptr) {
            // The objects really go: the record keeps them.
            FillDeletion(present, record, order);
        } else if (!FillRecord(present, kind, record, offset)) {
            return std::nullopt;
        }
    } catch (const std::exception &) {
        // A record that failed halfway is dropped whole, so the caller gets no record instead of a
        // partly filled one.
        return std::nullopt;
    }
    record.kind = kind;
    record.description = Description(kind, present.size());
    return record;
}

// Brings clean_ in line with the document's saved flag, which can change without the history. A
// saved document makes the current position the clean one. An unsaved document at the clean
// position was changed without a record, so no position stands for the saved scheme any more.
void UndoHistory::SyncCleanPoint()
{
    if (document_.IsSaved()) {
        clean_ = Position();
    } else if (clean_ == Position()) {
        clean_.reset();
    }
}

// A composite record keeps its deletions inside its steps, possibly nested, so sealing goes down
// through them.
void UndoHistory::Seal(UndoRecord &record)
{
    if (record.deleted) {
        record.deleted->Seal();
    }
    for (UndoRecord &step : record.steps) {
        Seal(step);
    }
}

// Appends a step after the done records; the undone ones go, since they can no longer follow from
// the scheme. This happens even when the step is empty or not kept. Returns whether the step was
// stored, which tells the caller if there is something to withdraw.
bool UndoHistory::Push(std::optional<UndoRecord> step)
{
    if (step) {
        Seal(*step);
    }
    SyncCleanPoint();
    if (undoneCount_ > 0) {
        // The undone records are set aside with the push count of this moment, so that Withdraw
        // can bring them back once it has taken off whatever was pushed since. This must come
        // before the resize below, which cuts them from records_.
        discarded_.atPush = pushedSteps_;
        discarded_.records.assign(std::make_move_iterator(records_.end() - undoneCount_),
            std::make_move_iterator(records_.end()));
        discarded_.clean = clean_;
    }
    records_.resize(records_.size() - static_cast<size_t>(undoneCount_));
    undoneCount_ = 0;
    if (clean_ && *clean_ > Position()) {
        // The file's scheme lay among the undone records, which go now.
        clean_.reset();
    }
    // A capacity of 0 switches the history off, except while a hold is in force: then steps are
    // kept for the time being, and Release trims them when the last hold ends.
    const bool kept = step.has_value() && (settings_.historyCount != 0 || holds_ > 0);
    if (kept) {
        records_.push_back(std::move(*step));
        ++pushedSteps_;
    }
    if (holds_ == 0) {
        Trim();
    }
    CommandsChanged();
    return kept;
}

// Drops the oldest records beyond the capacity and shifts the clean position by the same number.
// With a capacity of 10 and 12 records, 2 go: a clean position of 3 becomes 1, while 1 would
// become -1 and is forgotten, because the saved scheme can no longer be reached by undoing.
void UndoHistory::Trim()
{
    const size_t capacity = settings_.historyCount;
    if (records_.size() <= capacity) {
        return;
    }
    const size_t dropped = records_.size() - capacity;
    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(dropped));
    if (clean_) {
        *clean_ -= static_cast<int>(dropped);
        if (*clean_ < 0) {
            clean_.reset();
        }
    }
}

// Holds are counted, so the trimming put off by Push happens when the outermost one ends. A
// release without a hold does nothing.
void UndoHistory::Release()
{
    if (holds_ > 0 && --holds_ == 0) {
        Trim();
        CommandsChanged();
    }
}

std::string UndoHistory::ObjectName(const TSchemeObject &object)
{
    if (const TPrimitive *prim = object.AsPrimitive()) {
        return prim->Name();
    }
    if (const TDecoration *decoration = object.AsDecoration()) {
        return decoration->ClassName() + "#" + std::to_string(decoration->Serial());
    }
    return "";
}

// The reverse of ObjectName: primitives are looked up by name, then a decoration by the class and
// serial around the '#'. For "TFoo#12" both the class "TFoo" and the serial 12 must match. A name
// that fits nothing gives null, which callers must expect, since the object may be gone.
TSchemeObject *UndoHistory::FindObject(const std::string &name) const
{
    const TScheme &scheme = document_.Scheme();
    if (TPrimitive *elem = scheme.Elems().PrimOfName(name)) {
        return elem;
    }
    if (TPrimitive *wire = scheme.Wires().PrimOfName(name)) {
        return wire;
    }
    const size_t hash = name.find('#');
    if (hash == std::string::npos) {
        return nullptr;
    }
    const std::optional<std::int32_t> serial = ParseInt(name.substr(hash + 1));
    if (!serial) {
        return nullptr;
    }
    for (const auto &decoration : scheme.Decorations()) {
        if (decoration->Serial() == *serial && decoration->ClassName() == name.substr(0, hash)) {
            return decoration.get();
        }
    }
    return nullptr;
}

// Writes the name as a line of its own, with a leading ':' where it opens a property block. An
// object that has no name is reported and adds no line.
bool UndoHistory::AddObjectName(
    const TSchemeObject &object, std::vector<std::string> &data, bool colon)
{
    std::string name = ObjectName(object);
    if (name.empty()) {
        document_.Host().Error(
            WithValues(
                Tr("UndoHistory", "Ошибка регистрации объекта класса: %1"), {object.ClassName()}),
            MsgButtons::Ok, Tr("UndoHistory", "Регистрация объекта"));
        return false;
    }
    data.push_back(colon ? ":" + name : std::move(name));
    return true;
}

bool UndoHistory::AddObjectProperties(const TSchemeObject &object, std::vector<std::string> &data)
{
    if (!AddObjectName(object, data, true)) {
        return false;
    }
    if (const TPrimitive *prim = object.AsPrimitive()) {
        WriteProperties(*prim, data);
        return true;
    }
    if (const TDecoration *decoration = object.AsDecoration()) {
        decoration->WriteText(data, false);
        return true;
    }
    data.pop_back();
    document_.Host().Error(Tr("UndoHistory", "Недопустимый объект!"), MsgButtons::Ok,
        Tr("UndoHistory", "Дамп свойств"));
    return false;
}

// Writes the lines that the matching replay reads back. A creation is one name per line; a move
// starts with its offset as "x,y" and the names follow; properties are blocks opened by ":name"; a
// deletion is the objects' text. UndoCreation, UndoMove and SwapProperties rely on these layouts,
// so a change here needs one there.
bool UndoHistory::FillRecord(const std::vector<TSchemeObject *> &objects, RecordKind kind,
    UndoRecord &record, const Point *offset)
{
    UiHost &host = document_.Host();
    switch (kind) {
    case RecordKind::Create:
        record.data.reserve(record.data.size() + objects.size());
        for (const TSchemeObject *object : objects) {
            AddObjectName(*object, record.data, false);
        }
        return true;
    case RecordKind::Move:
        if (offset == nullptr) {
            host.Error(Tr("UndoHistory", "Не задан указатель на координату перемещения"),
                MsgButtons::Ok, Tr("UndoHistory", kRecordTitle));
            return false;
        }
        record.data.push_back(std::to_string(offset->x) + "," + std::to_string(offset->y));
        for (const TSchemeObject *object : objects) {
            AddObjectName(*object, record.data, false);
        }
        return true;
    case RecordKind::Properties:
        for (const TSchemeObject *object : objects) {
            AddObjectProperties(*object, record.data);
        }
        return true;
    case RecordKind::Delete:
        FillDeletion(objects, record, nullptr);
        return true;
    default:
        host.Error(Tr("UndoHistory", "Попытка запомнить недопустимое действие"), MsgButtons::Ok,
            Tr("UndoHistory", kRecordTitle));
        return false;
    }
}

// Notes what a later restoration needs: each object's tagged name or serial, its index in its
// collection, and the pins of staying elements that were linked to it. It must run while the
// objects are still in the scheme, because the indices and links are read from there. With an
// order the objects are handed to DeletedObjects; without one they are written as text.
void UndoHistory::FillDeletion(
    const std::vector<TSchemeObject *> &objects, UndoRecord &record, const DeletionOrder *order)
{
    // A wire takes its short-circuit point with it when it goes, so the point is written
    // too: otherwise bringing the wire back would lose it. Each object is looked up by its
    // first place in the list, in one table: a deletion of everything at a hundred thousand
    // elements pays for every table of them.
    std::vector<TSchemeObject *> list = objects;
    // For each place in the list, the place where the same object first stood. A list of A, B, A
    // gives 0, 1, 0, so the repeated A finds the index noted for its first place.
    std::vector<int> first;
    first.reserve(objects.size());
    PointerMap<TSchemeObject, int> places;
    places.Reserve(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        first.push_back(*places.Insert(objects[i], static_cast<int>(i)).first);
    }
    for (const TSchemeObject *object : objects) {
        const TWire *wire = object->AsWire();
        if (wire != nullptr && wire->ShortPoint() != nullptr
            && places.Insert(wire->ShortPoint(), static_cast<int>(list.size())).second) {
            first.push_back(static_cast<int>(list.size()));
            list.push_back(wire->ShortPoint());
        }
    }
    const TScheme &scheme = document_.Scheme();
    // Each object's index among its own sort; one outside its list (which a record never
    // holds) gets the list's length. The elements that stay are looked at on the same pass:
    // those with pins linked to the objects are noted with all their pins.
    std::vector<int> indices(list.size(), -1);
    const TElems &elems = scheme.Elems();
    for (int i = 0; i < elems.Count(); ++i) {
        const TElem &elem = elems.Elem(i);
        if (const int *place = places.Find(&elem)) {
            indices[static_cast<size_t>(*place)] = i;
            continue;
        }
        // One link to a deleted object is enough to note the element; the scan stops at the first.
        bool touched = false;
        for (int n = 1; n <= elem.PinCount() && !touched; ++n) {
            touched = elem.PinLink(n) != nullptr && places.Contains(elem.PinLink(n));
        }
        if (!touched) {
            continue;
        }
        // The pins are noted in full, also those leading elsewhere, since RestoreIdentities
        // compares the element's current pins with this list and then rebuilds them from it. An
        // empty name stands for a pin without a link.
        UndoRecord::OuterPins outer {TaggedName(elem), {}};
        for (int n = 1; n <= elem.PinCount(); ++n) {
            const TPrimitive *link = elem.PinLink(n);
            outer.pins.emplace_back(elem.PinPos(n), link != nullptr ? TaggedName(*link) : "");
        }
        record.outerPins.push_back(std::move(outer));
    }
    const auto note = [&places, &indices](const auto &items) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (const int *place = places.Find(items[i].get())) {
                indices[static_cast<size_t>(*place)] = static_cast<int>(i);
            }
        }
    };
    note(scheme.Wires().Items());
    note(scheme.Decorations());
    record.written.reserve(list.size());
    for (size_t k = 0; k < list.size(); ++k) {
        const TSchemeObject *object = list[k];
        const int index = indices[static_cast<size_t>(first[k])];
        if (const TPrimitive *prim = object->AsPrimitive()) {
            const int outside = prim->AsWire() != nullptr ? scheme.Wires().Count() : elems.Count();
            record.written.push_back({TaggedName(*prim), 0, index >= 0 ? index : outside});
        } else if (const TDecoration *decoration = object->AsDecoration()) {
            const int outside = static_cast<int>(scheme.Decorations().size());
            record.written.push_back({"", decoration->Serial(), index >= 0 ? index : outside});
        }
    }
    // Without an order the record is plain text, and record.deleted stays empty; RestoreDeletion
    // chooses its way by that.
    if (order == nullptr) {
        ObjectsToText(list, record.data, false, document_.Host());
        return;
    }
    // The positions of the selected objects among the written ones, in the selection's order.
    record.destruction.withWires = order->withWires;
    record.destruction.selected.reserve(order->selected.size());
    for (const TSchemeObject *object : order->selected) {
        if (const int *place = places.Find(object)) {
            record.destruction.selected.push_back(*place);
        }
    }
    // The table is moved away here, so this has to stay behind the last lookup in places.
    record.deleted = std::make_shared<DeletedObjects>(document_.Scheme(), list, std::move(places));
}

// Works in two ways. With collect it only finds the object named by the first ':' line and adds it
// to the list, changing nothing on it. Without collect it reads the lines after that name into the
// object. SwapProperties uses the first call to learn whose present state to save before the
// second overwrites it.
void UndoHistory::ApplyProperties(
    const std::vector<std::string> &data, std::vector<TSchemeObject *> *collect)
{
    UiHost &host = document_.Host();
    host.ShowStatus(Tr("UndoHistory", "Чтение свойств..."));
    const auto colon = std::find_if(data.begin(), data.end(),
        [](const std::string &line) { return !line.empty() && line[0] == ':'; });
    if (colon != data.end()) {
        const std::string name = colon->substr(1);
        TSchemeObject *object = FindObject(name);
        if (object == nullptr) {
            // Picks the message: if some decoration has the serial but its class did not match,
            // the object is called unknown, otherwise unregistered.
            const size_t hash = name.find('#');
            const bool otherDecoration = hash != std::string::npos
                && std::any_of(document_.Scheme().Decorations().begin(),
                    document_.Scheme().Decorations().end(), [&](const auto &decoration) {
                        return std::to_string(decoration->Serial()) == name.substr(hash + 1);
                    });
            host.Error(otherDecoration
                    ? WithValues(
                        Tr("UndoHistory", "Чтение свойств: неизвестный объект [%1]"), {name})
                    : WithValues(
                        Tr("UndoHistory", "Чтение свойств: незарегистрированный объект [%1]"),
                        {name}),
                MsgButtons::Ok, Tr("UndoHistory", kApplyTitle));
        } else if (collect != nullptr) {
            collect->push_back(object);
        } else {
            std::vector<std::string> block(colon + 1, data.end());
            // The readers hand back the line after their block; this one ends it.
            block.emplace_back();
            TLineSource source(std::move(block));
            object->ReadText(source, false);
        }
    }
    host.ShowStatus("");
}

// Undoes a creation by destroying the named objects, and leaves in the record what is needed to
// bring them back, so it becomes a deletion. Names that no longer lead to an object are passed
// over.
RecordKind UndoHistory::UndoCreation(UndoRecord &record, std::vector<TSchemeObject *> &work)
{
    if (events_ != nullptr) {
        events_->HidePinFrame();
    }
    // Missing objects stay here as nulls, because destruction.selected holds positions in
    // record.data; dropping them first would shift the later positions onto the wrong objects.
    std::vector<TSchemeObject *> named;
    for (const std::string &name : record.data) {
        named.push_back(FindObject(name));
    }
    std::copy_if(named.begin(), named.end(), std::back_inserter(work),
        [](const TSchemeObject *object) { return object != nullptr; });
    DeletionOrder order {{}, record.destruction.withWires};
    for (const int position : record.destruction.selected) {
        if (position >= 0 && position < static_cast<int>(named.size())
            && named[static_cast<size_t>(position)] != nullptr) {
            order.selected.push_back(named[static_cast<size_t>(position)]);
        }
    }
    // The new value is built in full before it is assigned, so taking the kind, description and
    // wholeScheme from the record being replaced works.
    record = UndoRecord {
        record.kind, record.description, {}, {}, {}, {}, {}, record.wholeScheme, {}, {}};
    // The deletion is noted before anything is destroyed, as names, indices and pin links can no
    // longer be read from the scheme afterwards.
    FillDeletion(work, record, &order);
    TScheme &scheme = document_.Scheme();
    DestroyAsDeleted(scheme, order.selected, order.withWires);
    // What the selection did not take along goes in the written order; the last one first
    // is how DestroyAsDeleted goes.
    DestroyAsDeleted(scheme, {work.rbegin(), work.rend()}, false);
    Seal(record);
    return RecordKind::Delete;
}

// Moves the objects by the negated offset and rewrites the record with that offset. For "12,-5"
// they go by (-12, 5) and the record then starts with "-12,5", so replaying it again moves them
// forward. That is why a move stays a move in both directions.
RecordKind UndoHistory::UndoMove(UndoRecord &record, std::vector<TSchemeObject *> &work)
{
    if (events_ != nullptr) {
        events_->HidePinFrame();
    }
    UiHost &host = document_.Host();
    // The conditional makes a temporary copy whose life the reference extends, so an empty record
    // reads as an empty line and falls into the missing comma case.
    const std::string &offsetLine = record.data.empty() ? std::string() : record.data.front();
    const size_t comma = offsetLine.find(',');
    if (comma == std::string::npos) {
        host.Error(Tr("UndoHistory", "Отмена перемещения: нет \",\""), MsgButtons::Ok,
            Tr("UndoHistory", kReplayTitle));
        return RecordKind::None;
    }
    const std::optional<std::int32_t> dx = ParseInt(offsetLine.substr(0, comma));
    const std::optional<std::int32_t> dy = ParseInt(offsetLine.substr(comma + 1));
    if (!dx || !dy) {
        // Replay and Revert catch this and show the failure; nothing has been moved at this point.
        throw std::runtime_error("move offset");
    }
    for (size_t i = 1; i < record.data.size(); ++i) {
        TSchemeObject *object = FindObject(record.data[i]);
        if (object == nullptr) {
            host.Error(Tr("UndoHistory", "Отмена перемещения: Prim=nil"), MsgButtons::Ok,
                Tr("UndoHistory", kReplayTitle));
        } else {
            work.push_back(object);
        }
    }
    // The objects move back the way they went: as the selection, so that wires between them,
    // wire ends at their pins and short-circuit points they carried follow them again.
    Selection &selection = document_.Scheme().Selection();
    // A copy, because the selection itself is emptied and refilled for the move; the user's
    // selection is put back from it in its old order.
    const std::vector<TSchemeObject *> selected = selection.Items();
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        (*it)->SetSelected(false);
    }
    for (TSchemeObject *object : work) {
        object->SetSelected(true);
    }
    selection.MoveBy({-*dx, -*dy});
    // Last first, as the selection is emptied: each leaves from its end.
    for (auto it = work.rbegin(); it != work.rend(); ++it) {
        (*it)->SetSelected(false);
    }
    for (TSchemeObject *object : selected) {
        object->SetSelected(true);
    }
    const Point back {-*dx, -*dy};
    // The names are written anew from the objects that were found, so ones reported missing above
    // drop out of the record.
    record = UndoRecord {record.kind, record.description, {}, {}, {}, {}, {}, false, {}, {}};
    FillRecord(work, RecordKind::Move, record, &back);
    return RecordKind::Move;
}

// Exchanges the object's present properties with the recorded ones: find the object, save its
// current state, apply the stored state, then keep the saved one in the record. Saving must come
// before applying, or the state to return to would be lost. The kind stays the same, since the
// exchange is its own inverse.
RecordKind UndoHistory::SwapProperties(UndoRecord &record, std::vector<TSchemeObject *> &work)
{
    ApplyProperties(record.data, &work);
    // The object is gone and ApplyProperties has told the user; the record is left as it was.
    if (work.empty()) {
        return RecordKind::Properties;
    }
    UndoRecord current;
    FillRecord(work, RecordKind::Properties, current, nullptr);
    ApplyProperties(record.data, nullptr);
    TPrimitive *prim = work.front()->AsPrimitive();
    if (prim != nullptr && !record.rename.empty()) {
        // Through the name rule, so that a name taken meanwhile is not given twice.
        const std::string now = prim->Name();
        // The snapshot was taken under the old name, so its first line has to be rewritten or the
        // next replay would not find the object. If R2 gets its former name R1 back, the data then
        // starts with ":R1" and rename holds "R2". The name is read back from the object because
        // the name rule may have given another one.
        prim->SetUniqueName(record.rename);
        current.data.front() = ":" + prim->Name();
        current.rename = now;
    }
    record.data = std::move(current.data);
    record.rename = std::move(current.rename);
    return RecordKind::Properties;
}

// Gives restored objects their serials and places back and reconnects the pins of the elements
// that stayed. work and record.written are matched by position, so if their sizes differ the
// pairing is unknown and nothing is touched.
void UndoHistory::RestoreIdentities(
    const UndoRecord &record, const std::vector<TSchemeObject *> &work)
{
    if (work.size() != record.written.size()) {
        return;
    }
    // The first object written under a name is the one that name means; only the pins of the
    // elements that stayed need it.
    std::unordered_map<std::string, TPrimitive *> restored;
    for (size_t i = 0; i < work.size(); ++i) {
        if (TPrimitive *prim = work[i]->AsPrimitive()) {
            if (!record.outerPins.empty()) {
                restored.emplace(record.written[i].name, prim);
            }
        } else if (TDecoration *decoration = work[i]->AsDecoration()) {
            const int serial = record.written[i].serial;
            const auto &all = document_.Scheme().Decorations();
            // The serial is given back only while no decoration in the scheme has it, because
            // FindObject tells decorations of one class apart by serial alone.
            if (std::none_of(all.begin(), all.end(),
                    [serial](const auto &other) { return other->Serial() == serial; })) {
                decoration->SetSerial(serial);
            }
        }
    }
    // Back to the old places, lowest index first, so that each lands where it was; the
    // re-created primitives stand after the others, so each collection takes them at once.
    std::vector<size_t> order(work.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&record](size_t a, size_t b) {
        return record.written[a].index < record.written[b].index;
    });
    TScheme &scheme = document_.Scheme();
    std::vector<std::pair<TPrimitive *, int>> elems;
    std::vector<std::pair<TPrimitive *, int>> wires;
    for (size_t i : order) {
        if (TPrimitive *prim = work[i]->AsPrimitive()) {
            (prim->AsWire() != nullptr ? wires : elems).emplace_back(prim, record.written[i].index);
        } else if (TDecoration *decoration = work[i]->AsDecoration()) {
            scheme.MoveDecorationToIndex(decoration, record.written[i].index);
        }
    }
    scheme.Elems().MoveToIndices(elems);
    scheme.Wires().MoveToIndices(wires);
    // Turns a tagged name into a primitive. Restored objects are asked first, since a restored
    // primitive may now bear another name than the one written; the rest are found by name in the
    // collection the tag stands for.
    auto resolve = [&](const std::string &tagged) -> TPrimitive * {
        if (tagged.empty()) {
            return nullptr;
        }
        if (const auto found = restored.find(tagged); found != restored.end()) {
            return found->second;
        }
        const std::string name = tagged.substr(2);
        return tagged[0] == 'W' ? scheme.Wires().PrimOfName(name) : scheme.Elems().PrimOfName(name);
    };
    // The elements that stayed lost the pins that led to the objects; they get them back in
    // their old places, as long as nothing else changed their pins meanwhile.
    for (const UndoRecord::OuterPins &outer : record.outerPins) {
        TPrimitive *found = resolve(outer.elem);
        TElem *elem = found != nullptr ? found->AsElem() : nullptr;
        if (elem == nullptr) {
            continue;
        }
        // Checks that the current pins are the noted ones with some left out, in the same order.
        // With a, b, c noted and a, c present, a matches at 0 and c at 2, so the element counts as
        // unchanged. A pin that matches none of the remaining notes runs next to the end, and the
        // element is left alone. A pin that lost its link matches by position.
        size_t next = 0;
        bool unchanged = true;
        for (int n = 1; n <= elem->PinCount() && unchanged; ++n) {
            TPrimitive *link = elem->PinLink(n);
            while (next < outer.pins.size()
                && !(outer.pins[next].first == elem->PinPos(n)
                    && (link == nullptr || resolve(outer.pins[next].second) == link))) {
                ++next;
            }
            unchanged = next < outer.pins.size();
            ++next;
        }
        if (!unchanged) {
            continue;
        }
        // Pins are taken off from the highest number down and added again in the noted order,
        // which brings back their numbering as well as the lost ones.
        while (elem->PinCount() > 0) {
            elem->DeletePin(elem->PinCount());
        }
        for (const auto &[pos, link] : outer.pins) {
            elem->SetPinLink(elem->AddPin(pos), resolve(link));
        }
    }
}

// Brings deleted objects back, from the kept objects if the record has them and otherwise from its
// text, and turns the record into a creation.
RecordKind UndoHistory::RestoreDeletion(UndoRecord &record, std::vector<TSchemeObject *> &work)
{
    if (record.deleted) {
        record.deleted->Restore(work);
    } else {
        // The record is replaced below, so its text goes to the reader as it is.
        InsertPrimitives(document_, std::move(record.data), false, {}, &work);
    }
    // This precedes writing the creation record below: a decoration's name contains its serial, so
    // the names must be taken after the old serials are back.
    RestoreIdentities(record, work);
    if (!record.wholeScheme) {
        document_.Host().ShowStatus(Tr("UndoHistory", "Коррекция взаимосвязей..."));
        LinkCheck(document_, TLinkCheckOptions::ForUndo(), nullptr);
    }
    // The re-created objects come in the written order, so the positions stay good unless
    // some could not be read back.
    UndoRecord::Destruction destruction = record.destruction;
    if (work.size() != record.written.size()) {
        // Without positions UndoCreation still destroys the objects, through its second pass over
        // the whole list.
        destruction.selected.clear();
    }
    // destruction and wholeScheme travel on with the record, so that redoing the deletion destroys
    // in the same way and restoring it again makes the same choice about the link check.
    record = UndoRecord {record.kind, record.description, {}, {}, {}, std::move(destruction), {},
        record.wholeScheme, {}, {}};
    FillRecord(work, RecordKind::Create, record, nullptr);
    return RecordKind::Create;
}

// Carries out a record's inverse and returns the kind the record now has; the caller must store
// it, or the next replay would read the new content under the old kind. A creation turns into a
// deletion and back, while moves, properties and composites keep their kind. refresh is raised,
// but not lowered, so one flag serves a whole series.
RecordKind UndoHistory::ReplayStep(
    UndoRecord &record, std::vector<TSchemeObject *> &work, bool &refresh)
{
    switch (record.kind) {
    case RecordKind::Create:
        return UndoCreation(record, work);
    case RecordKind::Move:
        return UndoMove(record, work);
    case RecordKind::Properties:
        refresh = true;
        return SwapProperties(record, work);
    case RecordKind::Delete:
        refresh = true;
        return RestoreDeletion(record, work);
    case RecordKind::Replace:
        return ReplaySteps(record, refresh);
    default:
        document_.Host().Error(Tr("UndoHistory", "Попытка вспомнить недопустимое действие"),
            MsgButtons::Ok, Tr("UndoHistory", kReplayTitle));
        return RecordKind::None;
    }
}

// Runs the steps in their stored order, then reverses them: after s1 and s2 the list holds the
// inverses of s2 and s1, so the next replay takes them back last first. Each step gets a work list
// of its own, as the replay methods append to it.
RecordKind UndoHistory::ReplaySteps(UndoRecord &record, bool &refresh)
{
    for (UndoRecord &step : record.steps) {
        std::vector<TSchemeObject *> work;
        step.kind = ReplayStep(step, work, refresh);
    }
    std::reverse(record.steps.begin(), record.steps.end());
    return RecordKind::Replace;
}

// Undoes -n steps or redoes n, stopping early when the records run out in that direction. A step
// that fails still counts as replayed, so the position moves past it.
void UndoHistory::Replay(int n)
{
    UiHost &host = document_.Host();
    SyncCleanPoint();
    const int start = Position();
    std::vector<TSchemeObject *> work;
    bool refresh = false;
    while (n != 0) {
        const bool redo = n > 0;
        if (redo) {
            if (undoneCount_ == 0) {
                break;
            }
            --n;
            --undoneCount_;
        } else if (undoneCount_ >= Count()) {
            break;
        }
        // The same formula serves both directions because redo lowers undoneCount_ before it and
        // undo raises it afterwards. With 5 records and 2 undone, redo makes the count 1 and takes
        // record 3, while undo takes record 2 and then makes the count 3.
        UndoRecord &record = records_[static_cast<size_t>(Count() - undoneCount_ - 1)];
        host.ShowStatus(redo
                ? WithValues(Tr("UndoHistory", "Повтор: %1..."), {record.description})
                : WithValues(Tr("UndoHistory", "Отмена: %1..."), {record.description}));
        RecordKind newKind = RecordKind::None;
        try {
            newKind = ReplayStep(record, work, refresh);
        } catch (const std::exception &) {
            host.Error(Tr("UndoHistory", "Сбой отмены действия"), MsgButtons::Ok,
                Tr("UndoHistory", kReplayTitle));
        }
        // After an exception the kind becomes None, so a later replay of this record reports an
        // impermissible action instead of reading content that may be half rewritten.
        record.kind = newKind;
        host.ShowStatus(redo ? WithValues(Tr("UndoHistory", "%1 повторено"), {record.description})
                             : WithValues(Tr("UndoHistory", "%1 отменено"), {record.description}));
        if (!redo) {
            ++n;
            ++undoneCount_;
        }
        work.clear();
    }
    // The fields are refreshed once after the whole series, not after each step.
    if (refresh) {
        RefreshFields(document_.Scheme());
    }
    // An empty clean_ equals no position, so the document then counts as changed. If no step was
    // replayed the saved flag is left as it was.
    if (Position() != start) {
        document_.SetSaved(clean_ == Position());
    }
    CommandsChanged();
}

// Undoes the latest steps and removes them, so they cannot be redone. No more steps are taken than
// are done; zero or fewer leaves the history untouched.
void UndoHistory::Withdraw(int steps)
{
    steps = std::min(steps, Position());
    if (steps <= 0) {
        return;
    }
    Replay(-steps);
    records_.resize(static_cast<size_t>(Position()));
    undoneCount_ = 0;
    // Taking the steps off the push count lets the comparison below recognise the moment of the
    // discarding push. If that push found a count of 7 and raised it to 8, withdrawing one step
    // gives 7 again, and the undone records set aside then fit behind the remaining ones.
    pushedSteps_ -= steps;
    if (clean_ && *clean_ > Position()) {
        clean_.reset();
    }
    if (discarded_.atPush == pushedSteps_ && !discarded_.records.empty()) {
        undoneCount_ = static_cast<int>(discarded_.records.size());
        records_.insert(records_.end(), std::make_move_iterator(discarded_.records.begin()),
            std::make_move_iterator(discarded_.records.end()));
        // The clean position is taken over only if none is known now; Push forgot it if it lay
        // among the records that have just come back.
        if (!clean_) {
            clean_ = discarded_.clean;
        }
    }
    // The set-aside records are used up or no longer fit, so they go in either case.
    discarded_ = {};
    CommandsChanged();
}

// Takes back the given parts, last first, without touching records_ or the position. The parts are
// rewritten as they are replayed, but the kinds returned are not stored, so they are not meant to
// be replayed again. A part that fails is reported and the remaining ones still run.
void UndoHistory::Revert(std::vector<UndoRecord> &parts)
{
    std::vector<TSchemeObject *> work;
    bool refresh = false;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        Seal(*part);
        try {
            ReplayStep(*part, work, refresh);
        } catch (const std::exception &) {
            document_.Host().Error(Tr("UndoHistory", "Сбой отмены действия"), MsgButtons::Ok,
                Tr("UndoHistory", kReplayTitle));
        }
        work.clear();
    }
    if (refresh) {
        RefreshFields(document_.Scheme());
    }
}

// Replays up to and including the chosen item of the history list; an index outside the list is
// ignored. THistoryPick decides direction and number, so the dialog's message and the replay
// agree.
void UndoHistory::ReplayChosen(int item)
{
    if (item < 0 || item >= Count()) {
        return;
    }
    BusyCursor busy(document_.Host());
    Replay(THistoryPick(item, Count(), undoneCount_).ReplayCount());
}

} // namespace velmora
