// The rules of the object dialogs without their windows, on the editor over the small model
// library: what the parameter dialog shows and writes, what the marks and label dialogs change,
// and building an assembly as one action of the history. Each change is checked on the saved
// text, and one undo must give that text back byte for byte.
#include "support/EditorFixtures.h"
#include "support/ModelInvariants.h"

#include "core/decorations/DecorationFactory.h"
#include "core/decorations/Inscription.h"
#include "core/document/SchemeFile.h"
#include "core/editor/AssemblyBuild.h"
#include "core/editor/LabelDialog.h"
#include "core/editor/ParamDialogModel.h"
#include "core/model/Wire.h"

namespace velmora::test {
namespace {

std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

class ObjectDialogs : public EditorFixture
{
protected:
    // A source feeding a breaker Q1 through a cable; the history is then forgotten.
    void Build()
    {
        const Feeder feeder = PlaceFeeder({100, 100}, {110, 250});
        source = feeder.source;
        q = feeder.breaker;
        feeding = feeder.cable;
        ASSERT_EQ(q->PinLink(1), feeding) << host.Dump();
        records = editor->History().Count();
        host.Clear();
        editor->SetSaved(true);
    }

    int NewRecords() const { return editor->History().Count() - records; }

    TElem *source = nullptr;
    TElem *q = nullptr;
    TWire *feeding = nullptr;
    int records = 0;
};

TEST_F(ObjectDialogs, TheGridHoldsEverySlotAndOnlyNameAndOwnValuesAreEditable)
{
    Build();
    const ParamDialogModel model(*editor, *q);
    EXPECT_EQ(model.Caption(), "Параметры [Выключатель]");
    // The name, U, МАРКА and Z, the 23 computed values and the type.
    ASSERT_EQ(model.RowCount(), 3 + 25);
    struct Expected
    {
        int slot;
        const char *id;
        const char *name;
        const char *unit;
        const char *value;
        bool editable;
    };
    for (const Expected &row : {Expected {0, "SN", "Уникальное имя", "", "Q1", true},
             Expected {1, "U", "Напряжение", "кВ", "0.4", true},
             Expected {3, "Z", "Сопротивление", "Ом", "0", true},
             Expected {4, "I1", "Расчетный 1", "А", "К1", false},
             Expected {27, "PT", "Тип примитива", "", "Простой", false}}) {
        SCOPED_TRACE(row.slot);
        const TParamRow &shown = model.Row(row.slot);
        EXPECT_EQ(shown.slot, std::to_string(row.slot));
        EXPECT_EQ(shown.id, row.id);
        EXPECT_EQ(shown.name, row.name);
        EXPECT_EQ(shown.unit, row.unit);
        EXPECT_EQ(shown.value, row.value);
        EXPECT_EQ(shown.editable, row.editable);
    }
}

TEST_F(ObjectDialogs, TheAssemblyButtonWorksOnlyForAnElementWithOneInput)
{
    Build();
    struct Case
    {
        TPrimitive *prim;
        bool marks;
        bool twin;
    };
    TElem *combine = Place("КМ", {400, 100});
    TElem *motor = Place("М", {400, 300});
    // The editor does not place assemblies: they are built from an element.
    TElem *assembly = Scheme().Elems().AddElem(Kind("СБ"), {600, 100});
    // A short-circuit point sits on a wire; an element linked straight to another one has no
    // wire to hand over to an assembly.
    TElem *point = Scheme().Elems().AddElem(Kind("КЗ"), {800, 100});
    point->AddPin({5, 0});
    TElem *direct = Place("Q", {800, 300});
    direct->AddPin({10, 0});
    direct->SetPinLink(1, source);
    for (const Case &c :
        {Case {q, true, true}, Case {source, true, false}, Case {feeding, true, false},
            Case {combine, false, false}, Case {motor, false, true}, Case {assembly, false, false},
            Case {point, false, false}, Case {direct, true, false}}) {
        SCOPED_TRACE(c.prim->Name());
        const ParamDialogModel model(*editor, *c.prim);
        EXPECT_EQ(model.MarksEnabled(), c.marks);
        EXPECT_EQ(model.TwinEnabled(), c.twin);
        EXPECT_FALSE(model.PatternEnabled()) << "the small library has no templates";
    }
}

TEST_F(ObjectDialogs, OkWritesNameAndOwnValuesAsOneUndoableChange)
{
    Build();
    const std::string before = SavedText();
    ParamDialogModel model(*editor, *q);
    model.SetValue(0, "QF7");
    model.SetValue(1, "2.5k");
    model.SetValue(2, "ВА-99");
    model.SetValue(3, "1+j2");
    // Computed values and the type are for reading only.
    model.SetValue(8, "123");
    model.SetValue(27, "Кабель");
    ASSERT_TRUE(model.Accept()) << host.Dump();
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();

    EXPECT_EQ(q->Name(), "QF7");
    EXPECT_EQ(q->Label(1).caption, "QF7 2500");
    EXPECT_FALSE(editor->IsSaved());
    ASSERT_EQ(NewRecords(), 1);
    EXPECT_EQ(editor->History().Record(records).description, "Изменение свойств примитива");
    // Shown with the parameter's digits the next time the dialog opens.
    const ParamDialogModel reopened(*editor, *q);
    EXPECT_EQ(reopened.Row(1).value, "2500");
    EXPECT_EQ(reopened.Row(3).value, "1+j2");
    EXPECT_EQ(reopened.Row(8).value, model.Row(8).value);
    EXPECT_EQ(reopened.Row(27).value, "Простой");

    const std::string after = SavedText();
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), before);
    editor->History().Replay(1);
    EXPECT_EQ(SavedText(), after);
}

