// Names read from a file go through the name rule the dialog uses: a name the rule refuses is
// kept as written (links find primitives by it, and older files hold such names) and noted; a
// record without a name, and names the links cannot tell apart, are faults of the file. Engine
// level on a scheme document over the small test library (element Q, cable К).
#include "DocumentFixture.h"

#include "core/document/SchemeFile.h"
#include "core/document/Transfer.h"
#include "core/model/Elem.h"
#include "core/model/NameRule.h"
#include "core/model/Wire.h"
#include "support/ModelInvariants.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

using test::Joined;
using test::MarkFlags;

// Shared flag tail for the mark lines of the elements and cables below. A mark line is its
// position, a slash and these flags, so a saved file matches only if both parts come back as
// written.
const std::string kShown = MarkFlags(false, true, true);

// An element Q at 100,50 named `elem` feeding a cable named `cable`.
std::vector<std::string> FeederLines(const std::string &elem, const std::string &cable = "К1")
{
    // The cable's base point is where the element's second pin lies: 100,50 plus the pin's 20,40
    // gives 120,90. The link section says the same from both sides: the element's first pin holds
    // "-" and its second the cable, while the cable lists the element as its start and "-" for the
    // other two links.
    return {"[примитивы]", "100,50:Q:" + elem, "U=0.4", "112,40/" + kShown, "20,0|20,40|",
        "120,90:К:" + cable, "L=25", "130,95/" + kShown, "V20|", "[ссылки]", elem + ":", "-", cable,
        cable + ":", elem, "-", "-"};
}

// Followed in each expected line by the name in square brackets, a colon and the reason.
const std::string kOddName = "имя не годится для нового примитива, оставлено как в файле: ";

struct NameCase
{
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char *name;
    std::vector<std::string> lines;
    // The report's lines, in their order.
    std::vector<std::string> report;
    // A name that is merely noted leaves this false; the report can have lines without the file
    // counting as faulty.
    bool faults;
    // Saving writes the lines back as read.
    bool sameText;
};

// The TEST_F tests below share this fixture but run without a parameter, so they must not call
// GetParam().
class ReadNames : public test::DocumentFixture, public ::testing::WithParamInterface<NameCase>
{ };

TEST_P(ReadNames, AreKeptAndNotedOrReportedAsFaults)
{
    const NameCase &c = GetParam();
    ReadLines(c.lines);
    const SchemeReadReport &report = document->ReadReport();
    EXPECT_EQ(report.Lines(), c.report);
    EXPECT_EQ(report.HasFaults(), c.faults);
    if (c.sameText) {
        EXPECT_EQ(Joined(SavedLines()), Joined(c.lines));
    }
    EXPECT_MODEL_SOUND(Scheme());
    // Whatever the file held, the scheme's links reach the cable's feeder.
    const TWire &cable = Scheme().Wires().Wire(0);
    ASSERT_NE(cable.StartElem(), nullptr);
    // Compared by address, not by name: when element and cable are both Q1, a name check could not
    // tell which of them the link reached.
    EXPECT_EQ(cable.StartElem(), &Scheme().Elems().Elem(0));
}

// 301 characters with no refused sign among them. Its case expects an empty report, so length
// alone is not noted on reading.
const std::string kLongName = "Q" + std::string(300, 'x');

