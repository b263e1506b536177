// The palette of kinds and the toolbar of the main window, and the search window: the palette
// and the selectors show one choice whichever the user touched, the toolbar holds the table's
// commands with pictures, and a search lists matches and brings the chosen one into view.
#include "GuiTestSupport.h"

#include "core/model/Primitive.h"
#include "core/model/Selection.h"
#include "gui/app/KindPalette.h"
#include "gui/editor/FindDialog.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolBar>
#include <QToolBox>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Each case clicks a button and reads the choice back from both selectors; the second half sets
// the selectors and reads the button back.
TEST(Palette, AClickChoosesTheKindInTheSelectorsAndTheSelectorsCheckItsButton)
{
    MainWindowFixture fixture;
    MainWindow &form = fixture.Form();
    KindPalette *palette = form.Palette();
    QComboBox *groups = form.GroupComboBox();
    QComboBox *kinds = form.ElemComboBox();
    // Group 1 is used below by number, so the test stops here if there are fewer than two groups.
    ASSERT_GE(groups->count(), 2);
    EXPECT_EQ(palette->findChild<QToolBox *>()->count(), groups->count());

    struct Case
    {
        int group;
        int entry;
    };
    // The order makes the choice really move: going from {1, 0} to {0, 1} changes group and entry
    // with one click, and so does the step to the last group's first entry.
    const Case cases[] = {{0, 0}, {1, 0}, {0, 1}, {groups->count() - 1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.entry);
        QAbstractButton *button = palette->Button(c.group, c.entry);
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(groups->currentIndex(), c.group);
        EXPECT_EQ(kinds->currentIndex(), c.entry);
        EXPECT_EQ(button->toolTip(), kinds->currentText());
        EXPECT_FALSE(button->icon().isNull());
    }
    // The other way: the selectors' choice checks the button on the group's page.
    groups->setCurrentIndex(1);
    // The group is set first because the entries belong to it: count() here is already that of
    // group 1.
    kinds->setCurrentIndex(kinds->count() - 1);
    EXPECT_TRUE(palette->Button(1, kinds->count() - 1)->isChecked());
    EXPECT_EQ(palette->findChild<QToolBox *>()->currentIndex(), 1);
    // Entries count from 0, so with 5 of them the last is 4, and asking for 5 must give null.
    EXPECT_EQ(palette->Button(1, kinds->count()), nullptr) << "past the group's last entry";
}

TEST(Palette, TheViewItemShowsAndHidesItAndFollowsItsCloseButton)
{
    MainWindowFixture fixture;
    MainWindow &form = fixture.Form();
    // A child widget counts as visible only while its window is shown, so the palette checks need
    // this first.
    form.show();
    QAction *item = MenuItem(form, "PaletteItem");
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(form.Palette()->isVisible());
    item->trigger();
    EXPECT_FALSE(form.Palette()->isVisible());
    item->trigger();
    EXPECT_TRUE(form.Palette()->isVisible());
    // Closing the palette directly goes round the menu item, whose check mark must still follow.
    form.Palette()->close();
    EXPECT_FALSE(item->isChecked());
}

TEST(Toolbar, HoldsTheCommandsWithPicturesInOrder)
{
    MainWindowFixture fixture;
    QStringList names;
    for (const QAction *action : fixture.Form().CommandBar()->actions()) {
        if (action->isSeparator()) {
            // A dash stands for a separator, so the comparison covers the grouping as well as the
            // order.
            names << "-";
            continue;
        }
        names << action->objectName();
        EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
    }
    EXPECT_EQ(names,
        QStringList({"NewItem", "OpenItem", "SaveItem", "PrintItem", "-", "UndoItem", "RedoItem",
            "-", "ZoomInItem", "ZoomOutItem", "ZoomActualItem", "ZoomFitItem", "-", "LinksItem"}));
}

class Find : public ::testing::Test
{
protected:
    // The active child exists only after the scheme is opened, and the search window is looked up
    // after its menu item has run; findChild gives null if there is none.
    Find()
    {
        fixture.Form().OpenHandedOver(fixture.CopyOfExample("substation.vlm"));
        child = fixture.Form().ActiveChild();
        child->showMaximized();
        MenuItem(fixture.Form(), "FindItem")->trigger();
        finder = fixture.Form().findChild<FindDialog *>();
    }

