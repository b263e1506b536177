// The decorations as the user meets them in the program, on the offscreen platform: placing
// each of the five from the tool panel's group "Прочее" with a right click, and the dialogs of
// the paragraph, frame, picture and table opened with the right button on them. Each case
// compares the scheme's text, and one undo gives back the bytes before the change.
#include "GuiTestSupport.h"

#include "core/decorations/TablePrim.h"
#include "core/document/SchemeFile.h"
#include "gui/decorations/DecorationDialogs.h"
#include "gui/decorations/ImageDialog.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/help/Help.h"
#include "gui/reports/ColumnChoiceDialog.h"
#include "gui/reports/KindDialog.h"
#include "gui/widgets/FontChoice.h"
#include "render/QtFonts.h"
#include "render/QtImageProbe.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora::test {
namespace {

// Works the main window through menu items, combo boxes, mouse clicks and scripted dialogs, then
// judges the outcome in the scheme model. NewScheme or OpenExample has to come first, since it
// sets child, which the clicks, Scheme and SavedText go through. Place chooses a panel entry and
// right-clicks a free point; EditWith right-clicks a decoration already there and answers the
// windows that follow in their order. SavedText serves comparisons of the whole scheme, Block
// those of one decoration. TableDialogTest adds a table filled from an example, and the FontChoice
// cases need no main window.
class Decorations : public ::testing::Test
{
protected:
    void NewScheme()
    {
        MenuItem(fixture.Form(), "NewItem")->trigger();
        child = fixture.Form().ActiveChild();
    }

    // Works on a copy in the fixture's folder, so nothing a test does reaches the example itself.
    // child is read only after opening, when the new window is the active one.
    void OpenExample(const char *name)
    {
        fixture.Form().OpenHandedOver(fixture.CopyOfExample(name));
        child = fixture.Form().ActiveChild();
    }

    // Chooses the decoration entry of the group "Прочее" that places the decoration of this
    // keyword.
    void Choose(const char *keyword)
    {
        // The group must be chosen before the entry, because the second combo box lists the
        // entries of the chosen group.
        QComboBox *groups = fixture.Form().GroupComboBox();
        groups->setCurrentIndex(groups->findText(QStringLiteral("Прочее")));
        // The panel's group "Прочее" is taken to be the last group of the library. The entry is
        // found there by keyword, and the name it carries leads to the line in the combo box.
        const std::vector<TGroupEntry> &entries
            = fixture.Form().Program().Library().Groups().back().entries;
        const auto entry = std::find_if(entries.begin(), entries.end(),
            [&](const TGroupEntry &e) { return e.keyword == keyword; });
        ASSERT_NE(entry, entries.end()) << keyword;
        QComboBox *kinds = fixture.Form().ElemComboBox();
        const int index = kinds->findText(QString::fromStdString(entry->name));
        // findText gives the first line with that text, or -1. Comparing it with the entry's
        // position catches a missing name, a second entry of the same name and a list in another
        // order than the library's.
        ASSERT_EQ(index, entry - entries.begin()) << keyword;
        kinds->setCurrentIndex(index);
    }

    // A right click at a scheme point of the active window, through its canvas.
    void RightClick(Point at)
    {
        // Tests speak in scheme coordinates; the canvas turns them into viewport pixels, so the
        // click lands right whatever the view's offset is.
        const QPoint client = child->Canvas().SchemeToClient(at);
        QTest::mouseClick(child->Canvas().viewport(), Qt::RightButton, {}, client);
    }

    // Places the entry's decoration at the point and gives it back.
    template<class T = TDecoration>
    T &Place(const char *entry, Point at)
    {
        Choose(entry);
        RightClick(at);
        // A newly placed decoration is the last in the scheme's list. The scheme keeps the object,
        // and the caller gets a reference into it, cast to the type asked for.
        auto *placed = dynamic_cast<T *>(Scheme().Decorations().back().get());
        EXPECT_NE(placed, nullptr) << entry;
        return *placed;
    }

    // Right-clicks the decoration and drives its dialog and the windows it opens. The press is
    // near the top edge, where a frame takes it too: inside an unselected frame it would go
    // through to the scheme.
    void EditWith(const TDecoration &decoration, DialogScript script)
    {
        // For a decoration at 40,40 the click goes to 60,42: 20 pixels in from the left and 2
        // below the top edge.
        const Point inside {decoration.Pos().x + 20, decoration.Pos().y + 2};
        script.Run([&] { RightClick(inside); });
    }
    // The same for a dialog that is answered without opening another window.
    void EditWith(const TDecoration &decoration, const std::function<void(QDialog &)> &answer)
    {
        EditWith(decoration, DialogScript().Then<QDialog>(answer));
    }

