// Building assemblies on a TScheme: where the assembly goes, how it takes over the feeding
// wire, how the cells are linked and laid out in each direction, and what is refused. No
// window and no count dialog: the count, direction and offset it would give are arguments.
// The model rules are checked after every operation.

#include "core/model/Assembly.h"
#include "core/model/Templates.h"

#include "core/text/TextFile.h"
#include "support/ModelFixtures.h"
#include "support/ModelInvariants.h"

#include <filesystem>
#include <limits>
#include <random>

namespace velmora::test {
namespace {

// In the small library a Q's picture is 20 x 40 and an assembly's 60 x 10, so an assembly
// built on a Q at (x, y) stands at (x - 20, y - 9), its input pin at (x - 15, y - 7).
class Assembly : public SchemeFixture
{
protected:
    Assembly()
    {
        EXPECT_EQ(Kind("СБ")->TypeCode(), kTypeAssembly);
        EXPECT_EQ(dynamic_cast<const TElemKind &>(*Kind("СБ")).PictureBounds().right, 60);
        EXPECT_EQ(dynamic_cast<const TElemKind &>(*Kind("СБ")).PictureBounds().bottom, 10);
        EXPECT_EQ(AddElem("Q", {0, 0})->PictureSize(), (Point {20, 40}));
        scheme->Elems().Clear();
    }

    TKind &MutableKind(std::string_view id)
    {
        for (const auto &kind : library.Kinds()) {
            if (kind->Id() == id)
                return *kind;
        }
        ADD_FAILURE() << "no kind " << id;
        return *library.Kinds().front();
    }

    // A source feeding a Q at `at` through a cable to the Q's input at (10, 0).
    TElem *FedQ(Point at, TWire **feeder = nullptr)
    {
        TElem *source = AddElem("Г", {at.x - 10, at.y - 150});
        source->AddPin({20, 40});
        TElem *q = AddElem("Q", at);
        q->AddPin({10, 0});
        TWire *wire = Connect(*source, 1, *q, 1);
        if (feeder != nullptr)
            *feeder = wire;
        return q;
    }

    int CountOfKind(std::string_view id) const
    {
        int count = 0;
        for (const auto &prim : scheme->Elems().Items())
            count += prim->Kind().Id() == id ? 1 : 0;
        return count;
    }

