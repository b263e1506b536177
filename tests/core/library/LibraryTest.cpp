// The primitive library: reading a base library file (code page 1251, written to a temporary
// folder) into the catalogue, type aliases, kinds and groups, with every message the loader
// shows. Engine level on TLibrary, with a recording host.
#include "core/library/Library.h"
#include "core/text/Cp1251.h"
#include "core/text/TextFile.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

using test::HostEvent;
using test::RecordingHost;

namespace fs = std::filesystem;

// Two REAL inputs U and P at the first stored positions; everything else is a placeholder.
const std::vector<std::string> kParams = {"[параметры]", "I1|2|А|Ток КЗ", "-", "-", "-", "-", "-",
    "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
    "U|3|кВ|Номинальное напряжение|0.4", "P|1|кВт|Мощность"};

// Takes the first list by value so that it can be extended and returned while the caller's list
// stays as it was. The order is kept, which matters because a library file is read section by
// section: the lines of the second list belong to whatever section the first one ended in.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class LibraryFile : public ::testing::Test
{
protected:
    // The library gets its folder before each test body runs. GoogleTest builds a new fixture
    // object for every test, so no kinds, messages or files carry over from one test to the next.
    void SetUp() override { library.SetPath(folder.Path().string()); }

    void WriteBytes(const std::string &bytes)
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before Load reads it. Binary mode keeps the bytes as given; in text
        // mode Windows would turn CR LF into CR CR LF. Opening also truncates, so a second call
        // replaces the previous file.
        std::ofstream(folder.PathOf("LIBRARY.INI"), std::ios::binary) << bytes;
    }
    // Writes the lines as the base file (CR LF, code page 1251) and loads it.
    bool Load(const std::vector<std::string> &lines)
    {
        WriteBytes(EncodeTextLines(lines));
        // Events of an earlier load are dropped first, so a test that loads twice checks only the
        // messages and status texts of the latest load.
        host.Clear();
        return library.Load(host);
    }
    // The catalogue above, then a kinds section.
    bool LoadKinds(const std::vector<std::string> &kinds)
    {
        // With kParams in front, U is always catalogue position 24 and P position 25. The given
        // lines may open further sections themselves, as those of TooManyParameters do.
        return Load(Join(Join(kParams, {"[виды]"}), kinds));
    }
    std::string Prefix() const
    {
        // The path already ends with its separator, so the file name follows directly. Message
        // lines are parted by a bare "\r", not by "\n".
        return "Библиотека примитивов " + library.Path() + "LIBRARY.INI\r";
    }
    std::vector<std::string> ParamIds(const TKind &kind) const
    {
        std::vector<std::string> ids;
        // Parameters of a kind are numbered from 1, and Param gives a catalogue position, which
        // the catalogue then turns into the identifier. The result is in the order of the kind's
        // own lines, not in catalogue order.
        for (int i = 1; i <= kind.ParamCount(); ++i)
            ids.push_back(library.Catalogue().ParamId(kind.Param(i)));
        return ids;
    }
    const TKind &Kind(const std::string &id) const
    {
        const TKind *kind = library.KindOfId(id);
        // Throwing makes the test fail with the missing identifier in the message; the tests can
        // then use the returned reference without checking it.
        if (!kind)
            throw std::runtime_error("no kind " + id);
        return *kind;
    }

    test::TempFolder folder;
    TLibrary library;
    RecordingHost host;
};

