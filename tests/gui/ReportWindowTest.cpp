// The summaries as the user meets them: "&Кабели" and "&Токи КЗ" show the report window with
// the table the command line prints, "&Сводка текущего..." asks for the columns first (and
// refuses the decorations), and the report window saves and copies its rows and columns in
// the order the user dragged them to, asking before it replaces a file. Offscreen, with the
// bundled library and the examples.
#include "gui/reports/ReportWindow.h"
#include "GuiTestSupport.h"
#include "TsTranslator.h"
#include "core/text/Cp1251.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/help/Help.h"
#include "gui/reports/ColumnChoiceDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

class ReportWindowTest : public ::testing::Test
{
protected:
    ReportWindowTest() { fixture.Form().OpenHandedOver(fixture.CopyOfExample("substation.vlm")); }

    MainWindow &Form() { return fixture.Form(); }

    // What the command line prints for the summary command: one line per row.
    QStringList Printed(const char *command)
    {
        QProcess cli;
        cli.start(QStringLiteral(VELMORA_CLI_PATH),
            {command, QStringLiteral(VELMORA_EXAMPLES_DIR "/substation.vlm")});
        EXPECT_TRUE(cli.waitForFinished(60000));
        return QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    static QStringList Lines(const TReportTable &table)
    {
        QStringList lines;
        for (const auto &row : table.rows) {
            QStringList cells;
            for (const std::string &cell : row)
                cells << QString::fromStdString(cell);
            lines << cells.join('\t');
        }
        return lines;
    }

    // Runs the command and hands the report window it opens to `look` before closing it.
    void WithReport(const char *item, const std::function<void(ReportWindow &)> &look)
    {
        DialogScript()
            .Then<ReportWindow>([&](ReportWindow &dialog) {
                look(dialog);
                dialog.findChild<QPushButton *>("OKBtn")->click();
            })
            .Run([&] { MenuItem(Form(), item)->trigger(); });
    }

    MainWindowFixture fixture;
};

TEST_F(ReportWindowTest, CablesAndFaultsShowTheTablesTheCommandLinePrints)
{
    struct Case
    {
        const char *item;
        const char *command;
        const char *caption;
    };
    // The window names the scheme; the file keeps the summary's own title.
    for (const Case &c : {Case {"CablesItem", "cables", "Сводка [Кабель] - substation.vlm"},
             Case {"KZCurrentsItem", "faults", "Сводка [Точка КЗ] - substation.vlm"}}) {
        SCOPED_TRACE(c.item);
        const QStringList printed = Printed(c.command);
        WithReport(c.item, [&](ReportWindow &dialog) {
            EXPECT_EQ(dialog.windowTitle(), c.caption);
            EXPECT_EQ(Lines(dialog.ScreenTable()), printed);
            QTableView &grid = dialog.Grid();
            EXPECT_EQ(grid.model()->rowCount() + 1, printed.size());
            // Every caption can be read in full.
            const QFontMetrics metrics(grid.horizontalHeader()->font());
            for (int column = 0; column < grid.model()->columnCount(); ++column) {
                const QString caption = grid.model()->headerData(column, Qt::Horizontal).toString();
                // The saved file's form, not the window's: no separator of a missing unit,
                // square millimetres as "мм²".
                EXPECT_FALSE(caption.endsWith(", ")) << caption.toStdString();
                EXPECT_FALSE(caption.contains("мм2")) << caption.toStdString();
                EXPECT_GE(
                    grid.columnWidth(column), std::min(400, metrics.horizontalAdvance(caption)))
                    << caption.toStdString();
            }
        });
    }
}

TEST_F(ReportWindowTest, CurrentSummaryAsksForTheColumnsOfTheChosenKind)
{
    Form().GroupComboBox()->setCurrentText("Потребители");
    Form().ElemComboBox()->setCurrentText("Двигатель");
    DialogScript()
        .Then<ColumnChoiceDialog>([&](ColumnChoiceDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Столбцы сводки [Двигатель]");
            auto *grid = dialog.findChild<QTableView *>("StringGrid");
            for (int row : {1, 3, 4, 5, 6}) { // unmark all own parameters but ТИП
                const QRect cell = grid->visualRect(grid->model()->index(row, 1));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            }
            dialog.findChild<QPushButton *>("OKBtn")->click();
        })
        .Then<ReportWindow>([&](ReportWindow &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Сводка [Двигатель] - substation.vlm");
            const TReportTable table = dialog.ScreenTable();
            ASSERT_GE(table.rows.size(), 2U);
            EXPECT_EQ(table.rows[0],
                (std::vector<std::string> {"", "SN |Уникальное имя, ", "ТИП |Тип аппарата, "}))
                << Lines(table).join('\n').toStdString();
            dialog.reject();
        })
        .Run([&] { MenuItem(Form(), "ReportItem")->trigger(); });

    // Cancelled: no summary (a report window would find no step).
    DialogScript()
        .Then<ColumnChoiceDialog>([](ColumnChoiceDialog &dialog) { dialog.reject(); })
        .Run([&] { MenuItem(Form(), "ReportItem")->trigger(); });
}

TEST_F(ReportWindowTest, CurrentSummaryRefusesADecoration)
{
    Form().GroupComboBox()->setCurrentText("Прочее");
    const auto boxes
        = AnswerBoxes({QMessageBox::Ok}, [&] { MenuItem(Form(), "ReportItem")->trigger(); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "Сводка");
    EXPECT_EQ(boxes[0].text, "Нельзя создать сводку по данному виду");
}

// A small summary, dragged about: column 3 in front of column 1, the last row to the top.
class DraggedReport : public ::testing::Test
{
protected:
    DraggedReport()
        : dialog({"Сводка [Кабель]",
                     {{{"", "A |Первый", "B |Второй", "C |Третий"}, {"1", "a1", "b1", "c1"},
                         {"2", "a2", "b2", "c2"}, {"3", "a3", "b3", "c3"}}}},
            {"substation.vlm", "Кабель"}, folder.filePath("substation"), fixture.Form().Host())
    {
        dialog.show();
        dialog.Grid().horizontalHeader()->moveSection(2, 0);
        dialog.Grid().verticalHeader()->moveSection(2, 0);
    }

    // Saves through the file dialog under the name, answering the message boxes that follow
    // in order; gives what they said.
    std::vector<AnsweredBox> SaveAs(
        const QString &path, std::vector<QMessageBox::StandardButton> answers)
    {
        std::vector<AnsweredBox> boxes;
        DialogScript script;
        script.Then<QFileDialog>([&](QFileDialog &files) {
            EXPECT_EQ(files.nameFilters(),
                (QStringList {"Табулированный текст (*.txt)", "Книга Excel (*.xlsx)",
                    "CSV для электронных таблиц (*.csv)"}));
            EXPECT_EQ(files.selectedFiles().value(0).toStdString(),
                folder.filePath("substation.txt").toStdString());
            // The name is typed into the name box, which has the focus by now.
            auto *name = qobject_cast<QLineEdit *>(files.focusWidget());
            ASSERT_NE(name, nullptr);
            name->setText(path);
            static_cast<QDialog &>(files).accept(); // as the "Save" button does
            if (files.isVisible()) // the replacement was refused
                files.reject();
        });
        for (const QMessageBox::StandardButton answer : answers)
            script.Then<QMessageBox>([&boxes, answer](QMessageBox &box) {
                boxes.push_back({box.windowTitle(), box.text()});
                box.button(answer)->click();
            });
        script.Run([&] { dialog.findChild<QPushButton *>("SaveBitBtn")->click(); });
        return boxes;
    }

    MainWindowFixture fixture;
    QTemporaryDir folder;
    ReportWindow dialog;
};

TEST_F(DraggedReport, SavesAndCopiesInTheOrderOnScreen)
{
    const Rows screen {{"", "C |Третий", "A |Первый", "B |Второй"}, {"3", "c3", "a3", "b3"},
        {"1", "c1", "a1", "b1"}, {"2", "c2", "a2", "b2"}};
    EXPECT_EQ(dialog.ScreenTable().rows, screen);

    const QString path = folder.filePath("cables.txt");
    const auto boxes = SaveAs(path, {QMessageBox::Ok});
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "Файл [" + path + "] сохранен");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.toStdString(),
        Utf8ToCp1251("Сводка [Кабель]\r\n\r\n\tC |Третий\tA |Первый\tB |Второй\r\n"
                     "3\tc3\ta3\tb3\r\n1\tc1\ta1\tb1\r\n2\tc2\ta2\tb2\r\n"));

