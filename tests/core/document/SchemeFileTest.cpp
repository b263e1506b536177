// Scheme files: the text written for a scheme and read back into one, the messages and the
// progress of loading and saving, and how every malformed line is reported and skipped while
// the rest loads. Engine level on a scheme document with a recording host; files go to a
// temporary folder.
#include "DocumentFixture.h"

#include "core/document/SchemeFile.h"
#include "core/model/Decoration.h"
#include "core/text/TextFile.h"
#include "support/FileSizeLimit.h"
#include "support/ModelInvariants.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

using test::Joined;
using test::MarkFlags;

// One element Q1 with two pins, a cable К1 leaving its second pin, and an inscription.
std::vector<std::string> ExampleLines()
{
    return {
        "[примитивы]",
        "100,50:Q:Q1",
        "U=0.4",
        "112,40/" + MarkFlags(false, true, true),
        "20,0|20,40|",
        "120,90:К:К1",
        "L=25",
        "130,95/" + MarkFlags(false, true, true),
        "V20|H30|",
        "140,20:надпись",
        "Ввод 1",
        "Arial Cyr",
        std::string(1, '\0'),
        std::string(1, '\1'),
        "-15",
        "8388608",
        "[ссылки]",
        "Q1:",
        "-",
        "К1",
        "К1:",
        "Q1",
        "-",
        "-",
    };
}

class SchemeFile : public test::DocumentFixture
{
protected:
    test::TempFolder folder;
};

TEST_F(SchemeFile, ExampleLoadsIntoTheModelItDescribes)
{
    ReadLines(ExampleLines());
    EXPECT_EQ(host.StatusErrors(), std::vector<std::string> {}) << host.Dump();
    EXPECT_MODEL_SOUND(Scheme());

    ASSERT_EQ(Scheme().Elems().Count(), 1);
    ASSERT_EQ(Scheme().Wires().Count(), 1);
    ASSERT_EQ(Scheme().Decorations().size(), 1u);
    TElem &q = Scheme().Elems().Elem(0);
    TWire &cable = Scheme().Wires().Wire(0);
    EXPECT_EQ(q.Name(), "Q1");
    EXPECT_EQ(q.Pos(), (Point {100, 50}));
    EXPECT_EQ(q.GetText(1), "0.4");
    EXPECT_EQ(q.Label(1).pos, (Point {112, 40}));
    ASSERT_EQ(q.PinCount(), 2);
    EXPECT_EQ(q.PinPos(2), (Point {20, 40}));
    EXPECT_EQ(q.PinLink(1), nullptr);
    EXPECT_EQ(q.PinLink(2), &cable);

    EXPECT_EQ(cable.Name(), "К1");
    EXPECT_EQ(cable.GetText(1), "25");
    EXPECT_EQ(cable.StartElem(), &q);
    EXPECT_EQ(cable.EndElem(), nullptr);
    ASSERT_EQ(cable.SegmentCount(), 2);
    EXPECT_EQ(cable.PointAt(2), (Point {150, 110}));

    EXPECT_EQ(Scheme().Decorations()[0]->Keyword(), "надпись");
    EXPECT_EQ(Scheme().Decorations()[0]->Pos(), (Point {140, 20}));
}

TEST_F(SchemeFile, ExampleSavesBackToTheSameLines)
{
    ReadLines(ExampleLines());
    EXPECT_EQ(Joined(SavedLines()), Joined(ExampleLines()));
}

TEST_F(SchemeFile, EmptySchemeIsTheTwoSectionHeadersAndLoadsSilently)
{
    EXPECT_EQ(SavedLines(), (std::vector<std::string> {"[примитивы]", "[ссылки]"}));
    ReadLines(SavedLines());
    EXPECT_TRUE(Scheme().IsEmpty());
    EXPECT_EQ(host.StatusErrors(), std::vector<std::string> {});
}