// Follows one source and one cable through the whole grammar: group, kind header, picture
// (elements only), parameter lines, the "!" line that ends them and names the template, then
// marks. "!GEN.TXT/1" gives file GEN.TXT and row 1, while a bare "!" gives an empty file name and
// row 0.
TEST_F(LibraryFile, ReadsTheWorkedExample)
{
    ASSERT_TRUE(LoadKinds({"##Источники", "#[Источник]Генератор/Г",
        "ELL(0,0,40,40)|LINE(20,40,20,50)", "U", "P", "!GEN.TXT/1", "MAX,0/0/SN", "0,MAX/1/'U='+U",
        "##Линии", "#[Кабель]Кабель/К", "P", "!"}));
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_EQ(host.StatusTexts(),
        (std::vector<std::string> {"Загрузка библиотеки...", "Определено видов: 2"}));

    const TKind &gen = Kind("Г");
    EXPECT_EQ(gen.TypeCode(), kTypeSource);
    EXPECT_FALSE(gen.IsWireKind());
    EXPECT_EQ(gen.Name(), "Генератор");
    EXPECT_EQ(ParamIds(gen), (std::vector<std::string> {"U", "P"}));
    EXPECT_EQ(gen.TemplateFile(), "GEN.TXT");
    EXPECT_EQ(gen.DefaultRow(), 1);
    const auto &elem = dynamic_cast<const TElemKind &>(gen);
    EXPECT_EQ(elem.Picture().size(), 2u);
    // The right and bottom edges lie one past the last point of a line: the ellipse reaches 40
    // across, and the line down to y = 50 makes the bottom 51. Marks placed at MAX take these
    // edges, so "MAX,0" becomes (40, 0) and "0,MAX" becomes (0, 51).
    EXPECT_EQ(elem.PictureBounds(), (Rect {0, 0, 40, 51}));
    ASSERT_EQ(gen.MarkCount(), 2);
    EXPECT_EQ(gen.Mark(1).offset, (Point {40, 0}));
    EXPECT_EQ(gen.Mark(1).flags, 0);
    EXPECT_EQ(gen.Mark(1).mask, "SN");
    EXPECT_EQ(gen.Mark(2).offset, (Point {0, 51}));
    EXPECT_EQ(gen.Mark(2).flags, 1);
    EXPECT_EQ(gen.Mark(2).mask, "'U='+U");

    const TKind &cable = Kind("К");
    EXPECT_TRUE(cable.IsWireKind());
    // The pointer form of the cast turns a wrong class into a failed expectation, whereas the
    // reference form used for elements would throw std::bad_cast.
    EXPECT_NE(dynamic_cast<const TWireKind *>(&cable), nullptr);
    EXPECT_EQ(ParamIds(cable), (std::vector<std::string> {"P"}));
    EXPECT_EQ(cable.TemplateFile(), "");
    EXPECT_EQ(cable.DefaultRow(), 0);

    const auto &groups = library.Groups();
    // An assertion rather than an expectation, because the lines below index the groups. The file
    // defines two; the third is added by the loader for the decorations, whose entries carry a
    // keyword and no kind.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].name, "Источники");
    ASSERT_EQ(groups[0].entries.size(), 1u);
    EXPECT_EQ(groups[0].entries[0].name, "Генератор");
    // Addresses are compared: a group entry points at the very object that KindOfId returns, not
    // at a copy.
    EXPECT_EQ(groups[0].entries[0].kind, &gen);
    EXPECT_EQ(groups[1].name, "Линии");
    EXPECT_EQ(groups[1].entries[0].kind, &cable);
    EXPECT_EQ(groups[2].name, "Прочее");
    std::vector<std::string> other;
    std::vector<std::string> keywords;
    for (const auto &e : groups[2].entries) {
        other.push_back(e.name);
        keywords.push_back(e.keyword);
        EXPECT_EQ(e.kind, nullptr);
    }
    // Capitalised as the kinds and the decorations' dialogs are; placed by their keywords.
    EXPECT_EQ(
        other, (std::vector<std::string> {"Надпись", "Абзац", "Рамка", "Таблица", "Рисунок"}));
    EXPECT_EQ(
        keywords, (std::vector<std::string> {"надпись", "абзац", "рамка", "таблица", "рисунок"}));
}

// A failed load still finishes its work: it shows one message, returns false, and leaves the
// decorations group and a status text that counts 0 kinds.
TEST_F(LibraryFile, AMissingFileIsReportedAndLeavesOnlyTheDecorations)
{
    library.SetBaseFile("NONE.INI");
    EXPECT_FALSE(library.Load(host));
    ASSERT_EQ(host.Messages().size(), 1u) << host.Dump();
    const HostEvent &m = *host.LastMessage();
    EXPECT_EQ(m.kind, MsgKind::Error);
    EXPECT_EQ(m.buttons, MsgButtons::OkHelp);
    EXPECT_EQ(m.text, "Библиотека примитивов " + library.Path() + "NONE.INI\rне найдена");
    EXPECT_TRUE(library.Kinds().empty());
    ASSERT_EQ(library.Groups().size(), 1u);
    EXPECT_EQ(library.Groups()[0].name, "Прочее");
    EXPECT_EQ(host.status, "Определено видов: 0");
}

// A ";" cuts the rest of the line, and spaces are trimmed at both ends, so "  #Простой/ПР
// ;comment" is read as "#Простой/ПР". A tab is not trimmed and becomes part of the keyword. The
// load still succeeds, as a shape that cannot be made is only reported.
TEST_F(LibraryFile, CommentsAndSpacesAreCutButTabsAreData)
{
    ASSERT_TRUE(LoadKinds({"   ; a whole-line comment", "##Все ; the group name ends here",
        "  #Простой/ПР  ;comment", "\tLINE(0,0,1,1)", "!"}));
    // The picture line starts with a tab, so its keyword is "\tLINE" and no shape is made.
    EXPECT_EQ(host.Messages(), (std::vector<std::string> {"Не могу создать графпримитив \tLINE"}))
        << host.Dump();
    EXPECT_EQ(library.Groups()[0].name, "Все");
    EXPECT_EQ(Kind("ПР").Name(), "Простой");
}

