/*
 * Drives the undo history the way the editor does: the scheme is changed, an Edit describes the
 * change, Commit turns it into a record, and Replay walks the records, a negative count undoing
 * and a positive one redoing. Created and Moved are called after the change they describe,
 * Changing and Deleting before it, because the old state must still be there to be taken. Most
 * cases compare the text from Saved() before and after a replay, so a lost pin, name or position
 * shows up as a difference. The history, its settings, the document and the recording host are
 * shared between the helpers and the test bodies.
 */
#include "HistoryFixture.h"

#include "core/decorations/DecorationFactory.h"
#include "core/decorations/Inscription.h"
#include "core/editor/Edit.h"
#include "support/BundledLibrary.h"

#include <algorithm>

namespace velmora::test {
namespace {

// Adds to the fixture the two recorded actions that the cases repeat, Place and Delete. Elements,
// wires and inscriptions added in other ways leave no record, which the cases use to set up a
// scheme or to change it behind the history's back.
class UndoHistoryTest : public HistoryFixture
{
protected:
    // Gives a braced list of mixed pointer types, such as a wire and an inscription, one common
    // element type. The vector is returned by value, so a range-for can iterate over it directly.
    std::vector<TSchemeObject *> Objects(std::initializer_list<TSchemeObject *> objects)
    {
        return objects;
    }

    // The scheme holds the inscription and the caller gets a plain pointer for later edits. The
    // static_cast relies on the factory id used here producing a TInscription, so the two must
    // change together.
    TInscription *AddInscription(Point at, const std::string &text)
    {
        auto *inscription = static_cast<TInscription *>(Scheme().AddDecoration(
            CreateDecoration("надпись", Scheme(), at, document->Services())));
        inscription->SetText(text);
        return inscription;
    }

    // Places an element as the editor does: created, then recorded.
    TElem *Place(std::string_view id, Point at)
    {
        // The element must exist before Created is called with it. Commit is expected to succeed,
        // so this helper does not suit a history of zero capacity; the cases for that use an Edit
        // directly.
        TElem *elem = AddElem(id, at);
        Edit edit(*history);
        edit.Created({elem});
        EXPECT_TRUE(edit.Commit());
        return elem;
    }

    // Records the deletion of the objects, then destroys them.
    void Delete(const std::vector<TSchemeObject *> &objects)
    {
        // The edit must stay alive across the whole loop: Deleting is told of the objects while
        // they are still in the scheme and linked, and Commit follows once they are out of it.
        Edit edit(*history);
        edit.Deleting(objects, {});
        // Goes backwards through the list, so for {bus, motor, toMotor} the cable goes first and
        // the bus last.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            if (auto *prim = dynamic_cast<TPrimitive *>(*it)) {
                // Removing one object can take others out of the scheme with it, so a listed
                // primitive may have left its container before its turn. The check keeps it from
                // being deleted twice.
                if (prim->Owner().Contains(prim)) {
                    prim->Owner().Delete(prim);
                }
            } else {
                // What is not a TPrimitive is taken to be a decoration without a further check, so
                // lists passed here may hold only these two sorts.
                Scheme().DeleteDecoration(static_cast<TDecoration *>(*it));
            }
        }
        // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on. It is
        // usable here because the function returns void, unlike Place, which has to use
        // EXPECT_TRUE.
        ASSERT_TRUE(edit.Commit());
    }
};

