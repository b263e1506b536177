// The parameter catalogue: positions, placeholders, typed appends and the digits fallback.
// Engine level, no file: lines are fed as the loader would feed them.
#include "core/library/ParamCatalogue.h"
#include "core/library/Library.h"
#include "core/text/TextFile.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::RecordingHost;

// Feeds definition lines to a parameter catalogue in loading order and checks the types,
// identifiers and bar-separated fields it reports for each position. Positions 1 to 52 exist from
// the start with fixed types, and the first 52 lines fill them in turn. Only lines after those
// append new positions and take a type from their prefix. Lookups go by identifier to a position,
// and the position then gives access to the fields, the output digits and the check of a typed
// value. The last test runs that path on the bundled library, loaded through TLibrary.
TEST(ParamCatalogue, PresetPositionsHavePlaceholdersAndFixedTypes)
{
    const ParamCatalogue params;
    EXPECT_EQ(params.Count(), 52);
    EXPECT_EQ(params.LineCount(), 0);
    struct Case
    {
        int index;
        int type;
        const char *id;
    };
    // The cases sit where the type changes, 23 to 24, 49 to 50 and 51 to 52, as well as at
    // position 1, so a boundary shifted by one position fails here.
    for (const Case c :
        {Case {1, kParamEmpty, "XX1"}, Case {23, kParamEmpty, "XX1"}, Case {24, kParamReal, "XX2"},
            Case {49, kParamReal, "XX2"}, Case {50, kParamInteger, "XX2"},
            Case {51, kParamInteger, "XX2"}, Case {52, kParamString, "XX2"}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(params.ParamType(c.index), c.type);
        EXPECT_EQ(params.ParamId(c.index), c.id);
        EXPECT_EQ(params.ParamField(c.index, 2), "");
        EXPECT_EQ(params.ParamField(c.index, 3), "Имя по умолчанию");
        EXPECT_EQ(params.ParamField(c.index, 4), "");
    }
    // Unfilled placeholders stay findable; the first one wins.
    EXPECT_EQ(params.IndexOfId("XX1"), 1);
    EXPECT_EQ(params.IndexOfId("XX2"), 24);
}

TEST(ParamCatalogue, PresetLinesCarryNoTypeAndDashSkipsAPosition)
{
    ParamCatalogue params;
    // Twenty-three lines use up the untyped positions, so the next line fed lands on 24, the first
    // REAL one.
    for (int k = 1; k <= 23; ++k)
        params.AddLine("I" + std::to_string(k) + "|2|А|Ток");
    params.AddLine("-"); // position 24 stays the REAL placeholder
    params.AddLine("U|3|кВ|Номинальное напряжение|0.4");
    params.AddLine("REAL:X|1"); // a preset position: the whole line is the definition
    // The dash counts as a line although it defines nothing: 23 + 1 + 2 = 26. Count() stays at 52
    // because these lines fill existing positions and append none.
    EXPECT_EQ(params.LineCount(), 26);
    EXPECT_EQ(params.Count(), 52);
    EXPECT_EQ(params.ParamId(24), "XX2");
    EXPECT_EQ(params.ParamType(24), kParamReal);
    EXPECT_EQ(params.ParamId(25), "U");
    EXPECT_EQ(params.ParamType(25), kParamReal);
    // Fields are numbered from 1 with the identifier first, so in "U|3|кВ|..." the digits are
    // field 2 and the unit is field 3.
    EXPECT_EQ(params.ParamField(25, 3), "кВ");
    EXPECT_EQ(params.ParamField(25, 4), "Номинальное напряжение");
    EXPECT_EQ(params.ParamField(25, 5), "0.4");
    EXPECT_EQ(params.ParamId(26), "REAL:X");
    EXPECT_EQ(params.IndexOfId("REAL:X"), 26);
    EXPECT_EQ(params.IndexOfId("X"), -1);
    // A defined preset no longer answers to its placeholder; the skipped one still does.
    EXPECT_EQ(params.IndexOfId("I7"), 7);
    // All 23 positions that shared this placeholder are now defined, so no match is left.
    EXPECT_EQ(params.IndexOfId("XX1"), -1);
    EXPECT_EQ(params.IndexOfId("XX2"), 24);
}

class ParamCatalogueAppend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Dashes use up the 52 preset positions without defining them, so the first line a test
        // adds becomes position 53 and has its prefix read as a type.
        for (int k = 1; k <= 52; ++k)
            params.AddLine("-");
    }
    ParamCatalogue params;
};