// Section names are case-sensitive, and lines under an unknown one are skipped without further
// messages. The last character of a header is dropped as if it were the closing bracket, so
// "[виды" is reported as "[вид]" and "[" as "[]". Only kind A, which stands under an exact
// "[виды]", is made.
TEST_F(LibraryFile, SectionNamesAreExactAndUnknownSectionsAreSkipped)
{
    ASSERT_TRUE(Load({"[Параметры]", "U|3", "[виды]", "#A/A", "[]", "#B/B", "[", "[виды", "#C/C"}));
    const auto messages = host.Messages();
    EXPECT_EQ(messages,
        (std::vector<std::string> {"Неизвестная секция [Параметры]", "Неизвестная секция []",
            "Неизвестная секция []", "Неизвестная секция [вид]"}))
        << host.Dump();
    for (const auto &e : host.events) {
        if (e.type == HostEvent::Type::Message) {
            EXPECT_EQ(e.kind, MsgKind::Warning);
            EXPECT_EQ(e.buttons, MsgButtons::OkHelp);
        }
    }
    EXPECT_EQ(library.Catalogue().IndexOfId("U"), -1);
    EXPECT_EQ(library.Catalogue().LineCount(), 0);
    EXPECT_NE(library.KindOfId("A"), nullptr);
    EXPECT_EQ(library.KindOfId("B"), nullptr);
    EXPECT_EQ(library.KindOfId("C"), nullptr);
}

// A new section header does not restart the numbering, and a "-" placeholder uses up a position: A
// is 1, B is 2, "-" is 3 and C is 4.
TEST_F(LibraryFile, CatalogueLinesAreCountedAcrossSections)
{
    ASSERT_TRUE(Load({"[параметры]", "A|1", "[типы]", "[параметры]", "B|2", "-", "C|3"}));
    EXPECT_EQ(library.Catalogue().LineCount(), 4);
    EXPECT_EQ(library.Catalogue().IndexOfId("B"), 2);
    EXPECT_EQ(library.Catalogue().IndexOfId("C"), 4);
}

struct MessageCase
{
    // Becomes the last part of the test's name, where GoogleTest accepts only ASCII letters,
    // digits and underscores. That is why it is kept apart from the Cyrillic kindName.
    const char *name;
    std::vector<std::string> kinds; // lines of the kinds section
    MsgKind kind;
    MsgButtons buttons;
    // The text after the prefix (if withPrefix) and the kind prefix of the named kind.
    std::string text;
    // True for messages that begin with the library file's path; the others are compared with the
    // text alone.
    bool withPrefix;
    // Used only together with withPrefix. Left empty, it means that the message has the file line
    // but no "Примитив [...]" line after it.
    std::string kindName;
};

// Seventeen REAL parameters after the presets, all given to one cable.
std::vector<std::string> TooManyParameters()
{
    // Opens a second parameter section after the one that LoadKinds has written; positions run on
    // from its 25 lines.
    std::vector<std::string> lines {"[параметры]"};
    // 27 placeholders bring the count to 52, the size of the preset part of the catalogue, so that
    // the REAL lines which follow become additional entries from 53 to 69.
    lines.insert(lines.end(), 52 - 25, "-");
    std::vector<std::string> kind {"[виды]", "#[Кабель]Кабель/К"};
    for (int i = 1; i <= 17; ++i) {
        lines.push_back("REAL:A" + std::to_string(i));
        kind.push_back("A" + std::to_string(i));
    }
    return Join(lines, kind);
}

// Adds the case parameter to the file fixture, so each case runs with its own folder, library and
// host.
class LoaderMessages : public LibraryFile, public ::testing::WithParamInterface<MessageCase>
{ };

// Each case must give exactly one message, so a fault that sets off a second, follow-up message
// fails here too.
TEST_P(LoaderMessages, ShowTheExactTextAndButtonsAndGoOn)
{
    const MessageCase &c = GetParam();
    // The extra kind is the last line of every file. It exists after loading only if the loader
    // went on past the faulty line.
    ASSERT_TRUE(LoadKinds(Join(c.kinds, {"#Потом/ПОТОМ"})));
    const auto messages = host.Messages();
    ASSERT_EQ(messages.size(), 1u) << host.Dump();
    const HostEvent &m = *host.LastMessage();
    std::string expected = c.text;
    // With a kind name the expected text has three parts, such as the file line, "Примитив
    // [Кабель]" and "Запрошен неопределенный идентификатор параметра [Q]", each parted by "\r".
    if (c.withPrefix)
        expected
            = Prefix() + (c.kindName.empty() ? "" : "Примитив [" + c.kindName + "]\r") + c.text;
    EXPECT_EQ(m.text, expected);
    EXPECT_EQ(m.kind, c.kind);
    EXPECT_EQ(m.buttons, c.buttons);
    // Loading went on to the end.
    EXPECT_NE(library.KindOfId("ПОТОМ"), nullptr);
}

