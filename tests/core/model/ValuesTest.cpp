// Value slots of primitives: defaults by type, SetParam and GetText with their messages, the
// display label and the computed parameters 1 and 2 (who feeds and what is fed), with the
// second side of a "Комбайн".

#include "support/ModelFixtures.h"
#include "support/ModelInvariants.h"

namespace velmora::test {
namespace {

using Values = SchemeFixture;

TEST_F(Values, DefaultsComeFromTheCatalogue)
{
    TElem *breaker = AddElem("Q", {0, 0});
    EXPECT_EQ(breaker->GetText(1), "0.4"); // REAL default
    EXPECT_EQ(breaker->GetText(2), "не определен"); // STRING without default
    EXPECT_EQ(breaker->GetText(3), "0"); // COMPLEX always starts at zero
    TElem *motor = AddElem("М", {0, 0});
    EXPECT_EQ(motor->GetText(1), "0"); // REAL without default
    EXPECT_EQ(motor->GetText(3), "3"); // INTEGER default
    // "SN" stands for the name the primitive got at creation; a later rename leaves it.
    TElem *cell = AddElem("РУ", {0, 0});
    EXPECT_EQ(cell->GetText(1), "РУ1");
    cell->SetParam(0, "РУ9");
    EXPECT_EQ(cell->GetText(1), "РУ1");
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(Values, AParameterWithoutTypeHasNoHolder)
{
    TElem *elem = AddElem("БТ", {0, 0});
    EXPECT_EQ(host.Messages(), (std::vector<std::string> {"Создание параметра 1 пустого типа "}));
    EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::OkHelp);
    host.Clear();
    elem->SetParam(1, "5");
    EXPECT_EQ(elem->GetText(1), "");
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {
            "Запись не созданного параметра 1", "Чтение не созданного параметра 1"}));
    EXPECT_EQ(elem->StoredReal(1), std::nullopt);
}

TEST_F(Values, SetParamAndGetTextByType)
{
    struct Case
    {
        const char *kind;
        int slot;
        const char *text;
        const char *shown;
    } cases[] = {
        {"Q", 1, "1.23456", "1.23"}, // REAL with 2 decimals
        {"Q", 1, "2.5k", "2500"}, // metric suffix
        {"Q", 2, "  ВА 47 ", "  ВА 47 "}, // STRING unchanged
        {"Q", 3, "3+j4", "3+j4"}, // COMPLEX
        {"Q", 3, "j-4.567", "j-4.57"}, {"М", 3, "-12", "-12"}, // INTEGER
        {"М", 3, "1.5", "0"}, // not an integer: stores 0, silently
        {"К", 1, "12.34", "12.3"}, // 1 decimal
    };
    for (const Case &c : cases) {
        TPrimitive *prim = Kind(c.kind)->IsWireKind()
            ? static_cast<TPrimitive *>(AddWire(c.kind, {0, 0}))
            : AddElem(c.kind, {0, 0});
        prim->SetParam(c.slot, c.text);
        EXPECT_EQ(prim->GetText(c.slot), c.shown) << c.kind << " " << c.text;
    }
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(Values, ARealTextThatCannotBeReadIsReportedAndStoresZero)
{
    TElem *elem = AddElem("Q", {0, 0});
    elem->SetParam(1, "2.5 kV");
    ASSERT_EQ(host.Messages().size(), 1u);
    // Named as the parameter dialog names the entry, not by its slot number.
    EXPECT_EQ(host.Messages()[0], "U (Напряжение): ожидается число, например 630 или 0,63k")
        << host.Dump();
    EXPECT_EQ(elem->GetText(1), "0");
}

TEST_F(Values, ComputedAndTypeSlotsCannotBeSet)
{
    TElem *elem = AddElem("Q", {0, 0}); // 3 own parameters
    elem->SetParam(4, "1");
    elem->SetParam(27, "1");
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {"Присвоение значения определяемого параметра4",
            "Присвоение значения определяемого параметра27"}));
    EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::OkHelp);
    EXPECT_EQ(elem->GetText(27), "Простой");
    EXPECT_EQ(AddWire("К", {0, 0})->GetText(3 + 24), "Кабель");
}

TEST_F(Values, SlotZeroIsTheUniqueName)
{
    TElem *a = AddElem("Q", {0, 0});
    TElem *b = AddElem("Q", {0, 0});
    b->SetParam(0, "Ввод");
    EXPECT_EQ(b->GetText(0), "Ввод");
    a->SetParam(0, "Ввод"); // taken: a generated name instead
    EXPECT_EQ(a->GetText(0), "Q1");
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Values, StoredValuesByCataloguePosition)
{
    TWire *cable = AddWire("К", {0, 0});
    cable->SetParam(1, "120");
    EXPECT_EQ(cable->StoredReal(32), 120.0);
    EXPECT_EQ(cable->StoredInt(51), 1);
    EXPECT_EQ(cable->StoredReal(51), std::nullopt); // INTEGER, not REAL
    EXPECT_EQ(cable->StoredReal(24), std::nullopt); // not carried
    EXPECT_EQ(cable->StoredReal(5), std::nullopt); // computed
    EXPECT_TRUE(cable->SetStoredReal(32, 80));
    EXPECT_EQ(cable->GetText(1), "80");
    EXPECT_FALSE(cable->SetStoredReal(24, 1));
    TElem *breaker = AddElem("Q", {0, 0});
    breaker->SetParam(3, "1+j2");
    EXPECT_EQ(breaker->StoredComplex(library.Catalogue().IndexOfId("Z")), TComplex(1, 2));
    EXPECT_EQ(breaker->StoredText(library.Catalogue().IndexOfId("МАРКА")), "не определен");
}