TEST_F(ParamCatalogueAppend, LinesBeyondThePresetsTakeTheirTypeFromThePrefix)
{
    struct Case
    {
        const char *line;
        int type;
        const char *id;
    };
    const Case cases[] = {
        {"COMPLEX:Z1|2|Ом|Сопротивление", kParamComplex, "Z1"},
        {"Z2|2|Ом", kParamEmpty, "Z2"}, // no ":": type 0, the whole line is the definition
        {"real:R|1", kParamReal, "R"}, // type names in any case
        {"String:ТИП|0||Марка аппарата", kParamString, "ТИП"}, {"integer:N", kParamInteger, "N"},
        {"BOOL:B|1", kParamEmpty, "B"}, // unknown type name
        {"REAL:A:B|1", kParamReal, "A:B"}, // only the first ":" separates
    };
    // Each appended line takes the next position, so Count() must equal the index of the line just
    // added.
    int index = 53;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        params.AddLine(c.line);
        EXPECT_EQ(params.Count(), index);
        EXPECT_EQ(params.ParamType(index), c.type);
        EXPECT_EQ(params.ParamId(index), c.id);
        ++index;
    }
    // Position 53 is the first case. Taking off "COMPLEX:" changes field 1 only, so the unit and
    // name keep their numbers, and field 5, which the line does not have, reads as empty.
    EXPECT_EQ(params.ParamField(53, 3), "Ом");
    EXPECT_EQ(params.ParamField(53, 4), "Сопротивление");
    EXPECT_EQ(params.ParamField(53, 5), "");
    // Position 56 is the fourth case, "String:ТИП|0||...". The empty field between the bars keeps
    // its number, so the name stays in field 4.
    EXPECT_EQ(params.ParamField(56, 3), ""); // the unit of a definition with no unit
    EXPECT_EQ(params.ParamField(56, 4), "Марка аппарата");
}

TEST_F(ParamCatalogueAppend, LookupsAreExactAndFindTheFirstOfDuplicates)
{
    params.AddLine("REAL:U|2");
    params.AddLine("REAL:U|3");
    params.AddLine("REAL:|1"); // an empty identifier is accepted
    // Positions 53 and 54 both hold U, and the lower one is returned. Unlike type names,
    // identifiers are case-sensitive, so "u" finds nothing.
    EXPECT_EQ(params.IndexOfId("U"), 53);
    EXPECT_EQ(params.IndexOfId("u"), -1);
    // The empty identifier can be looked up like others. The skipped presets do not match it,
    // since they answer to their XX1 and XX2 placeholders.
    EXPECT_EQ(params.IndexOfId(""), 55);
    // Three lines were appended, so 56 is one past the end. Positions out of range, zero and
    // negative ones included, read as empty values.
    EXPECT_EQ(params.ParamType(56), kParamEmpty);
    EXPECT_EQ(params.ParamField(56, 1), "");
    EXPECT_EQ(params.ParamField(0, 1), "");
    EXPECT_EQ(params.ParamField(-3, 1), "");
}

TEST(ParamCatalogue, FieldsAreSplitAtEveryBarAndExtraFieldsIgnored)
{
    ParamCatalogue params;
    params.AddLine("A|1|u|n|d|six|seven");
    params.AddLine("B");
    params.AddLine("C||||");
    EXPECT_EQ(params.ParamField(1, 5), "d");
    EXPECT_EQ(params.ParamField(1, 4), "n");
    EXPECT_EQ(params.ParamId(2), "B");
    // B has no bars and C has four with nothing between them. A missing field and an empty one
    // read the same, so callers cannot tell them apart.
    for (int n = 2; n <= 5; ++n) {
        EXPECT_EQ(params.ParamField(2, n), "") << n;
        EXPECT_EQ(params.ParamField(3, n), "") << n;
    }
}

TEST(ParamCatalogue, TypeOfNameKnowsTheFourValueTypes)
{
    EXPECT_EQ(ParamCatalogue::TypeOfName("STRING"), kParamString);
    EXPECT_EQ(ParamCatalogue::TypeOfName("Integer"), kParamInteger);
    EXPECT_EQ(ParamCatalogue::TypeOfName("real"), kParamReal);
    EXPECT_EQ(ParamCatalogue::TypeOfName("COMPLEX"), kParamComplex);
    // The name of the empty type gives the same result as an unknown name. The next check shows
    // that names are not trimmed: a leading space makes REAL unknown.
    EXPECT_EQ(ParamCatalogue::TypeOfName("пусто"), kParamEmpty);
    EXPECT_EQ(ParamCatalogue::TypeOfName(" REAL"), kParamEmpty);
    // The name table is indexed by the type constants, so its order and their values have to
    // change together.
    EXPECT_EQ(kParamTypeNames[kParamEmpty], "пусто");
    EXPECT_EQ(kParamTypeNames[kParamComplex], "COMPLEX");
}