    // The assembly's cells, pins 2 onwards, with the cell's input linked back to it.
    std::vector<TElem *> Cells(const TElem &assembly)
    {
        std::vector<TElem *> cells;
        for (int pin = 2; pin <= assembly.PinCount(); ++pin) {
            TElem *cell = assembly.PinLink(pin) ? assembly.PinLink(pin)->AsElem() : nullptr;
            EXPECT_NE(cell, nullptr) << "pin " << pin;
            if (cell == nullptr)
                continue;
            EXPECT_EQ(cell->PinLink(1), &assembly) << cell->Name();
            EXPECT_EQ(assembly.PinAbsPos(pin), cell->PinAbsPos(1)) << cell->Name();
            EXPECT_EQ(assembly.KindOfPin(pin), PinKind::Transit);
            cells.push_back(cell);
        }
        return cells;
    }
};

TEST_F(Assembly, OnAWireFedElementTheWireEndsAtTheAssemblyAbove)
{
    TWire *wire = nullptr;
    TElem *q = FedQ({100, 200}, &wire);
    TElem *assembly = PrepareAssembly(q, host);
    ASSERT_NE(assembly, nullptr) << host.Dump();
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_MODEL_SOUND(*scheme);

    EXPECT_EQ(assembly->Kind().Id(), "СБ");
    EXPECT_EQ(assembly->Pos(), (Point {80, 191}));
    EXPECT_EQ(assembly->PinPos(1), (Point {5, 2}));
    EXPECT_EQ(assembly->PinLink(1), wire);
    EXPECT_EQ(wire->EndElem(), assembly);
    EXPECT_EQ(wire->PointAt(wire->SegmentCount()), (Point {85, 193}));
    // The element hangs from the assembly's second pin, at its own input.
    EXPECT_EQ(Cells(*assembly), std::vector<TElem *> {q});
    EXPECT_EQ(assembly->PinAbsPos(2), (Point {110, 200}));
    EXPECT_EQ(ProposedCellCount(*assembly), 2) << "one cell more than exist is proposed";

    // Leaving the count as proposed makes exactly one new cell.
    AddAssemblyCells(*assembly, *q, ProposedCellCount(*assembly), TAssemblyDirection::Right, -1);
    EXPECT_EQ(Cells(*assembly).size(), 2u);
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Assembly, ThePositionIsCentredWithDivisionTowardZero)
{
    auto &kind = dynamic_cast<TElemKind &>(MutableKind("СБ"));
    kind.AddPictureLine("LINE(0,0,60,0)", host);
    ASSERT_EQ(kind.PictureBounds().right, 61);
    TElem *assembly = PrepareAssembly(AddElem("Q", {100, 200}), host);
    ASSERT_NE(assembly, nullptr) << host.Dump();
    // 20 - 61 = -41: halved toward zero it is -20, not -21.
    EXPECT_EQ(assembly->Pos(), (Point {80, 191}));
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Assembly, CellsAreLaidOutInEachDirection)
{
    struct Case
    {
        TAssemblyDirection direction;
        int offset;
        Point second;
        Point third;
    } cases[] = {
        {TAssemblyDirection::Right, -1, {519, 500}, {538, 500}}, // borders shared
        {TAssemblyDirection::Left, 10, {470, 500}, {440, 500}}, // W + 10 to the left
        {TAssemblyDirection::Down, 0, {500, 540}, {500, 580}},
        {TAssemblyDirection::Up, 5, {500, 455}, {500, 410}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        scheme->Elems().Clear();
        TElem *q = AddElem("Q", {500, 500});
        TElem *assembly = BuildAssembly(q, 3, c.direction, c.offset, host);
        ASSERT_NE(assembly, nullptr) << host.Dump();
        const std::vector<TElem *> cells = Cells(*assembly);
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[0], q);
        EXPECT_EQ(cells[1]->Pos(), c.second);
        EXPECT_EQ(cells[2]->Pos(), c.third);
        for (TElem *cell : {cells[1], cells[2]}) {
            EXPECT_EQ(&cell->Kind(), &q->Kind());
            EXPECT_EQ(cell->PinCount(), 1);
            EXPECT_EQ(cell->PinPos(1), (Point {1, 1}));
        }
        EXPECT_TRUE(host.Messages().empty()) << host.Dump();
        EXPECT_MODEL_SOUND(*scheme);
    }
}

// A gap of 2147483647 used to wrap the cells' coordinates round to the far side of the plane.
// The gap is taken as its bound, and cells near the plane's edge stay on it.
TEST_F(Assembly, TheGapIsBoundedAndCellsStayOnTheSchemePlane)
{
    struct Case
    {
        Point at;
        TAssemblyDirection direction;
        int offset;
        Point third;
    } cases[] = {
        {{500, 500}, TAssemblyDirection::Right, std::numeric_limits<int>::max(),
            {500 + 2 * (20 + kMaxAssemblyOffset), 500}},
        {{500, 500}, TAssemblyDirection::Up, std::numeric_limits<int>::min(),
            {500, 500 - 2 * (40 - kMaxAssemblyOffset)}},
        // The scheme reader keeps objects within half the plane.
        {{kMaxSchemeCoordinate / 2 - 30, 0}, TAssemblyDirection::Right, kMaxAssemblyOffset,
            {kMaxSchemeCoordinate / 2, 0}},
        {{0, -kMaxSchemeCoordinate / 2 + 50}, TAssemblyDirection::Up, 100,
            {0, -kMaxSchemeCoordinate / 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        scheme->Elems().Clear();
        TElem *q = AddElem("Q", c.at);
        TElem *assembly = BuildAssembly(q, 3, c.direction, c.offset, host);
        ASSERT_NE(assembly, nullptr) << host.Dump();
        const std::vector<TElem *> cells = Cells(*assembly);
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[2]->Pos(), c.third);
        EXPECT_MODEL_SOUND(*scheme);
    }
}

TEST_F(Assembly, AFreeInputGivesAnAssemblyWithAFreeInput)
{
    TElem *q = AddElem("Q", {100, 200});
    ASSERT_EQ(q->PinCount(), 0);
    TElem *assembly = PrepareAssembly(q, host);
    ASSERT_NE(assembly, nullptr) << host.Dump();
    EXPECT_EQ(assembly->PinCount(), 2);
    EXPECT_EQ(assembly->PinLink(1), nullptr);
    // The element had no pin, so it gets its input at (1, 1).
    EXPECT_EQ(q->PinPos(1), (Point {1, 1}));
    EXPECT_EQ(Cells(*assembly), std::vector<TElem *> {q});
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Assembly, OnlyAWireEndingAtTheElementCanBeTakenOver)
{
    struct Case
    {
        const char *why;
        bool direct;
    } cases[] = {
        {"an element linked directly at the input", true},
        {"a wire that leaves the element at that pin", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        scheme->Wires().Clear();
        scheme->Elems().Clear();
        host.Clear();
        TElem *q = AddElem("Q", {100, 200});
        q->AddPin({10, 0});
        if (c.direct) {
            TElem *bus = AddElem("Ш", {0, 0});
            bus->SetPinLink(bus->AddPin({50, 0}), q);
            q->SetPinLink(1, bus);
        } else {
            TElem *m = AddElem("М", {300, 300});
            m->AddPin({15, 0});
            Connect(*q, 1, *m, 1);
        }
        const TPrimitive *linked = q->PinLink(1);
        const int elemCount = scheme->Elems().Count();

        EXPECT_EQ(PrepareAssembly(q, host), nullptr);
        EXPECT_EQ(host.Messages(), std::vector<std::string> {"Не удалось создать сборку!"});
        EXPECT_EQ(host.LastMessage()->kind, MsgKind::Warning);
        EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::Ok);
        EXPECT_EQ(scheme->Elems().Count(), elemCount);
        EXPECT_EQ(CountOfKind("СБ"), 0);
        EXPECT_EQ(q->PinLink(1), linked);
        EXPECT_MODEL_SOUND(*scheme);
    }
}

TEST_F(Assembly, WithoutAnAssemblyKindTheSchemeStaysAsItWas)
{
    MutableKind("СБ").SetId("СБX");
    TWire *wire = nullptr;
    TElem *q = FedQ({100, 200}, &wire);
    const Point wireEnd = wire->PointAt(wire->SegmentCount());

    EXPECT_EQ(BuildAssembly(q, 3, TAssemblyDirection::Right, -1, host), nullptr);
    EXPECT_EQ(host.Messages(), std::vector<std::string> {"Не удалось создать сборку!"});
    EXPECT_EQ(scheme->Elems().Count(), 2);
    EXPECT_EQ(wire->EndElem(), q);
    EXPECT_EQ(q->PinLink(1), wire);
    EXPECT_EQ(wire->PointAt(wire->SegmentCount()), wireEnd);
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Assembly, NoElementOrAnAssemblyIsRefused)
{
    EXPECT_EQ(PrepareAssembly(nullptr, host), nullptr);
    TElem *assembly = PrepareAssembly(AddElem("Q", {100, 200}), host);
    ASSERT_NE(assembly, nullptr);
    host.Clear();
    EXPECT_EQ(BuildAssembly(assembly, 5, TAssemblyDirection::Right, -1, host), nullptr);
    EXPECT_EQ(host.Messages(), std::vector<std::string> {"Пустой указатель элемента!"});
    EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
    EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::Ok);
    EXPECT_EQ(assembly->PinCount(), 2);
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Assembly, ACellOfAnExistingAssemblyReusesIt)
{
    TElem *q = FedQ({100, 200});
    TElem *assembly = BuildAssembly(q, 2, TAssemblyDirection::Down, 0, host);
    ASSERT_NE(assembly, nullptr) << host.Dump();
    TElem *second = Cells(*assembly).back();
    EXPECT_EQ(second->Pos(), (Point {100, 240}));

    EXPECT_EQ(PrepareAssembly(second, host), assembly);
    EXPECT_EQ(PrepareAssembly(q, host), assembly);
    EXPECT_EQ(ProposedCellCount(*assembly), 3);
    // The row goes on from the last cell; a count below the proposed one adds nothing.
    AddAssemblyCells(*assembly, *second, 2, TAssemblyDirection::Down, 0);
    EXPECT_EQ(Cells(*assembly).size(), 2u);
    BuildAssembly(second, 4, TAssemblyDirection::Down, 0, host);
    const std::vector<TElem *> cells = Cells(*assembly);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[2]->Pos(), (Point {100, 280}));
    EXPECT_EQ(cells[3]->Pos(), (Point {100, 320}));
    EXPECT_EQ(CountOfKind("СБ"), 1);
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Assembly, NewCellsStartFromTheLastPinWhenNoCellHangsThere)
{
    TElem *q = AddElem("Q", {100, 200});
    TElem *assembly = PrepareAssembly(q, host);
    ASSERT_NE(assembly, nullptr);

    // A free pin at the end: its own position is where the row goes on.
    assembly->AddPin({200, 30});
    AddAssemblyCells(*assembly, *q, 3, TAssemblyDirection::Right, 0);
    ASSERT_NE(assembly->PinLink(4), nullptr);
    EXPECT_EQ(assembly->PinLink(4)->Pos(), (Point {300, 221}));

    // A cable leaving the last pin (a transit output): the start of its first segment.
    TElem *m = AddElem("М", {600, 400});
    m->AddPin({15, 0});
    const int pin = assembly->AddPin({400, 10});
    TWire *cable = Connect(*assembly, pin, *m, 1);
    ASSERT_EQ(cable->Pos(), (Point {480, 201}));
    AddAssemblyCells(*assembly, *q, 5, TAssemblyDirection::Down, 0);
    ASSERT_NE(assembly->PinLink(6), nullptr);
    EXPECT_EQ(assembly->PinLink(6)->Pos(), (Point {480, 241}));
    EXPECT_MODEL_SOUND(*scheme);
}

// New cells take the values of the element they copy, not the kind's default template row: a
// breaker set to 250 A gives cells of 250 A, not the template's 100 A.
class AssemblyWithTemplate : public Assembly
{
protected:
    AssemblyWithTemplate()
    {
        folder = std::filesystem::temp_directory_path()
            / ("velmora-assembly-" + std::to_string(std::random_device {}()));
        std::filesystem::create_directories(folder);
        library.SetPath(folder.string());
        MutableKind("Q").SetTemplate("Q.TXT", 2);
        EXPECT_TRUE(
            WriteTextLines(library.Path() + "Q.TXT", {"МАРКА\tU", "ВВ-6\t6.3", "ВВ-10\t10.5"}).ok);
    }
    ~AssemblyWithTemplate() override
    {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

TEST_F(AssemblyWithTemplate, NewCellsTakeTheValuesAndMarkStatesOfTheElementTheyCopy)
{
    TElem *q = AddElem("Q", {100, 200});
    ApplyDefaultTemplateRow(*q);
    q->SetParam(1, "0.69");
    q->SetParam(2, "ВВ-6");
    q->SetMarkStates(1, true, true, true);
    TElem *assembly = BuildAssembly(q, 3, TAssemblyDirection::Right, -1, host);
    ASSERT_NE(assembly, nullptr);
    const std::vector<TElem *> cells = Cells(*assembly);
    ASSERT_EQ(cells.size(), 3u);
    for (TElem *cell : {cells[1], cells[2]}) {
        SCOPED_TRACE(cell->Name());
        EXPECT_NE(cell->Name(), q->Name());
        EXPECT_EQ(cell->GetText(1), "0.69");
        EXPECT_EQ(cell->GetText(2), "ВВ-6");
        EXPECT_TRUE(cell->Label(1).vertical);
        EXPECT_EQ(cell->Label(1).caption, cell->Name() + " 0.69") << "marks are refreshed";
    }
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Assembly, CellsGoFarEnoughForTheirMarksToClearTheNextCell)
{
    // Marks reaching 30 pixels past the 20-pixel picture on the right and 10 below its
    // 40-pixel height, whatever the cell.
    const CellArea area = [](const TElem &) { return Rect {0, -2, 50, 50}; };
    struct Case
    {
        TAssemblyDirection direction;
        int offset;
        Point second;
    } cases[] = {
        {TAssemblyDirection::Right, -1, {500 + 50 + kMarkClearance, 500}},
        {TAssemblyDirection::Left, -1, {500 - 50 - kMarkClearance, 500}},
        {TAssemblyDirection::Down, -1, {500, 500 + 52 + kMarkClearance}},
        {TAssemblyDirection::Up, 0, {500, 500 - 52 - kMarkClearance}},
        // A gap wider than the marks need is kept.
        {TAssemblyDirection::Right, 100, {500 + 20 + 100, 500}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        scheme->Elems().Clear();
        TElem *q = AddElem("Q", {500, 500});
        TElem *assembly = BuildAssembly(q, 3, c.direction, c.offset, host, area);
        ASSERT_NE(assembly, nullptr) << host.Dump();
        const std::vector<TElem *> cells = Cells(*assembly);
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[1]->Pos(), c.second);
        const Point step = Difference(cells[1]->Pos(), cells[0]->Pos());
        EXPECT_EQ(Difference(cells[2]->Pos(), cells[1]->Pos()), step) << "an even row";
        // Each cell hangs from the assembly at its input where it finally stands.
        for (int pin = 2; pin <= 4; ++pin)
            EXPECT_EQ(assembly->PinAbsPos(pin), cells[static_cast<size_t>(pin - 2)]->PinAbsPos(1));
        EXPECT_MODEL_SOUND(*scheme);
    }
    // Marks within the pictures leave the gap as it was asked: borders shared.
    scheme->Elems().Clear();
    TElem *q = AddElem("Q", {500, 500});
    TElem *assembly = BuildAssembly(q, 2, TAssemblyDirection::Right, -1, host, [](const TElem &) {
        return Rect {0, 0, 20, 40};
    });
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(Cells(*assembly)[1]->Pos(), (Point {519, 500}));
}

} // namespace
} // namespace velmora::test