TEST_F(Values, DisplayLabelIsTheDesignationOrTheName)
{
    TElem *breaker = AddElem("Q", {0, 0});
    EXPECT_EQ(breaker->DisplayLabel(), "Q1");
    TElem *assembly = AddElem("СБ", {0, 0});
    assembly->SetParam(1, "ЩР-1");
    EXPECT_EQ(assembly->DisplayLabel(), "ЩР-1");
    // A cell hanging from an assembly is named after it.
    TElem *cell = AddElem("РУ", {0, 20});
    cell->SetParam(1, "Ф3");
    cell->AddPin({5, 0});
    assembly->AddPin({5, 2});
    assembly->AddPin({5, 10});
    cell->SetPinLink(1, assembly);
    assembly->SetPinLink(2, cell);
    EXPECT_EQ(cell->DisplayLabel(), "ЩР-1/Ф3");
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Values, FeederAndFedLabels)
{
    TElem *source = AddElem("Г", {0, 0});
    TElem *breaker = AddElem("Q", {0, 100});
    TElem *m1 = AddElem("М", {0, 200});
    TElem *m2 = AddElem("М", {100, 200});
    source->AddPin({20, 40});
    breaker->AddPin({10, 0});
    for (int x : {0, 10, 20}) {
        breaker->AddPin({x, 40});
    }
    m1->AddPin({15, 0});
    m2->AddPin({15, 0});
    TWire *feed = Connect(*source, 1, *breaker, 1);
    Connect(*breaker, 2, *m1, 1);
    Connect(*breaker, 4, *m2, 1);
    const int n = breaker->Kind().ParamCount();
    EXPECT_EQ(source->GetText(source->Kind().ParamCount() + 1), "--");
    EXPECT_EQ(breaker->GetText(n + 1), "К1");
    // Pins 2 and 4 are fed, pin 3 is free: its place stays between two commas.
    EXPECT_EQ(breaker->GetText(n + 2), "К2,,К3");
    EXPECT_EQ(feed->GetText(feed->Kind().ParamCount() + 1), "Г1");
    EXPECT_EQ(feed->GetText(feed->Kind().ParamCount() + 2), "Q1");
    EXPECT_EQ(m1->GetText(m1->Kind().ParamCount() + 2), "-");
    TElem *lonely = AddElem("Q", {500, 500});
    EXPECT_EQ(lonely->GetText(n + 1), "-");
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Values, ACombinedElementShowsBothSides)
{
    TElem *combine = AddElem("КМ", {0, 0}); // no own parameters
    TElem *a = AddElem("Г", {0, -100});
    combine->AddPin({10, 0});
    combine->AddPin({30, 0});
    combine->SetPinLink(1, a);
    a->AddPin({20, 40});
    a->SetPinLink(1, combine);
    EXPECT_EQ(combine->GetText(1), "Г1/-");
    EXPECT_EQ(combine->GetText(2), "-/--");
    EXPECT_EQ(combine->GetText(5), "0/0");
    EXPECT_EQ(combine->GetText(19), "0/0");
    EXPECT_EQ(combine->GetText(3), "0");
    EXPECT_EQ(combine->GetText(22), "0");
    // The context is back to side 1 without the variant flag.
    EXPECT_EQ(scheme->Calc().side, 1);
    EXPECT_FALSE(scheme->Calc().variant);
    EXPECT_MODEL_SOUND(*scheme);
}

// A library that leaves the computed positions as placeholders has no digits for them: only
// computed values that print numbers (from 3 on) ask for digits and so warn.
TEST(ComputedDigits, OnlyNumericComputedValuesAskForDigits)
{
    RecordingHost host;
    TLibrary library;
    library.LoadFromLines({"[виды]", "#[Простой]Элемент/Э", "RECT(0,0,5,5)", "!"}, host);
    host.Clear();
    TScheme scheme(host, library);
    TElem *elem = scheme.Elems().AddElem(library.KindOfId("Э"), {0, 0});
    elem->GetText(1);
    elem->GetText(2);
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    elem->GetText(3);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_TRUE(host.Messages()[0].starts_with("Неверно определена разрядность вывода параметра"))
        << host.Dump();
}

// A library may make the "РУ" kind an assembly itself; two such assemblies feeding each other
// must still give a label instead of recursing for ever.
TEST(DisplayLabelLoop, AssembliesFeedingEachOtherAreNamedOnce)
{
    RecordingHost host;
    TLibrary library;
    library.LoadFromLines({"[виды]", "#[Сборка]Ячейка/РУ", "RECT(0,0,5,5)", "!"}, host);
    TScheme scheme(host, library);
    TElem *a = scheme.Elems().AddElem(library.KindOfId("РУ"), {0, 0});
    TElem *b = scheme.Elems().AddElem(library.KindOfId("РУ"), {0, 0});
    a->AddPin({0, 0});
    b->AddPin({0, 0});
    a->SetPinLink(1, b);
    b->SetPinLink(1, a);
    EXPECT_EQ(a->DisplayLabel(), "РУ2/РУ1");
    EXPECT_MODEL_SOUND(scheme);
}

} // namespace
} // namespace velmora::test