    TScheme &Scheme() { return child->Document().Scheme(); }
    // Joins the lines with a bare "\n", so expected texts in the tests are written without the
    // carriage returns of a file on disk.
    std::string SavedText()
    {
        std::string text;
        for (const std::string &line : SchemeFileLines(Scheme(), [](int) {}))
            text += line + "\n";
        return text;
    }
    // Gives the decoration's own lines without the "x,y:keyword" line that stands before them in
    // the scheme. A new frame at 420,30 gives 100, 100, 1, 0 and not "420,30:рамка".
    std::vector<std::string> Block(const TDecoration &decoration)
    {
        std::vector<std::string> lines;
        decoration.WriteText(lines, false);
        return lines;
    }
    void Undo() { MenuItem(fixture.Form(), "UndoItem")->trigger(); }

    MainWindowFixture fixture;
    // Borrowed from the main form, which the fixture holds; null until NewScheme or OpenExample
    // has run.
    SchemeWindow *child = nullptr;
};

// Throws with the name when there is no such child, so callers can work on a reference and a
// renamed widget shows up by name in the test's output.
template<class Widget>
Widget &Find(QWidget &dialog, const char *name)
{
    auto *widget = dialog.findChild<Widget *>(QString::fromLatin1(name));
    if (!widget)
        throw std::runtime_error(std::string("no ") + name);
    return *widget;
}

// Asks for QAbstractButton, the common base, so it also serves a colour button such as
// PenColorPanel and not just push buttons.
void Click(QWidget &dialog, const char *button)
{
    Find<QAbstractButton>(dialog, button).click();
}

TEST_F(Decorations, EachEntryOfTheGroupPlacesItsDecorationAtTheRightClick)
{
    NewScheme();
    const std::string empty = SavedText();
    const char *const entries[] = {"надпись", "абзац", "рамка", "таблица", "рисунок"};
    // The points are 20, 220, 420, 620 and 820 across. The widest decoration, the table, covers
    // 184 pixels from 620 to 804, so no click lands on an earlier decoration, where it would open
    // a dialog instead of placing.
    for (size_t i = 0; i < std::size(entries); ++i)
        Place(entries[i], {20 + 200 * static_cast<int>(i), 30});
    ASSERT_EQ(Scheme().Decorations().size(), 5u);
    EXPECT_EQ(fixture.PanelText("SavedPanel"), "Изм");

    // The default inscription font: "Arial Cyr", bold, 15 pixels, maroon. The table sizes
    // itself to the font's rows.
    const std::string font = "Arial Cyr|\x01|-15|8388608";
    // The grid's height follows from the font's metrics on the machine at hand, so it is read from
    // the table and not written as a number.
    const auto &table = dynamic_cast<const TTablePrim &>(*Scheme().Decorations()[3]);
    // The blocks stand in the order of placing. A zero style or flag is a real NUL byte in the
    // text; inside a literal it would end the string, so it is joined as a one-character
    // std::string.
    const std::string expected = "[примитивы]\n"
                                 "20,30:надпись\nНадпись\nArial Cyr\n"
        + std::string(1, '\0') + "\n\x01\n-15\n8388608\n" + "220,30:абзац\n100\n100\n0\n0\n0\n"
        + font + "\nАбзац\nСтрока 1\nСтрока 2\n#end#\n" + "420,30:рамка\n100\n100\n1\n0\n"
        + "620,30:таблица\n\n\n45|45|45|45|\n184\n" + std::to_string(table.GridHeight())
        + "\n0\n1\n1\n1\n0\n" + font + "\n" + "820,30:рисунок\n\n" + std::string(1, '\0')
        + "\n100\n100\n[ссылки]\n";
    EXPECT_EQ(SavedText(), expected);

    // Each placement is one step in the history, so five undos lead back to the empty scheme.
    for (size_t i = 0; i < std::size(entries); ++i)
        Undo();
    EXPECT_EQ(SavedText(), empty);
}

TEST_F(Decorations, TheParagraphDialogSetsTextAlignmentIntervalAndFont)
{
    NewScheme();
    auto &paragraph = Place("абзац", {40, 40});
    // Taken after placing, so the single undo at the end has to take back the dialog's change and
    // leave the paragraph itself in place.
    const std::string before = SavedText();
    // Three steps for two windows: the paragraph dialog until FontBtn, the font dialog it opens,
    // then the paragraph dialog again once the font has been accepted.
    DialogScript script;
    script.Then<QDialog>([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Абзац"); // as the tool panel names it
        auto &memo = Find<QTextEdit>(dialog, "TextMemo");
        EXPECT_EQ(memo.toPlainText(), "Абзац\nСтрока 1\nСтрока 2");
        EXPECT_EQ(dialog.findChild<QCheckBox *>("AutoSizeBox"), nullptr)
            << "no switch that could never be used";
        // The line break at the end must not become an empty third line: the block expected below
        // has two text lines before "#end#".
        memo.setPlainText("Щит 0,4 кВ\nввод 1\n");
        for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
            if (button->text() == "По &центру")
                button->click();
        EXPECT_EQ(memo.document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
        // The box shows the alignment too: the short second line stands in the middle of the
        // box, not at the left with the longest line's width as its whole room.
        QTextCursor secondLine(memo.document()->findBlockByNumber(1));
        EXPECT_GT(memo.cursorRect(secondLine).left(), memo.viewport()->width() / 3);
        auto &interval = Find<QSpinBox>(dialog, "IntervalSpinEdit");
        EXPECT_EQ(interval.minimum(), -100);
        EXPECT_EQ(interval.maximum(), 5000);
        interval.setValue(50);
        Click(dialog, "FontBtn");
    });
    script.Then<QFontDialog>([](QFontDialog &fonts) {
        QFont chosen(QStringLiteral("Liberation Serif"));
        // 12 points are 16 pixels at 96 dots per inch (12 * 96 / 72). The memo shows 16 right
        // away, and the block stores it as -16.
        chosen.setPointSize(12);
        chosen.setBold(true);
        fonts.setCurrentFont(chosen);
        fonts.accept();
    });
    script.Then<QDialog>([](QDialog &dialog) {
        EXPECT_EQ(Find<QTextEdit>(dialog, "TextMemo").font().pixelSize(), 16);
        Click(dialog, "OKBtn");
    });
    EditWith(paragraph, script);
    // The font dialog offers no colour, so the paragraph keeps the one it was placed with, that of
    // the program's inscription font.
    const unsigned colour = fixture.Form().Program().Settings().inscriptionFont.colour;
    // 50 is the interval and 2 the centred alignment. The font line holds name, style byte (1 for
    // bold), negative pixel height and colour.
    EXPECT_EQ(Block(paragraph),
        (std::vector<std::string> {"100", "100", "0", "50", "2",
            "Liberation Serif|\x01|-16|" + std::to_string(colour), "Щит 0,4 кВ", "ввод 1",
            "#end#"}));
    Undo();
    EXPECT_EQ(SavedText(), before);
}

// The line that ends a paragraph's block in the file cannot be one of its lines: OK says so
// and keeps the dialog open with the text as typed.
TEST_F(Decorations, AParagraphLineTheFileCouldNotHoldKeepsTheDialogOpen)
{
    NewScheme();
    auto &paragraph = Place("абзац", {40, 40});
    const std::string before = SavedText();
    DialogScript script;
    script.Then<QDialog>([](QDialog &dialog) {
        Find<QTextEdit>(dialog, "TextMemo").setPlainText("Щит\n#end#\n[ссылки]");
        Click(dialog, "OKBtn");
    });
    script.Then<QMessageBox>([](QMessageBox &box) {
        EXPECT_EQ(box.text(),
            "Абзац, строка 2: строка «#end#» в файле схемы завершает абзац, поэтому в тексте её "
            "записать нельзя");
        box.button(QMessageBox::Ok)->click();
    });
    // The same dialog once more, after the message is closed: OK did not accept it, and the text
    // must still be there to be corrected.
    script.Then<QDialog>([](QDialog &dialog) {
        EXPECT_TRUE(dialog.isVisible());
        auto &memo = Find<QTextEdit>(dialog, "TextMemo");
        EXPECT_EQ(memo.toPlainText(), "Щит\n#end#\n[ссылки]");
        // "[ссылки]" heads a section in the scheme file, yet as paragraph text it is allowed,
        // because lines up to "#end#" belong to the paragraph.
        memo.setPlainText("Щит\n[ссылки]");
        Click(dialog, "OKBtn");
    });
    EditWith(paragraph, script);
    const std::vector<std::string> block = Block(paragraph);
    // Guards the step back of three from the end below.
    ASSERT_GE(block.size(), 3U);
    EXPECT_EQ(std::vector<std::string>(block.end() - 3, block.end()),
        (std::vector<std::string> {"Щит", "[ссылки]", "#end#"}));
    Undo();
    EXPECT_EQ(SavedText(), before);
}

TEST_F(Decorations, CancelChangesNothing)
{
    NewScheme();
    auto &paragraph = Place("абзац", {40, 40});
    auto &frame = Place("рамка", {300, 40});
    // Placing has marked the scheme as changed. Clearing the mark here lets the empty panel text
    // at the end prove that neither dialog set it again.
    fixture.Form().ActiveChild()->Editor().SetSaved(true);
    const std::string before = SavedText();
    const int records = child->Editor().History().Count();
    EditWith(paragraph, [](QDialog &dialog) {
        Find<QTextEdit>(dialog, "TextMemo").setPlainText("другой");
        Click(dialog, "CancelBtn");
    });
    EditWith(frame, [](QDialog &dialog) {
        // A new frame stands at entry 1, so entry 0 is a real change for Cancel to throw away.
        Find<QComboBox>(dialog, "PenStyleBox").setCurrentIndex(0);
        Click(dialog, "CancelBtn");
    });
    EXPECT_EQ(SavedText(), before);
    // Equal text alone would not rule out an empty undo step, so the number of history records is
    // compared as well.
    EXPECT_EQ(child->Editor().History().Count(), records);
    EXPECT_EQ(fixture.PanelText("SavedPanel"), "");
}

TEST_F(Decorations, TheFrameDialogSetsTheLineStyleAndTheColour)
{
    NewScheme();
    auto &frame = Place("рамка", {40, 40});
    const std::string before = SavedText();
    DialogScript script;
    script.Then<QDialog>([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Рамка");
        auto &styles = Find<QComboBox>(dialog, "PenStyleBox");
        // Stops the handler if the list is shorter than expected, since entry 2 is read and chosen
        // below.
        ASSERT_EQ(styles.count(), 5);
        EXPECT_EQ(styles.currentIndex(), 1) << "a new frame is dashed";
        EXPECT_EQ(styles.itemData(2, Qt::AccessibleTextRole).toString(), "psDot");
        styles.setCurrentIndex(2);
        Click(dialog, "PenColorPanel");
    });
    script.Then<QColorDialog>([](QColorDialog &colours) {
        colours.setCurrentColor(QColor(0, 0, 255));
        colours.accept();
    });
    script.Then<QDialog>([](QDialog &dialog) { Click(dialog, "OKBtn"); });
    EditWith(frame, script);
    // Size, line style and colour. Blue sits in the highest of the three colour bytes: 255 * 65536
    // = 16711680.
    EXPECT_EQ(Block(frame), (std::vector<std::string> {"100", "100", "2", "16711680"}));
    Undo();
    EXPECT_EQ(SavedText(), before);
}

TEST_F(Decorations, ThePictureDialogLoadsAPictureBesideTheScheme)
{
    const QString scheme = QDir(fixture.Folder()).filePath("pictured.vlm");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(QDir(fixture.Folder()).filePath("logo.png")));
    NewScheme();
    // The scheme needs a place on disk first: the bare name "logo.png" typed below is looked for
    // in the scheme's folder.
    ASSERT_TRUE(child->SaveFile(scheme));
    auto &image = Place("рисунок", {40, 40});
    const std::string before = SavedText();
    EditWith(image, [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Рисунок");
        Find<QLineEdit>(dialog, "FileEdit").setText("logo.png");
        Find<QCheckBox>(dialog, "AutoBox").setChecked(true);
        Find<QCheckBox>(dialog, "CenterBox").setChecked(true);
        Click(dialog, "OKBtn");
    });
    // The flag byte adds 1 for automatic size and 2 for centring, which makes 3. With automatic
    // size on, the picture's own 40 by 30 replaces the 100 by 100 of a new decoration.
    EXPECT_EQ(Block(image), (std::vector<std::string> {"logo.png", "\x03", "40", "30"}));
    Undo();
    EXPECT_EQ(SavedText(), before);
}

TEST_F(Decorations, ThePictureFileDialogGivesTheFullPath)
{
    const QString path = QDir(fixture.Folder()).filePath("plan.png");
    QImage(10, 10, QImage::Format_RGB32).save(path);
    NewScheme();
    auto &image = Place("рисунок", {40, 40});
    // BrowseBtn opens the file dialog over the picture dialog; when that is accepted, the third
    // step sees the picture dialog again with the chosen path filled in.
    EditWith(image,
        DialogScript()
            .Then<QDialog>([](QDialog &dialog) { Click(dialog, "BrowseBtn"); })
            .Then<QFileDialog>([&](QFileDialog &files) {
                EXPECT_EQ(files.objectName(), "BmpOpenDialog");
                EXPECT_EQ(files.nameFilters(), QStringList {ImageDialog::PictureFilter()});
                // Sets the folder against which the bare name typed below is resolved.
                files.setDirectory(fixture.Folder());
                // The name is typed into the name box, which has the focus by now.
                auto *name = qobject_cast<QLineEdit *>(files.focusWidget());
                ASSERT_NE(name, nullptr);
                name->setText(QStringLiteral("plan.png"));
                // QFileDialog declares accept as protected while QDialog has it public, so the
                // call goes through the base; being virtual, it still runs the file dialog's own
                // version.
                static_cast<QDialog &>(files).accept();
            })
            .Then<QDialog>([&](QDialog &dialog) {
                EXPECT_EQ(Find<QLineEdit>(dialog, "FileEdit").text(), path);
                Click(dialog, "CancelBtn");
            }));
}

TEST_F(Decorations, APictureThatCannotBeReadLeavesTheOldOne)
{
    const QString path = QDir(fixture.Folder()).filePath("logo.png");
    QImage(12, 8, QImage::Format_RGB32).save(path);
    // The ending is that of a picture but the content is plain text, so the refusal has to come
    // from reading the file and not from its name.
    QFile broken(QDir(fixture.Folder()).filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    NewScheme();
    auto &image = Place("рисунок", {40, 40});
    // First gives the decoration a good picture, so that there is an old one to keep; the text and
    // the record count to compare with are taken after this.
    EditWith(image, [&](QDialog &dialog) {
        Find<QLineEdit>(dialog, "FileEdit").setText(path);
        Click(dialog, "OKBtn");
    });
    const std::string before = SavedText();
    const int records = child->Editor().History().Count();

    EditWith(image,
        DialogScript()
            .Then<QDialog>([&](QDialog &dialog) {
                Find<QLineEdit>(dialog, "FileEdit").setText(broken.fileName());
                // Changed together with the name, so the final comparison also shows that no other
                // setting of the refused dialog got through.
                Find<QCheckBox>(dialog, "StretchBox").setChecked(true);
                Click(dialog, "OKBtn");
            })
            .Then<QMessageBox>([&](QMessageBox &box) {
                EXPECT_EQ(box.text(), "Не могу загрузить рисунок\n" + broken.fileName());
                box.button(QMessageBox::Ok)->click();
            })
            .Then<QDialog>([](QDialog &dialog) {
                EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open for another name";
                Click(dialog, "CancelBtn");
            }));
    EXPECT_EQ(SavedText(), before);
    EXPECT_EQ(child->Editor().History().Count(), records);
}

TEST_F(Decorations, PictureFilesAreThoseTheImageReadersRead)
{
    EXPECT_EQ(ImageDialog::PictureFilter(), "Рисунки (*.bmp *.png *.jpg *.jpeg *.ico *.svg)");
    // A drawing in SVG loads with its own size.
    QTemporaryDir folder;
    QFile svg(folder.filePath("plan.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="45">)"
              R"(<rect width="120" height="45" fill="blue"/></svg>)");
    // Closing writes out what the file object still buffers; until then the probe could find an
    // incomplete drawing.
    svg.close();
    const auto size = QtImageProbe().Probe(svg.fileName().toStdString());
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 120);
    EXPECT_EQ(size->height, 45);
}

// Every case here starts from CableTable, which takes the table through its whole chain of dialogs
// once and leaves it filled with the example's cables.
class TableDialogTest : public Decorations
{
protected:
    // The cable table of the example with the columns name, mark, section and length: the
    // chooser's preselection without the last own parameter.
    TTablePrim &CableTable()
    {
        // A new scheme has no cables to list, so the table is placed in an example that has them.
        OpenExample("substation.vlm");
        auto &table = Place<TTablePrim>("таблица", {900, 40});
        // The table dialog comes up three times: before the kind chooser, between it and the
        // column chooser, and at the end for OK. The kind has to be chosen first, because the
        // columns on offer are the slots of that kind.
        EditWith(table,
            DialogScript()
                .Then<QDialog>([](QDialog &dialog) {
                    EXPECT_EQ(dialog.windowTitle(), "Таблица");
                    EXPECT_EQ(Find<QLineEdit>(dialog, "KindEdit").text(), "(не определен)");
                    Click(dialog, "KindBtn");
                })
                .Then<KindDialog>([](KindDialog &kinds) {
                    auto &groups = Find<QComboBox>(kinds, "GroupBox");
                    groups.setCurrentIndex(groups.findText("Соединители"));
                    auto &entries = Find<QComboBox>(kinds, "ElemBox");
                    entries.setCurrentIndex(entries.findText("Кабель"));
                    Click(kinds, "OKBtn");
                })
                .Then<QDialog>([](QDialog &dialog) {
                    EXPECT_EQ(Find<QLineEdit>(dialog, "KindEdit").text(), "Кабель");
                    EXPECT_EQ(Find<QLineEdit>(dialog, "KindEdit").toolTip(), "К");
                    Click(dialog, "MaskBtn");
                })
                .Then<ColumnChoiceDialog>([](ColumnChoiceDialog &columns) {
                    auto &grid = Find<QTableView>(columns, "StringGrid");
                    // The chooser opens with the name and the kind's own parameters marked, rows 0
                    // to 4 here. A click on the mark in row 4 takes the last one off and leaves
                    // four columns.
                    const QRect mark = grid.visualRect(grid.model()->index(4, 1));
                    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, mark.center());
                    Click(columns, "OKBtn");
                })
                .Then<QDialog>([](QDialog &dialog) {
                    // The chosen columns by name, with their identifiers in the hint.
                    auto &mask = Find<QLineEdit>(dialog, "MaskEdit");
                    EXPECT_EQ(mask.text(), "Уникальное имя; Марка; Сечение жилы; Длина линии");
                    EXPECT_EQ(mask.toolTip(),
                        "SN: Уникальное имя\nМАРКА: Марка\nF: Сечение жилы\nL: Длина линии");
                    Click(dialog, "OKBtn");
                }));
        return table;
    }
};

TEST_F(TableDialogTest, OkRebuildsTheTableFromTheScheme)
{
    TTablePrim &table = CableTable();
    // Row 0 of the table is its header, so the expected list starts with the slot's full name,
    // identifier and trailing comma included; the cables follow in the order of the scheme's
    // wires.
    std::vector<std::string> cables {"SN |Уникальное имя, "};
    for (int i = 0; i < Scheme().Wires().Count(); ++i)
        if (Scheme().Wires().Wire(i).Kind().Id() == "К")
            cables.push_back(Scheme().Wires().Wire(i).Name());
    // More than one entry means at least one cable; with the header alone the comparison below
    // would prove little.
    ASSERT_GT(cables.size(), 1u);
    EXPECT_EQ(table.KindId(), "К");
    EXPECT_EQ(table.ColCount(), 5) << "row numbers and four columns";
    std::vector<std::string> names;
    // Column 0 holds the row numbers, so the first chosen column, the name, is column 1. Cell
    // takes the column before the row.
    for (int row = 0; row < table.RowCount(); ++row)
        names.push_back(table.Cell(1, row));
    EXPECT_EQ(names, cables);
    EXPECT_EQ(table.Cell(2, 0), "МАРКА |Марка, ");
    EXPECT_TRUE(table.AutoSize());
    EXPECT_EQ(table.Width(), table.GridWidth());

    const std::string before = SavedText();
    EditWith(table, [](QDialog &dialog) {
        Find<QCheckBox>(dialog, "AutoSizeBox").setChecked(false);
        Find<QSpinBox>(dialog, "VertLineWidthSpinEdit").setValue(2);
        Find<QSpinBox>(dialog, "HorzLineWidthSpinEdit").setValue(0);
        Find<QSpinBox>(dialog, "IntervalSpinEdit").setValue(20);
        for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
            if (button->text() == "Вп&раво")
                button->click();
        EXPECT_TRUE(Find<QLabel>(dialog, "FontPanel").alignment() & Qt::AlignRight);
        Click(dialog, "OKBtn");
    });
    const auto block = Block(table);
    EXPECT_EQ(std::vector<std::string>(block.begin() + 5, block.begin() + 10),
        (std::vector<std::string> {"20", "0", "2", "0", "1"}));
    Undo();
    EXPECT_EQ(SavedText(), before);
}

TEST_F(TableDialogTest, AutoSizeFitsEachColumnToItsWidestText)
{
    TTablePrim &table = CableTable();
    ASSERT_TRUE(table.AutoSize());
    // Built from the table's own font by the same conversion the renderer offers, so the widths
    // can be compared to the pixel.
    const QFontMetrics metrics(ToQFont(table.Font()));
    // Goes over the row-number column and the header row too, since both count in the fit. A
    // column of empty cells would come out at the padding alone.
    for (int c = 0; c < table.ColCount(); ++c) {
        int widest = 0;
        for (int r = 0; r < table.RowCount(); ++r)
            widest = std::max(
                widest, metrics.horizontalAdvance(QString::fromStdString(table.Cell(c, r))));
        EXPECT_EQ(table.ColWidth(c), widest + TextGrid::kCellPadding) << "column " << c;
    }
    // The header "SN |Уникальное имя" and a cable's mark do not fit the 45 pixels of a new
    // column.
    EXPECT_GT(table.ColWidth(1), TextGrid::kNewColWidth);
    EXPECT_GT(table.ColWidth(2), TextGrid::kNewColWidth);
    EXPECT_EQ(table.Width(), table.GridWidth());
}

TEST_F(TableDialogTest, LineWidthsOutsideZeroToTwentyPixelsAreRefusedWithAMessage)
{
    TTablePrim &table = CableTable();
    struct Case
    {
        const char *vertical;
        const char *horizontal;
        const char *refusal; // none: accepted
    };
    // The first case is far beyond the limit, the second one pixel beyond it on the other field,
    // and the third puts both accepted ends, 20 and 0, to use.
    const Case cases[] = {
        {"99999", "1",
            "Толщина вертикальных линий должна быть от 0 до 20 пикселей (введено 99999)"},
        {"1", "21", "Толщина горизонтальных линий должна быть от 0 до 20 пикселей (введено 21)"},
        {"20", "0", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vertical + std::string(" / ") + c.horizontal);
        const std::string before = SavedText();
        DialogScript script;
        script.Then<QDialog>([&](QDialog &dialog) {
            // Typed as the user would, not set: the box must not cut the number silently.
            for (const auto &[name, text] : {std::pair {"VertLineWidthSpinEdit", c.vertical},
                     std::pair {"HorzLineWidthSpinEdit", c.horizontal}}) {
                auto &spin = Find<QSpinBox>(dialog, name);
                // Selecting the old number makes the typed digits replace it; otherwise they would
                // be added to it.
                spin.selectAll();
                QTest::keyClicks(&spin, QString::fromLatin1(text));
                EXPECT_EQ(spin.text(), QString::fromLatin1(text));
            }
            Click(dialog, "OKBtn");
        });
        // A refused width brings two more windows, the message and then the table dialog again; an
        // accepted one closes the dialog at the first OK, so the script ends there.
        if (c.refusal != nullptr) {
            script.Then<QMessageBox>([&](QMessageBox &box) {
                EXPECT_EQ(box.text().toStdString(), c.refusal);
                box.button(QMessageBox::Ok)->click();
            });
            script.Then<QDialog>([](QDialog &dialog) {
                EXPECT_TRUE(dialog.isVisible()) << "the dialog stays to correct the width";
                Click(dialog, "CancelBtn");
            });
        }
        EditWith(table, script);
        if (c.refusal != nullptr) {
            EXPECT_EQ(SavedText(), before);
        } else {
            EXPECT_EQ(table.VertLineWidth(), 20);
            EXPECT_EQ(table.HorzLineWidth(), 0);
        }
    }
}

TEST_F(TableDialogTest, AKindMissingFromTheLibraryShowsAsUndefinedAndKeepsTheCells)
{
    TTablePrim &table = CableTable();
    // Set directly on the table, because the kind chooser offers just the kinds the library has.
    table.SetKindId("НЕТ");
    std::vector<std::string> cells;
    for (int row = 0; row < table.RowCount(); ++row)
        cells.push_back(table.Cell(1, row));
    // The script has a single step, so MaskBtn must empty the mask without opening the column
    // chooser.
    EditWith(table, [](QDialog &dialog) {
        EXPECT_EQ(Find<QLineEdit>(dialog, "KindEdit").text(), "(не определен)");
        EXPECT_EQ(Find<QLineEdit>(dialog, "KindEdit").toolTip(), "");
        // Without a kind there are no columns to choose: the mask empties.
        Click(dialog, "MaskBtn");
        EXPECT_EQ(Find<QLineEdit>(dialog, "MaskEdit").text(), "");
        Click(dialog, "OKBtn");
    });
    for (int row = 0; row < table.RowCount(); ++row)
        EXPECT_EQ(table.Cell(1, row), cells[static_cast<size_t>(row)]);
    // OK replaces the unknown identifier with an empty one, although the cells filled under the
    // earlier kind stay as they were.
    EXPECT_EQ(table.KindId(), "");
}

TEST_F(Decorations, EveryDialogsHelpButtonAsksForItsDecorationsTopic)
{
    std::vector<int> topics;
    const HelpTopicHandler previous = ReplaceHelpTopicHandler(
        [&](HelpTopic topic) { topics.push_back(static_cast<int>(topic)); });
    NewScheme();
    // Its size also sets the next position: 40, 240 and 440 across, which keeps the three
    // decorations clear of one another. The frame goes below them at 40,300.
    std::vector<TDecoration *> placed;
    for (const char *entry : {"абзац", "рисунок", "таблица"})
        placed.push_back(&Place(entry, {40 + 200 * static_cast<int>(placed.size()), 40}));
    // Help must leave the dialog open, since Cancel is pressed on the same dialog right after it.
    const auto help = [](QDialog &dialog) {
        Click(dialog, "HelpBtn");
        Click(dialog, "CancelBtn");
    };
    for (TDecoration *decoration : placed)
        EditWith(*decoration, help);
    EditWith(Place("рамка", {40, 300}), help);
    ReplaceHelpTopicHandler(previous);
    // The numbers stand in the order the dialogs were opened: paragraph, picture, table, frame.
    EXPECT_EQ(topics, (std::vector<int> {120, 125, 130, 115}));
}

TEST(FontChoice, PointsOfTheDialogArePixelsOfTheSchemeAndASubstituteKeepsItsName)
{
    const FontSpec stored {"Arial Cyr", 0, -11, 255};
    const QFont shown = DialogFontOf(stored);
    // 11 pixels at 96 dots per inch are 11 * 72 / 96 = 8.25 points. The size is compared as a
    // fraction because whole points would lose the quarter.
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), 8.25);
    EXPECT_EQ(FontSpecOf(shown, stored), stored) << "unchanged when nothing was chosen";

    // QFontInfo tells which family is really used for the stored name. Choosing that same family
    // again must count as no change of name, so "Arial Cyr" is kept.
    QFont chosen(QFontInfo(shown).family());
    chosen.setPointSize(12);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    // Style 6 is italic 2 plus underline 4, and 12 points become -16. The colour 255 comes from
    // the stored font, as a QFont has none.
    EXPECT_EQ(FontSpecOf(chosen, stored), (FontSpec {"Arial Cyr", 6, -16, 255}));
    // A family other than the substitute is a real choice and replaces the stored name.
    chosen.setFamily(QStringLiteral("Liberation Mono"));
    EXPECT_EQ(FontSpecOf(chosen, stored).name, "Liberation Mono");
}

TEST(FontChoice, AcceptingTheDialogAsItOpensKeepsTheFont)
{
    // Regular, bold italic, italic: the dialog must open on the stored style, not on the
    // face's first one.
    const FontSpec fonts[] = {{"Arial Cyr", 0, -11, 0}, {"Arial Cyr", 3, -15, 255},
        {"Times New Roman", 2, -13, 0}, {"Liberation Mono", 1, -12, 0}};
    // Heights 11, 15 and 13 are 8.25, 11.25 and 9.75 points, so the dialog must also carry
    // fractions through unchanged; 12 pixels are an even 9 points.
    for (const FontSpec &stored : fonts) {
        SCOPED_TRACE(stored.name + " " + std::to_string(stored.style));
        // ChooseFont writes its result into the variable it is given, so it gets a copy and stored
        // stays as the measure.
        FontSpec font = stored;
        DialogScript().Then<QFontDialog>([](QFontDialog &dialog) { dialog.accept(); }).Run([&] {
            ChooseFont(font, nullptr);
        });
        EXPECT_EQ(FontToText(font), FontToText(stored));
    }
}

} // namespace
} // namespace velmora::test