TEST_F(ObjectDialogs, ARefusedValueLeavesThePrimitiveAsItWas)
{
    Build();
    const std::string before = SavedText();
    ParamDialogModel model(*editor, *q);
    model.SetValue(0, "QF7");
    model.SetValue(1, "2.5 k");
    EXPECT_FALSE(model.Accept());
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {"U (Напряжение): ожидается число, например 630 или 0,63k"}));
    EXPECT_EQ(model.RefusedRow(), 1);
    EXPECT_EQ(model.Row(1).value, "0.4") << "the refused cell shows the old value again";
    EXPECT_EQ(SavedText(), before) << "not even the name before it was written";
    EXPECT_EQ(NewRecords(), 0);
    EXPECT_TRUE(editor->IsSaved());

    model.SetValue(1, "0.69");
    EXPECT_TRUE(model.Accept());
    EXPECT_EQ(q->Name(), "QF7");
    EXPECT_EQ(q->GetText(1), "0.69");
}

TEST_F(ObjectDialogs, ANameTakenByAnotherElementIsRefused)
{
    Build();
    TElem *other = Place("Q", {400, 250});
    ASSERT_EQ(other->Name(), "Q2");
    ParamDialogModel model(*editor, *other);
    model.SetValue(0, "Q1");
    EXPECT_FALSE(model.Accept());
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {"Имя «Q1» уже занято другим элементом или соединителем схемы"}));
    EXPECT_EQ(model.RefusedRow(), 0);
    EXPECT_EQ(q->Name(), "Q1");
    EXPECT_EQ(other->Name(), "Q2");
    EXPECT_MODEL_SOUND(Scheme());
}

// Names are one namespace for elements and wires: a link record names its wire or element by
// name alone, so a shared name would move links at the next load.
TEST_F(ObjectDialogs, ANameTakenAcrossElementsAndWiresIsRefused)
{
    Build();
    struct Case
    {
        TPrimitive *renamed;
        const TPrimitive *owner;
    };
    for (const Case &c : {Case {feeding, q}, Case {q, feeding}}) {
        SCOPED_TRACE(c.owner->Name());
        host.Clear();
        const std::string taken = c.owner->Name();
        const std::string own = c.renamed->Name();
        ParamDialogModel model(*editor, *c.renamed);
        model.SetValue(0, taken);
        EXPECT_FALSE(model.Accept());
        EXPECT_EQ(host.Messages().size(), 1U) << host.Dump();
        EXPECT_EQ(c.owner->Name(), taken);
        EXPECT_EQ(c.renamed->Name(), own);
        EXPECT_EQ(NewRecords(), 0);
    }
}