TEST_F(UndoHistoryTest, CapacityDropsTheOldestRecords)
{
    // One more than the ten records the history holds, so exactly one record is dropped.
    for (int i = 0; i < 11; ++i) {
        Place("Q", {i * 50, 0});
    }
    EXPECT_EQ(history->Count(), 10);
    // Index 0 is the oldest record. It names Q2, so the record of the first element is the one
    // that went.
    EXPECT_EQ(history->Record(0).data, (std::vector<std::string> {"Q2"}));
    // Asking for more steps than there are is cut to what is available: 20 are requested and 10
    // undone. The first element stays in the scheme because no record is left that could remove
    // it.
    history->Replay(-20);
    EXPECT_EQ(history->UndoneCount(), 10);
    EXPECT_EQ(Scheme().Elems().Count(), 1);
    EXPECT_FALSE(history->CanUndo());
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(UndoHistoryTest, ZeroCapacityRecordsNothingAndEmptiesTheHistory)
{
    Place("Q", {0, 0});
    // The limit is changed on a history that already holds a record. The commit below must
    // therefore both refuse the new action and drop the old record, and do so without a message,
    // since a switched-off history is not an error.
    settings.historyCount = 0;
    TElem *elem = AddElem("Q", {100, 0});
    Edit edit(*history);
    edit.Created({elem});
    EXPECT_FALSE(edit.Commit());
    EXPECT_EQ(history->Count(), 0);
    EXPECT_FALSE(history->CanUndo());
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(UndoHistoryTest, CreationUndoneAndRedoneKeepsOneRecord)
{
    TElem *elem = Place("Q", {40, 60});
    // Set after the creation was recorded and without an edit of its own. The redo below must
    // therefore bring back the element as it was when undone, not as it was when placed.
    elem->SetParam(1, "10");
    const std::string placed = Saved();
    history->Replay(-1);
    EXPECT_EQ(Scheme().Elems().Count(), 0);
    // Undoing turns the record round in place: a creation becomes a deletion, and the redo turns
    // it back. The count stays at 1 throughout.
    EXPECT_EQ(history->Record(0).kind, RecordKind::Delete);
    EXPECT_TRUE(history->CanRedo());
    history->Replay(1);
    EXPECT_EQ(Saved(), placed);
    ASSERT_EQ(history->Count(), 1);
    EXPECT_EQ(history->UndoneCount(), 0);
    EXPECT_EQ(history->Record(0).kind, RecordKind::Create);
    EXPECT_EQ(history->Descriptions(), (std::vector<std::string> {"Создание примитива"}));
    // The text is searched for among the statuses rather than expected at a fixed position, so
    // other status lines do not disturb the check.
    const std::vector<std::string> statuses = host.StatusTexts();
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Создание примитива повторено"),
        statuses.end());
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(UndoHistoryTest, DeletionUndoneRestoresLinksAndOuterPinsExactly)
{
    TElem *source = AddElem("Г", {0, 0});
    TElem *bus = AddElem("Ш", {0, 100});
    TElem *motor = AddElem("М", {0, 300});
    TElem *other = AddElem("М", {200, 300});
    Connect(*source, *bus);
    TWire *toMotor = Connect(*bus, *motor);
    Connect(*bus, *other);
    const std::string before = Saved();
    // The bus and the cable to the motor go; the source and the other consumer stay and lose
    // their pins towards them.
    Delete({bus, motor, toMotor});
    // Three objects deleted in one edit make one record, with the plural wording.
    EXPECT_EQ(
        history->Descriptions(), (std::vector<std::string> {"Удаление нескольких примитивов"}));
    EXPECT_MODEL_SOUND(Scheme());
    history->Replay(-1);
    EXPECT_EQ(Saved(), before);
    EXPECT_MODEL_SOUND(Scheme());
    history->Replay(1);
    // Of the four elements, the bus and the motor go again, which leaves the source and the other
    // consumer.
    EXPECT_EQ(Scheme().Elems().Count(), 2);
    // A second undo shows that the redo stored the objects and their links anew; a record good for
    // only one round trip would fail here.
    history->Replay(-1);
    EXPECT_EQ(Saved(), before);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(UndoHistoryTest, DeletionsInAnyOrderComeBackInTheirOldPlacesByteForByte)
{
    // A chain of five elements and four cables; the picks are positions in the list of all
    // primitives (elements 0-4, then wires 5-8), deleted in the order given.
    struct Case
    {
        const char *what;
        std::vector<int> picks;
    };
    const Case cases[] = {
        {"the first and the last of each sort", {0, 4, 5, 8}},
        {"from the middle, last created first", {7, 6, 3, 2}},
        {"every other one, wires before elements", {8, 6, 4, 2, 0}},
        {"all of them, mixed", {3, 8, 0, 5, 1, 7, 2, 6, 4}},
    };
    // The history is not reset between cases. Each one ends with its deletion undone, so the
    // Delete of the next case discards that record and starts from an empty done list.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Scheme().Elems().Clear();
        Scheme().Wires().Clear();
        std::vector<TElem *> chain;
        for (int i = 0; i < 5; ++i) {
            chain.push_back(AddElem(i == 0 ? "Г" : "Ш", {0, i * 100}));
        }
        // Cable i joins elements i and i + 1, so pick 5 is the cable between elements 0 and 1, and
        // pick 8 the one between 3 and 4.
        for (int i = 0; i + 1 < 5; ++i) {
            Connect(*chain[static_cast<size_t>(i)], *chain[static_cast<size_t>(i) + 1]);
        }
        std::vector<TSchemeObject *> all;
        for (const auto &elem : Scheme().Elems().Items()) {
            all.push_back(elem.get());
        }
        for (const auto &wire : Scheme().Wires().Items()) {
            all.push_back(wire.get());
        }
        const std::string before = Saved();
        // Positions are turned into pointers before anything is deleted, because each deletion
        // shifts the positions behind it. Delete then walks the list backwards: picks {7, 6, 3, 2}
        // remove element 2 first and reach cable 7 last.
        std::vector<TSchemeObject *> picked;
        for (const int pick : c.picks) {
            picked.push_back(all[static_cast<size_t>(pick)]);
        }
        Delete(picked);
        history->Replay(-1);
        EXPECT_EQ(Saved(), before);
        EXPECT_MODEL_SOUND(Scheme());
        history->Replay(1);
        history->Replay(-1);
        EXPECT_EQ(Saved(), before) << "after a redo and a second undo";
        EXPECT_MODEL_SOUND(Scheme());
    }
}

TEST_F(UndoHistoryTest, DeletingAWireKeepsItsShortCircuitPoint)
{
    TElem *from = AddElem("Q", {0, 0});
    TElem *to = AddElem("Q", {0, 200});
    TWire *wire = Connect(*from, *to);
    TElem *point = AddElem("КЗ", {5, 100});
    // The tie between point and wire is set from both sides: the point's pin links to the wire,
    // and the wire names its short-circuit point on the next call.
    point->SetPinLink(point->AddPin({0, 0}), wire);
    wire->SetShortPoint(point);
    const std::string before = Saved();
    Delete({wire});
    // Three elements were added and only the wire was passed to Delete, yet two are left: the
    // point goes with its wire, and the undo must bring back both, tied together.
    EXPECT_EQ(Scheme().Elems().Count(), 2);
    history->Replay(-1);
    EXPECT_EQ(Saved(), before);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(UndoHistoryTest, RestoredObjectsWhoseNamesWereTakenStayLinkedToEachOther)
{
    TElem *bus = AddElem("Ш", {0, 0});
    TElem *motor = AddElem("М", {0, 200});
    TWire *cable = Connect(*bus, *motor);
    TElem *stays = AddElem("М", {300, 200});
    // The names are copied while the objects are still in the scheme, since they are needed after
    // the deletion.
    const std::string motorName = motor->Name();
    const std::string cableName = cable->Name();
    Delete({motor, cable});
    // Outside the history (as a short-circuit point is placed) new primitives take the freed
    // names; the one that stays is renamed to the motor's old name.
    stays->ForceName(motorName);
    TElem *otherMotor = AddElem("М", {600, 200});
    TWire *otherCable = Connect(*stays, *otherMotor);
    otherCable->ForceName(cableName);
    history->Replay(-1);
    ASSERT_EQ(Scheme().Elems().Count(), 4);
    ASSERT_EQ(Scheme().Wires().Count(), 2);
    // Back at their old places under new names, linked to each other and to the bus, not to
    // the namesakes.
    TElem &restoredMotor = Scheme().Elems().Elem(1);
    // Restored objects return to their old positions, not to the end: the motor to index 1 between
    // the bus and the element that stayed, the cable to index 0 before the newer one.
    TWire &restoredCable = Scheme().Wires().Wire(0);
    EXPECT_NE(restoredMotor.Name(), motorName);
    EXPECT_NE(restoredCable.Name(), cableName);
    EXPECT_EQ(restoredCable.StartElem(), bus);
    EXPECT_EQ(restoredCable.EndElem(), &restoredMotor);
    ASSERT_EQ(restoredMotor.PinCount(), 1);
    // Pins are counted from 1, unlike the positions of elements and wires in their lists, which
    // start at 0.
    EXPECT_EQ(restoredMotor.PinLink(1), &restoredCable);
    EXPECT_EQ(bus->LinkCount(&restoredCable), 1);
    EXPECT_EQ(bus->LinkCount(otherCable), 0);
    EXPECT_EQ(stays->LinkCount(&restoredCable), 0);
    EXPECT_EQ(otherCable->StartElem(), stays);
    EXPECT_EQ(otherCable->EndElem(), otherMotor);
    EXPECT_MODEL_SOUND(Scheme());
    // A new baseline is needed, because the restored objects carry new names and the text no
    // longer equals the one from before the deletion.
    const std::string restored = Saved();
    history->Replay(1);
    EXPECT_EQ(Scheme().Elems().Count(), 3);
    // The restored cable was the bus's only link, so a bus without pins shows that the redo
    // removed that cable and not its namesake.
    EXPECT_EQ(bus->PinCount(), 0);
    EXPECT_MODEL_SOUND(Scheme());
    history->Replay(-1);
    EXPECT_EQ(Saved(), restored);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(UndoHistoryTest, DeletedObjectsComeBackUnselectedAndRecordsThatGoTakeThemAlong)
{
    TElem *from = AddElem("Q", {0, 0});
    TElem *to = AddElem("Q", {0, 200});
    TWire *wire = Connect(*from, *to);
    TInscription *inscription = AddInscription({100, 0}, "надпись");
    const std::string before = Saved();
    wire->SetSelected(true);
    inscription->SetSelected(true);
    Delete({wire, inscription});
    EXPECT_TRUE(Scheme().Selection().IsEmpty());
    history->Replay(-1);
    EXPECT_EQ(Saved(), before);
    // The objects were selected when deleted, but the undo brings them back with neither the
    // selection nor their own flags set.
    EXPECT_TRUE(Scheme().Selection().IsEmpty());
    for (const TSchemeObject *object : Objects({wire, inscription})) {
        EXPECT_FALSE(object->IsSelected()) << object->ClassName();
    }
    EXPECT_MODEL_SOUND(Scheme());
    // A redone deletion keeps the objects again; the records that hold them go when the
    // history trims its oldest, and when a new action discards an undone creation.
    history->Replay(1);
    settings.historyCount = 1;
    // With room for one record, this placement pushes out the redone deletion, which was holding
    // the wire and the inscription.
    Place("Q", {300, 0});
    EXPECT_EQ(history->Count(), 1);
    history->Replay(-1);
    // The creation undone just above is still there to be redone; this new action discards it
    // together with the element it holds.
    Place("Г", {300, 300});
    EXPECT_EQ(Scheme().Wires().Count(), 0);
    EXPECT_TRUE(Scheme().Decorations().empty());
    EXPECT_MODEL_SOUND(Scheme());
    // With no history at all the objects are destroyed at once.
    settings.historyCount = 0;
    TInscription *unkept = AddInscription({0, 300}, "без истории");
    unkept->SetSelected(true);
    Edit edit(*history);
    edit.Deleting({unkept}, {});
    // The pointer must not be used after this call, so the checks below look only at the scheme
    // and its selection.
    Scheme().DeleteDecoration(unkept);
    EXPECT_FALSE(edit.Commit());
    EXPECT_TRUE(Scheme().Decorations().empty());
    EXPECT_TRUE(Scheme().Selection().IsEmpty());
}

TEST_F(UndoHistoryTest, AnEditLeftWithoutCommitKeepsNothingOfItsDeletion)
{
    TElem *dropped = AddElem("Q", {0, 0});
    TElem *kept = AddElem("Q", {0, 200});
    {
        // The block ends the edit's life without Commit. What it took over for the deletion must
        // go with it and not leak into the next record.
        Edit edit(*history);
        edit.Deleting({dropped}, {});
        dropped->Owner().Delete(dropped);
    }
    EXPECT_EQ(history->Count(), 0);
    // The next deletion is recorded and undone on its own.
    const std::string before = Saved();
    Delete({kept});
    EXPECT_EQ(Scheme().Elems().Count(), 0);
    history->Replay(-1);
    EXPECT_EQ(Saved(), before);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(UndoHistoryTest, MoveUndoneAndRedone)
{
    TElem *from = AddElem("Q", {0, 0});
    TElem *to = AddElem("Q", {0, 200});
    TWire *wire = Connect(*from, *to);
    from->SetSelected(true);
    // The move is done first and recorded afterwards with the same offset; Moved only describes
    // it.
    Scheme().Selection().MoveBy({8, 0});
    Edit edit(*history);
    edit.Moved(Scheme().Selection().Items(), {8, 0});
    ASSERT_TRUE(edit.Commit());
    // A move record starts with its offset, followed by the names of the moved objects.
    EXPECT_EQ(history->Record(0).data, (std::vector<std::string> {"8,0", from->Name()}));
    EXPECT_EQ(history->Descriptions(), (std::vector<std::string> {"Перемещение примитива"}));
    // The wire's far end stays; its near end follows the element back and forth.
    history->Replay(-1);
    EXPECT_EQ(from->Pos(), (Point {0, 0}));
    EXPECT_EQ(wire->PointAt(0), from->PinAbsPos(1));
    // A wire with n segments has n + 1 points, numbered from 0, so the segment count is the index
    // of the last point.
    EXPECT_EQ(wire->PointAt(wire->SegmentCount()), to->PinAbsPos(1));
    // The offset changes sign with each replay, so the record holds the shift last applied: "8,0"
    // after the move, "-8,0" after the undo.
    EXPECT_EQ(history->Record(0).data.front(), "-8,0");
    EXPECT_TRUE(from->IsSelected());
    history->Replay(1);
    EXPECT_EQ(from->Pos(), (Point {8, 0}));
    EXPECT_EQ(wire->PointAt(0), from->PinAbsPos(1));
    EXPECT_EQ(wire->StartElem(), from);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(UndoHistoryTest, PropertyChangeSwapsValuesAndMarks)
{
    TElem *elem = AddElem("Q", {0, 0});
    elem->SetParam(1, "6");
    const std::string before = Saved();
    Edit edit(*history);
    // Must come before the setters below: it takes the values that the undo puts back. The
    // parameter and the label position change within one edit and so share one record.
    edit.Changing({elem});
    elem->SetParam(1, "10");
    elem->Label(1).pos = {300, 300};
    ASSERT_TRUE(edit.Commit());
    EXPECT_EQ(history->Record(0).data.front(), ":" + elem->Name());
    const std::string after = Saved();
    history->Replay(-1);
    EXPECT_EQ(Saved(), before);
    history->Replay(1);
    EXPECT_EQ(Saved(), after);
    EXPECT_EQ(history->Descriptions(), (std::vector<std::string> {"Изменение свойств примитива"}));
}

// The bundled kinds carry parameters that are written only when given, so a primitive's text
// is not one line per parameter; undo must still give back exactly the values and the pins.
TEST_F(UndoHistoryTest, PropertyChangeOfParametersWrittenOnlyWhenGivenIsUndoneExactly)
{
    // Replaces the fixture's kinds with the bundled ones. This has to happen before elements are
    // added, since they are created from the kinds in the library.
    library.Reset(host);
    ASSERT_TRUE(LoadBundledLibrary(library, host)) << host.Dump();
    TElem *source = AddElem("С", {0, 0});
    TElem *breaker = AddElem("QF", {0, 100});
    TWire *cable = Connect(*source, *breaker);
    // Finds the slot by identifier within the kind of the given primitive, because the same
    // parameter can sit in different slots in different kinds.
    const auto set = [](TPrimitive &prim, const char *id, const char *text) {
        prim.SetParam(prim.Kind().SlotOfId(id), text);
    };
    set(*breaker, "Xкв", "0.5");
    const struct
    {
        const char *name;
        TPrimitive *prim;
        const char *id;
        const char *text;
    } cases[] = {
        {"a parameter given", breaker, "Кмгн", "10"},
        {"a given one cleared", breaker, "Xкв", "0"},
        {"a text given to a wire", cable, "МАТ", "Al"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, because a case ends redone and the next one builds on its
        // result.
        const std::string before = Saved();
        Edit edit(*history);
        edit.Changing({c.prim});
        set(*c.prim, c.id, c.text);
        ASSERT_TRUE(edit.Commit());
        const std::string after = Saved();
        // Without a visible change in the text, the comparison after the undo would pass even if
        // nothing had been undone.
        ASSERT_NE(after, before);
        history->Replay(-1);
        EXPECT_EQ(Saved(), before);
        history->Replay(1);
        EXPECT_EQ(Saved(), after);
    }
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(UndoHistoryTest, RecordsReachTheirOwnDecoration)
{
    TInscription *first = AddInscription({0, 0}, "первая");
    TInscription *second = AddInscription({0, 100}, "вторая");
    Edit edit(*history);
    edit.Changing({second});
    second->SetText("изменена");
    ASSERT_TRUE(edit.Commit());
    // The first one goes without the history knowing: counted by class, the record would now
    // name the first inscription left, which is not its own.
    Scheme().DeleteDecoration(first);
    history->Replay(-1);
    ASSERT_EQ(Scheme().Decorations().size(), 1u);
    EXPECT_EQ(second->Text(), "вторая");
}

TEST_F(UndoHistoryTest, DecorationKeepsItsIdentityThroughDeleteAndUndo)
{
    TInscription *inscription = AddInscription({0, 0}, "текст");
    Edit edit(*history);
    edit.Changing({inscription});
    inscription->SetText("новый");
    ASSERT_TRUE(edit.Commit());
    // Leaves two records: the text change at index 0 and this deletion at index 1. The first undo
    // brings the inscription back, and the second must then find it again to restore its text.
    Delete({inscription});
    AddInscription({50, 50}, "чужая");
    history->Replay(-1);
    history->Replay(-1);
    ASSERT_EQ(Scheme().Decorations().size(), 2u);
    // Back at its old place, before the one made after it went, with its old text.
    EXPECT_EQ(static_cast<TInscription *>(Scheme().Decorations()[0].get())->Text(), "текст");
    EXPECT_EQ(static_cast<TInscription *>(Scheme().Decorations()[1].get())->Text(), "чужая");
}

TEST_F(UndoHistoryTest, NewActionDiscardsTheUndoneOnes)
{
    for (int i = 0; i < 4; ++i) {
        Place("Q", {i * 50, 0});
    }
    // One step stays done and three are undone. The next placement drops those three and adds its
    // own, which gives the count of 2 below.
    history->Replay(-3);
    EXPECT_TRUE(history->CanRedo());
    Place("Г", {0, 200});
    EXPECT_FALSE(history->CanRedo());
    EXPECT_EQ(history->Count(), 2);
}

// The saved flag follows the history's position: it is set exactly where the history stood
// when the scheme last matched its file. Each script is a session, one letter an action: P
// places an element as the editor does (a step, then the scheme marked changed), X changes the
// scheme without a step, S saves, U undoes, R redoes. The flags are the saved flag after each.
TEST_F(UndoHistoryTest, TheSavedFlagFollowsTheCleanPoint)
{
    // Trace of "PPSUR": two steps leave the scheme changed (0, 0), the save sets the flag (1), the
    // undo moves off the saved position (0) and the redo returns to it (1).
    struct Case
    {
        const char *what;
        std::string script;
        std::string flags; // 1 saved, 0 changed
        int capacity = 10;
    };
    const Case cases[] = {
        {"undo past a save and back", "PPSUR", "00101"},
        {"undo to the read scheme and redo", "PPUURR", "000100"},
        {"a save among undone steps", "PPUSRU", "000101"},
        {"a new step over the undone clean point loses it", "PPSUPUU", "0010000"},
        {"a change without a step at the clean point loses it", "PSXPU", "01000"},
        {"the clean point dropped with the oldest record", "SPPPUUU", "1000000", 2},
        {"a save after the loss gives a new clean point", "PSXSPU", "010101"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The history was built on the document, so it has to go before the document is replaced,
        // and a new one is made for the new document.
        history.reset();
        document = std::make_unique<TSchemeDocument>(
            host, library, TDecorationServices {metrics, images, FontSpec {}, {}, {}, {}}, events);
        history = std::make_unique<UndoHistory>(*document, settings);
        // The settings object outlives the round, so the capacity is written each time; otherwise
        // the limit of 2 from one case would carry over into the next.
        settings.historyCount = static_cast<std::uint8_t>(c.capacity);
        std::string flags;
        int x = 0;
        for (const char action : c.script) {
            switch (action) {
            case 'P':
                Place("Q", {x += 50, 0});
                // The same call as for X, but it follows a recorded step, so the clean point must
                // survive it: in "PSXSPU" the last undo gives 1. After X in "PSXPU" the undo gives
                // 0.
                document->SetSaved(false);
                break;
            case 'X':
                // Needs an element in the scheme, so a script may use X only after a P.
                Scheme().Elems().Elem(0).SetParam(1, "7");
                document->SetSaved(false);
                break;
            case 'S':
                document->SetSaved(true);
                break;
            case 'U':
                history->Replay(-1);
                break;
            case 'R':
                history->Replay(1);
                break;
            }
            flags += document->IsSaved() ? '1' : '0';
        }
        EXPECT_EQ(flags, c.flags) << c.script;
    }
}

TEST_F(UndoHistoryTest, RecordingFailures)
{
    Edit nothing(*history);
    // An edit over an empty list is refused at Commit and reported, unlike the silent refusal of a
    // history with zero capacity.
    nothing.Created({});
    EXPECT_FALSE(nothing.Commit());
    // An edit always gives a move its offset and a kind it can fill; the record writer
    // refuses the others itself.
    UndoRecord record;
    // The list holds an element, so the missing offset is the only reason for the refusal; the
    // next call gets past that point and fails on its kind instead.
    EXPECT_FALSE(history->FillRecord({AddElem("Q", {0, 0})}, RecordKind::Move, record, nullptr));
    EXPECT_FALSE(history->FillRecord({AddElem("Q", {0, 0})}, RecordKind::None, record, nullptr));
    EXPECT_EQ(history->Count(), 0);
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {"Действие над ничем",
            "Не задан указатель на координату перемещения",
            "Попытка запомнить недопустимое действие"}))
        << host.Dump();
}

TEST_F(UndoHistoryTest, ReplayingAMoveOfAVanishedObject)
{
    TElem *elem = AddElem("Q", {0, 0});
    Edit edit(*history);
    // The element is not really moved; the case needs only a record that names it.
    edit.Moved({elem}, {8, 0});
    ASSERT_TRUE(edit.Commit());
    // Removed directly from its container, so the history still holds a record that names an
    // element no longer there.
    Scheme().Elems().Delete(elem);
    history->Replay(-1);
    history->Replay(1);
    ASSERT_FALSE(host.Messages().empty());
    EXPECT_EQ(host.Messages().front(), "Отмена перемещения: Prim=nil");
    // The offset has changed sign twice and is "8,0" again, while the name of the vanished element
    // has dropped out of the record.
    EXPECT_EQ(history->Record(0).data, (std::vector<std::string> {"8,0"}));
}

TEST_F(UndoHistoryTest, PropertiesOfAVanishedObject)
{
    TElem *elem = AddElem("Q", {0, 0});
    Edit edit(*history);
    edit.Changing({elem});
    // Nothing changed between Changing and Commit, yet the edit is recorded.
    ASSERT_TRUE(edit.Commit());
    // Copied before the element is destroyed, because the expected message quotes it.
    const std::string name = elem->Name();
    Scheme().Elems().Delete(elem);
    history->Replay(-1);
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {"Чтение свойств: незарегистрированный объект [" + name + "]"}))
        << host.Dump();
}

TEST(HistoryPickTest, NumbersOfTheHistoryDialog)
{
    // Five records, two of them undone.
    const THistoryPick undoing(1, 5, 2);
    EXPECT_EQ(undoing.Message(), "Выбрано действий: -2");
    EXPECT_EQ(undoing.OkCaption(), "Отменить");
    EXPECT_EQ(undoing.ReplayCount(), -2);
    const THistoryPick redoing(4, 5, 2);
    EXPECT_EQ(redoing.Message(), "Выбрано действий: 2");
    EXPECT_EQ(redoing.OkCaption(), "Повторить");
    std::string undoRange;
    std::string redoRange;
    for (int j = 0; j < 5; ++j) {
        undoRange += undoing.InRange(j) ? '#' : '.';
        redoRange += redoing.InRange(j) ? '#' : '.';
    }
    // The range runs from the picked record to the border between done and undone, both ends
    // included, and never crosses that border.
    EXPECT_EQ(undoRange, ".##..");
    EXPECT_EQ(redoRange, "...##");
    EXPECT_TRUE(undoing.IsDone(2));
    EXPECT_FALSE(undoing.IsDone(3));
    // The newest done record alone, and the oldest undone one alone.
    EXPECT_EQ(THistoryPick(2, 5, 2).ReplayCount(), -1);
    EXPECT_EQ(THistoryPick(3, 5, 2).ReplayCount(), 1);
}

TEST_F(UndoHistoryTest, ChosenHistoryItemReplaysItsRange)
{
    for (int i = 0; i < 5; ++i) {
        Place("Q", {i * 50, 0});
    }
    history->Replay(-2);
    // After two undos, records 0 to 2 are done. Choosing 1 undoes records 2 and 1, the chosen one
    // included, so four are undone and one element is left.
    history->ReplayChosen(1);
    EXPECT_EQ(history->UndoneCount(), 4);
    EXPECT_EQ(Scheme().Elems().Count(), 1);
    // Only record 0 is done now, so choosing 4 redoes records 1 to 4 and all five elements are
    // back.
    history->ReplayChosen(4);
    EXPECT_EQ(history->UndoneCount(), 0);
    EXPECT_EQ(Scheme().Elems().Count(), 5);
}

} // namespace
} // namespace velmora::test
