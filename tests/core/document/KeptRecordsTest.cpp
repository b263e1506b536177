// A scheme read with a library that lacks some of its kinds or parameters keeps what it cannot
// read and writes it back unchanged, links included; a file that ends early or links to
// primitives that are not there is reported as read with faults. Engine level on a scheme
// document over the small test library (element Q, cable К, jumper П, point КЗ).
#include "DocumentFixture.h"

#include "core/document/SchemeFile.h"
#include "core/model/Elem.h"
#include "core/model/Wire.h"
#include "core/text/TextFile.h"
#include "support/ModelInvariants.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

using test::Joined;
using test::MarkFlags;

const std::string kMark = "112,40/" + MarkFlags(false, true, true);
// The mark of a cable at 120,90.
const std::string kCableMark = "130,95/" + MarkFlags(false, true, true);

// Elements Q1 and Q2, a motor M1 (a kind the library lacks) fed through cable К1 from Q1's
// second pin, a cable К2 from Q2 to the motor, and its short-circuit point К3 also unknown.
std::vector<std::string> MixedLines()
{
    return {"[примитивы]", "100,50:Q:Q1", "U=0.4", kMark, "20,0|20,40|", "300,50:M:M1", "Обозн=M1",
        "P=30", "119,544/" + MarkFlags(false, true, true), "15,0|", "200,50:Q:Q2", "U=10", kMark,
        "20,0|", "120,90:К:К1", "L=25", kCableMark, "V20|H30|", "220,90:К:К2", "L=5",
        "230,95/" + MarkFlags(false, true, true), "H80|", "150,90:КЗX:КЗ9", "[ссылки]", "Q1:", "-",
        "К1", "M1:", "К1", "К2", "Q2:", "К2", "К1:", "Q1", "M1", "-", "К2:", "Q2", "M1", "КЗ9",
        "КЗ9:", "К2"};
}

class KeptRecords : public test::DocumentFixture
{ };