// Every row holds one fault. The number in the duplicate message is the place of the earlier
// definition within the kind: for U, P, U it is 1. The limits are hit by exactly one too many, the
// seventh mark and the seventeenth parameter. In BadY "max" is a valid x, so it is y that is
// refused.
INSTANTIATE_TEST_SUITE_P(LibraryFile, LoaderMessages,
    ::testing::Values(MessageCase {"UnknownType", {"#[Нечто]Х/Х"}, MsgKind::Warning, MsgButtons::Ok,
                          "Запрошен не определенный тип примитива [Нечто]", false, ""},
        MessageCase {"TypeWithoutBracketFirstKind", {"#[Источник Г/Г"}, MsgKind::Error,
            MsgButtons::OkHelp, "Неверно задан тип [[Источник Г/Г]", true, ""},
        // The kind prefix is still the previous kind's: the new one has no name yet.
        MessageCase {"TypeWithoutBracketAfterAKind",
            {"#A/A", "LINE(0,0,1,1)", "!", "#[Источник Г/Г"}, MsgKind::Error, MsgButtons::OkHelp,
            "Неверно задан тип [[Источник Г/Г]", true, "A"},
        MessageCase {"UndefinedParameter", {"#[Кабель]Кабель/К", "Q"}, MsgKind::Error,
            MsgButtons::OkHelp, "Запрошен неопределенный идентификатор параметра [Q]", true,
            "Кабель"},
        MessageCase {"DuplicateParameter", {"#[Кабель]Кабель/К", "U", "P", "U"}, MsgKind::Error,
            MsgButtons::Ok, "Двойное определение параметра №\r1 вида примитива [Кабель]", false,
            ""},
        MessageCase {"MarkWithoutSlash", {"#[Кабель]Кабель/К", "!", "SN"}, MsgKind::Warning,
            MsgButtons::OkHelp, "Некорректно задана пометка [SN]", true, "Кабель"},
        MessageCase {"SeventhMark",
            {"#[Кабель]Кабель/К", "!", "0,0/0/SN", "0,1/0/SN", "0,2/0/SN", "0,3/0/SN", "0,4/0/SN",
                "0,5/0/SN", "0,6/0/SN"},
            MsgKind::Warning, MsgButtons::OkHelp, "Слишком много пометок", true, "Кабель"},
        MessageCase {"CoordinateWithoutComma", {"#[Кабель]Кабель/К", "!", "5/0/SN"}, MsgKind::Error,
            MsgButtons::OkHelp, "Некорректно задана координата [5]", false, ""},
        // y is looked at only when x is valid, so a pair with both wrong gives one message.
        MessageCase {"BadX", {"#[Кабель]Кабель/К", "!", "a,b/0/SN"}, MsgKind::Error,
            MsgButtons::OkHelp, "Некорректная точка координаты [a,b]", false, ""},
        MessageCase {"BadY", {"#[Кабель]Кабель/К", "!", "max,1.5/0/SN"}, MsgKind::Error,
            MsgButtons::OkHelp, "Некорректная точка координаты [max,1.5]", false, ""},
        MessageCase {"BadPicture", {"#Элемент/Э", "SQUARE(1)"}, MsgKind::Warning, MsgButtons::Ok,
            "Не могу создать графпримитив SQUARE", false, ""},
        MessageCase {"TooManyParameters", TooManyParameters(), MsgKind::Error, MsgButtons::OkHelp,
            "Много параметров (16) вида примитива [Кабель]", false, ""}),
    [](const auto &test) { return std::string(test.param.name); });

// All the coordinates are valid, so only the rest of each line is tested: no second "/", an empty
// mask, flags that are no number, and flags with a leading space. None of these gives a message,
// unlike a mark without any "/", which is reported. Only the last line makes a mark.
TEST_F(LibraryFile, MarkLinesThatAreIncompleteAreDroppedSilently)
{
    ASSERT_TRUE(LoadKinds(
        {"#[Кабель]Кабель/К", "!", "1,1/0", "1,1/0/", "1,1/x/SN", "1,1/ 0/SN", "1,1/0/ok"}));
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    ASSERT_EQ(Kind("К").MarkCount(), 1);
    EXPECT_EQ(Kind("К").Mark(1).mask, "ok");
}