// Every name the scheme text could not give back is refused with its reason before anything
// changes; every other one survives a save and a reopening with the links it names.
TEST_F(ObjectDialogs, NamesAreRefusedWhereTheFileCouldNotHoldThemAndOtherwiseRoundTrip)
{
    Build();
    struct Case
    {
        std::string name;
        const char *reason; // a part of the message; none for an accepted name
    };
    const Case cases[] = {
        {"", "не может быть пустым"},
        {"К:1", "«:»"},
        {"К=1", "«=»"},
        {"К|1", "«|»"},
        {"К/1", "«/»"},
        {"[ссылки]", "начинаться с «[»"},
        {"-", "начинаться с «-»"},
        {"-К1", "начинаться с «-»"},
        {" К1", "пробелом"},
        {"К1 ", "пробелом"},
        {"К\n1", "одну строку"},
        {"К\t1", "одну строку"},
        {"R1Ω", "«Ω»"},
        {std::string(256, 'x'), "255"},
        {"кабель №7 (ввод 2)", nullptr},
        {"Q1-а", nullptr},
        {"[К1", "начинаться с «[»"},
        {"К1]", nullptr},
        {std::string(255, 'x'), nullptr},
        {"#end#", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.Clear();
        const std::string before = SavedText();
        ParamDialogModel model(*editor, *feeding);
        model.SetValue(0, c.name);
        const bool accepted = model.Accept();
        if (c.reason != nullptr) {
            EXPECT_FALSE(accepted);
            ASSERT_EQ(host.Messages().size(), 1U) << host.Dump();
            EXPECT_NE(host.Messages()[0].find(c.reason), std::string::npos) << host.Dump();
            EXPECT_EQ(SavedText(), before);
            continue;
        }
        ASSERT_TRUE(accepted) << host.Dump();
        const std::vector<std::string> saved = SavedLines();
        TSchemeDocument reread(host, library,
            TDecorationServices {metrics, images, settings.inscriptionFont, {}, {}, {}},
            documentEvents);
        ReadSchemeLines(reread, saved);
        EXPECT_EQ(SchemeFileLines(reread.Scheme(), [](int) {}), saved);
        const TWire *cable = nullptr;
        for (const auto &wire : reread.Scheme().Wires().Items())
            cable = wire->Name() == c.name ? wire->AsWire() : cable;
        ASSERT_NE(cable, nullptr) << Joined(saved);
        ASSERT_NE(cable->EndElem(), nullptr) << Joined(saved);
        EXPECT_EQ(cable->EndElem()->Name(), "Q1");
        // Back to the cable's own name, for the next case.
        ParamDialogModel back(*editor, *feeding);
        back.SetValue(0, "К1");
        ASSERT_TRUE(back.Accept()) << host.Dump();
    }
}

// Clearing a name used to store it empty, which the undo history could not tell apart and
// which broke the cable's links in the file.
TEST_F(ObjectDialogs, AClearedNameIsRefusedAndUndoStillTakesBackTheLastChange)
{
    Build();
    const std::string before = SavedText();
    ParamDialogModel model(*editor, *feeding);
    model.SetValue(0, "");
    EXPECT_FALSE(model.Accept());
    EXPECT_EQ(feeding->Name(), "К1");
    model.SetValue(0, "К7");
    ASSERT_TRUE(model.Accept()) << host.Dump();
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), before);
    // Nothing else can store an empty name either: it gets a generated one.
    feeding->SetParam(0, "");
    EXPECT_EQ(feeding->Name(), "К1");
}

// A string parameter holds any one line of the code page: lines that look like the file's
// own structure come back from a save and a reopening as typed, with the records after them.
TEST_F(ObjectDialogs, StringParametersComeBackAsTyped)
{
    Build();
    for (const std::string text : {"[ссылки]", "[примитивы]", "#end#", "280,70:К:", "К1:", "-",
             "U=0.4", "ВВГ|3x95/50", "  с пробелами  ", "", "10,10/"}) {
        SCOPED_TRACE(text);
        ParamDialogModel model(*editor, *q);
        model.SetValue(2, text);
        ASSERT_TRUE(model.Accept()) << host.Dump();
        const std::vector<std::string> saved = SavedLines();
        TSchemeDocument reread(host, library,
            TDecorationServices {metrics, images, settings.inscriptionFont, {}, {}, {}},
            documentEvents);
        ReadSchemeLines(reread, saved);
        EXPECT_EQ(SchemeFileLines(reread.Scheme(), [](int) {}), saved);
        const TPrimitive &back = *reread.Scheme().Elems().Items()[1];
        ASSERT_EQ(back.Name(), "Q1");
        EXPECT_EQ(back.GetText(2), text);
    }
}

