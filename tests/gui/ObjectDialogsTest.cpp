// The object dialogs as the user meets them, on the offscreen platform: each is opened the way
// the scheme window opens it (mostly by a right click), driven through its widgets, and the
// scheme's saved text is compared afterwards; one undo must give the text back byte for byte.
// The main window has a library of its own, so that template files may be rewritten.
#include "GuiTestSupport.h"

#include "core/decorations/DecorationFactory.h"
#include "core/decorations/Inscription.h"
#include "core/document/SchemeFile.h"
#include "core/model/Templates.h"
#include "core/text/Strings.h"
#include "core/text/TextFile.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/help/Help.h"
#include "gui/model/AssemblyDialog.h"
#include "gui/model/MarksDialog.h"
#include "gui/model/ParamDialog.h"
#include "gui/model/TemplateDialog.h"
#include "gui/view/LabelDialog.h"
#include "gui/view/PinDialog.h"
#include "support/ModelFixtures.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace velmora::test {
namespace {

// Searches the dialog's whole child tree by object name. The check is non-fatal because a gtest
// ASSERT cannot be used in a function that returns a value; a failed search is reported with the
// name, and the null pointer goes back to the caller.
template<class Widget = QPushButton>
Widget *Find(QWidget &dialog, const char *name)
{
    auto *widget = dialog.findChild<Widget *>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Presses through QAbstractButton::click, which does nothing on a disabled button, so a script
// that clicks a greyed button does not move on to the next dialog.
void Click(QWidget &dialog, const char *button)
{
    Find(dialog, button)->click();
}

// The value cell of a slot in the parameter dialog's grid.
QModelIndex ValueCell(ParamDialog &dialog, int slot)
{
    // The slot number serves directly as the grid row: slot 0 is the object's name, slots from 1
    // are its own parameters, and computed values follow them. The value sits in the last column,
    // whatever the column count.
    QAbstractItemModel *grid = Find<QTableView>(dialog, "StringGrid")->model();
    return grid->index(slot, grid->columnCount() - 1);
}

// gtest builds a new fixture for each test, so each starts with the same two elements and one
// wire, marked as saved. `before` holds that state as text, and a test proves that an undo or a
// cancel was complete by comparing Saved() with it.
class ObjectDialogWindows : public ::testing::Test
{
protected:
    // A system feeding a transformer through a cable, as placed in the program: each element
    // with its default template row.
    ObjectDialogWindows() : app(true)
    {
        child = app.Form().NewChild();
        source = Add("С", {100, 20});
        // The picture starts at {100, 120}, so the point {118, 150} that many tests right-click
        // lies 18 to the right and 30 down, on the transformer. Moving the element means changing
        // those clicks too.
        transformer = Add("T", {100, 120});
        feeding = Connect(*source, *transformer);
        // Marked as saved only after everything is placed and connected, so that building the
        // scheme does not count as a change and the status panel starts out empty.
        child->Editor().SetSaved(true);
        child->RepaintScheme();
        before = Saved();
    }

    TScheme &Scheme() { return child->Document().Scheme(); }
    TSchemeEditor &Editor() { return child->Editor(); }

    TElem *Add(const char *id, Point at)
    {
        // Placed directly in the model, not through an editor command, so tests that add elements
        // or decorations this way expect no undo step for it.
        TElem *elem = Scheme().Elems().AddElem(app.Form().Program().Library().KindOfId(id), at);
        EXPECT_NE(elem, nullptr) << id;
        // The values come first and the marks are refreshed after them, since mark captions show
        // parameter values. The assembly test keeps the same order after it calls SetParam.
        ApplyDefaultTemplateRow(*elem);
        elem->RefreshMarks();
        return elem;
    }

    // Joins the bottom middle of `from` to the top middle of `to` with a cable. The new pin's
    // number is kept for `from`, while the far end is taken as pin 1, so `to` should be an element
    // fresh from Add, as it is for both callers.
    TWire *Connect(TElem &from, TElem &to)
    {
        const int out = from.AddPin({from.PictureSize().x / 2, from.PictureSize().y});
        to.AddPin({to.PictureSize().x / 2, 0});
        return ConnectPins(
            Scheme(), app.Form().Program().Library().KindOfId("К"), from, out, to, 1);
    }

    // The scheme as the lines of its file, each ended by a newline, so that one string comparison
    // covers all that would be saved. The callback's number is of no use here and is ignored.
    std::string Saved() const
    {
        std::string text;
        for (const std::string &line : SchemeFileLines(child->Document().Scheme(), [](int) {}))
            text += line + "\n";
        return text;
    }

    // Press and release at the same point, handed straight to the editor in scheme coordinates.
    // Tests make this call inside Run of a DialogScript, because the dialogs open while it is in
    // progress.
    void RightClick(Point p)
    {
        Editor().MouseDown(MouseButton::Right, {}, p);
        Editor().MouseUp(MouseButton::Right, {}, p);
    }

    // Goes through the menu action, as the user would. Triggering a disabled action does nothing,
    // which is why some tests first assert that UndoItem is enabled.
    void Undo() { MenuItem(app.Form(), "UndoItem")->trigger(); }

    // Turns a parameter's identifier into its slot for the given object's kind: the catalogue
    // gives the index, the kind maps it to a slot. The result fits both GetText and a row of the
    // parameter dialog, but only for objects of that kind.
    int Slot(const TPrimitive &prim, const char *id) const
    {
        const TKind &kind = prim.Kind();
        return kind.SlotOfParam(kind.Catalogue().IndexOfId(id));
    }

    MainWindowFixture app;
    // The pointers here are borrowed: the window belongs to the main window, and the elements and
    // the wire belong to the window's scheme.
    SchemeWindow *child = nullptr;
    TElem *source = nullptr;
    TElem *transformer = nullptr;
    TWire *feeding = nullptr;
    // The inscription tests take this text again after adding their decoration, so that it matches
    // the scheme their dialogs open on.
    std::string before;
};

// Three changes made in different dialogs are confirmed by the parameter dialog's OK, and a single
// Undo() has to restore the saved text. The nested OKs must therefore leave no history steps of
// their own.
TEST_F(ObjectDialogWindows, ATemplateRowAMarkAndAValueFromOneDialogAreOneUndo)
{
    const int brand = Slot(*transformer, "МАРКА");
    const int ratio = Slot(*transformer, "K");
    // The parameter dialog stays open under its nested dialogs and comes back to the front when
    // one closes, so the script has a ParamDialog step for each return to it.
    DialogScript()
        .Then<ParamDialog>([&](ParamDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Параметры [Трансформатор]");
            EXPECT_EQ(dialog.focusWidget(), Find(dialog, "CancelBtn"));
            for (const char *button : {"PatternBtn", "MarksBtn", "TwinBtn"})
                EXPECT_TRUE(Find(dialog, button)->isEnabled()) << button;
            Click(dialog, "PatternBtn");
        })
        .Then<TemplateDialog>([&](TemplateDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Шаблон [Трансформатор]");
            auto *grid = Find<QTableView>(dialog, "StringGrid1");
            // Headed by identifiers, the names and units in the hints.
            const auto header = [&](int column, int role) {
                return grid->model()->headerData(column, Qt::Horizontal, role).toString();
            };
            EXPECT_EQ(header(1, Qt::DisplayRole), "МАРКА");
            EXPECT_EQ(header(1, Qt::ToolTipRole), "Марка");
            EXPECT_EQ(header(2, Qt::DisplayRole), "Sном");
            EXPECT_EQ(header(2, Qt::ToolTipRole), "Номинальная мощность, кВА");
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                // Role 0 is Qt::DisplayRole, so the width measured is that of the identifier in
                // the heading, not of the longer hint.
                const int needed = grid->fontMetrics().horizontalAdvance(header(column, 0));
                EXPECT_GE(grid->columnWidth(column), needed) << "not clipped: " << column;
            }
            // The limit is 960 pixels, three quarters of a width of 1280, so fitting the columns
            // to their headings must not stretch the dialog without bound.
            EXPECT_LE(dialog.width(), 1280 * 3 / 4);
            // Index 1 is the second template row, the one whose brand the parameter dialog is
            // expected to show in the next step.
            grid->setCurrentIndex(grid->model()->index(1, 0));
            Click(dialog, "OKBtn");
        })
        .Then<ParamDialog>([&](ParamDialog &dialog) {
            EXPECT_EQ(ValueCell(dialog, brand).data().toString(), "ТМГ-40/10");
            Click(dialog, "MarksBtn");
        })
        .Then<MarksDialog>([&](MarksDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Метки [Трансформатор]");
            auto *grid = Find<QTableWidget>(dialog, "StringGrid1");
            // One row per mark, with rows counted from 0 and marks from 1: row 4 is Label(5) and
            // row 0 is Label(1). Column 2 switches visibility, column 3 vertical text, and column
            // 5 holds the caption. The assertion is fatal because the cells below are
            // dereferenced.
            ASSERT_EQ(grid->rowCount(), 5);
            EXPECT_EQ(grid->item(0, 5)->text(), "T1");
            // Mark 5 is hidden at first: a press shows it.
            QTest::mousePress(grid->viewport(), Qt::LeftButton, {},
                grid->visualItemRect(grid->item(4, 2)).center());
            EXPECT_EQ(grid->item(4, 2)->text(), "*");
            // Space turns the current cell, here mark 1 vertical.
            grid->setCurrentCell(0, 3);
            QTest::keyClick(grid, Qt::Key_Space);
            EXPECT_EQ(grid->item(0, 3)->text(), "*");
            Click(dialog, "OKBtn");
        })
        .Then<ParamDialog>([&](ParamDialog &dialog) {
            QAbstractItemModel *grid = Find<QTableView>(dialog, "StringGrid")->model();
            // Written through the model, so no cell editor is open when OK is clicked. The suffix
            // k stands for a thousand: "2.5k" is stored as "2500", as checked after the run.
            grid->setData(ValueCell(dialog, ratio), QStringLiteral("2.5k"));
            Click(dialog, "OKBtn");
        })
        .Run([&] {
            RightClick({118, 150});
        });

    EXPECT_EQ(transformer->GetText(brand), "ТМГ-40/10");
    EXPECT_EQ(transformer->GetText(ratio), "2500");
    EXPECT_TRUE(transformer->Label(5).visible);
    EXPECT_TRUE(transformer->Label(1).vertical);
    // Mark 2 shows the brand, so its caption has to follow the template row that was chosen and
    // not keep the old text.
    EXPECT_EQ(transformer->Label(2).caption, "ТМГ-40/10");
    EXPECT_EQ(app.PanelText("SavedPanel"), "Изм");
    ASSERT_TRUE(app.Enabled("UndoItem"));
    Undo();
    EXPECT_EQ(Saved(), before);
}

// A value that does not parse stops the whole confirmation. The message names the parameter, the
// dialog stays open on the offending cell with the old value back in it, and Cancel then leaves no
// trace in the scheme or the history.
TEST_F(ObjectDialogWindows, ARefusedValueKeepsTheDialogOpenWithTheOldValue)
{
    const int ratio = Slot(*transformer, "K");
    DialogScript()
        .Then<ParamDialog>([&](ParamDialog &dialog) {
            QAbstractItemModel *grid = Find<QTableView>(dialog, "StringGrid")->model();
            // The name is changed together with the bad ratio, so the comparison at the end also
            // covers a value entered before the refused one.
            grid->setData(ValueCell(dialog, 0), QStringLiteral("T9"));
            // The space before the k is what makes this unreadable as a number; "2.5k" without it
            // is accepted in the test above.
            grid->setData(ValueCell(dialog, ratio), QStringLiteral("2.5 k"));
            Click(dialog, "OKBtn");
        })
        .Then<QMessageBox>([&](QMessageBox &box) {
            EXPECT_EQ(box.text(),
                "K (Коэффициент трансформации (Uвн/Uнн)): ожидается число, например 630 или "
                "0,63k");
            box.button(QMessageBox::Ok)->click();
        })
        .Then<ParamDialog>([&](ParamDialog &dialog) {
            EXPECT_TRUE(dialog.isVisible());
            // The grid goes back to the value the element still has, "25", and drops the typed
            // text. The label dialog does the opposite and keeps the refused text for correction.
            EXPECT_EQ(ValueCell(dialog, ratio).data().toString(), "25");
            EXPECT_EQ(
                Find<QTableView>(dialog, "StringGrid")->currentIndex(), ValueCell(dialog, ratio));
            // Enter in the grid confirms again; it was handed to help once the message box
            // had closed.
            EXPECT_TRUE(Find(dialog, "OKBtn")->isDefault());
            EXPECT_FALSE(Find(dialog, "HelpBtn")->isDefault());
            Click(dialog, "CancelBtn");
        })
        .Run([&] {
            RightClick({118, 150});
        });
    EXPECT_EQ(Saved(), before);
    // A refused OK followed by Cancel must not leave even an empty step behind, as that would
    // enable undo and show the scheme as changed.
    EXPECT_FALSE(app.Enabled("UndoItem"));
    EXPECT_EQ(app.PanelText("SavedPanel"), "");
}

TEST_F(ObjectDialogWindows, ButtonsAndColumnsFollowTheObject)
{
    TElem *bus = Add("Ш", {40, 300});
    TElem *transfer = Add("АВР", {400, 300});
    // For one object, its dialog title and which of the three buttons are enabled: choosing a
    // template row, editing marks, building an assembly. The bus and the АВР have no template to
    // choose from, and only the transformer and the bus can be multiplied.
    struct Case
    {
        TPrimitive *prim;
        const char *caption;
        bool pattern;
        bool marks;
        bool twin;
    };
    const Case cases[] = {{transformer, "Параметры [Трансформатор]", true, true, true},
        {source, "Параметры [Система]", true, true, false},
        {feeding, "Параметры [Кабель]", true, true, false},
        {bus, "Параметры [Шина]", false, true, true},
        {transfer, "Параметры [АВР]", false, true, false}};
    // Every parameter name of the library fits its column.
    const ParamCatalogue &catalogue = app.Form().Program().Library().Catalogue();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        // Built but not executed, so nothing blocks and no DialogScript is needed; the widgets can
        // be inspected as soon as the constructor returns.
        ParamDialog dialog(Editor(), *c.prim, child);
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        EXPECT_EQ(Find(dialog, "PatternBtn")->isEnabled(), c.pattern);
        EXPECT_EQ(Find(dialog, "MarksBtn")->isEnabled(), c.marks);
        EXPECT_EQ(Find(dialog, "TwinBtn")->isEnabled(), c.twin);
        auto *grid = Find<QTableView>(dialog, "StringGrid");
        const int own = c.prim->Kind().ParamCount();
        // Row 0 is the name, then come the kind's own parameters, then 24 further rows. A kind
        // with 10 parameters would have 35 rows: 0 for the name, 1 to 10 editable, and 11 to 34
        // for the rest. The two checks below test the border between rows 10 and 11.
        ASSERT_EQ(grid->model()->rowCount(), own + 25);
        EXPECT_FALSE(grid->model()->flags(ValueCell(dialog, own + 1)) & Qt::ItemIsEditable);
        EXPECT_TRUE(grid->model()->flags(ValueCell(dialog, own)) & Qt::ItemIsEditable);
        // Catalogue indexes run from 1 to Count() inclusive. The whole catalogue is measured, not
        // just this kind's parameters, so the name column has to be wide enough for any of them.
        for (int index = 1; index <= catalogue.Count(); ++index) {
            const QString name = QString::fromStdString(catalogue.ParamField(index, 4));
            EXPECT_LT(grid->fontMetrics().horizontalAdvance(name), grid->columnWidth(1))
                << name.toStdString();
        }
    }
}

