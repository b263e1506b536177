// The kind chooser and the column chooser as a caller meets them: what each gives back on OK
// and on cancel, and that a press on a row's mark or caption, or Space, marks its slot.
#include "GuiTestSupport.h"
#include "gui/help/Help.h"
#include "gui/reports/ColumnChoiceDialog.h"
#include "gui/reports/KindDialog.h"
#include "gui/widgets/DialogButtons.h"
#include "support/ModelFixtures.h"
#include "support/RecordingHost.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Opens the two choosers through ChooseParams and ChooseKind, as a caller does, and answers each
// dialog from a DialogScript, or builds a dialog directly where no return value is needed. A
// column choice travels as a string of '0' and '1' with one character per slot row; a kind travels
// as a pointer into the fixture's library. gtest constructs the fixture anew for each test, so
// each one starts with a freshly loaded library and its own host.
class Choosers : public ::testing::Test
{
protected:
    Choosers() { library.LoadFromLines(SmallLibraryLines(), host); }

    const TKind *Kind(const char *id) const { return library.KindOfId(id); }

    RecordingHost host;
    TLibrary library;
};

// The button is looked up by object name and used at once, so the dialog must hold a QPushButton
// of exactly that name.
void Click(QDialog &dialog, const char *button)
{
    dialog.findChild<QPushButton *>(button)->click();
}

// visualRect answers in viewport coordinates, so both events go to the viewport; sent to the grid
// itself, the same point would be measured from another origin.
void PressCell(QTableView &grid, int row, int column)
{
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

TEST_F(Choosers, ChooseParamsGivesTheMarkedSlotsOnOkAndNothingOnCancel)
{
    const TKind &source = *Kind("Г"); // U, S
    // One character per row: three marks and 24 zeros make the 27 rows counted below. The marks
    // are the name and the kind's two own parameters, U and S.
    const std::string untouched = "111" + std::string(24, '0');
    std::string mask;
    DialogScript()
        .Then<ColumnChoiceDialog>([&](ColumnChoiceDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Столбцы сводки [Генератор]");
            auto *grid = dialog.findChild<QTableView *>("StringGrid");
            ASSERT_EQ(grid->model()->rowCount(), 27);
            EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "П");
            EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "Параметр");
            EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), "Обозначение");
            // Names as the user reads them, the identifier in a column of its own.
            const auto cell = [&](int row, int column) {
                return grid->model()->index(row, column).data().toString();
            };
            EXPECT_EQ(cell(0, 2), "Уникальное имя");
            EXPECT_EQ(cell(0, 3), "SN");
            EXPECT_EQ(cell(26, 2), QString::fromStdString(source.SlotName(26)));
            EXPECT_EQ(cell(26, 3), QString::fromStdString(source.SlotId(26)));
            // Slot names can carry an identifier before '|' and a trailing comma for use in table
            // headers; neither may reach the name column here.
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                EXPECT_FALSE(cell(row, 2).contains('|')) << row;
                EXPECT_FALSE(cell(row, 2).endsWith(',')) << row;
                EXPECT_FALSE(cell(row, 2).endsWith(", ")) << row;
            }
            EXPECT_EQ(dialog.findChild<QPushButton *>("OKBtn")->text(), kOkCaption);
            PressCell(*grid, 0, 1); // the name off by its mark
            PressCell(*grid, 3, 2); // computed parameter 1 on by its caption
            PressCell(*grid, 1, 0); // the number column does not mark
            EXPECT_EQ(grid->model()->index(3, 1).data().toString(), "*");
            // Space acts on the current row, so the row has to be made current first. The caption
            // column will do, because the mark belongs to the row and not to the cell.
            grid->setCurrentIndex(grid->model()->index(26, 2));
            QTest::keyClick(grid, Qt::Key_Space); // the type name on by the keyboard
            Click(dialog, "OKBtn");
        })
        .Run([&] { mask = ChooseParams(source); });
    // From 111 and 24 zeros: row 0 goes off, row 3 goes on and row 26 goes on. That gives 0111 for
    // rows 0 to 3, 22 zeros for rows 4 to 25, and a final 1. The press on row 1's number column
    // leaves its 1 alone.
    EXPECT_EQ(mask, "0111" + std::string(22, '0') + "1");

    DialogScript()
        .Then<ColumnChoiceDialog>([](ColumnChoiceDialog &dialog) { Click(dialog, "OKBtn"); })
        .Run([&] { mask = ChooseParams(source); });
    // mask still held the previous answer before this call, so the result also shows that a new
    // chooser starts from the default marks and not from the last choice.
    EXPECT_EQ(mask, untouched);

    DialogScript()
        .Then<ColumnChoiceDialog>([](ColumnChoiceDialog &dialog) { Click(dialog, "CancelBtn"); })
        .Run([&] { mask = ChooseParams(source); });
    // Cancel gives an empty string, which a caller can tell from a choice with nothing marked:
    // that would still be 27 zeros long.
    EXPECT_EQ(mask, "");
}

