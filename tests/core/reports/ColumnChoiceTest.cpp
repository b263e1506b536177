// The column chooser and the kind chooser of summaries, without their dialogs: which rows the
// chooser offers and marks at first, the mask OK gives, and where the kind chooser opens and
// what it gives for a kind, for none, for a kind no group holds and for a decoration entry.
// Model level: the small test library, no window.

#include "core/reports/ColumnChoice.h"
#include "support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using ChooserTest = test::SchemeFixture;

TEST_F(ChooserTest, ColumnChoiceOffersEverySlotWithTheNameAndOwnParametersMarked)
{
    const TKind &cable = *Kind("К"); // three own parameters: L, NP, МАРКА
    const TColumnChoice choice(cable);

    ASSERT_EQ(choice.RowCount(), 3 + 25);
    EXPECT_EQ(choice.SlotCaption(0), cable.SlotCaption(0));
    EXPECT_EQ(choice.SlotCaption(27), cable.SlotCaption(27)); // the type name, last
    for (int row = 0; row < choice.RowCount(); ++row)
        EXPECT_EQ(choice.Marked(row), row <= 3) << "row " << row;
    // OK at once: the name and the own parameters.
    EXPECT_EQ(choice.Mask(), "1111" + std::string(24, '0'));
}

TEST_F(ChooserTest, ColumnChoiceMaskFollowsEveryToggle)
{
    TColumnChoice choice(*Kind("Г")); // U, S
    choice.Toggle(0); // the name off
    choice.Toggle(3); // computed parameter 1 on
    choice.Toggle(26); // the type name on
    choice.Toggle(3); // and computed parameter 1 off again
    EXPECT_EQ(choice.Mask(), "011" + std::string(23, '0') + "1");
    // A kind without own parameters still offers the name, the computed slots and the type.
    EXPECT_EQ(TColumnChoice(*Kind("П")).Mask(), "1" + std::string(24, '0'));
}

TEST_F(ChooserTest, KindChoiceOpensOnTheGroupAndEntryOfTheGivenKind)
{
    const auto &groups = library.Groups();
    ASSERT_GE(groups.size(), 3u);
    ASSERT_EQ(groups[1].name, "Аппараты");

    const TKindChoice start(groups, Kind("КЗ"));
    EXPECT_EQ(start.Group(), 1);
    ASSERT_GE(start.Entry(), 0);
    EXPECT_EQ(start.Entries()[static_cast<size_t>(start.Entry())].kind, Kind("КЗ"));
    // OK at once keeps the kind the chooser was opened with.
    EXPECT_EQ(start.Result(Kind("КЗ")), Kind("КЗ"));

    const TKindChoice none(groups, nullptr);
    EXPECT_EQ(none.Group(), 0);
    EXPECT_EQ(none.Entry(), 0);
    EXPECT_EQ(none.Result(nullptr), Kind("Г"));
}

TEST_F(ChooserTest, KindChoiceShowsTheFirstEntryOfEveryGroupChosen)
{
    TKindChoice choice(library.Groups(), Kind("Г"));
    choice.SelectGroup(2); // Линии
    EXPECT_EQ(choice.Entry(), 0);
    EXPECT_EQ(choice.Result(Kind("Г")), Kind("К"));
    choice.SelectEntry(1);
    EXPECT_EQ(choice.Result(Kind("Г")), Kind("П"));
    choice.SelectEntry(7); // beyond the group: the choice stays
    EXPECT_EQ(choice.Result(Kind("Г")), Kind("П"));
}

TEST_F(ChooserTest, KindChoiceWithoutAKindToGiveKeepsTheGivenOne)
{
    // The decorations of "Прочее" are entries without a kind.
    const auto &groups = library.Groups();
    ASSERT_EQ(groups.back().name, "Прочее");
    TKindChoice decorations(groups, Kind("М"));
    decorations.SelectGroup(static_cast<int>(groups.size()) - 1);
    EXPECT_EQ(decorations.Result(Kind("М")), Kind("М"));

    // A kind that no group holds opens the last group.
    const std::vector<TKindGroup> twoGroups {
        {"Источники", {{"Генератор", Kind("Г")}}}, {"Пустая", {}}};
    const TKindChoice lost(twoGroups, Kind("К"));
    EXPECT_EQ(lost.Group(), 1);
    EXPECT_EQ(lost.Entry(), -1);
    EXPECT_EQ(lost.Result(Kind("К")), Kind("К"));

    const std::vector<TKindGroup> noGroups;
    const TKindChoice empty(noGroups, Kind("К"));
    EXPECT_EQ(empty.Group(), -1);
    EXPECT_EQ(empty.Result(Kind("К")), Kind("К"));
}

} // namespace
} // namespace velmora