// A value the primitive cannot physically have is refused with one message form that names
// the parameter and says what is expected; a value within the range is stored as typed, with a
// decimal comma where the user wrote one.
TEST_F(ObjectDialogs, TypedValuesOutsideTheirRangeAreRefusedWithWhatIsExpected)
{
    Build();
    TElem *motor = Place("М", {400, 300});
    // Values other than those typed below, so that every typed text is a change.
    feeding->SetParam(1, "10");
    motor->SetParam(2, "0.5");
    struct Case
    {
        TPrimitive *prim;
        int slot;
        std::string typed;
        const char *message; // none: accepted, and then shown as `shown`
        const char *shown = nullptr;
    };
    const Case cases[] = {
        {feeding, 1, "abc", "L (Длина): ожидается число, например 630 или 0,63k"},
        {feeding, 1, "5кВ",
            "L (Длина): ожидается число, например 630 или 0,63k (неизвестный "
            "множитель «кВ»)"},
        {feeding, 1, "0", "L (Длина): ожидается число больше 0 и не больше 1000000"},
        {feeding, 1, "-120", "L (Длина): ожидается число больше 0 и не больше 1000000"},
        {feeding, 1, "1e20", "L (Длина): ожидается число больше 0 и не больше 1000000"},
        {feeding, 1, "1e400", "L (Длина): ожидается число, например 630 или 0,63k"},
        {feeding, 1, "120,5", nullptr, "120.5"},
        {feeding, 1, "1,2k", nullptr, "1200"},
        {feeding, 2, "abc", "NP (Число кабелей): ожидается целое число, например 1"},
        {feeding, 2, "0", "NP (Число кабелей): ожидается целое число от 1 до 1000"},
        {feeding, 2, "-1", "NP (Число кабелей): ожидается целое число от 1 до 1000"},
        {feeding, 2, "\u22121", "NP (Число кабелей): ожидается целое число от 1 до 1000"},
        {feeding, 2, "2.7", "NP (Число кабелей): ожидается целое число от 1 до 1000"},
        {feeding, 2, "2", nullptr, "2"},
        {feeding, 2, "2,0", nullptr, "2"},
        {feeding, 3, "ААБл 3×95",
            "МАРКА (Марка): символ «×» нельзя записать в файл схемы "
            "(кодировка 1251); можно написать: «ААБл 3x95»"},
        {feeding, 3, "ААБл\n3x95",
            "МАРКА (Марка): текст должен умещаться в одну строку "
            "(перевод строки записать нельзя)"},
        {feeding, 3, "[ссылки]", nullptr, "[ссылки]"},
        {motor, 2, "0", "COS (Коэффициент мощности): ожидается число больше 0 и не больше 1"},
        {motor, 2, "1,01", "COS (Коэффициент мощности): ожидается число больше 0 и не больше 1"},
        {motor, 2, "0,85", nullptr, "0.85"},
        {motor, 1, "-630", "P (Мощность): ожидается число от 0 до 1000000"},
        {motor, 3, "7.5", "КОЛ (Количество): ожидается целое число от -2147483648 до 2147483647"},
        {motor, 3, "-7", nullptr, "-7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prim->Name() + " " + std::to_string(c.slot) + " " + c.typed);
        host.Clear();
        const std::string before = SavedText();
        ParamDialogModel model(*editor, *c.prim);
        model.SetValue(c.slot, c.typed);
        if (c.message != nullptr) {
            EXPECT_FALSE(model.Accept());
            EXPECT_EQ(host.Messages(), (std::vector<std::string> {c.message}));
            EXPECT_EQ(model.RefusedRow(), c.slot);
            EXPECT_EQ(SavedText(), before);
        } else {
            EXPECT_TRUE(model.Accept()) << host.Dump();
            EXPECT_TRUE(host.Messages().empty()) << host.Dump();
            EXPECT_EQ(c.prim->GetText(c.slot), c.shown);
        }
    }
}

// Stored files may hold values the dialog would refuse now: the dialog shows them, and OK
// keeps them while the user leaves their rows alone.
TEST_F(ObjectDialogs, AStoredValueOutsideItsRangeIsKeptUntilTheUserTypesANewOne)
{
    Build();
    feeding->SetParam(1, "-120");
    feeding->SetParam(2, "0");
    ParamDialogModel model(*editor, *feeding);
    EXPECT_EQ(model.Row(1).value, "-120");
    model.SetValue(3, "АВВГ");
    ASSERT_TRUE(model.Accept()) << host.Dump();
    EXPECT_EQ(feeding->GetText(1), "-120");
    EXPECT_EQ(feeding->GetText(2), "0");
    EXPECT_EQ(feeding->GetText(3), "АВВГ");

    ParamDialogModel retyped(*editor, *feeding);
    retyped.SetValue(1, "-121");
    EXPECT_FALSE(retyped.Accept());
    EXPECT_EQ(retyped.RefusedRow(), 1);
}

TEST_F(ObjectDialogs, AChosenTemplateRowFillsTheValueColumnOnly)
{
    Build();
    const std::string before = SavedText();
    ParamDialogModel model(*editor, *q);
    // An added row chosen unedited brings the word for an empty cell.
    model.TakeValues({{1, "0.69"}, {2, "пусто"}, {9, "computed"}, {40, "beyond"}});
    EXPECT_EQ(model.Row(1).value, "0.69");
    EXPECT_EQ(model.Row(2).value, "пусто");
    EXPECT_NE(model.Row(9).value, "computed");
    EXPECT_EQ(SavedText(), before) << "nothing is applied before OK";
    ASSERT_TRUE(model.Accept());
    EXPECT_EQ(q->GetText(2), "пусто");
}

TEST_F(ObjectDialogs, MarksTakeTheirStatesAtOnceWithoutAHistoryRecord)
{
    Build();
    const std::string before = SavedText();
    ParamDialogModel model(*editor, *q);
    std::vector<TMarkRow> rows = MarksDialogRows(*q);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].caption, "Q1 0.4");
    // Columns 1 to 3 toggle; the number, the mask and the caption do not.
    for (int column : {0, 1, 3, 4, 5}) {
        ToggleMarkCell(rows[0], column);
    }
    EXPECT_EQ(rows[0].enabled, "");
    EXPECT_EQ(rows[0].visible, "*");
    EXPECT_EQ(rows[0].vertical, "*");
    EXPECT_EQ(rows[0].mask, "SN+' '+U");
    model.AcceptMarks(rows);
    const MarkLabel &label = q->Label(1);
    EXPECT_FALSE(label.enabled);
    EXPECT_TRUE(label.visible);
    EXPECT_TRUE(label.vertical);
    EXPECT_EQ(NewRecords(), 0);
    EXPECT_FALSE(editor->IsSaved()) << "the scheme file keeps the label states";

    // Confirmed, the parameter dialog's one record takes the marks back as well.
    ASSERT_TRUE(model.Accept());
    ASSERT_EQ(NewRecords(), 1);
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), before);
}