TEST_F(KeptRecords, RecordsOfUnknownKindsAreWrittenBackInPlaceWithTheirLinks)
{
    ReadLines(MixedLines());
    EXPECT_EQ(host.StatusErrors(), std::vector<std::string> {}) << host.Dump();
    const SchemeReadReport &report = document->ReadReport();
    EXPECT_FALSE(report.HasFaults());
    EXPECT_EQ(report.KeptRecordCount(), 2u);
    EXPECT_EQ(report.Lines(),
        (std::vector<std::string> {"вид не определен в библиотеке, запись сохранена: вид M, M1",
            "вид не определен в библиотеке, запись сохранена: вид КЗX, КЗ9"}));
    EXPECT_EQ(Scheme().Elems().Count(), 2);
    EXPECT_EQ(Scheme().Wires().Count(), 2);
    EXPECT_EQ(Joined(SavedLines()), Joined(MixedLines()));
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(KeptRecords, DeletingTheObjectBeforeAKeptRecordMovesItToTheEndAndKeepsTheOthersLinks)
{
    ReadLines(MixedLines());
    Scheme().Elems().Delete(Scheme().Elems().PrimOfName("Q1"));
    const std::vector<std::string> saved = SavedLines();
    const auto motor = std::find(saved.begin(), saved.end(), "300,50:M:M1");
    ASSERT_NE(motor, saved.end());
    // After the last record (the kept point КЗ9 follows К2), still in the primitives section.
    EXPECT_EQ(*(motor - 1), "150,90:КЗX:КЗ9");
    EXPECT_EQ(*(motor + 4), "15,0|");
    EXPECT_EQ(*(motor + 5), "[ссылки]");
    // К1 lost its start with Q1, not its end at the motor; the motor's record moved to the end.
    const auto cable = std::find(saved.begin(), saved.end(), "К1:");
    ASSERT_NE(cable, saved.end());
    EXPECT_EQ(std::vector<std::string>(cable, cable + 4),
        (std::vector<std::string> {"К1:", "-", "M1", "-"}));
    EXPECT_EQ(std::vector<std::string>(saved.end() - 3, saved.end()),
        (std::vector<std::string> {"M1:", "К1", "К2"}));

    // What was saved reads back into the same text.
    auto again = NewDocument();
    ReadSchemeLines(*again, saved);
    EXPECT_FALSE(again->ReadReport().HasFaults());
    EXPECT_EQ(Joined(SchemeFileLines(again->Scheme(), [](int) {})), Joined(saved));
}

TEST_F(KeptRecords, AKeptPrimitivesNameIsNotGivenToANewOne)
{
    ReadLines(MixedLines());
    TElem *added = Scheme().Elems().AddElem(library.KindOfId("Q"), {400, 400});
    ASSERT_NE(added, nullptr);
    added->SetUniqueName("M1");
    EXPECT_NE(added->Name(), "M1") << "the links of the kept motor would go to it";
    EXPECT_EQ(added->Name(), "Q3");
}

// Parameter lines of an identifier the catalogue lacks (МАТ) or the kind does not carry (U on
// a cable) stay where they were among the kind's own.
struct KeptParamCase
{
    const char *name;
    std::vector<std::string> block;
};

class KeptParams : public test::DocumentFixture, public ::testing::WithParamInterface<KeptParamCase>
{ };

TEST_P(KeptParams, AreWrittenBackWhereTheyWere)
{
    std::vector<std::string> lines = {"[примитивы]", "120,90:К:К1"};
    lines.insert(lines.end(), GetParam().block.begin(), GetParam().block.end());
    lines.insert(lines.end(), {kCableMark, "V20|H30|", "[ссылки]", "К1:", "-", "-", "-"});
    ReadLines(lines);
    EXPECT_EQ(host.StatusErrors(), std::vector<std::string> {}) << host.Dump();
    EXPECT_FALSE(document->ReadReport().HasFaults());
    EXPECT_GT(document->ReadReport().KeptParamCount(), 0u);
    EXPECT_EQ(Scheme().Wires().Wire(0).GetText(1), "25");
    EXPECT_EQ(Joined(SavedLines()), Joined(lines));
}

INSTANTIATE_TEST_SUITE_P(KeptRecords, KeptParams,
    ::testing::Values(KeptParamCase {"After", {"L=25", "МАТ=Al"}},
        KeptParamCase {"Before", {"МАТ=Al", "L=25"}},
        KeptParamCase {"OfAnotherKindAndUnknown", {"U=0.4", "L=25", "МАТ=Al", "ТИП=a:b"}}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(KeptRecords, MarkLinesBeyondTheKindsMarksMoveWithTheirPrimitive)
{
    // The cable kind has one mark; the file's second one belongs to a library that has two.
    const std::string hidden = MarkFlags(false, false, true);
    ReadLines({"[примитивы]", "120,90:К:К1", "L=25", kCableMark, "150,95/" + hidden, "V20|",
        "[ссылки]", "К1:", "-", "-", "-"});
    EXPECT_EQ(document->ReadReport().Lines(),
        std::vector<std::string> {
            "параметр или пометка не определены в библиотеке, строка сохранена: К1: пометка 2"});
    TPrimitive &cable = Scheme().Wires().Wire(0);
    cable.MoveTo({130, 100});
    const std::vector<std::string> saved = SavedLines();
    EXPECT_EQ(std::vector<std::string>(saved.begin() + 3, saved.begin() + 5),
        (std::vector<std::string> {
            "140,105/" + MarkFlags(false, true, true), "160,105/" + hidden}));
    // The clipboard keeps marks relative to their primitive, the kept one too.
    std::vector<std::string> copied;
    cable.WriteText(copied, true);
    EXPECT_EQ(copied[2], "30,5/" + hidden);
}

TEST_F(KeptRecords, AKeptParameterLineSurvivesTheUndoOfAPropertyChange)
{
    // The undo history reads a primitive's whole block back into it: the kept lines are in
    // that block, and come back once.
    ReadLines({"[примитивы]", "120,90:К:К1", "L=25", "МАТ=Al", kCableMark, "V20|", "[ссылки]",
        "К1:", "-", "-", "-"});
    TPrimitive &cable = Scheme().Wires().Wire(0);
    std::vector<std::string> block;
    cable.WriteText(block, false);
    block.emplace_back();
    TLineSource source(block);
    cable.ReadText(source, false);
    std::vector<std::string> again;
    cable.WriteText(again, false);
    EXPECT_EQ(std::vector<std::string>(again.begin(), again.begin() + 3),
        (std::vector<std::string> {"L=25", "МАТ=Al", kCableMark}));
}

// Files cut short or naming primitives that are not there: every case is a fault of the
// report, with the reason.
struct FaultCase
{
    const char *name;
    std::vector<std::string> lines;
    std::vector<std::string> faults;
};

class ReadFaults : public test::DocumentFixture, public ::testing::WithParamInterface<FaultCase>
{ };

TEST_P(ReadFaults, AreNotedInTheReport)
{
    ReadLines(GetParam().lines);
    const SchemeReadReport &report = document->ReadReport();
    std::vector<std::string> expected;
    for (const std::string &fault : GetParam().faults)
        expected.push_back("ошибка в файле: " + fault);
    EXPECT_EQ(report.Lines(), expected);
    EXPECT_TRUE(report.HasFaults());
    EXPECT_EQ(report.KeptRecordCount(), 0u);
    EXPECT_MODEL_SOUND(Scheme());
}

INSTANTIATE_TEST_SUITE_P(KeptRecords, ReadFaults,
    ::testing::Values(
        FaultCase {"EmptyFile", {}, {"Нет секции [примитивы]: файл пуст или оборван"}},
        FaultCase {"NoLinkSection",
            {"[примитивы]", "100,50:Q:Q1", "U=0.4", kMark, "20,0|20,40|", "120,90:К:К1", "L=25"},
            {"Нет секции [ссылки]: файл оборван"}},
        FaultCase {"LinkRecordsMissing",
            {"[примитивы]", "100,50:Q:Q1", "U=0.4", kMark, "20,0|20,40|", "120,90:К:К1", "L=25",
                kCableMark, "V20|", "[ссылки]", "Q1:", "-", "-"},
            {"Нет записи ссылок примитива [К1]"}},
        FaultCase {"LinkRecordCut",
            {"[примитивы]", "100,50:Q:Q1", "U=0.4", kMark, "20,0|20,40|", "120,90:К:К1", "L=25",
                kCableMark, "V20|", "[ссылки]", "Q1:", "-", "К1", "К1:", "Q1"},
            {"Ссылки примитива [К1] оборваны: файл оборван"}},
        FaultCase {"ElementLinksCut",
            {"[примитивы]", "100,50:Q:Q1", "U=0.4", kMark, "20,0|20,40|", "[ссылки]", "Q1:", "-"},
            {"Ссылки примитива [Q1] оборваны: файл оборван"}},
        FaultCase {"HeaderWithoutAKind", {"[примитивы]", "1,2:", "[ссылки]"},
            {"Неизвестный тип примитива []", "Неизвестная секция []..."}},
        FaultCase {"LinksToMissingPrimitives",
            {"[примитивы]", "100,50:Q:Q1", "U=0.4", kMark, "20,0|20,40|", "120,90:К:К1", "L=25",
                kCableMark, "V20|", "[ссылки]", "Q1:", "-", "К7", "К1:", "Q9", "-", "-"},
            {"Ссылка примитива [Q1] на несуществующий примитив [К7]",
                "Ссылка примитива [К1] на несуществующий примитив [Q9]"}}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(KeptRecords, AFileCutAtItsLinkSectionNamesTheFirstPrimitivesAndCountsTheRest)
{
    std::vector<std::string> lines = {"[примитивы]"};
    for (int i = 1; i <= 25; ++i)
        lines.insert(lines.end(),
            {"100," + std::to_string(i * 50) + ":Q:Q" + std::to_string(i), "U=0.4", kMark});
    lines.emplace_back("[ссылки]");
    ReadLines(lines);
    const std::vector<std::string> faults = document->ReadReport().Lines();
    ASSERT_EQ(faults.size(), 21u);
    EXPECT_EQ(faults.front(), "ошибка в файле: Нет записи ссылок примитива [Q1]");
    EXPECT_EQ(faults[19], "ошибка в файле: Нет записи ссылок примитива [Q20]");
    EXPECT_EQ(faults.back(), "ошибка в файле: Нет записей ссылок ещё у 5 примитивов");
    EXPECT_EQ(host.StatusErrors().size(), 21u) << "the status line is not flooded";
}

TEST_F(KeptRecords, TheMessageListsKeptRecordsAndFaultsTogetherAndASaveForgetsTheFaults)
{
    std::vector<std::string> lines = MixedLines();
    lines.resize(lines.size() - 2); // КЗ9's link record is cut off
    ReadLines(lines);
    SchemeReadReport &report = document->ReadReport();
    const std::string message = report.Message(50);
    EXPECT_EQ(message.find("Схема прочитана с ошибками"), std::string::npos) << message;
    EXPECT_NE(message.find("Примитивы видов, которых нет в библиотеке, "
                           "сохранены без изменений и будут записаны обратно (2):\n  вид M, M1\n"
                           "  вид КЗX, КЗ9\n"),
        std::string::npos)
        << message;
    // The kept point's link record is missing, but the kept record itself is not a fault.
    EXPECT_FALSE(report.HasFaults()) << message;

    lines.resize(lines.size() - 4); // and К2's link record too
    auto cut = NewDocument();
    ReadSchemeLines(*cut, lines);
    EXPECT_EQ(cut->ReadReport().FaultCount(), 1u);
    EXPECT_NE(cut->ReadReport().Message(50).find(
                  "Ошибки в файле (1):\n  Нет записи ссылок примитива [К2]"),
        std::string::npos)
        << cut->ReadReport().Message(50);
    // Cut at its line limit, the message still names the fault and counts the rest.
    const std::string shortMessage = cut->ReadReport().Message(1);
    EXPECT_NE(shortMessage.find("Нет записи ссылок примитива [К2]"), std::string::npos)
        << shortMessage;
    EXPECT_EQ(shortMessage.find("вид M, M1"), std::string::npos) << shortMessage;
    EXPECT_NE(shortMessage.find("(2):\n  и ещё 2\n"), std::string::npos) << shortMessage;

    test::TempFolder folder;
    ASSERT_EQ(SaveScheme(*cut, folder.PathOf("saved.vlm")), 0);
    EXPECT_FALSE(cut->ReadReport().HasFaults());
    EXPECT_EQ(cut->ReadReport().KeptRecordCount(), 2u);
}

// The bundled library without its motor kind, as a user with an older library has it.
class LibraryWithoutMotors : public test::DocumentFixture
{
protected:
    LibraryWithoutMotors() : DocumentFixture(false)
    {
        const std::string folder = std::string(VELMORA_DATA_DIR) + "/LIBRARY";
        std::vector<std::string> lines = *ReadTextLines(folder + "/LIBRARY.INI");
        const auto motor = std::find(lines.begin(), lines.end(), "#[Приемник]Двигатель/M");
        EXPECT_NE(motor, lines.end());
        const auto next = std::find_if(motor + 1, lines.end(),
            [](const std::string &line) { return line.rfind('#', 0) == 0; });
        lines.erase(motor, next);
        library.SetPath(folder);
        library.LoadFromLines(lines, host);
        EXPECT_EQ(library.KindOfId("M"), nullptr);
        EXPECT_NE(library.KindOfId("К"), nullptr);
        host.Clear();
        document = NewDocument();
    }
};

TEST_F(LibraryWithoutMotors, TheSubstationSavesBackToTheSameBytes)
{
    const std::string path = std::string(VELMORA_EXAMPLES_DIR) + "/substation.vlm";
    ASSERT_EQ(LoadScheme(*document, path), 0);
    const SchemeReadReport &report = document->ReadReport();
    EXPECT_FALSE(report.HasFaults()) << report.Message(100);
    EXPECT_GT(report.KeptRecordCount(), 0u);
    EXPECT_NE(report.Message(100).find("вид M, M1"), std::string::npos) << report.Message(100);
    EXPECT_EQ(host.StatusTexts().back(), report.StatusText());
    EXPECT_EQ(host.StatusErrors(), std::vector<std::string> {});

    test::TempFolder folder;
    const std::string saved = folder.PathOf("saved.vlm");
    ASSERT_EQ(SaveScheme(*document, saved), 0);
    EXPECT_EQ(ReadFileBytes(saved), ReadFileBytes(path));
}

} // namespace
} // namespace velmora