    // The selected cells under their columns' captions, in the order on screen.
    QTableView &grid = dialog.Grid();
    grid.selectionModel()->select(grid.model()->index(0, 0), QItemSelectionModel::Select);
    grid.selectionModel()->select(grid.model()->index(0, 2), QItemSelectionModel::Select);
    grid.selectionModel()->select(grid.model()->index(2, 2), QItemSelectionModel::Select);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "C |Третий\tA |Первый\nc3\nc1\ta1");
    grid.clearSelection();
    EXPECT_EQ(dialog.SelectedText(), "") << "nothing selected copies nothing, not a lone header";
}

TEST_F(DraggedReport, AnExistingFileIsReplacedOnlyAfterTheUserAgrees)
{
    const QString path = folder.filePath("old.txt");
    for (const auto &[answer, kept] :
        {std::pair {QMessageBox::No, true}, std::pair {QMessageBox::Yes, false}}) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        const auto boxes = SaveAs(path,
            answer == QMessageBox::Yes
                ? std::vector<QMessageBox::StandardButton> {answer, QMessageBox::Ok}
                : std::vector<QMessageBox::StandardButton> {answer});
        ASSERT_GE(boxes.size(), 1U);
        EXPECT_TRUE(boxes[0].text.contains("old.txt")) << boxes[0].text.toStdString();
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll() == "old", kept);
        old.close();
    }
}