TEST(ParamCatalogue, DigitsAreReadAsAWholeIntegerOrFallBackToThreeWithAWarning)
{
    ParamCatalogue params;
    params.AddLine("A|2");
    params.AddLine("B|-1");
    params.AddLine("C|+4");
    params.AddLine("D|2.5");
    params.AddLine("E|2 ");
    params.AddLine("F"); // no digits field at all
    params.AddLine("G|");
    RecordingHost host;
    EXPECT_EQ(params.ParamDigits(1, host), 2);
    EXPECT_EQ(params.ParamDigits(2, host), -1);
    EXPECT_EQ(params.ParamDigits(3, host), 4);
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    // These are "2.5", "2 " with a trailing space, a line without the field, an empty field, and
    // position 30, an undefined preset whose digits field is empty.
    for (int k : {4, 5, 6, 7, 30}) {
        SCOPED_TRACE(k);
        // The recorder keeps messages between calls, so it is emptied first and the count of one
        // belongs to this request alone.
        host.Clear();
        EXPECT_EQ(params.ParamDigits(k, host), 3);
        ASSERT_EQ(host.Messages().size(), 1u) << host.Dump();
        const test::HostEvent &m = *host.LastMessage();
        EXPECT_EQ(m.kind, MsgKind::Warning);
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        // The message names the parameter by its position, such as N4, not by its identifier.
        EXPECT_EQ(m.text, "Неверно определена разрядность вывода параметра N" + std::to_string(k));
    }
    // Every request warns again.
    host.Clear();
    params.ParamDigits(6, host);
    params.ParamDigits(6, host);
    EXPECT_EQ(host.Messages().size(), 2u);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// The physical ranges of the stored presets, on the bundled library's identifiers and names:
// what the parameter dialog tells a user who typed a value no network has.
TEST(ParamCatalogue, TypedValuesOfTheBundledLibraryAreCheckedAgainstTheirRange)
{
    RecordingHost host;
    const auto lines = ReadTextLines(VELMORA_DATA_DIR "/LIBRARY/LIBRARY.INI");
    ASSERT_TRUE(lines.has_value());
    TLibrary library;
    library.LoadFromLines(*lines, host);
    const ParamCatalogue &catalogue = library.Catalogue();
    struct Case
    {
        const char *id;
        const char *typed;
        const char *fault; // none: accepted
    };
    // The lower bound is inclusive for some parameters and exclusive for others: 0 is accepted for
    // Iуст but refused for F and U. Text that is no number gets a different message from a number
    // out of range, and string parameters are checked for characters the scheme file's encoding
    // cannot hold.
    const Case cases[] = {
        {"Sном", "abc", "Sном (Номинальная мощность): ожидается число, например 630 или 0,63k"},
        {"Sном", "-630", "Sном (Номинальная мощность): ожидается число от 0 до 1000000"},
        {"Sном", "1e20", "Sном (Номинальная мощность): ожидается число от 0 до 1000000"},
        {"Sном", "0,63k", nullptr},
        {"F", "0", "F (Сечение жилы): ожидается число больше 0 и не больше 10000"},
        {"F", "-95", "F (Сечение жилы): ожидается число больше 0 и не больше 10000"},
        {"F", "95", nullptr},
        {"L", "-120", "L (Длина линии): ожидается число больше 0 и не больше 1000000"},
        {"U", "0", "U (Напряжение источника): ожидается число больше 0 и не больше 1000000"},
        {"cosф", "1,2", "cosф (Коэффициент мощности): ожидается число больше 0 и не больше 1"},
        {"Iуст", "-1", "Iуст (Ток уставки защиты): ожидается число от 0 до 1000000"},
        {"Iуст", "0", nullptr},
        {"Q", "-50", nullptr}, // compensation
        {"N", "abc", "N (Число параллельных кабелей): ожидается целое число, например 1"},
        {"N", "0", "N (Число параллельных кабелей): ожидается целое число от 1 до 1000"},
        {"N", "2.7", "N (Число параллельных кабелей): ожидается целое число от 1 до 1000"},
        {"N", "2", nullptr},
        {"МАРКА", "ААШв 3×95",
            "МАРКА (Марка): символ «×» нельзя записать в файл схемы "
            "(кодировка 1251); можно написать: «ААШв 3x95»"},
        {"Обозн", "Т1 ≥ 630 кВ·А",
            "Обозн (Обозначение): символ «≥» нельзя записать в файл "
            "схемы (кодировка 1251); можно написать: «Т1 >= 630 кВ·А»"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.typed);
        const int index = catalogue.IndexOfId(c.id);
        // A failed lookup gives -1, so the case stops here before that is used as a position.
        ASSERT_GT(index, 0);
        // Both sides turn "no fault" into the word "accepted", so a null pointer is never compared
        // as text and a failure prints readably.
        EXPECT_EQ(catalogue.TypedValueFault(index, c.typed).value_or("accepted"),
            c.fault != nullptr ? c.fault : "accepted");
    }
}

} // namespace
} // namespace velmora