// MAX is accepted in any mix of cases and takes the right or bottom edge of the picture, here 30
// and 20. Plain coordinates may carry a sign. The flags value 300 is limited to 255 instead of
// wrapping round to 44.
TEST_F(LibraryFile, MarkPositionsFlagsAndMasks)
{
    std::string longMask;
    for (int i = 0; i < 70; ++i)
        longMask += "Ж";
    ASSERT_TRUE(LoadKinds({"#Элемент/Э", "RECT(-5,-5,30,20)", "!", "Max,mAX/2/SN+'/'+U",
        "-3,+4/300/" + longMask, "#[Кабель]Кабель/К", "!", "MAX,MAX/1/SN"}));
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    const TKind &elem = Kind("Э");
    ASSERT_EQ(elem.MarkCount(), 2);
    EXPECT_EQ(elem.Mark(1).offset, (Point {30, 20}));
    EXPECT_EQ(elem.Mark(1).flags, 2);
    EXPECT_EQ(elem.Mark(1).mask, "SN+'/'+U"); // the mask is everything after the second "/"
    EXPECT_EQ(elem.Mark(2).offset, (Point {-3, 4}));
    EXPECT_EQ(elem.Mark(2).flags, 255); // a byte: larger values stay "hidden"
    // The length limit counts characters, while substr counts bytes. The 70 letters take 140 bytes
    // in UTF-8, of which the first 128 are kept.
    EXPECT_EQ(elem.Mark(2).mask, longMask.substr(0, 64 * 2)); // 64 two-byte characters
    // A wire has no picture: MAX is 0.
    EXPECT_EQ(Kind("К").Mark(1).offset, (Point {0, 0}));
}

// One file gathers the odd forms of the grammar. A group line does not end the kind before it, a
// line with "###" makes neither a group nor a kind, and ">>" in front of a picture line says that
// the picture goes on in the next line. Only the mark text read as a parameter causes a message.
TEST_F(LibraryFile, KindGrammarEdges)
{
    ASSERT_TRUE(LoadKinds({"#[Кабель]Ранний/Р", "!", // before any group: in no group
        "##Первая", "#Без имени", "LINE(0,0,9,9)", "0,0/0/SN", // a parameter line, not a mark
        "##Вторая", "U", // still a parameter of "Без имени"
        "###Не группа", "#[Кабель]Провод/ПР", "P", "!ПРОВОД.TXT", "#[Кабель]Двойник/ПР", "!A/x",
        "#Дробь/Д", ">>LINE(0,0,10,0)", ">>RECT(0,0,10,10)", "ELL(0,0,4,30)", "!B/C/2"}));
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {
            Prefix() + "Примитив []\rЗапрошен неопределенный идентификатор параметра [0,0/0/SN]"}))
        << host.Dump();

    // Five kinds although two share an identifier: both are kept in file order, so index 3 is the
    // second "ПР", which KindOfId never returns.
    ASSERT_EQ(library.Kinds().size(), 5u);
    EXPECT_EQ(library.Kinds()[0]->Id(), "Р");
    // A header without "/" is taken as the identifier as a whole, and the name stays empty. That
    // is also why the message above shows "Примитив []".
    const TKind &nameless = Kind("Без имени");
    EXPECT_EQ(nameless.Name(), "");
    EXPECT_EQ(ParamIds(nameless), (std::vector<std::string> {"U"}));
    EXPECT_EQ(Kind("ПР").Name(), "Провод"); // the first of two kinds with one identifier
    EXPECT_EQ(Kind("ПР").TemplateFile(), "ПРОВОД.TXT");
    EXPECT_EQ(library.Kinds()[3]->TemplateFile(), "A");
    EXPECT_EQ(library.Kinds()[3]->DefaultRow(), 0);
    const auto &split = dynamic_cast<const TElemKind &>(Kind("Д"));
    EXPECT_EQ(split.Picture().size(), 3u);
    // The line to x = 10 puts the right edge at 11, past the rectangle's 10, and the ellipse puts
    // the bottom at 30. All three picture lines must therefore have been joined.
    EXPECT_EQ(split.PictureBounds(), (Rect {0, 0, 11, 30}));
    EXPECT_EQ(split.TemplateFile(), "B");
    EXPECT_EQ(split.DefaultRow(), 0); // "C/2" is no integer

    const auto &groups = library.Groups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].name, "Первая");
    ASSERT_EQ(groups[0].entries.size(), 1u);
    EXPECT_EQ(groups[0].entries[0].name, "");
    EXPECT_EQ(groups[1].name, "Вторая");
    // The three are Провод, Двойник and Дробь. The kind "Без имени" stays in the first group even
    // though its last parameter line comes after the second group's header.
    EXPECT_EQ(groups[1].entries.size(), 3u);
    EXPECT_EQ(host.status, "Определено видов: 5");
}