// A click on a column's header sorts the rows on it, numbers by their value and before texts,
// texts without regard to case, empty cells last; a second click turns the order round. Each
// row keeps its number, and the file is saved in the order shown, rows dragged before or not.
TEST(ReportWindowSort, AHeaderClickSortsNumbersAsNumbersAndTheSaveFollows)
{
    MainWindowFixture fixture;
    TReportTable table {{{"", "SN |Имя", "I |Ток, А"}, {"1", "б2", "10"}, {"2", "А1", "9"},
        {"3", "", "100"}, {"4", "в3", ""}, {"5", "Б1", "2,5"}}};
    ReportWindow dialog(
        {"Сводка [Автомат]", table}, {"net.vlm", "Автомат"}, "report", fixture.Form().Host());
    dialog.show();
    QHeaderView *header = dialog.Grid().horizontalHeader();
    // A row dragged to the top before the sort.
    dialog.Grid().verticalHeader()->moveSection(3, 0);
    const auto click = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    const auto numbers = [&] {
        std::vector<std::string> shown;
        const TReportTable screen = dialog.ScreenTable();
        for (size_t row = 1; row < screen.rows.size(); ++row)
            shown.push_back(screen.rows[row][0]);
        return shown;
    };
    struct Case
    {
        int column;
        std::vector<std::string> rows; // their numbers, in the order shown
    };
    const Case cases[] = {
        {0, {"2", "5", "1", "4", "3"}}, // А1, Б1, б2, в3, then the empty name
        {0, {"4", "1", "5", "2", "3"}}, // turned round, the empty name still last
        {1, {"5", "2", "1", "3", "4"}}, // 2,5 < 9 < 10 < 100: not "10" < "100" < "2,5" < "9"
        {1, {"3", "1", "2", "5", "4"}},
    };
    for (const Case &c : cases) {
        click(c.column);
        EXPECT_EQ(numbers(), c.rows) << "column " << c.column;
    }
    EXPECT_EQ(dialog.ScreenTable().rows[1], (std::vector<std::string> {"3", "", "100"}));
    EXPECT_EQ(dialog.Grid().verticalHeader()->model()->headerData(0, Qt::Vertical).toString(), "3")
        << "the number column shows the rows' own numbers";
}

