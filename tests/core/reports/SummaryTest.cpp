// A summary lists every primitive of one kind with the columns a mask chooses; the report
// window, the table decoration and the command line all show exactly this table. These tests
// protect which slot each mask character selects, the table's shape in the corner cases (no
// primitives, nothing selected), the refusal of a mask longer than the kind, and the fixed
// cable and short-circuit summaries on the bundled library. Model level: a TScheme built in
// memory, no window.

#include "core/reports/Summary.h"
#include "core/model/Scheme.h"
#include "core/reports/ColumnChoice.h"
#include "support/BundledLibrary.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

using Row = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
// Header captions on the screen

// The table keeps the file's captions; the window drops the separator of a missing unit and
// shows square millimetres as the screen can.
TEST(ScreenCaption, DropsTheSeparatorOfAMissingUnitAndShowsSquareMillimetres)
{
    struct Case
    {
        const char *caption;
        const char *shown;
    };
    const Case cases[] = {
        {"Обозн |Обозначение, ", "Обозн |Обозначение"},
        {"SN |Уникальное имя, ", "SN |Уникальное имя"},
        {"L |Длина линии, м", "L |Длина линии, м"},
        {"F |Сечение жилы, мм2", "F |Сечение жилы, мм²"},
        {"Кпр |Коэффициент приведения кабеля к 50 мм2, ",
            "Кпр |Коэффициент приведения кабеля к 50 мм²"},
        // Only the unit's own separator goes; a comma inside a name stays.
        {"X |Ток, напряжение, ", "X |Ток, напряжение"},
        {"M |Марка, мм25", "M |Марка, мм25"}, // "мм2" that begins a number is no unit
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScreenCaption(c.caption), c.shown) << c.caption;
}

// ---------------------------------------------------------------------------------------------
// Mask characters

TEST(ColumnMask, EachOneSelectsTheSlotBeforeItsPosition)
{
    struct Case
    {
        const char *name;
        std::string mask;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {"empty mask selects nothing", "", {}},
        {"all zero selects nothing", "0000", {}},
        {"first character is the name slot", "1", {0}},
        {"gaps keep later positions", "1101", {0, 1, 3}},
        {"any character but 1 leaves its slot out", "1x*1 1", {0, 3, 5}},
        // A letter of two bytes still counts as one position.
        {"positions count characters", "ж1", {1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MaskAddresses(c.mask), c.slots) << c.name;
}

// ---------------------------------------------------------------------------------------------
// Kind summaries on a small library

std::vector<std::string> SmallLibraryLines()
{
    std::vector<std::string> lines {"[параметры]"};
    for (int k = 1; k <= 23; ++k)
        lines.push_back("C" + std::to_string(k) + "|0||Вычисляемый " + std::to_string(k) + "|");
    const std::vector<std::string> rest {
        "A|0|м|Первый|",
        "B|2||Второй|",
        "C|0||Третий|",
        "[виды]",
        "##Линии",
        "#[Кабель]Кабель/К",
        "A",
        "B",
        "!",
        "#[Перемычка]Перемычка/П",
        "!",
        "##Шкафы",
        "#[Простой]Шкаф/Ш",
        "RECT(0,0,10,10)",
        "A",
        "B",
        "C",
        "!",
        "#[Простой]Щит/Щ",
        "RECT(0,0,10,10)",
        "!",
    };
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// The identifier part of each header cell ("id |name, unit").
Row HeaderIds(const TReportTable &table)
{
    Row ids;
    for (const std::string &caption : table.rows.at(0))
        ids.push_back(caption.substr(0, caption.find(" |")));
    return ids;
}

class KindSummary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library.LoadFromLines(SmallLibraryLines(), host);
        ASSERT_TRUE(host.Messages().empty()) << host.Dump();
        cabinet = library.KindOfId("Ш");
        ASSERT_NE(cabinet, nullptr);
        host.Clear();
    }

    TElem *AddCabinet(const std::string &a, const std::string &b, const std::string &c)
    {
        TElem *elem = scheme.Elems().AddElem(cabinet, {10, 10});
        elem->SetParam(1, a);
        elem->SetParam(2, b);
        elem->SetParam(3, c);
        return elem;
    }

    test::RecordingHost host;
    TLibrary library;
    TScheme scheme {host, library};
    const TKind *cabinet = nullptr;
};

TEST_F(KindSummary, ListsThePrimitivesOfTheKindInCreationOrderWithTheChosenSlots)
{
    AddCabinet("1", "2.5", "3");
    scheme.Elems().AddElem(library.KindOfId("Щ"), {50, 10}); // another kind: not listed
    AddCabinet("4", "0.25", "6");

    const auto table = Report(scheme.Elems(), *cabinet, "1101");

    ASSERT_TRUE(table.has_value()) << host.Dump();
    EXPECT_EQ(table->rows,
        (std::vector<Row> {
            {"", cabinet->SlotCaption(0), "A |Первый, м", cabinet->SlotCaption(3)},
            {"1", "Ш1", "1", "3"},
            {"2", "Ш2", "4", "6"},
        }));
    EXPECT_EQ(host.StatusTexts(),
        (std::vector<std::string> {"Формирование сводки...", "Сводка создана"}));
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(KindSummary, AllZeroMaskGivesRowNumbersAndOneEmptyColumn)
{
    AddCabinet("1", "2", "3");
    AddCabinet("4", "5", "6");
    const auto table = Report(scheme.Elems(), *cabinet, "000000");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->rows, (std::vector<Row> {{"", ""}, {"1", ""}, {"2", ""}}));
}

TEST_F(KindSummary, KindWithoutPrimitivesGivesTheHeaderAndOneEmptyRow)
{
    const auto table = Report(scheme.Elems(), *cabinet, "11");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->rows,
        (std::vector<Row> {{"", cabinet->SlotCaption(0), "A |Первый, м"}, {"", "", ""}}));
}