    // The part of each row before the dash: a row "QF1 — ..." gives "QF1", and a row without the
    // dash comes back whole.
    QStringList Listed() const
    {
        QStringList rows;
        for (int i = 0; i < finder->MatchList()->count(); ++i)
            rows << finder->MatchList()->item(i)->text().section(QStringLiteral(" — "), 0, 0);
        return rows;
    }
    // Empty unless exactly one item is selected and it is a primitive, so a match with a name also
    // proves that nothing else is selected.
    QString Selected() const
    {
        const auto &items = child->Editor().Selection().Items();
        return items.size() == 1 && items[0]->AsPrimitive()
            ? QString::fromStdString(items[0]->AsPrimitive()->Name())
            : QString();
    }

    // Declared first, so it is destroyed last; the two pointers below only refer to objects found
    // through it.
    MainWindowFixture fixture;
    SchemeWindow *child = nullptr;
    FindDialog *finder = nullptr;
};

TEST_F(Find, TypingListsTheMatchesAndEnterBringsTheChosenOneIntoView)
{
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->isVisible());
    // Typed in lower case on purpose: the names listed are in upper case.
    QTest::keyClicks(finder->QueryEdit(), QStringLiteral("qf"));
    EXPECT_EQ(Listed(), QStringList({"QF1", "QF2", "QF3", "QF4", "QF5", "QF6"}));
    EXPECT_TRUE(finder->MatchList()->item(0)->text().contains(QStringLiteral(" — ")))
        << "each match with its kind";

    // Far away and zoomed in: the match must come into view.
    child->Canvas().SetScale(4.0);
    child->Canvas().ScrollIntoView({5000, 5000, 5010, 5010});
    // Rows count from 0, so row 2 is QF3. Return goes to the query field, yet the row chosen in
    // the list must decide.
    finder->MatchList()->setCurrentRow(2);
    QTest::keyClick(finder->QueryEdit(), Qt::Key_Return);
    ASSERT_EQ(Selected(), "QF3");
    const Rect bounds = child->Editor().Selection().Items()[0]->BoundsRect();
    const QSize client = child->Canvas().viewport()->size();
    const QPoint topLeft = child->Canvas().SchemeToClient({bounds.left, bounds.top});
    const QPoint bottomRight = child->Canvas().SchemeToClient({bounds.right, bounds.bottom});
    // The view's rectangle starts at (0, 0) and ends at width - 1, so both corners of the item
    // must fall on pixels really shown.
    EXPECT_TRUE(QRect(QPoint(0, 0), client).contains(QRect(topLeft, bottomRight)))
        << topLeft.x() << "," << topLeft.y();

    // F3 goes on to the next match, round to the first after the last.
    for (const char *next : {"QF4", "QF5", "QF6", "QF1"}) {
        // Starts from QF3 at row 2: three steps reach the last row, and the fourth wraps to row 0.
        MenuItem(fixture.Form(), "FindNextItem")->trigger();
        EXPECT_EQ(Selected(), next);
    }
}

TEST_F(Find, ADeletedMatchIsNotFoundAgain)
{
    QTest::keyClicks(finder->QueryEdit(), QStringLiteral("QF4"));
    ASSERT_EQ(Listed(), QStringList({"QF4"}));
    QTest::keyClick(finder->QueryEdit(), Qt::Key_Return);
    ASSERT_EQ(Selected(), "QF4");
    // Return has left QF4 as the only selected item, so it alone is deleted.
    MenuItem(fixture.Form(), "DeleteItem")->trigger();
    MenuItem(fixture.Form(), "FindNextItem")->trigger();
    // The query still reads "QF4" and the list was filled before the deletion, so the search must
    // look at the scheme afresh.
    EXPECT_EQ(Listed(), QStringList());
    EXPECT_EQ(Selected(), "");
}

} // namespace
} // namespace velmora::test