// A kind without primitives opens no empty report: a message names the kind.
TEST(ReportWindowEmpty, AKindWithoutPrimitivesIsSaidSo)
{
    MainWindowFixture fixture;
    MainWindow &form = fixture.Form();
    MenuItem(form, "NewItem")->trigger();
    ASSERT_TRUE(form.ActiveChild());
    // A report window would find no step.
    const auto boxes
        = AnswerBoxes({QMessageBox::Ok}, [&] { MenuItem(form, "CablesItem")->trigger(); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "Сводка [Кабель]");
    EXPECT_EQ(boxes[0].text, "Нет примитивов вида Кабель");
}

// In English the message is, and the kind keeps the library's name.
TEST(ReportWindowEmpty, InEnglishTheMessageNamesTheKindAsTheLibraryDoes)
{
    const test::EnglishInstalled english;
    ASSERT_TRUE(english.Loaded());
    MainWindowFixture fixture;
    MainWindow &form = fixture.Form();
    MenuItem(form, "NewItem")->trigger();
    ASSERT_TRUE(form.ActiveChild());
    const auto boxes
        = AnswerBoxes({QMessageBox::Ok}, [&] { MenuItem(form, "CablesItem")->trigger(); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "No primitives of kind Кабель");
}

TEST(ReportWindowEmpty, NothingToSaveIsSaidBeforeAFileIsAskedFor)
{
    MainWindowFixture fixture;
    ReportWindow dialog({"Сводка", {}}, {}, "report", fixture.Form().Host());
    // A file dialog would find no step.
    DialogScript()
        .Then<QMessageBox>([](QMessageBox &box) {
            EXPECT_EQ(box.windowTitle(), "Сохранение");
            EXPECT_EQ(box.text(), "Нечего сохранять");
            box.accept();
        })
        .Run([&] { EXPECT_FALSE(dialog.Save()); });
}

TEST(ReportWindowEmpty, HelpAsksForTheTopicOfSummaries)
{
    MainWindowFixture fixture;
    std::vector<int> topics;
    const auto previous = ReplaceHelpTopicHandler(
        [&](HelpTopic topic) { topics.push_back(static_cast<int>(topic)); });
    ReportWindow dialog({"Сводка", {}}, {}, "report", fixture.Form().Host());
    dialog.findChild<QPushButton *>("HelpBtn")->click();
    ReplaceHelpTopicHandler(previous);
    EXPECT_EQ(topics, std::vector<int> {60});
}

TEST(ReportWindowWidth, ASummaryThatFitsTheScreenOpensWithoutScrollingAcross)
{
    // The window is made as wide as its columns and its number column. That column is at
    // least 28 pixels wide however small the font is; the window must count it so, or its
    // last column hides behind a scroll bar it did not need.
    MainWindowFixture fixture;
    const QFont font = QApplication::font();
    QFont small = font;
    small.setPixelSize(7);
    QApplication::setFont(small);
    TReportTable table;
    table.rows.push_back({"", "SN", "U", "I", "P", "Q"});
    table.rows.push_back({"1", "QF1", "0.4", "16", "9", "3"});
    ReportWindow dialog({"Сводка [Автомат]", table}, {}, "report", fixture.Form().Host());
    dialog.show();
    QApplication::processEvents();
    const auto *grid = dialog.findChild<QTableView *>("StringGrid");
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    QApplication::setFont(font);
}

} // namespace
} // namespace velmora::test