TEST_F(KindSummary, MaskMayReachTheTypeNameButNotBeyond)
{
    AddCabinet("1", "2", "3");
    // Three own parameters: slots 0 to 27, the last one the type name.
    const std::string full = std::string(27, '0') + "1";
    const auto table = Report(scheme.Elems(), *cabinet, full);
    ASSERT_TRUE(table.has_value()) << host.Dump();
    EXPECT_EQ(table->rows.at(1), (Row {"1", library.TypeName(kTypeSimple)}));

    host.Clear();
    const std::string tooLong = full + "0";
    EXPECT_FALSE(Report(scheme.Elems(), *cabinet, tooLong).has_value());
    ASSERT_NE(host.LastMessage(), nullptr);
    EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
    EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::Ok);
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {"Слишком много параметров ключа сводки [" + tooLong + "]"}));
    EXPECT_EQ(host.StatusTexts(), (std::vector<std::string> {"Формирование сводки..."}));
    EXPECT_EQ(host.StatusErrors(), (std::vector<std::string> {"Ошибка создания сводки"}));
    EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(KindSummary, SchemeSummaryLooksInTheCollectionThatHoldsTheKind)
{
    const TKind *cable = library.KindOfId("К");
    scheme.Wires().AddWire(cable, {0, 0});
    AddCabinet("1", "2", "3");
    const auto cables = Report(scheme, *cable, "1");
    ASSERT_TRUE(cables.has_value());
    EXPECT_EQ(cables->rows.at(1), (Row {"1", "К1"}));
    const auto cabinets = Report(scheme, *cabinet, "1");
    ASSERT_TRUE(cabinets.has_value());
    EXPECT_EQ(cabinets->rows.at(1), (Row {"1", "Ш1"}));
}