TEST_F(Choosers, ChooseParamsOpensWithTheColumnsAlreadyChosen)
{
    const TKind &source = *Kind("Г"); // U, S
    // Differs from the default in rows 0, 1 and 26, so a dialog that ignored the given mask would
    // fail the comparison.
    const std::string chosen = "0010" + std::string(22, '0') + "1";
    std::string mask;
    DialogScript()
        .Then<ColumnChoiceDialog>([](ColumnChoiceDialog &dialog) { Click(dialog, "OKBtn"); })
        .Run([&] { mask = ChooseParams(source, nullptr, chosen); });
    EXPECT_EQ(mask, chosen);
}

TEST_F(Choosers, ParamsHelpAsksForTheSummariesTopic)
{
    std::vector<int> topics;
    // The lambda holds a reference to the local topics, so the previous handler must be back
    // before this test returns.
    const auto previous = ReplaceHelpTopicHandler(
        [&](HelpTopic topic) { topics.push_back(static_cast<int>(topic)); });
    ColumnChoiceDialog dialog(*Kind("К"));
    Click(dialog, "HelpBtn");
    ReplaceHelpTopicHandler(previous);
    EXPECT_EQ(topics, std::vector<int> {60});
}

TEST_F(Choosers, ChooseKindGivesTheChosenKindOnOkAndTheGivenOneOtherwise)
{
    struct Case
    {
        const char *name;
        const char *start; // nullptr: no kind given
        int group; // -1: leave the group as the dialog opens
        int entry;
        const char *button;
        const char *result;
    };
    // The group and entry numbers are list positions. In the last case group 3, entry 0 is a
    // decoration, so OK has no kind to give and the starting kind comes back.
    const Case cases[] = {
        {"OK at once keeps the given kind", "КЗ", -1, -1, "OKBtn", "КЗ"},
        {"another group's first kind", "КЗ", 2, -1, "OKBtn", "К"},
        {"an entry of the group", "Г", 2, 1, "OKBtn", "П"},
        {"cancel keeps the kind", "Г", 2, 1, "CancelBtn", "Г"},
        {"no kind given opens the first group", nullptr, -1, -1, "OKBtn", "Г"},
        {"a decoration carries no kind", "М", 3, 0, "OKBtn", "М"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TKind *start = c.start ? Kind(c.start) : nullptr;
        const TKind *result = nullptr;
        DialogScript()
            .Then<KindDialog>([&](KindDialog &dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Вид");
                auto *groups = dialog.findChild<QComboBox *>("GroupBox");
                auto *kinds = dialog.findChild<QComboBox *>("ElemBox");
                // The group goes first because changing it refills the kind list and selects entry
                // 0; an entry set earlier would be lost.
                if (c.group >= 0) {
                    groups->setCurrentIndex(c.group);
                    EXPECT_EQ(kinds->currentIndex(), 0);
                }
                if (c.entry >= 0)
                    kinds->setCurrentIndex(c.entry);
                Click(dialog, c.button);
            })
            .Run([&] { result = ChooseKind(library, start); });
        // Compares pointers, so the chooser has to give back the library's own object and not an
        // equal copy.
        EXPECT_EQ(result, Kind(c.result));
    }
}

TEST_F(Choosers, KindDialogShowsTheGroupAndKindItOpensOn)
{
    // The dialog is never run: its constructor alone must fill both lists and select the given
    // kind.
    const KindDialog dialog(library, Kind("Ш"));
    auto *groups = dialog.findChild<QComboBox *>("GroupBox");
    auto *kinds = dialog.findChild<QComboBox *>("ElemBox");
    EXPECT_EQ(groups->currentText(), "Аппараты");
    EXPECT_EQ(kinds->currentText(), "Шина");
    EXPECT_EQ(groups->count(), static_cast<int>(library.Groups().size()));
    // Each list is named by a label whose access key reaches it.
    for (const auto &[box, text] : {std::pair {groups, "&Группа:"}, std::pair {kinds, "&Вид:"}}) {
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        // C++17 does not let a lambda capture a structured binding by name, hence the copy into a
        // capture of its own.
        const auto named = std::find_if(labels.begin(), labels.end(),
            [box = box](const QLabel *label) { return label->buddy() == box; });
        ASSERT_NE(named, labels.end()) << text;
        EXPECT_EQ((*named)->text(), QString::fromUtf8(text));
    }
}

} // namespace
} // namespace velmora::test