TEST_F(SchemeFile, SaveAndLoadGoThroughTheDiskWithTheirMessagesAndState)
{
    ReadLines(ExampleLines());
    document->SetSaved(false);
    host.Clear();
    const std::string path = folder.PathOf("net.vlm");
    ASSERT_EQ(SaveScheme(*document, path), 0);
    EXPECT_EQ(ReadFileBytes(path), EncodeTextLines(ExampleLines()));
    EXPECT_TRUE(document->IsSaved());
    EXPECT_EQ(document->FileName(), path);
    EXPECT_EQ(document->Caption(), "net.vlm");
    EXPECT_EQ(events.recentFiles, std::vector<std::string> {path});
    EXPECT_EQ(host.StatusTexts(),
        (std::vector<std::string> {
            "Сохранение примитивов...", "Сохранение взаимосвязей...", "Схема сохранена"}));
    // Two steps per element and wire (record and links), one per decoration.
    const std::vector<test::HostEvent> &e = host.events;
    const auto start = std::find_if(e.begin(), e.end(),
        [](const auto &ev) { return ev.type == test::HostEvent::Type::ProgressStart; });
    ASSERT_NE(start, e.end());
    EXPECT_EQ(start->b, 5);
    const auto last = std::find_if(e.rbegin(), e.rend(),
        [](const auto &ev) { return ev.type == test::HostEvent::Type::ProgressStep; });
    EXPECT_EQ(last->a, 5);
    EXPECT_FALSE(host.gaugeVisible);
    EXPECT_EQ(host.busyDepth, 0);

    auto reopened = NewDocument();
    host.Clear();
    events.recentFiles.clear();
    ASSERT_EQ(LoadScheme(*reopened, path), 0);
    EXPECT_EQ(host.StatusTexts(),
        (std::vector<std::string> {"Открытие файла...", "Чтение секции примитивов...",
            "Чтение секции взаимосвязей...", "Обновление меток и таблиц...", "Поля обновлены",
            "Схема загружена"}));
    EXPECT_EQ(host.StatusErrors(), std::vector<std::string> {});
    EXPECT_EQ(reopened->FileName(), path);
    EXPECT_TRUE(reopened->IsSaved());
    EXPECT_EQ(events.recentFiles, std::vector<std::string> {path});
    EXPECT_EQ(reopened->Scheme().Elems().Elem(0).Label(1).caption, "Q1");
    EXPECT_FALSE(host.gaugeVisible);
    EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(SchemeFile, FileThatCannotBeOpenedLeavesTheDocumentEmpty)
{
    const std::string path = folder.PathOf("missing.vlm");
    EXPECT_NE(LoadScheme(*document, path), 0);
    EXPECT_EQ(host.StatusErrors(),
        std::vector<std::string> {
            "Ошибка открытия файла [" + path + "]: " + std::strerror(ENOENT)});
    EXPECT_TRUE(Scheme().IsEmpty());
    EXPECT_EQ(document->FileName(), "noname.vlm");
    EXPECT_TRUE(events.recentFiles.empty());
}

TEST_F(SchemeFile, FailedSaveKeepsTheOldFileAndTheUnsavedState)
{
    // A disk that takes no more than a few bytes, whatever the rights of the user running the
    // test: the new file is never whole and the rename never happens.
    const std::string path = folder.PathOf("a.vlm");
    std::ofstream(path, std::ios::binary) << "old contents";
    ASSERT_EQ(ReadFileBytes(path), "old contents");
    ReadLines(ExampleLines());
    document->SetSaved(false);
    host.Clear();
    {
        const test::FileSizeLimit full(16);
        EXPECT_NE(SaveScheme(*document, path), 0);
    }
    EXPECT_EQ(ReadFileBytes(path), "old contents");
    EXPECT_FALSE(document->IsSaved());
    EXPECT_EQ(document->FileName(), "noname.vlm");
    EXPECT_EQ(host.StatusErrors(),
        std::vector<std::string> {"Ошибка создания " + path + ": " + std::strerror(EFBIG)})
        << "the system's reason follows the path";
    EXPECT_TRUE(events.recentFiles.empty());
    EXPECT_FALSE(host.gaugeVisible);
    EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(SchemeFile, AReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo)
{
    // The rename of a save ignores the old file's mode, the superuser's too: only the question
    // stands between a save and a file its owner made read-only.
    const std::string path = folder.PathOf("kept.vlm");
    std::ofstream(path, std::ios::binary) << "old contents";
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ReadLines(ExampleLines());
    document->SetSaved(false);
    struct Case
    {
        MsgAnswer answer;
        bool replaced;
    };
    for (const Case c : {Case {MsgAnswer::No, false}, Case {MsgAnswer::Cancel, false},
             Case {MsgAnswer::Yes, true}}) {
        host.Clear();
        host.Script({c.answer});
        EXPECT_EQ(SaveScheme(*document, path) == 0, c.replaced);
        EXPECT_EQ(host.Messages(), std::vector<std::string> {kReadOnlyQuestion});
        EXPECT_EQ(ReadFileBytes(path) != "old contents", c.replaced);
        EXPECT_EQ(document->IsSaved(), c.replaced);
        const std::vector<std::string> kept {"Файл только для чтения: " + path};
        EXPECT_EQ(host.StatusErrors() == kept, !c.replaced) << host.Dump();
    }
    struct stat info
    { };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u) << "the replaced file stays read-only";

    host.Clear();
    EXPECT_EQ(SaveScheme(*document, path, ReadOnlyTarget::Replace), 0);
    EXPECT_TRUE(host.Messages().empty()) << "replacing without the question";
}

// A malformed line is reported, skipped, and the records after it load normally.
struct MalformedCase
{
    const char *name;
    std::vector<std::string> inserted; // before the cable's record
    std::vector<std::string> errors;
};

class MalformedLine : public SchemeFile, public ::testing::WithParamInterface<MalformedCase>
{ };

TEST_P(MalformedLine, IsReportedAndTheRestLoads)
{
    std::vector<std::string> lines = ExampleLines();
    const auto at = std::find(lines.begin(), lines.end(), "120,90:К:К1");
    lines.insert(at, GetParam().inserted.begin(), GetParam().inserted.end());
    ReadLines(lines);
    EXPECT_EQ(host.StatusErrors(), GetParam().errors) << host.Dump();
    EXPECT_EQ(Scheme().Elems().Count(), 1);
    const TPrimitive *cable = Scheme().Wires().PrimOfName("К1");
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(cable->AsWire()->StartElem(), &Scheme().Elems().Elem(0));
    EXPECT_MODEL_SOUND(Scheme());
}

INSTANTIATE_TEST_SUITE_P(SchemeFile, MalformedLine,
    ::testing::Values(MalformedCase {"CoordinatesWithoutComma", {"100:Q:Q9", "U=1"},
                          {"Неверно задана базовая координата [100]", "Неизвестная секция [Q]...",
                              "Неизвестная секция [U=1]..."}},
        MalformedCase {"StrayLine", {"stray"}, {"Неизвестная секция [stray]..."}},
        // A wire without segments writes an empty segment line, which ends its block and is
        // then met as a line of no section.
        // The wire has no link record either, which the end of the reading reports.
        MalformedCase {"WireWithoutSegments", {"5,5:П:П1", ""},
            {"Неизвестная секция []...", "Нет записи ссылок примитива [П1]"}}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(SchemeFile, LinkRecordOfAMissingNameIsReportedAndItsLinesSkipped)
{
    std::vector<std::string> lines = ExampleLines();
    lines.insert(lines.end() - 4, {"Q7:", "К1"});
    ReadLines(lines);
    EXPECT_EQ(host.StatusErrors(),
        (std::vector<std::string> {"Определение ссылок несуществующего примитива [Q7]",
            "Неизвестная секция [Q7]...", "Неизвестная секция [К1]..."}))
        << host.Dump();
    EXPECT_EQ(Scheme().Wires().Wire(0).StartElem(), &Scheme().Elems().Elem(0));
}

TEST_F(SchemeFile, NamesAreKeptAsWrittenAndLinksReachTheFirstOfEqualNames)
{
    ReadLines({"[примитивы]", "0,0:Q:A:B", "100,0:Q:A:B", "0,100:К:К1", "V10|", "[ссылки]",
        "A:B:", "К1", "К1:", "A:B", "-", "-"});
    ASSERT_EQ(Scheme().Elems().Count(), 2);
    EXPECT_EQ(Scheme().Elems().Elem(0).Name(), "A:B");
    EXPECT_EQ(Scheme().Elems().Elem(1).Name(), "A:B");
    EXPECT_EQ(Scheme().Elems().Elem(0).PinLink(1), &Scheme().Wires().Wire(0));
    EXPECT_EQ(Scheme().Elems().Elem(1).PinCount(), 0);
    EXPECT_EQ(Scheme().Wires().Wire(0).StartElem(), &Scheme().Elems().Elem(0));
}

TEST_F(SchemeFile, AnElementAndAWireOfOneNameKeepTheirLinks)
{
    // Made by hand: the breaker X feeds Q2 through the cable X, and the short-circuit point
    // КЗ1 sits on the breaker Y while an unlinked cable is named Y too.
    const std::vector<std::string> lines = {"[примитивы]", "0,0:Q:X", "20,0|20,40|", "0,200:Q:Q2",
        "20,0|", "300,0:Q:Y", "0,0|", "300,100:КЗ:КЗ1", "5,0|", "20,40:К:X", "V160|", "500,0:К:Y",
        "V10|", "[ссылки]", "X:", "-", "X", "Q2:", "X", "Y:", "КЗ1", "КЗ1:", "Y", "X:", "X", "Q2",
        "-", "Y:", "-", "-", "-"};
    ReadLines(lines);
    const TElem &x = Scheme().Elems().Elem(0);
    const TElem &q2 = Scheme().Elems().Elem(1);
    const TElem &y = Scheme().Elems().Elem(2);
    const TElem &point = Scheme().Elems().Elem(3);
    const TWire &cable = Scheme().Wires().Wire(0);
    EXPECT_EQ(x.PinCount(), 2) << "the cable's record landed on the breaker";
    EXPECT_EQ(x.PinLink(2), &cable);
    EXPECT_EQ(cable.StartElem(), &x);
    EXPECT_EQ(cable.EndElem(), &q2);
    EXPECT_EQ(point.PinLink(1), &y) << "the point's link went to the cable of the same name";
    EXPECT_EQ(y.PinLink(1), &point);

    const std::vector<std::string> saved = SavedLines();
    document = NewDocument();
    ReadLines(saved);
    EXPECT_EQ(SavedLines(), saved) << "the file changed on its second save";
}

TEST_F(SchemeFile, OneSidedLinksFromAFileGoWithWhatTheyName)
{
    // Q1's second pin links the cable, which does not name Q1; Q2 links Q1 directly, which
    // does not link back; the cable starts at Q2, whose pin does not link the cable.
    const std::vector<std::string> lines
        = {"[примитивы]", "100,50:Q:Q1", "20,0|20,40|", "0,200:Q:Q2", "20,0|", "120,90:К:К1",
            "V20|H30|", "[ссылки]", "Q1:", "-", "К1", "Q2:", "Q1", "К1:", "Q2", "-", "-"};
    struct Case
    {
        const char *deleted;
        // Each remaining primitive's links after the deletion: pins, or a wire's ends.
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {"К1", {"Q1: -", "Q2: Q1"}},
        {"Q1", {"Q2:", "К1: Q2 -"}},
        {"Q2", {"Q1: - К1", "К1: - -"}},
    };
    // A link left to a destroyed primitive shows as "?" (one-sided links break the model's
    // mutuality rule, so the model check cannot be asked).
    const auto name = [this](const TPrimitive *prim) -> std::string {
        if (prim == nullptr) {
            return "-";
        }
        const bool held = Scheme().Elems().Holds(prim) || Scheme().Wires().Holds(prim);
        return held ? prim->Name() : "?";
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.deleted);
        document = NewDocument();
        ReadLines(lines);
        ASSERT_EQ(Scheme().Elems().Elem(0).PinLink(2), &Scheme().Wires().Wire(0));
        ASSERT_EQ(Scheme().Wires().Wire(0).StartElem(), &Scheme().Elems().Elem(1));
        TPrimitive *deleted = Scheme().Elems().PrimOfName(c.deleted);
        if (deleted == nullptr) {
            deleted = Scheme().Wires().PrimOfName(c.deleted);
        }
        deleted->Owner().Delete(deleted);
        std::vector<std::string> links;
        for (const auto &prim : Scheme().Elems().Items()) {
            std::string text = prim->Name() + ":";
            for (int n = 1; n <= prim->AsElem()->PinCount(); ++n) {
                text += " " + name(prim->AsElem()->PinLink(n));
            }
            links.push_back(text);
        }
        for (const auto &prim : Scheme().Wires().Items()) {
            links.push_back(prim->Name() + ": " + name(prim->AsWire()->StartElem()) + " "
                + name(prim->AsWire()->EndElem()));
        }
        EXPECT_EQ(links, c.links);
    }
}

TEST_F(SchemeFile, PinsMissingFromTheBlockComeFromTheLinksAtTheNearerWireEnd)
{
    // The cable runs from (50, 100) down to (50, 150); the element sits above its start, the
    // second element below its end. Neither wrote a pin line.
    ReadLines({"[примитивы]", "40,40:Q:Q1", "40,200:Q:Q2", "50,100:К:К1", "V50|", "[ссылки]",
        "Q1:", "-", "К1", "Q2:", "К1", "К1:", "Q1", "Q2", "-", "Q2", "Q2"});
    const TElem &q1 = Scheme().Elems().Elem(0);
    const TElem &q2 = Scheme().Elems().Elem(1);
    ASSERT_EQ(q1.PinCount(), 2);
    EXPECT_EQ(q1.PinPos(1), (Point {1, 1})); // linked to nothing: stays where a new pin starts
    EXPECT_EQ(q1.PinPos(2), (Point {10, 60}));
    ASSERT_EQ(q2.PinCount(), 1);
    EXPECT_EQ(q2.PinPos(1), (Point {10, -50}));
    // Lines after the third of a wire record are read and ignored.
    EXPECT_EQ(Scheme().Wires().Wire(0).ShortPoint(), nullptr);
    EXPECT_EQ(Scheme().Wires().Wire(0).EndElem(), &q2);
    EXPECT_EQ(host.StatusErrors(), std::vector<std::string> {});
}

TEST_F(SchemeFile, FileEndingInsideABlockLoadsWhatItHas)
{
    ReadLines({"[примитивы]", "100,50:Q:Q1", "U=0.4"});
    ASSERT_EQ(Scheme().Elems().Count(), 1);
    EXPECT_EQ(Scheme().Elems().Elem(0).Name(), "Q1");
}

} // namespace
} // namespace velmora