TEST_F(KindSummary, CableSummaryOfAKindWithoutItsParametersShowsOnlyTheComputedColumns)
{
    // The cable journal finds its own columns by identifier: a cable kind carrying none of
    // them (A, B) gets the computed ones, at the right slots after its two own parameters.
    scheme.Wires().AddWire(library.KindOfId("К"), {0, 0});
    const auto summary = FixedSummary(scheme, kCableSummary);
    ASSERT_TRUE(summary.has_value()) << host.Dump();
    EXPECT_EQ(HeaderIds(summary->table),
        (Row {"", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C16", "C18", "C19", "C22",
            "C23"}));
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(KindSummary, FixedSummaryOfAMissingKindDoesNothingAtAll)
{
    // The small library has no short-circuit point kind.
    EXPECT_FALSE(FixedSummary(scheme, kShortCircuitSummary).has_value());
    EXPECT_TRUE(host.events.empty()) << host.Dump();
}

// ---------------------------------------------------------------------------------------------
// A kind that gains the standards methods' parameters

// The small library once its cabinet and its cable carry two of the standards methods'
// parameters: between the cabinet's own ones, and after the cable's.
std::vector<std::string> GainedLibraryLines()
{
    std::vector<std::string> lines = SmallLibraryLines();
    const auto after = [&lines](const std::string &line, const std::vector<std::string> &added) {
        const auto at = std::find(lines.begin(), lines.end(), line);
        ASSERT_NE(at, lines.end()) << line;
        lines.insert(at + 1, added.begin(), added.end());
    };
    // Typed entries come after the 52 preset positions, which "-" leaves as they are.
    std::vector<std::string> typed(52 - 26, "-");
    typed.insert(
        typed.end(), {"STRING:МАТ|0||Материал жилы|", "REAL:r1|4|Ом/км|Сопротивление жилы|"});
    after("C|0||Третий|", typed);
    after("#[Кабель]Кабель/К", {"A", "B", "МАТ"});
    lines.erase(std::find(lines.begin(), lines.end(), "#[Кабель]Кабель/К") + 4);
    lines.erase(std::find(lines.begin(), lines.end(), "#[Кабель]Кабель/К") + 4);
    after("RECT(0,0,10,10)", {"A", "МАТ", "B", "r1"});
    lines.erase(std::find(lines.begin(), lines.end(), "r1") + 1);
    lines.erase(std::find(lines.begin(), lines.end(), "r1") + 1);
    return lines;
}

// The same scheme on both libraries: two cabinets and a cable, their values set by identifier.
class GainedKind : public ::testing::Test
{
protected:
    struct Side
    {
        TLibrary library;
        TScheme scheme;
        Side(test::RecordingHost &host, const std::vector<std::string> &lines)
            : scheme(host, library)
        {
            library.LoadFromLines(lines, host);
        }
        const TKind &Kind(const char *id) const { return *library.KindOfId(id); }
    };

    void SetUp() override
    {
        for (Side *side : {&before, &after}) {
            ASSERT_NE(side->library.KindOfId("Ш"), nullptr);
            ASSERT_EQ(side->library.KindOfId("Ш")->AsElemKind() != nullptr, true);
            for (const auto &[a, b, c] : {std::tuple {"1", "2.5", "3"}, {"4", "0.25", "6"}}) {
                TElem *elem = side->scheme.Elems().AddElem(&side->Kind("Ш"), {10, 10});
                elem->SetParam(elem->Kind().SlotOfId("A"), a);
                elem->SetParam(elem->Kind().SlotOfId("B"), b);
                elem->SetParam(elem->Kind().SlotOfId("C"), c);
            }
            TWire *wire = side->scheme.Wires().AddWire(&side->Kind("К"), {0, 0});
            wire->SetParam(wire->Kind().SlotOfId("A"), "7");
        }
        for (const auto &elem : after.scheme.Elems().Items()) {
            elem->SetParam(elem->Kind().SlotOfId("МАТ"), "Al");
            elem->SetParam(elem->Kind().SlotOfId("r1"), "0.32");
        }
        ASSERT_TRUE(host.Messages().empty()) << host.Dump();
        ASSERT_EQ(after.Kind("Ш").ParamCount(), 5);
    }

    test::RecordingHost host;
    Side before {host, SmallLibraryLines()};
    Side after {host, GainedLibraryLines()};
};

TEST_F(GainedKind, MasksSelectTheSameColumnsWithTheSameValues)
{
    const std::string typeOnly = std::string(27, '0') + "1";
    const struct
    {
        const char *name;
        const char *kind;
        std::string mask;
    } cases[] = {
        {"name and own parameters", "Ш", "1111"},
        {"a gap among the own parameters", "Ш", "1101"},
        {"the last own parameter", "Ш", "0001"},
        {"computed parameters 1 and 2 after the own ones", "Ш", "000011"},
        {"the type name, the last classic address", "Ш", typeOnly},
        {"a wire kind gaining after its own", "К", "11100001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto old = Report(before.scheme, before.Kind(c.kind), c.mask);
        const auto gained = Report(after.scheme, after.Kind(c.kind), c.mask);
        ASSERT_TRUE(old.has_value() && gained.has_value()) << host.Dump();
        EXPECT_EQ(gained->rows, old->rows);
    }
    // The mask's length limit stays where it was: one past the type name is refused on both.
    host.Clear();
    EXPECT_FALSE(Report(after.scheme, after.Kind("Ш"), typeOnly + "0").has_value());
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {"Слишком много параметров ключа сводки [" + typeOnly + "0]"}));
}

TEST_F(GainedKind, TheColumnChooserOffersTheClassicRowsAndGivesTheSameMask)
{
    TColumnChoice old(before.Kind("Ш"));
    TColumnChoice gained(after.Kind("Ш"));
    ASSERT_EQ(gained.RowCount(), old.RowCount());
    for (int row = 0; row < old.RowCount(); ++row) {
        EXPECT_EQ(gained.SlotCaption(row), old.SlotCaption(row)) << row;
        EXPECT_EQ(gained.Marked(row), old.Marked(row)) << row;
    }
    for (TColumnChoice *choice : {&old, &gained}) {
        choice->Toggle(1);
        choice->Toggle(5);
    }
    EXPECT_EQ(gained.Mask(), old.Mask());
}