// Reasons come from NameFormatFault itself, so rewording the rule's messages does not break the
// cases; the dereference needs the rule to refuse each of those names. The shared-name case spells
// its reason out, since Q1 alone is a well-formed name.
INSTANTIATE_TEST_SUITE_P(ReadNames, ReadNames,
    ::testing::Values(NameCase {"PlainName", FeederLines("Q1"), {}, false, true},
        NameCase {"LongerThanANewName", FeederLines(kLongName), {}, false, true},
        NameCase {"WithASlash", FeederLines("Q1/2"),
            {kOddName + "[Q1/2]: " + *NameFormatFault("Q1/2")}, false, true},
        NameCase {"WithABar", FeederLines("Q|2"), {kOddName + "[Q|2]: " + *NameFormatFault("Q|2")},
            false, true},
        NameCase {"WithAColonInside", FeederLines("Q:2"),
            {kOddName + "[Q:2]: " + *NameFormatFault("Q:2")}, false, true},
        NameCase {"LeadingBracket", FeederLines("[Q2"),
            {kOddName + "[[Q2]: " + *NameFormatFault("[Q2")}, false, true},
        NameCase {"LeadingHyphen", FeederLines("-Q2"),
            {kOddName + "[-Q2]: " + *NameFormatFault("-Q2")}, false, true},
        NameCase {"ElementAndWireOfOneName", FeederLines("Q1", "Q1"),
            {kOddName + "[Q1]: это имя носят и элемент, и соединитель"}, false, true}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(ReadNames, ALongNameIsShownByItsStart)
{
    // The slash is what gets the name noted; without it the report would have no line to shorten.
    const std::string name = "Q/" + std::string(300, 'x');
    ReadLines(FeederLines(name));
    const std::vector<std::string> lines = document->ReadReport().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find(name), std::string::npos);
    // "Q/" and 38 x make the 40 characters shown before the ellipsis.
    EXPECT_NE(lines[0].find("[Q/" + std::string(38, 'x') + "…]"), std::string::npos) << lines[0];
    // Only the message is shortened: the saved file still has the whole name.
    EXPECT_EQ(Joined(SavedLines()), Joined(FeederLines(name)));
}

TEST_F(ReadNames, ARecordWithoutANameGetsOneAndTheFileCountsAsReadWithFaults)
{
    ReadLines({"[примитивы]", "100,50:Q:", "U=0.4", "112,40/" + kShown, "[ссылки]", ":", "-"});
    const SchemeReadReport &report = document->ReadReport();
    ASSERT_EQ(Scheme().Elems().Count(), 1);
    const std::string given = Scheme().Elems().Elem(0).Name();
    EXPECT_FALSE(NewNameFault(given)) << given;
    ASSERT_FALSE(report.Lines().empty());
    // Only the first line is fixed here, which leaves room for others after it, such as one about
    // the nameless link record.
    EXPECT_EQ(report.Lines().front(),
        "ошибка в файле: Примитив вида [Q] записан без имени: ему дано имя [" + given + "]");
    EXPECT_TRUE(report.HasFaults());
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(ReadNames, TwoElementsOfOneNameAreAFaultAndBothStay)
{
    // Neither element has a pin line, so both link records are bare headers.
    const std::vector<std::string> file = {"[примитивы]", "100,50:Q:Q1", "U=0.4",
        "112,40/" + kShown, "300,50:Q:Q1", "U=10", "312,40/" + kShown, "[ссылки]", "Q1:", "Q1:"};
    ReadLines(file);
    const SchemeReadReport &report = document->ReadReport();
    ASSERT_EQ(Scheme().Elems().Count(), 2);
    EXPECT_EQ(Scheme().Elems().Elem(1).Name(), "Q1") << "not renamed";
    const std::vector<std::string> lines = report.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                  "ошибка в файле: Имя [Q1] носят несколько элементов: ссылки по нему ведут к "
                  "первому"),
        lines.end())
        << Joined(lines);
    EXPECT_TRUE(report.HasFaults());
    EXPECT_NE(report.Message(20).find("Схема прочитана с ошибками"), std::string::npos);
}

TEST_F(ReadNames, PastedCopiesOfOddlyNamedPrimitivesGetNewNamesByTheRuleAndKeepTheirLinks)
{
    ReadLines(FeederLines("Q1/2", "-К|1"));
    // The casts give the braced list a single element type; TElem and TWire pointers together
    // would not deduce one.
    for (TPrimitive *prim : {static_cast<TPrimitive *>(&Scheme().Elems().Elem(0)),
             static_cast<TPrimitive *>(&Scheme().Wires().Wire(0))})
        prim->SetSelected(true);
    TClipboard clipboard;
    CopySelection(Scheme(), clipboard);
    Scheme().Selection().ClearSelection();
    PasteClipboard(*document, clipboard, {500, 500});
    ASSERT_EQ(Scheme().Elems().Count(), 2);
    ASSERT_EQ(Scheme().Wires().Count(), 2);
    // Index 0 is still the original in both collections; the pasted copies come after it.
    const TElem &elem = Scheme().Elems().Elem(1);
    const TWire &cable = Scheme().Wires().Wire(1);
    for (const std::string &name : {elem.Name(), cable.Name()})
        EXPECT_FALSE(NewNameFault(name)) << name;
    // The copied cable must start at the copied element. A link resolved through the old name
    // could lead back to the original.
    EXPECT_EQ(cable.StartElem(), &elem);
    EXPECT_EQ(elem.PinLink(2), &cable);
    EXPECT_MODEL_SOUND(Scheme());
}

} // namespace
} // namespace velmora
