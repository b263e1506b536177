// A complex value whose text does not read is kept as the file holds it: shown, written back
// and reported with its primitive and parameter, computed with as 0. Engine level on a scheme
// document over the small test library with a reactor kind Р of one complex parameter Z.
#include "DocumentFixture.h"

#include "core/library/ParamCatalogue.h"
#include "core/model/Elem.h"
#include "support/ModelInvariants.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Joined;

class UnreadValues : public test::DocumentFixture
{
protected:
    UnreadValues()
    {
        std::vector<std::string> lines = test::DocumentLibraryLines();
        const auto kinds = std::find(lines.begin(), lines.end(), "[виды]");
        // The preset positions have fixed types: a complex parameter comes after them.
        const auto firstKind = lines.insert(kinds, "COMPLEX:Z|3|Ом|Сопротивление|");
        const auto defined = static_cast<int>(firstKind - lines.begin()) - 1;
        lines.insert(firstKind, static_cast<size_t>(PresetParamCount - defined), "-");
        lines.insert(lines.end(), {"#Реактор/Р", "RECT(0,0,40,40)", "Z", "!", "12,-10/0/SN"});
        library.LoadFromLines(lines, host);
        EXPECT_NE(library.KindOfId("Р"), nullptr) << host.Dump();
        host.Clear();
        document = NewDocument();
    }

    static std::vector<std::string> ReactorLines(const std::string &z)
    {
        return {"[примитивы]", "100,50:Р:Р1", "Z=" + z,
            "112,40/" + test::MarkFlags(false, true, true), "20,0|", "[ссылки]", "Р1:", "-"};
    }

    TPrimitive &Reactor() { return Scheme().Elems().Elem(0); }
};

TEST_F(UnreadValues, ReadableComplexTextsAreValuesAndNothingIsReported)
{
    const struct
    {
        const char *text;
        TComplex value;
    } cases[] = {{"3+j4", {3, 4}}, {"4J+3", {3, 4}}, {"j", {0, 1}}, {"3+j-4", {3, -4}},
        {"0,5+j0,25", {0.5, 0.25}}, {"-2", {-2, 0}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        document = NewDocument();
        ReadLines(ReactorLines(c.text));
        EXPECT_TRUE(document->ReadReport().Empty()) << document->ReadReport().Message(10);
        EXPECT_EQ(Reactor().StoredComplex(Scheme().Library().Catalogue().IndexOfId("Z")), c.value);
        EXPECT_TRUE(Reactor().UnreadValues().empty());
    }
}

TEST_F(UnreadValues, AnUnreadableTextIsKeptShownWrittenBackAndReported)
{
    for (const std::string text : {"abc", "3+jx", "1+2+3", "", "3k"}) {
        SCOPED_TRACE(text);
        document = NewDocument();
        host.Clear();
        ReadLines(ReactorLines(text));
        const SchemeReadReport &report = document->ReadReport();
        EXPECT_EQ(report.Lines(),
            std::vector<std::string> {"значение не прочитано, в расчете 0, текст сохранен: Р1: Z="
                + text + " (Сопротивление)"});
        EXPECT_FALSE(report.HasFaults()) << "the file is given back as it was";
        EXPECT_NE(report.Message(10).find("Р1: Z=" + text), std::string::npos);
        EXPECT_NE(report.StatusText().find("нечитаемые значения: 1"), std::string::npos);
        EXPECT_EQ(Reactor().GetText(1), text);
        EXPECT_EQ(
            Reactor().StoredComplex(Scheme().Library().Catalogue().IndexOfId("Z")), TComplex {});
        EXPECT_EQ(Joined(SavedLines()), Joined(ReactorLines(text)));
        EXPECT_MODEL_SOUND(Scheme());
    }
}

TEST_F(UnreadValues, ANewReadableValueReplacesTheKeptTextAndAnUnreadableOneIsRefusedWhenTyped)
{
    ReadLines(ReactorLines("abc"));
    const auto fault = Reactor().TypedFault(1, "abc");
    ASSERT_TRUE(fault);
    EXPECT_EQ(*fault, "Z (Сопротивление): ожидается комплексное число, например 0,5+j0,3");
    EXPECT_FALSE(Reactor().TypedFault(1, "0,5+j0,3"));

    // The dialog gives an unchanged row back as it opened: the text stays kept.
    Reactor().SetParam(1, "abc");
    EXPECT_EQ(Reactor().GetText(1), "abc");
    Reactor().SetParam(1, "1+j2");
    EXPECT_TRUE(Reactor().UnreadValues().empty());
    EXPECT_EQ(Reactor().GetText(1), "1+j2");
    EXPECT_EQ(Joined(SavedLines()), Joined(ReactorLines("1+j2")));
}

} // namespace
} // namespace velmora