TEST_F(GainedKind, TheAddedParametersFollowEveryClassicAddress)
{
    // The extra computed values and then the added parameters, in the kind's order.
    const TKind &kind = after.Kind("Ш");
    const std::vector<int> slots = kind.SlotsByAddress();
    ASSERT_EQ(kind.ClassicAddressCount(), before.Kind("Ш").ClassicAddressCount());
    ASSERT_EQ(slots.size(), static_cast<size_t>(kind.LastSlot()) + 1);
    std::vector<std::string> tail;
    for (size_t address = static_cast<size_t>(kind.ClassicAddressCount()); address < slots.size();
         ++address)
        tail.push_back(kind.SlotId(slots[address]));
    EXPECT_EQ(tail, (std::vector<std::string> {"Iкз1", "Iкз1мин", "iуд", "МАТ", "r1"}));
    // The cable journal finds its columns by identifier on both.
    const auto old = FixedSummary(before.scheme, kCableSummary);
    const auto gained = FixedSummary(after.scheme, kCableSummary);
    ASSERT_TRUE(old.has_value() && gained.has_value());
    EXPECT_EQ(gained->table.rows, old->table.rows);
}

// ---------------------------------------------------------------------------------------------
// The cable and short-circuit summaries on the bundled library

class BundledSummary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::LoadBundledLibrary(library, host)) << host.Dump();
        host.Clear();
    }

    test::RecordingHost host;
    TLibrary library;
    TScheme scheme {host, library};
};

TEST_F(BundledSummary, CableJournalShowsOwnParametersFeedPathVoltagesAndCableFactors)
{
    TElem *source = scheme.Elems().AddElem(library.KindOfId("С"), {0, 0});
    TWire *first = scheme.Wires().AddWire(library.KindOfId("К"), {20, 50});
    first->SetStartElem(source);
    first->SetParam(1, "АВВГ 4х50");
    scheme.Wires().AddWire(library.KindOfId("К"), {20, 150});
    host.Clear();

    const auto summary = FixedSummary(scheme, kCableSummary);

    ASSERT_TRUE(summary.has_value()) << host.Dump();
    EXPECT_EQ(summary->title, "Сводка [Кабель]");
    EXPECT_EQ(HeaderIds(summary->table),
        (Row {"", "МАРКА", "F", "L", "N", "Пит", "Отх", "Z3", "Z2", "Zсум3", "Zсум2", "U1", "U2",
            "Iкз3", "dU", "Uнагр", "cosфсум", "Lпр", "Кпр"}))
        << "own parameters 1-4, computed 1-9, 16, 18, 19, 22, 23";
    ASSERT_EQ(summary->table.rows.size(), 3u);
    const Row &row = summary->table.rows[1];
    ASSERT_EQ(row.size(), 19u);
    EXPECT_EQ(row[0], "1");
    EXPECT_EQ(row[1], "АВВГ 4х50");
    EXPECT_EQ(row[5], source->DisplayLabel()) << "the feeding primitive";
    EXPECT_EQ(summary->table.rows[2][0], "2");
    EXPECT_EQ(summary->table.rows[2][5], "-") << "a cable fed by nothing";
}

TEST_F(BundledSummary, ShortCircuitTableShowsFeederInputVoltageAndBothCurrents)
{
    scheme.Elems().AddElem(library.KindOfId("КЗ"), {0, 0});
    const auto summary = FixedSummary(scheme, kShortCircuitSummary);
    ASSERT_TRUE(summary.has_value()) << host.Dump();
    EXPECT_EQ(summary->title, "Сводка [Точка КЗ]");
    EXPECT_EQ(HeaderIds(summary->table), (Row {"", "Обозн", "Пит", "U1", "Iкз3", "Iкз2"}));
    ASSERT_EQ(summary->table.rows.size(), 2u);
    EXPECT_EQ(summary->table.rows[1][0], "1");
    EXPECT_EQ(summary->table.rows[1][1], "КЗ1");
}

TEST_F(BundledSummary, SchemeWithoutShortCircuitPointsGivesHeaderAndOneEmptyRow)
{
    scheme.Elems().AddElem(library.KindOfId("С"), {0, 0});
    const auto summary = FixedSummary(scheme, kShortCircuitSummary);
    ASSERT_TRUE(summary.has_value()) << host.Dump();
    ASSERT_EQ(summary->table.rows.size(), 2u);
    EXPECT_EQ(summary->table.rows[1], Row(6));
}

} // namespace
} // namespace velmora