// The assembly appears behind the parameter dialog as soon as "Сборка" is confirmed; whether it
// stays is the parameter dialog's choice: its OK keeps it (the build and the dialog are two
// steps), its Cancel takes it back with nothing left to undo.
TEST_F(ObjectDialogWindows, AssemblyCellsCopyTheFirstCellsSettingAndKeepTheirMarksApart)
{
    TElem *breaker = Add("QF", {100, 260});
    Connect(*transformer, *breaker);
    const int setting = Slot(*breaker, "Iуст");
    // The setting is moved away from its template value on purpose. If both were "250", a cell
    // filled from the template could not be told from one copied from the first cell, and the
    // assertion below guards against that.
    const std::string templateSetting = breaker->GetText(setting);
    breaker->SetParam(setting, "250");
    ASSERT_NE(templateSetting, "250");
    breaker->RefreshMarks();
    DialogScript()
        .Then<ParamDialog>([&](ParamDialog &dialog) { Click(dialog, "TwinBtn"); })
        .Then<AssemblyDialog>([&](AssemblyDialog &dialog) {
            Find<QSpinBox>(dialog, "CountSpinEdit")->setValue(4);
            Click(dialog, "OKBtn"); // at the default gap, to the right
        })
        .Then<ParamDialog>([&](ParamDialog &dialog) { Click(dialog, "OKBtn"); })
        .Run([&] {
            // The middle of the breaker's picture is worked out from its rectangle, so this click
            // does not depend on the picture's size.
            const Rect picture = breaker->PictureRect();
            RightClick({(picture.left + picture.right) / 2, (picture.top + picture.bottom) / 2});
        });
    // Once the assembly is built, the breaker's input leads to it and no longer straight to the
    // cable from the transformer.
    const TPrimitive *assembly = breaker->PinLink(1);
    ASSERT_NE(assembly, nullptr);
    ASSERT_EQ(assembly->TypeCode(), kTypeAssembly);
    std::vector<const TElem *> cells;
    // Pin 1 of the assembly is skipped, and the cells hang on the pins from 2 on. Four cells
    // therefore mean pins 2 to 5.
    for (int pin = 2; pin <= assembly->AsElem()->PinCount(); ++pin)
        cells.push_back(assembly->AsElem()->PinLink(pin)->AsElem());
    ASSERT_EQ(cells.size(), 4u);
    // The designation is the exception to copying: cells share the setting, but each has to carry
    // its own name here, or the scheme would show four breakers labelled alike.
    const int designation = Slot(*breaker, "Обозн");
    for (const TElem *cell : cells) {
        EXPECT_EQ(cell->GetText(setting), "250") << cell->Name();
        EXPECT_EQ(cell->GetText(designation), cell->Name()) << "each cell keeps its own name";
    }

    // What each cell shows on the scheme: its picture and its shown marks, as the window lays
    // them out; no cell's marks reach into another cell's.
    std::map<const TPrimitive *, std::vector<Rect>> shown;
    // Pictures are taken in any case and marks only when visible, since a hidden mark covers
    // nothing. Controls of zero width are left out as well.
    for (const TControl &control : Editor().Controls())
        if ((control.type == ControlType::ElemImage
                || (control.type == ControlType::MarkLabel && control.visible))
            && control.rect.right > control.rect.left)
            shown[control.prim].push_back(control.rect);
    // The comparisons are strict, so rectangles that merely touch do not meet: one ending at x =
    // 10 and another starting at x = 10 are apart, while a start at 9 would overlap if their
    // heights do too.
    const auto meet = [](const Rect &a, const Rect &b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    // Starting j after i compares each pair of cells once, six pairs for four cells, and does not
    // compare a cell with itself.
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
            for (const Rect &a : shown[cells[i]])
                for (const Rect &b : shown[cells[j]])
                    EXPECT_FALSE(meet(a, b)) << cells[i]->Name() << " and " << cells[j]->Name();
}

TEST_F(ObjectDialogWindows, AnAssemblyOfFourCellsAppearsAtOnceAndStaysOnlyWithTheDialogsOk)
{
    // The first row after the kind's own parameters names what feeds the object. It should read
    // "СБ1" once the transformer hangs on the new assembly.
    const int feeder = transformer->Kind().ParamCount() + 1;
    // What is expected after closing the parameter dialog with the given button. The sum 2 + 1 + 3
    // is the two original elements, the assembly itself and three new cells; the fourth cell is
    // the transformer that was already there.
    struct Case
    {
        const char *closeWith;
        int elems;
        const char *savedPanel;
        int steps;
    };
    const Case cases[] = {
        {"OKBtn", 2 + 1 + 3, "Изм", 2},
        {"CancelBtn", 2, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.closeWith);
        // Both cases run on the same scheme and history, so the steps are counted as a difference
        // from this number and not from zero.
        const int records = Editor().History().Count();
        DialogScript()
            .Then<ParamDialog>([&](ParamDialog &dialog) { Click(dialog, "TwinBtn"); })
            .Then<AssemblyDialog>([&](AssemblyDialog &dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Сборка");
                auto *count = Find<QSpinBox>(dialog, "CountSpinEdit");
                EXPECT_EQ(count->value(), 2);
                EXPECT_EQ(count->minimum(), 2);
                EXPECT_EQ(Find<QSpinBox>(dialog, "DistSpinEdit")->value(), -1);
                EXPECT_TRUE(dialog.findChildren<QRadioButton *>().front()->isChecked());
                count->setValue(4);
                Click(dialog, "OKBtn");
            })
            .Then<ParamDialog>([&](ParamDialog &dialog) {
                EXPECT_EQ(ValueCell(dialog, feeder).data().toString(), "СБ1");
                // Checked while the parameter dialog is still open: the build shows in the scheme
                // and in the status panel at once, before it is known whether it will stay.
                EXPECT_EQ(Scheme().Elems().Count(), 2 + 1 + 3);
                EXPECT_EQ(app.PanelText("ElemsPanel"), "6");
                Click(dialog, c.closeWith);
            })
            .Run([&] {
                RightClick({118, 150});
            });
        EXPECT_EQ(Scheme().Elems().Count(), c.elems);
        EXPECT_EQ(app.PanelText("ElemsPanel"), QString::number(c.elems));
        EXPECT_EQ(app.PanelText("SavedPanel"), c.savedPanel);
        EXPECT_EQ(Editor().History().Count() - records, c.steps);
        // Undoes as many steps as the case left: two after OK, none after Cancel. Both cases have
        // to end at the same saved text, which also gives the second case a clean start.
        for (int i = 0; i < c.steps; ++i)
            Undo();
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(app.PanelText("ElemsPanel"), "2");
        EXPECT_EQ(app.PanelText("SavedPanel"), "") << "back where the scheme was saved";
    }
}

// Cancel in a dialog leaves the scheme, its saved flag and its history as the dialog found
// them, whatever its nested dialogs confirmed on the way.
TEST_F(ObjectDialogWindows, CancelTakesBackWhatTheNestedDialogsConfirmed)
{
    struct Case
    {
        const char *what;
        // Appends the steps for the nested dialogs to the script it is given. It ends with a
        // nested dialog, because the loop below adds the closing ParamDialog step.
        std::function<void(DialogScript &)> nested;
    };
    const Case cases[] = {
        {"the marks dialog's OK",
            [](DialogScript &script) {
                script.Then<ParamDialog>([](ParamDialog &dialog) { Click(dialog, "MarksBtn"); })
                    .Then<MarksDialog>([](MarksDialog &dialog) {
                        auto *grid = Find<QTableWidget>(dialog, "StringGrid1");
                        // Row 0, column 2 is the visibility of mark 1. The last case uses column
                        // 3, the vertical flag, so both kinds of change are tried.
                        grid->setCurrentCell(0, 2);
                        QTest::keyClick(grid, Qt::Key_Space);
                        Click(dialog, "OKBtn");
                    });
            }},
        {"Сборка cancelled",
            [](DialogScript &script) {
                script.Then<ParamDialog>([](ParamDialog &dialog) { Click(dialog, "TwinBtn"); })
                    .Then<AssemblyDialog>(
                        [](AssemblyDialog &dialog) { Click(dialog, "CancelBtn"); });
            }},
        {"the marks dialog's OK and an assembly",
            [](DialogScript &script) {
                script.Then<ParamDialog>([](ParamDialog &dialog) { Click(dialog, "MarksBtn"); })
                    .Then<MarksDialog>([](MarksDialog &dialog) {
                        auto *grid = Find<QTableWidget>(dialog, "StringGrid1");
                        grid->setCurrentCell(0, 3);
                        QTest::keyClick(grid, Qt::Key_Space);
                        Click(dialog, "OKBtn");
                    })
                    .Then<ParamDialog>([](ParamDialog &dialog) { Click(dialog, "TwinBtn"); })
                    .Then<AssemblyDialog>([](AssemblyDialog &dialog) {
                        Find<QSpinBox>(dialog, "CountSpinEdit")->setValue(3);
                        Click(dialog, "OKBtn");
                    });
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The descriptions are compared and not just their number, so a step replaced by another
        // one would be noticed too.
        const std::vector<std::string> history = Editor().History().Descriptions();
        DialogScript script;
        c.nested(script);
        script.Then<ParamDialog>([](ParamDialog &dialog) { Click(dialog, "CancelBtn"); }).Run([&] {
            RightClick({118, 150});
        });
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(Editor().History().Descriptions(), history);
        // Taking changes back by a plain undo would leave them open to redo, and the user could
        // then bring back what was cancelled.
        EXPECT_FALSE(Editor().History().CanRedo());
        EXPECT_EQ(app.PanelText("SavedPanel"), "");
        EXPECT_EQ(app.PanelText("ElemsPanel"), "2");
    }
}

// Clearing a name and confirming used to store the empty name, and the undo after it crashed
// the program.
TEST_F(ObjectDialogWindows, AClearedNameIsRefusedAndTheDialogStaysOpen)
{
    DialogScript()
        .Then<ParamDialog>([&](ParamDialog &dialog) {
            QAbstractItemModel *grid = Find<QTableView>(dialog, "StringGrid")->model();
            // Slot 0 is the name. It is cleared through the model, and the refusal is expected
            // from OK and not from the cell.
            grid->setData(ValueCell(dialog, 0), QString());
            Click(dialog, "OKBtn");
        })
        .Then<QMessageBox>([&](QMessageBox &box) {
            EXPECT_EQ(
                box.text(), "Имя не может быть пустым: по нему файл схемы связывает примитивы");
            box.button(QMessageBox::Ok)->click();
        })
        .Then<ParamDialog>([&](ParamDialog &dialog) {
            EXPECT_TRUE(dialog.isVisible());
            // The cell shows the old name again, like the refused ratio above, so a second OK
            // would not meet the empty text.
            EXPECT_EQ(ValueCell(dialog, 0).data().toString().toStdString(), transformer->Name());
            Click(dialog, "CancelBtn");
        })
        .Run([&] {
            RightClick({118, 150});
        });
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(app.Enabled("UndoItem"));
}

// The template dialog preselects the row that matches the values now in the parameter dialog,
// including unconfirmed ones. With a match, Enter brings back the same values; without one,
// nothing is selected and Enter must bring nothing.
TEST_F(ObjectDialogWindows, TheTemplateOpensOnTheElementsRowSoThatEnterChangesNothing)
{
    const int brand = Slot(*transformer, "МАРКА");
    const int power = Slot(*transformer, "Sном");
    const std::string ownBrand = transformer->GetText(brand);
    struct Case
    {
        const char *name;
        const char *typedPower; // typed into the parameter dialog first; nullptr: none
        bool rowChosen;
    };
    const Case cases[] = {
        {"the values of a row", nullptr, true},
        {"values no row holds", "777", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString shownPower;
        DialogScript()
            .Then<ParamDialog>([&](ParamDialog &dialog) {
                QAbstractItemModel *grid = Find<QTableView>(dialog, "StringGrid")->model();
                if (c.typedPower)
                    grid->setData(ValueCell(dialog, power), QString::fromUtf8(c.typedPower));
                // Read after the optional typing, so in the second case it holds "777". The last
                // step compares with this and not with the element's own value, which does not
                // have the typed one yet.
                shownPower = ValueCell(dialog, power).data().toString();
                Click(dialog, "PatternBtn");
            })
            .Then<TemplateDialog>([&](TemplateDialog &dialog) {
                auto *grid = Find<QTableView>(dialog, "StringGrid1");
                // The selection is looked at, not the current index, because taking the focus can
                // give the grid a current cell although no row was chosen.
                const QModelIndexList chosen = grid->selectionModel()->selectedIndexes();
                EXPECT_EQ(!chosen.isEmpty(), c.rowChosen);
                if (!chosen.isEmpty()) {
                    // The template has no column for the name in slot 0, so a slot's column is one
                    // less than the slot. МАРКА is headed at column 1, which makes it slot 2.
                    EXPECT_EQ(
                        grid->model()->index(chosen.first().row(), brand - 1).data().toString(),
                        QString::fromStdString(ownBrand));
                }
                // The grid takes the keyboard and puts its cursor somewhere; Enter then.
                grid->setFocus();
                QTest::keyClick(grid, Qt::Key_Return);
            })
            .Then<ParamDialog>([&](ParamDialog &dialog) {
                EXPECT_EQ(ValueCell(dialog, brand).data().toString().toStdString(), ownBrand);
                EXPECT_EQ(ValueCell(dialog, power).data().toString(), shownPower);
                Click(dialog, "CancelBtn");
            })
            .Run([&] {
                RightClick({118, 150});
            });
        EXPECT_EQ(Saved(), before);
    }
}

// A row added and left blank must not wipe the element's values when chosen, yet it still changes
// the template. The question about saving follows, and Yes writes the row to the library's file
// even though the parameter dialog is cancelled afterwards.
TEST_F(ObjectDialogWindows, AnAddedRowChosenUneditedBringsNoValuesAndIsSavedOnYes)
{
    const int brand = Slot(*transformer, "МАРКА");
    const std::string brandBefore = transformer->GetText(brand);
    // The file name is appended without a separator, so Path() has to end with one.
    const std::string templatePath = app.Form().Program().Library().Path() + "TRANS.TXT";
    const auto original = ReadTextLines(templatePath);
    ASSERT_TRUE(original.has_value());
    DialogScript()
        .Then<ParamDialog>([&](ParamDialog &dialog) { Click(dialog, "PatternBtn"); })
        .Then<TemplateDialog>([&](TemplateDialog &dialog) {
            auto *grid = Find<QTableView>(dialog, "StringGrid1");
            const int rows = grid->model()->rowCount();
            // The new row goes in after the current one: with row 0 current it lands at index 1,
            // becomes current itself, and is numbered 2, as the vertical heading counts from 1.
            grid->setCurrentIndex(grid->model()->index(0, 0));
            Click(dialog, "AddBtn");
            EXPECT_EQ(grid->model()->rowCount(), rows + 1);
            EXPECT_EQ(grid->currentIndex().row(), 1);
            EXPECT_EQ(grid->model()->headerData(1, Qt::Vertical).toInt(), 2);
            EXPECT_EQ(grid->model()->index(1, 0).data().toString(), "") << "an empty cell is blank";
            Click(dialog, "OKBtn");
        })
        .Then<QMessageBox>([&](QMessageBox &box) {
            EXPECT_TRUE(box.text().startsWith("Сохранить шаблон?\n(")) << box.text().toStdString();
            box.button(QMessageBox::Yes)->click();
        })
        .Then<ParamDialog>([&](ParamDialog &dialog) {
            EXPECT_EQ(ValueCell(dialog, brand).data().toString().toStdString(), brandBefore)
                << "an empty cell is no value";
            Click(dialog, "CancelBtn");
        })
        .Run([&] {
            RightClick({118, 150});
        });
    EXPECT_EQ(Saved(), before);
    const auto lines = ReadTextLines(templatePath);
    ASSERT_TRUE(lines.has_value());
    // The file as it was, with one line of empty cells, one per column it has, after the first
    // data row.
    const TTemplateText parsed = ParseTemplate(*original);
    // An empty cell is blank in the grid but written as a word in the file, with tabs between
    // cells. Three columns give that word three times with two tabs. The header sets the number of
    // cells, so the line fits the file's own columns.
    std::string empty = "пусто";
    for (size_t i = 1; i < parsed.header.size(); ++i)
        empty += "\tпусто";
    std::vector<std::string> expected = *original;
    // Finds the first data row, the second line that is neither blank nor a comment starting with
    // a semicolon; the first such line is the header. For a comment, the header, a blank line and
    // two rows, the loop stops at index 3, and the empty line is inserted at index 4.
    size_t firstRow = 0;
    for (size_t seen = 0; firstRow < expected.size(); ++firstRow) {
        const std::string trimmed = TrimLeftSpaces(expected[firstRow]);
        if (!trimmed.empty() && trimmed.front() != ';' && ++seen == 2)
            break;
    }
    // If the loop ran to the end there is no data row, and inserting one position further would be
    // past the end of the vector.
    ASSERT_LT(firstRow, expected.size());
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(firstRow) + 1, empty);
    EXPECT_EQ(*lines, expected);
}

TEST_F(ObjectDialogWindows, DraggingATemplateRowByItsNumberMovesIt)
{
    const TKind &kind = transformer->Kind();
    const auto opened = OpenTemplate(kind, app.Form().Program().Library(), app.Form().Host());
    ASSERT_TRUE(opened.has_value());
    TTemplateTable table = ReadTemplateTable(kind, opened->lines);
    const std::vector<std::string> first = table.Row(0);
    // The dialog works on the caller's table, not on a copy, so the effect of a drag can be read
    // from `table` directly.
    TemplateDialog dialog(kind, table, child);
    auto *grid = Find<QTableView>(dialog, "StringGrid1");
    // Deleting may be offered only while the table has at least two rows.
    EXPECT_FALSE(Find(dialog, "DelBtn")->isEnabled() && table.RowCount() < 2);
    // This is what dragging a row by its number does to the header. Row 0 goes to index 2, and the
    // two rows that were below it move up by one.
    grid->verticalHeader()->moveSection(0, 2);
    EXPECT_EQ(table.Row(2), first);
    EXPECT_EQ(grid->model()->index(2, 1).data().toString().toStdString(), first[1]);
    // The move is carried out in the table and the header's own reordering is put back. If both
    // stayed, the view would show the row moved twice.
    EXPECT_EQ(grid->verticalHeader()->visualIndex(0), 0) << "numbers stay by position";
    EXPECT_FALSE(table.Unchanged());
}

TEST_F(ObjectDialogWindows, APinMarkerOpensThePinDialog)
{
    transformer->SetSelected(true);
    // The click goes to the exact position of pin 1 and not to the middle of the picture, where
    // the other tests get the parameter dialog.
    const Point input = transformer->PinAbsPos(1);
    DialogScript()
        .Then<PinDialog>([&](PinDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Вывод [Трансформатор]");
            EXPECT_EQ(Find<QLabel>(dialog, "OwnerLabel")->text(), "Владелец: T1");
            // The pin can only stay an input, so the other kinds are disabled, and with nothing to
            // choose OK is disabled too.
            auto *in = Find<QRadioButton>(dialog, "InputRB");
            EXPECT_TRUE(in->isEnabled() && in->isChecked());
            EXPECT_FALSE(Find<QRadioButton>(dialog, "OutputRB")->isEnabled());
            EXPECT_FALSE(Find<QRadioButton>(dialog, "TransitRB")->isEnabled());
            EXPECT_FALSE(Find(dialog, "OKBtn")->isEnabled());
            Click(dialog, "CancelBtn");
        })
        .Run([&] { RightClick(input); });
    EXPECT_EQ(Saved(), before);
}

TEST_F(ObjectDialogWindows, AnOutputOfACellMayBecomeATransitPin)
{
    // The state is filled in by hand, so the dialog is tried without a cell in the scheme: it
    // starts as an output, and both output and transit can be chosen.
    TPinDialogState state;
    state.caption = "Вывод [Рубильник]";
    state.outputEnabled = true;
    state.transitEnabled = true;
    state.okEnabled = true;
    state.checked = PinKind::Output;
    DialogScript()
        .Then<PinDialog>([](PinDialog &dialog) {
            Find<QRadioButton>(dialog, "TransitRB")->setChecked(true);
            Click(dialog, "OKBtn");
        })
        .Run([&] {
            // Ask does not return until the dialog is closed, so it is called inside the script's
            // action, and its result is checked there.
            const TPinDialogResult result = PinDialog::Ask(state, child);
            EXPECT_TRUE(result.ok);
            EXPECT_EQ(result.checked, PinKind::Transit);
        });
}

// A mark's caption comes from the element, so its text and font are locked here, and only the
// visible and vertical boxes can be changed.
TEST_F(ObjectDialogWindows, AMarkLabelDialogChangesOnlyTheTwoBoxes)
{
    const Point label = transformer->Label(1).pos;
    DialogScript()
        .Then<LabelDialog>([](LabelDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Метка");
            EXPECT_EQ(Find<QLineEdit>(dialog, "Edit")->text(), "T1");
            EXPECT_FALSE(Find<QLineEdit>(dialog, "Edit")->isEnabled());
            EXPECT_FALSE(Find(dialog, "FontBtn")->isEnabled());
            EXPECT_TRUE(Find<QCheckBox>(dialog, "VisibleBox")->isEnabled());
            Find<QCheckBox>(dialog, "VertBox")->setChecked(true);
            Click(dialog, "OKBtn");
        })
        .Run([&] {
            // Three units in from the label's corner, so that the click falls inside its text and
            // not on the edge.
            RightClick({label.x + 3, label.y + 3});
        });
    EXPECT_TRUE(transformer->Label(1).vertical);
    EXPECT_EQ(app.PanelText("SavedPanel"), "Изм");
    ASSERT_TRUE(app.Enabled("UndoItem")) << "a mark label's change is a step of its own";
    Undo();
    EXPECT_FALSE(transformer->Label(1).vertical);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(app.PanelText("SavedPanel"), "") << "back where the scheme was saved";
}

TEST_F(ObjectDialogWindows, AnInscriptionTakesTextAndFontFromTheLabelDialog)
{
    auto *inscription = static_cast<TInscription *>(Scheme().AddDecoration(
        CreateDecoration("надпись", Scheme(), {300, 40}, child->Document().Services())));
    // Taken again with the inscription in place: the undo below has to take back the dialog's
    // changes and leave the inscription itself.
    before = Saved();
    int shownPixels = 0;
    DialogScript()
        .Then<LabelDialog>([](LabelDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Надпись");
            EXPECT_FALSE(Find<QCheckBox>(dialog, "VisibleBox")->isEnabled());
            Find<QLineEdit>(dialog, "Edit")->setText(QStringLiteral("Ввод 1"));
            Click(dialog, "FontBtn");
        })
        .Then<QFontDialog>([](QFontDialog &fonts) {
            QFont font(QStringLiteral("Liberation Serif"), 20);
            font.setBold(true);
            fonts.setCurrentFont(font);
            fonts.accept();
        })
        .Then<LabelDialog>([&](LabelDialog &dialog) {
            auto *edit = Find<QLineEdit>(dialog, "Edit");
            EXPECT_EQ(edit->font().family(), "Liberation Serif");
            // The font is asked for in points, and its pixel size depends on the screen's
            // resolution: 20 points are about 27 pixels at 96 dpi but 20 at 72. The size really
            // shown is therefore recorded here, to be compared with the stored one.
            shownPixels = QFontInfo(edit->font()).pixelSize();
            EXPECT_GE(dialog.height(), edit->geometry().bottom() + 20)
                << "the dialog fits the font";
            Click(dialog, "OKBtn");
        })
        .Run([&] {
            const Point at = inscription->Pos();
            RightClick({at.x + 3, at.y + 3});
        });
    EXPECT_EQ(inscription->Text(), "Ввод 1");
    EXPECT_EQ(inscription->Font().name, "Liberation Serif");
    EXPECT_EQ(inscription->Font().style, 1);
    // Makes sure the large font really reached the edit; otherwise the next check could pass with
    // a small default size.
    EXPECT_GT(shownPixels, 15);
    // A pixel size is stored as a negative height, so 27 pixels shown become -27. Style 1 above is
    // bold alone.
    EXPECT_EQ(inscription->Font().height, -shownPixels) << "stored as the pixels it was shown in";
    Undo();
    EXPECT_EQ(Saved(), before);
}

// The scheme file uses code page 1251, which has no Ω. The dialog refuses such a text with a
// suggested spelling, keeps it for editing, and accepts the corrected one. The refused attempt
// must not add a step, so one undo is enough.
TEST_F(ObjectDialogWindows, AnInscriptionTheFileCouldNotHoldKeepsTheDialogOpen)
{
    auto *inscription = static_cast<TInscription *>(Scheme().AddDecoration(
        CreateDecoration("надпись", Scheme(), {300, 40}, child->Document().Services())));
    before = Saved();
    DialogScript()
        .Then<LabelDialog>([](LabelDialog &dialog) {
            Find<QLineEdit>(dialog, "Edit")->setText(QStringLiteral("R = 5 Ω"));
            Click(dialog, "OKBtn");
        })
        .Then<QMessageBox>([](QMessageBox &box) {
            EXPECT_EQ(box.text(),
                "Надпись: символ «Ω» нельзя записать в файл схемы (кодировка 1251); можно "
                "написать: «R = 5 Ом»");
            box.button(QMessageBox::Ok)->click();
        })
        .Then<LabelDialog>([](LabelDialog &dialog) {
            EXPECT_TRUE(dialog.isVisible());
            auto *edit = Find<QLineEdit>(dialog, "Edit");
            EXPECT_EQ(edit->text(), "R = 5 Ω") << "the typed text stays to be corrected";
            edit->setText(QStringLiteral("R = 5 Ом"));
            Click(dialog, "OKBtn");
        })
        .Run([&] {
            const Point at = inscription->Pos();
            RightClick({at.x + 3, at.y + 3});
        });
    EXPECT_EQ(inscription->Text(), "R = 5 Ом");
    Undo();
    EXPECT_EQ(Saved(), before);
}

// The grid has rows for computed values whatever the kind, and hides those that mean nothing for
// it. Lпр, for example, has a row for the transformer too, but shows only for the cable.
TEST_F(ObjectDialogWindows, ComputedRowsAreGreyAndShownOnlyForTheKindsTheyMeanSomethingFor)
{
    struct Case
    {
        TPrimitive *prim;
        const char *id;
        bool shown;
    };
    const Case cases[] = {
        {feeding, "Lпр", true},
        {feeding, "Кпр", true},
        {transformer, "Lпр", false},
        {transformer, "Кпр", false},
        {source, "U1", false},
        {transformer, "U1", true},
        {transformer, "Iкз3", true},
        {source, "Iкз3", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prim->Kind().Name() + " " + c.id);
        ParamDialog dialog(Editor(), *c.prim, child);
        auto *grid = Find<QTableView>(dialog, "StringGrid");
        const int slot = Slot(*c.prim, c.id);
        // Row numbers stay valid for hidden rows, so the position can be checked before asking
        // whether the row is shown.
        ASSERT_GT(slot, c.prim->Kind().ParamCount()) << "a computed row";
        EXPECT_EQ(!grid->isRowHidden(slot), c.shown);
        // Greyed as read-only, unlike the rows the user types into (row 1 is an own parameter).
        const auto colour = [&](int row) {
            return ValueCell(dialog, row).siblingAtColumn(1).data(Qt::ForegroundRole);
        };
        EXPECT_TRUE(colour(slot).isValid());
        EXPECT_EQ(colour(slot).value<QColor>(),
            QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
        EXPECT_FALSE(colour(1).isValid());
        EXPECT_FALSE(ValueCell(dialog, slot).flags() & Qt::ItemIsEditable);
    }
}

TEST_F(ObjectDialogWindows, AnEmptyInscriptionIsRefusedAndTheDialogStaysOpen)
{
    auto *inscription = static_cast<TInscription *>(Scheme().AddDecoration(
        CreateDecoration("надпись", Scheme(), {300, 40}, child->Document().Services())));
    before = Saved();
    DialogScript()
        .Then<LabelDialog>([](LabelDialog &dialog) {
            Find<QLineEdit>(dialog, "Edit")->setText(QString());
            Click(dialog, "OKBtn");
        })
        .Then<QMessageBox>([](QMessageBox &box) {
            EXPECT_EQ(box.text(), kEmptyInscriptionFault);
            box.button(QMessageBox::Ok)->click();
        })
        .Then<LabelDialog>([](LabelDialog &dialog) {
            EXPECT_TRUE(dialog.isVisible());
            Click(dialog, "CancelBtn");
        })
        .Run([&] {
            const Point at = inscription->Pos();
            RightClick({at.x + 3, at.y + 3});
        });
    // The text the inscription was created with is still there; the empty one never reached it.
    EXPECT_EQ(inscription->Text(), "Надпись");
    EXPECT_EQ(Saved(), before);
}

TEST_F(ObjectDialogWindows, ALongInscriptionScrollsInADialogNoWiderThanTheScreen)
{
    TLabelDialogState state;
    state.caption = "Надпись";
    // W is among the widest letters, so 530 of them are far wider than the screen and the edit has
    // to scroll.
    state.text = std::string(530, 'W');
    state.textEnabled = true;
    state.fontEnabled = true;
    LabelDialog dialog(state, Editor().Ui(), child);
    // Shown without exec, so the test goes on while the layout gives the widgets their real sizes,
    // which the checks below read.
    dialog.show();
    const int screenWidth = dialog.screen()->availableGeometry().width();
    EXPECT_LE(dialog.frameGeometry().width(), screenWidth);
    auto *ok = Find<QPushButton>(dialog, "OKBtn");
    // Maps the button's right edge into the dialog's coordinates, so the check holds even if the
    // button sits inside a nested container.
    EXPECT_LE(ok->mapTo(&dialog, QPoint(ok->width(), 0)).x(), dialog.width())
        << "OK stays inside the dialog";
    auto *edit = Find<QLineEdit>(dialog, "Edit");
    EXPECT_GT(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width())
        << "the text scrolls in the edit";
    EXPECT_GT(ok->geometry().top(), edit->geometry().bottom())
        << "the buttons have a row of their own below the text";

    state.text = "Ввод 1";
    LabelDialog small(state, Editor().Ui(), child);
    // The size hint is enough here, so this second dialog is not shown. It makes sure the room for
    // long texts does not widen the dialog for short ones.
    EXPECT_LT(small.sizeHint().width(), screenWidth / 2) << "a short text keeps a small dialog";
}

TEST_F(ObjectDialogWindows, AKindWithoutMarksShowsOneEmptyRowThatCannotBeTurnedOn)
{
    TWire *jumper
        = Scheme().Wires().AddWire(app.Form().Program().Library().KindOfId("П"), Point {500, 500});
    // The test rests on this kind having no marks at all; if it gained one, the single row below
    // would be a real mark.
    ASSERT_EQ(jumper->LabelCount(), 0);
    MarksDialog dialog(*jumper, child);
    auto *grid = Find<QTableWidget>(dialog, "StringGrid1");
    ASSERT_EQ(grid->rowCount(), 1);
    // Pressing a cell turns a mark on in a normal row, but this row stands for no mark, so the
    // press must leave all its cells blank.
    QTest::mousePress(
        grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 1)).center());
    for (int column = 0; column < grid->columnCount(); ++column)
        EXPECT_EQ(grid->item(0, column)->text(), "") << column;
    // The placeholder row must not be returned as a mark, since the wire has none to apply it to.
    EXPECT_TRUE(dialog.Rows().empty());
}

TEST_F(ObjectDialogWindows, EveryHelpButtonOpensItsTopic)
{
    std::vector<int> topics;
    // Help topics are collected and not opened. The handler refers to the local vector, so the
    // previous one is put back before the test ends.
    const HelpTopicHandler previous = ReplaceHelpTopicHandler(
        [&](HelpTopic topic) { topics.push_back(static_cast<int>(topic)); });
    ParamDialog params(Editor(), *transformer, child);
    MarksDialog marks(*transformer, child);
    AssemblyDialog twin(2, child);
    PinDialog pin(TPinDialogState {}, child);
    LabelDialog label(TLabelDialogState {}, Editor().Ui(), child);
    // The list type is spelled out because the five pointers have different types and a plain
    // braced list would not compile. The topics are expected in the order the dialogs are listed
    // here.
    for (QDialog *dialog : std::initializer_list<QDialog *> {&params, &marks, &twin, &pin, &label})
        Click(*dialog, "HelpBtn");
    ReplaceHelpTopicHandler(previous);
    EXPECT_EQ(topics, (std::vector<int> {80, 90, 95, 100, 105}));
}

} // namespace
} // namespace velmora::test