// A kind whose type is unknown is not lost: it becomes an element with the undefined type, takes
// its picture line and is counted. With an unclosed bracket the text before the "/" is kept as the
// name, bracket included.
TEST_F(LibraryFile, UndefinedTypesStillMakeCountedElementKinds)
{
    ASSERT_TRUE(LoadKinds({"##Г", "#[Провод]А/А", "LINE(0,0,1,1)", "#[Кабель/Б"}));
    EXPECT_EQ(Kind("А").TypeCode(), kTypeUndefined);
    EXPECT_FALSE(Kind("А").IsWireKind());
    EXPECT_EQ(dynamic_cast<const TElemKind &>(Kind("А")).Picture().size(), 1u);
    EXPECT_EQ(Kind("Б").TypeCode(), kTypeUndefined);
    EXPECT_EQ(Kind("Б").Name(), "[Кабель");
    EXPECT_EQ(host.status, "Определено видов: 2");
}

// The left side of an alias line must be a known type name and the right side a new one. An alias
// may stand on the left of a later line, so КЛ leads on to Кабелёк and both mean a cable. A name
// already in use is refused, whether it is an earlier alias such as КЛ or a type name such as
// Простой.
TEST_F(LibraryFile, TypeAliases)
{
    ASSERT_TRUE(Load({"[типы]", "Кабель=КЛ", "КЛ=Кабелёк", "Кабель", "Провод=ПР", "Источник=КЛ",
        "Сборка=Простой", "[виды]", "#[КЛ]Кабель/К", "#[Кабелёк]Ещё/Е"}));
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {"Неверно задан идентификатор типа примитива [Кабель]",
            "Запрошен не определенный тип примитива [Провод]",
            "Двойное определение идентификатора типа примитива [КЛ]",
            "Двойное определение идентификатора типа примитива [Простой]"}))
        << host.Dump();
    for (const auto &e : host.events) {
        if (e.type == HostEvent::Type::Message) {
            EXPECT_EQ(e.kind, MsgKind::Warning);
            EXPECT_EQ(e.buttons, MsgButtons::Ok);
        }
    }
    EXPECT_TRUE(Kind("К").IsWireKind());
    EXPECT_EQ(Kind("Е").TypeCode(), kTypeCable);
    // Aliases are for reading only; the type still reports its own name.
    EXPECT_EQ(library.TypeName(kTypeCable), "Кабель");
    EXPECT_EQ(library.TypeName(kTypeShortCircuit), "Точка КЗ");
    EXPECT_EQ(library.TypeName(kTypeUndefined), "Неопределенный");
    // A fresh load forgets the aliases.
    ASSERT_TRUE(Load({"[виды]", "#[КЛ]Кабель/К"}));
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {"Запрошен не определенный тип примитива [КЛ]"}));
}

TEST_F(LibraryFile, LfOnlyFilesAndLongLinesAreRead)
{
    std::string longMask(400, 'x');
    // Written as raw bytes, since EncodeTextLines would end the lines with CR LF.
    WriteBytes(Utf8ToCp1251("[виды]\n#[Кабель]К/K\n!\n0,0/0/" + longMask + "\n"));
    ASSERT_TRUE(library.Load(host));
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    const TKind &kind = Kind("K");
    EXPECT_EQ(kind.Name(), "К");
    EXPECT_EQ(kind.TypeCode(), kTypeCable);
    EXPECT_EQ(kind.Mark(1).mask, std::string(64, 'x'));

    std::string longPicture;
    // These shapes reach x = 390 at most. Only the last one, up to 999, gives the right edge 1000,
    // so a picture line cut at 255 bytes would show in the bounds.
    for (int i = 0; i < 40; ++i)
        longPicture += "LINE(0,0," + std::to_string(i * 10) + ",1)|";
    longPicture += "LINE(0,0,999,1)";
    ASSERT_GT(longPicture.size(), 255u);
    ASSERT_TRUE(LoadKinds({"#Длинный/Д", longPicture}));
    EXPECT_EQ(dynamic_cast<const TElemKind &>(Kind("Д")).PictureBounds().right, 1000);
}

TEST_F(LibraryFile, ResetAndReloadStartFromFreshTables)
{
    ASSERT_TRUE(LoadKinds({"##Г", "#A/A"}));
    // The same file is loaded twice on purpose: tables that were not emptied first would hold 2
    // kinds and 50 catalogue lines instead of 1 and 25.
    ASSERT_TRUE(LoadKinds({"##Г", "#A/A"}));
    EXPECT_EQ(library.Kinds().size(), 1u);
    EXPECT_EQ(library.Groups().size(), 2u);
    EXPECT_EQ(library.Catalogue().LineCount(), 25);

    host.Clear();
    library.Reset(host);
    EXPECT_EQ(host.StatusTexts(), (std::vector<std::string> {"Виды не определены"}));
    EXPECT_TRUE(library.Kinds().empty());
    // Reset removes even the decorations group, which a load puts back, also a failed one.
    EXPECT_TRUE(library.Groups().empty());
    EXPECT_EQ(library.KindOfId("A"), nullptr);
    EXPECT_EQ(library.Catalogue().LineCount(), 0);
    // Position 25 held P a moment ago. After the reset it has its preset identifier again, and
    // LineCount is 0 because it counts the lines read, not the entries.
    EXPECT_EQ(library.Catalogue().ParamId(25), "XX2");
}