TEST_F(ObjectDialogs, AMarkLabelChangesOnlyItsVisibleAndVerticalStates)
{
    Build();
    TLabelDialogState state = MarkLabelDialogState(*q, 1, settings.markFont);
    EXPECT_EQ(state.caption, "Метка");
    EXPECT_EQ(state.text, "Q1 0.4");
    EXPECT_EQ(state.font, settings.markFont);
    EXPECT_FALSE(state.textEnabled);
    EXPECT_FALSE(state.fontEnabled);
    EXPECT_TRUE(state.visibleEnabled);
    const std::string before = SavedText();
    state.text = "ignored";
    state.visible = false;
    state.vertical = true;
    AcceptMarkLabel(*editor, *q, 1, state);
    EXPECT_EQ(q->Label(1).caption, "Q1 0.4");
    EXPECT_TRUE(q->Label(1).enabled);
    EXPECT_FALSE(q->Label(1).visible);
    EXPECT_TRUE(q->Label(1).vertical);
    EXPECT_FALSE(editor->IsSaved());

    // The change is one step of its own, undone and redone exactly.
    ASSERT_EQ(NewRecords(), 1);
    EXPECT_EQ(editor->History().Descriptions().back(), "Изменение свойств примитива");
    const std::string changed = SavedText();
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), before);
    editor->History().Replay(1);
    EXPECT_EQ(SavedText(), changed);
}

