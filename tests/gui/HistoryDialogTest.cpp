// The history dialog as the user meets it: nothing is picked until the user picks a record, so
// the default button cannot replay anything by accident; a pick shows how many records it
// replays and which way.
#include "gui/editor/HistoryDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

const std::vector<std::string> kFiveRecords = {"Создание примитива", "Создание примитива",
    "Перемещение нескольких примитивов", "Удаление нескольких примитивов", "Создание примитива"};

class HistoryDialogTest : public ::testing::Test
{
protected:
    // Two of the five records undone; shown and holding the keyboard, as after Alt+F8.
    HistoryDialogTest() : dialog(kFiveRecords, 2)
    {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        List()->setFocus();
    }

    QListWidget *List() { return dialog.findChild<QListWidget *>("HistoryListBox"); }
    QPushButton *Ok() { return dialog.findChild<QPushButton *>("OKBtn"); }
    QString Message() { return dialog.findChild<QLabel *>("MesPanel")->text(); }

    HistoryDialog dialog;
};

TEST_F(HistoryDialogTest, TheKeyboardAloneDoesNotPickARecord)
{
    ASSERT_TRUE(List()->hasFocus());
    EXPECT_EQ(dialog.PickedRow(), -1);
    EXPECT_FALSE(Ok()->isEnabled());
    EXPECT_EQ(Message(), "Выбрано действий: 0");
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter replayed the history without a pick";
}

TEST_F(HistoryDialogTest, APickShowsTheSignedCountAndTheDirection)
{
    struct Pick
    {
        int row;
        const char *message;
        const char *ok;
    };
    for (const Pick &pick : {Pick {1, "Выбрано действий: -2", "Отменить"},
             Pick {4, "Выбрано действий: 2", "Повторить"}}) {
        SCOPED_TRACE(pick.row);
        const QRect item = List()->visualItemRect(List()->item(pick.row));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_EQ(dialog.PickedRow(), pick.row);
        EXPECT_TRUE(Ok()->isEnabled());
        EXPECT_EQ(Message(), pick.message);
        EXPECT_EQ(Ok()->text(), pick.ok);
    }
}

} // namespace
} // namespace velmora::test