// Lines handed over directly take the same course as a file, down to the same two status texts. A
// parameter section is not required.
TEST(Library, LoadFromLinesNeedsNoFile)
{
    TLibrary library;
    RecordingHost host;
    library.LoadFromLines({"[виды]", "##Г", "#[Источник]Генератор/Г"}, host);
    EXPECT_EQ(library.KindOfId("Г")->TypeCode(), kTypeSource);
    EXPECT_EQ(host.StatusTexts(),
        (std::vector<std::string> {"Загрузка библиотеки...", "Определено видов: 1"}));
}

// A path that already ends in a backslash is left alone and any other gains "/". An empty path has
// to stay empty, because "/" alone would point at the root folder.
TEST(Library, PathKeepsOrGainsItsSeparatorAndTheBaseFileHasADefault)
{
    TLibrary library;
    EXPECT_EQ(library.BaseFile(), "LIBRARY.INI");
    library.SetPath("lib");
    EXPECT_EQ(library.Path(), "lib/");
    library.SetPath("C:\\LIBRARY\\");
    EXPECT_EQ(library.Path(), "C:\\LIBRARY\\");
    library.SetPath("");
    EXPECT_EQ(library.Path(), "");
}

// Inputs that once broke the loader. Whatever the file holds, every text the library shows or
// keeps must stay well-formed: a byte cut out of a Cyrillic letter would not survive saving.
TEST(LibraryRegressions, FaultyFilesLeaveOnlyWellFormedTexts)
{
    const fs::path folder = fs::path(VELMORA_TEST_DATA_DIR) / "fuzz" / "library";
    // Counts the inputs, so that an empty data folder fails the test instead of passing without
    // checking anything.
    int files = 0;
    for (const auto &entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        ++files;
        TLibrary library;
        RecordingHost host;
        library.SetPath(folder.string());
        library.SetBaseFile(entry.path().filename().string());
        // Faulty content must not make Load return false. The assertion ends the whole test, so
        // files after the first failing one are not tried in that run.
        ASSERT_TRUE(library.Load(host));
        std::vector<std::string> texts;
        for (const auto &e : host.events)
            texts.push_back(e.text);
        for (const auto &group : library.Groups())
            texts.push_back(group.name);
        for (const auto &kind : library.Kinds()) {
            texts.push_back(kind->Name());
            texts.push_back(kind->Id());
            for (int i = 1; i <= kind->MarkCount(); ++i)
                texts.push_back(kind->Mark(i).mask);
        }
        for (const std::string &text : texts) {
            bool lossy = false;
            // Converting to code page 1251 sets the flag when a character has no counterpart
            // there, as with half of a two-byte letter. Messages can contain the library path, so
            // the path of the data folder must be expressible in that code page as well.
            Utf8ToCp1251(text, &lossy);
            EXPECT_FALSE(lossy) << text;
        }
    }
    EXPECT_GT(files, 0);
}

// ---------------------------------------------------------------------------------------------
// Kinds without a file

class KindSlots : public ::testing::Test
{
protected:
    // Fills positions 1 to 23 with the computed currents, 24 with U, 25 with P and 26 with N,
    // which the kind does not use. P is added before U, so that the order within the kind differs
    // from the catalogue order.
    void SetUp() override
    {
        for (int k = 1; k <= 23; ++k)
            catalogue.AddLine("I" + std::to_string(k) + "|2|А|Ток " + std::to_string(k));
        catalogue.AddLine("U|3|кВ|Напряжение");
        catalogue.AddLine("P|1|кВт|Мощность");
        catalogue.AddLine("N");
        kind.SetName("Генератор");
        kind.AddParam(25, host); // P
        kind.AddParam(24, host); // U
        ASSERT_TRUE(host.Messages().empty()) << host.Dump();
    }
    // Must be declared before the kind that is built on it. The kind shows names and units of
    // lines added after its construction, so it works on this object, which has to outlive it.
    ParamCatalogue catalogue;
    TElemKind kind {catalogue, kTypeSource};
    RecordingHost host;
};