TEST_F(ObjectDialogs, AnInscriptionChangeIsOneUndoableChange)
{
    Build();
    auto *inscription = static_cast<TInscription *>(Scheme().AddDecoration(
        CreateDecoration("надпись", Scheme(), {300, 40}, document->Services())));
    const std::string before = SavedText();
    TLabelDialogState state = InscriptionDialogState(*inscription);
    EXPECT_EQ(state.caption, "Надпись");
    EXPECT_EQ(state.text, "Надпись");
    EXPECT_TRUE(state.textEnabled);
    EXPECT_TRUE(state.fontEnabled);
    EXPECT_FALSE(state.visibleEnabled);
    state.text = "Ввод 1";
    state.font.height = -20;
    state.vertical = true;
    AcceptInscription(*editor, *inscription, state);
    EXPECT_EQ(inscription->Text(), "Ввод 1");
    EXPECT_EQ(inscription->Font().height, -20);
    EXPECT_TRUE(inscription->IsVertical());
    ASSERT_EQ(NewRecords(), 1);
    EXPECT_FALSE(editor->IsSaved());
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), before);
}

class AssemblyFromDialog : public ObjectDialogs
{
protected:
    // Builds on Q1 with the answer given, remembering what the dialog proposed.
    TElem *BuildOn(TElem &element, std::optional<TAssemblyRequest> answer)
    {
        proposed = 0;
        return BuildAssemblyFromDialog(*editor, element, [&](int count) {
            proposed = count;
            return answer;
        });
    }

    int proposed = 0;
};

TEST_F(AssemblyFromDialog, TheWholeBuildIsUndoneAndRedoneAsOneAction)
{
    Build();
    // Something fed by the element, which the build leaves where it is.
    TElem *motor = Place("М", {105, 400});
    DrawWire("К", {120, 291}, {120, 399});
    records = editor->History().Count();
    editor->SetSaved(true);
    const std::string before = SavedText();

    TElem *assembly = BuildOn(*q, TAssemblyRequest {4, TAssemblyDirection::Right, -1});
    ASSERT_NE(assembly, nullptr) << host.Dump();
    EXPECT_EQ(proposed, 2) << "the input and Q1: one cell more is proposed";
    EXPECT_EQ(assembly->PinCount(), 5);
    EXPECT_EQ(feeding->EndElem(), assembly);
    EXPECT_EQ(q->PinLink(1), assembly);
    EXPECT_EQ(motor->PinLink(1)->AsWire()->StartElem(), q);
    EXPECT_EQ(Scheme().Elems().Count(), 3 + 1 + 3);
    EXPECT_FALSE(editor->IsSaved());
    EXPECT_EQ(editorHost.elemsPanel, "7");
    EXPECT_MODEL_SOUND(Scheme());
    ASSERT_EQ(NewRecords(), 1);
    EXPECT_EQ(editor->History().Record(records).description, "Создание нескольких примитивов");

    const std::string built = SavedText();
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), before);
    EXPECT_MODEL_SOUND(Scheme());
    editor->History().Replay(1);
    EXPECT_EQ(SavedText(), built);
    EXPECT_MODEL_SOUND(Scheme());
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), before);
}

TEST_F(AssemblyFromDialog, BuildingAndConfirmingTheDialogAreTwoUndoSteps)
{
    Build();
    const std::string before = SavedText();
    ParamDialogModel model(*editor, *q);
    ASSERT_NE(BuildOn(*q, TAssemblyRequest {3, TAssemblyDirection::Left, 10}), nullptr);
    model.RefreshComputed();
    EXPECT_EQ(model.Row(4).value, "СБ1") << "the feeder row follows the build";
    const std::string built = SavedText();
    model.SetValue(1, "10");
    ASSERT_TRUE(model.Accept());
    const std::string confirmed = SavedText();
    ASSERT_EQ(NewRecords(), 2);

    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), built);
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), before);
    editor->History().Replay(2);
    EXPECT_EQ(SavedText(), confirmed);
    EXPECT_MODEL_SOUND(Scheme());
}