// With n own parameters, slot 0 is the unique name, 1 to n are the own ones, the next 23 are the
// computed ones, and n + 24 is the type. Here n is 2, so I1 is slot 3, I23 is slot 25 and the type
// is slot 26. A slot beyond the last one, such as 40, also answers as the type.
TEST_F(KindSlots, SlotsRunFromTheUniqueNameThroughOwnAndComputedParametersToTheType)
{
    struct Case
    {
        int slot;
        const char *caption;
    };
    const Case cases[] = {
        {0, "SN |Уникальное имя, "},
        {1, "P |Мощность, кВт"},
        {2, "U |Напряжение, кВ"},
        {3, "I1 |Ток 1, А"},
        {25, "I23 |Ток 23, А"},
        {26, "PT |Тип примитива, "},
        {40, "PT |Тип примитива, "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(kind.SlotCaption(c.slot), c.caption);
    }
    EXPECT_EQ(kind.SlotId(2), "U");
    EXPECT_EQ(kind.SlotName(2), "Напряжение");
    EXPECT_EQ(kind.SlotUnit(2), "кВ");
    EXPECT_EQ(kind.SlotUnit(0), "");
}

// Zero and negative indexes lead to slot 0, the unique name. An own parameter gives its place in
// the kind, and a computed one gives n plus its index, so 23 becomes 2 + 23 = 25. Others give -1,
// be they in the catalogue, as 26 is, or not, as 99.
TEST_F(KindSlots, SlotOfParamFindsOwnAndComputedParameters)
{
    struct Case
    {
        int index;
        int slot;
    };
    for (const Case c : {Case {0, 0}, Case {-5, 0}, Case {25, 1}, Case {24, 2}, Case {1, 3},
             Case {23, 25}, Case {26, -1}, Case {99, -1}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(kind.SlotOfParam(c.index), c.slot);
    }
}

// The duplicate message names the earlier place in the kind, 2 for U, not the catalogue index 24.
// Refused calls leave the count at 2. The valid range is 1 to 52 although only 26 lines were
// added, because the preset entries count as well.
TEST_F(KindSlots, AddParamRefusesRepeatsAndIndexesOutsideTheCatalogue)
{
    struct Case
    {
        int index;
        std::string text;
        MsgButtons buttons;
    };
    const Case cases[] = {
        {24, "Двойное определение параметра №\r2 вида примитива [Генератор]", MsgButtons::Ok},
        {-1, "Добавление параметра недопустимого индекса -1 примитива вида +[Генератор]",
            MsgButtons::OkHelp},
        {0, "Добавление параметра недопустимого индекса 0 примитива вида +[Генератор]",
            MsgButtons::OkHelp},
        {53, "Добавление параметра недопустимого индекса 53 примитива вида +[Генератор]",
            MsgButtons::OkHelp},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        host.Clear();
        kind.AddParam(c.index, host);
        ASSERT_EQ(host.Messages().size(), 1u) << host.Dump();
        EXPECT_EQ(host.LastMessage()->text, c.text);
        EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
        EXPECT_EQ(host.LastMessage()->buttons, c.buttons);
    }
    EXPECT_EQ(kind.ParamCount(), 2);
    host.Clear();
    kind.AddParam(52, host); // the last entry is allowed
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_EQ(kind.Param(3), 52);
}

TEST_F(KindSlots, AddParamStopsAtSixteen)
{
    // Fourteen more parameters fill the two-parameter kind to its limit of 16.
    for (int k = 1; k <= 14; ++k)
        kind.AddParam(k, host);
    EXPECT_EQ(kind.ParamCount(), 16);
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    kind.AddParam(15, host);
    EXPECT_EQ(kind.ParamCount(), 16);
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {"Много параметров (16) вида примитива [Генератор]"}));
    // The slot layout moves with the count: the computed parameters follow the sixteenth.
    EXPECT_EQ(kind.SlotOfParam(1), 3);
    // Parameter 15 was refused as an own one, so it is found among the computed ones at 16 + 15 =
    // 31. Parameter 1 is now an own one, and its own slot 3 wins over the computed slot 17.
    EXPECT_EQ(kind.SlotOfParam(15), 31);
    EXPECT_EQ(kind.SlotId(40), "PT");
    // The extra computed values follow the type slot, found by identifier.
    EXPECT_EQ(kind.SlotId(41), "Iкз1");
    EXPECT_EQ(kind.SlotOfId("iуд"), 43);
    EXPECT_EQ(kind.LastSlot(), 43);
}

// The seventh mark is refused here with an error of its own. The loader reports too many marks
// with a different text and as a warning, so its users do not see this message.
TEST_F(KindSlots, AddMarkStopsAtSixAndCutsTheMaskToSixtyFourCharacters)
{
    std::string mask;
    for (int i = 0; i < 100; ++i)
        mask += "Ы";
    for (int i = 0; i < 6; ++i)
        kind.AddMark({i, -i}, 1, mask, host);
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    kind.AddMark({9, 9}, 0, "SN", host);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.LastMessage()->text, "Число меток должно быть не более: 6");
    EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
    EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::Ok);
    ASSERT_EQ(kind.MarkCount(), 6);
    EXPECT_EQ(kind.Mark(6).offset, (Point {5, -5}));
    EXPECT_EQ(kind.Mark(1).mask.size(), 64u * 2); // 64 two-byte characters
}

} // namespace
} // namespace velmora