// Cancel in the parameter dialog takes back the assemblies built from it, and the marks
// changed in it, at every history depth: a depth of 0 keeps no step at all, a depth of 1 not
// both assemblies. The history afterwards is as deep as it may be.
TEST_F(AssemblyFromDialog, CancelTakesTheBuildsBackWhateverTheHistoryDepth)
{
    int x = 100;
    for (const std::uint8_t depth : {std::uint8_t {0}, std::uint8_t {1}, std::uint8_t {255}}) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        settings.historyCount = depth;
        // A feeder of its own for each depth, beside the last.
        q = PlaceFeeder({x, 100}, {x + 10, 250}).breaker;
        x += 400;
        const std::string name = q->Name();
        editor->SetSaved(true);
        const std::string before = SavedText();
        const int elems = Scheme().Elems().Count();
        {
            ParamDialogModel model(*editor, *q);
            std::vector<TMarkRow> rows = MarksDialogRows(*q);
            ToggleMarkCell(rows.front(), 2);
            model.AcceptMarks(rows);
            const auto cells = [](int count) {
                return std::optional<TAssemblyRequest> {
                    TAssemblyRequest {count + 1, TAssemblyDirection::Right, -1}};
            };
            ASSERT_TRUE(model.BuildAssembly(cells));
            ASSERT_TRUE(model.BuildAssembly(cells));
            ASSERT_GT(Scheme().Elems().Count(), elems + 2);
            model.Cancel();
        }
        EXPECT_EQ(Scheme().Elems().Count(), elems);
        EXPECT_EQ(SavedText(), before);
        EXPECT_TRUE(editor->IsSaved());
        EXPECT_LE(editor->History().Count(), static_cast<int>(depth));
        EXPECT_MODEL_SOUND(Scheme());
        // OK after a build keeps the history to its depth too. Taking the builds back brought
        // the element back from its text.
        q = Scheme().Elems().PrimOfName(name)->AsElem();
        {
            ParamDialogModel model(*editor, *q);
            ASSERT_TRUE(model.BuildAssembly([](int count) {
                return std::optional<TAssemblyRequest> {
                    TAssemblyRequest {count, TAssemblyDirection::Right, -1}};
            }));
            ASSERT_TRUE(model.Accept());
        }
        EXPECT_LE(editor->History().Count(), static_cast<int>(depth));
        EXPECT_MODEL_SOUND(Scheme());
    }
}

TEST_F(AssemblyFromDialog, ACancelledCountBuildsNothing)
{
    Build();
    editor->SetSaved(true);
    records = editor->History().Count();
    const std::string before = SavedText();
    EXPECT_EQ(BuildOn(*q, std::nullopt), nullptr);
    EXPECT_EQ(proposed, 2) << "the count is proposed before anything is built";
    EXPECT_EQ(SavedText(), before);
    EXPECT_EQ(NewRecords(), 0);
    EXPECT_TRUE(editor->IsSaved());
}

TEST_F(AssemblyFromDialog, AnExistingAssemblyGrowsByOneUndoableAction)
{
    Build();
    TElem *assembly = BuildOn(*q, TAssemblyRequest {2, TAssemblyDirection::Down, 10});
    ASSERT_NE(assembly, nullptr);
    TElem &cell = Scheme().Elems().Elem(Scheme().Elems().Count() - 1);
    const std::string once = SavedText();
    editor->SetSaved(true);
    records = editor->History().Count();

    EXPECT_EQ(BuildOn(cell, TAssemblyRequest {4, TAssemblyDirection::Down, 10}), assembly);
    EXPECT_EQ(proposed, 3);
    EXPECT_EQ(assembly->PinCount(), 5);
    ASSERT_EQ(NewRecords(), 1);
    EXPECT_MODEL_SOUND(Scheme());
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), once);

    // Cancelled on an existing assembly, nothing is added and nothing is recorded.
    editor->SetSaved(true);
    // Undo brought the assembly back as a new object.
    EXPECT_EQ(BuildOn(cell, std::nullopt), nullptr);
    EXPECT_EQ(SavedText(), once);
    EXPECT_TRUE(editor->IsSaved());
    EXPECT_EQ(NewRecords(), 1);
}

TEST_F(AssemblyFromDialog, AnElementLinkedDirectlyAtItsInputIsRefused)
{
    Build();
    TElem *direct = Place("Q", {400, 250});
    direct->AddPin({10, 0});
    direct->SetPinLink(1, source);
    records = editor->History().Count();
    const std::string before = SavedText();
    bool asked = false;
    EXPECT_EQ(BuildAssemblyFromDialog(*editor, *direct,
                  [&](int) {
                      asked = true;
                      return std::optional<TAssemblyRequest>();
                  }),
        nullptr);
    EXPECT_FALSE(asked);
    EXPECT_EQ(host.Messages(), (std::vector<std::string> {"Не удалось создать сборку!"}));
    EXPECT_EQ(SavedText(), before);
    EXPECT_EQ(NewRecords(), 0);
}

} // namespace
} // namespace velmora::test
