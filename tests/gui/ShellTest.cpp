// The shell of the program as its user meets it, on the offscreen platform: the recent-files
// entries of "&Файл" across a restart, the missing-file offer, the two option dialogs of
// "&Опции" applied to every open scheme and kept over a restart, the window list of "&Вид",
// the folders the file dialogs start in, and the help with a page for every topic a window
// asks for.
#include "GuiTestSupport.h"

#include "core/app/Settings.h"
#include "core/decorations/Inscription.h"
#include "core/editor/Controls.h"
#include "core/text/TextFile.h"
#include "gui/app/EditorOptionsDialog.h"
#include "gui/app/LibraryOptionsDialog.h"
#include "gui/app/StatusPanel.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/help/Help.h"
#include "gui/help/HelpWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace velmora::test {
namespace {

// Presses a button found by its object name. The button must exist under the window, since the
// result of the search is used directly.
void Click(QWidget &window, const char *button)
{
    window.findChild<QPushButton *>(QString::fromLatin1(button))->click();
}

// Gives the captions of the visible recent-file entries in menu order. Hidden entries are left
// out, so the length of the list is also the number of entries the user sees.
QStringList VisibleWorkFileItems(const MainWindow &form)
{
    QStringList captions;
    for (int i = 1; i <= 5; ++i) {
        const QAction *item = form.findChild<QAction *>(QStringLiteral("WorkFileItem%1").arg(i));
        if (item && item->isVisible())
            captions << item->text();
    }
    return captions;
}

// Numbers count from 1, as in the menu captions. The action is returned even when it is hidden,
// and is null if no such action exists.
QAction *WorkFileItem(const MainWindow &form, int number)
{
    return form.findChild<QAction *>(QStringLiteral("WorkFileItem%1").arg(number));
}

// Asks the editor for the controls in one very large rectangle and filters them by type. The
// result holds copies in the editor's order, so front() is the first match and stays usable after
// the scheme is laid out again.
std::vector<TControl> ControlsOf(SchemeWindow &child, ControlType type)
{
    std::vector<TControl> found;
    for (const TControl &control : child.Editor().Controls({0, 0, 100000, 100000}))
        if (control.type == type)
            found.push_back(control);
    return found;
}

// A wire segment is as thick as the wire width across its run.
int Thickness(const Rect &r)
{
    // A horizontal run of 200 by 9 and a vertical one of 9 by 200 both give 9.
    return std::min(r.right - r.left, r.bottom - r.top);
}

TEST(RecentFiles, OpenedSchemesComeBackInTheFileMenuAfterARestart)
{
    MainWindowFixture fixture;
    const QString first = fixture.CopyOfExample("substation.vlm");
    const QString second = fixture.CopyOfExample("two-inputs.vlm");
    const QString third = fixture.CopyOfExample("decorations.vlm");
    fixture.CopyOfExample("logo.bmp");
    for (const QString &path : {first, second, third})
        fixture.Form().OpenHandedOver(path);
    // The newest comes first, so the order is the reverse of the opening order above.
    const QStringList expected {"&1 decorations.vlm", "&2 two-inputs.vlm", "&3 substation.vlm"};
    EXPECT_EQ(VisibleWorkFileItems(fixture.Form()), expected);
    // The caption shows the file name alone; the full path is in the status tip.
    EXPECT_EQ(WorkFileItem(fixture.Form(), 1)->statusTip(), "Открывает " + third);

    // No answers are prepared, since the three schemes are unchanged and closing them has nothing
    // to ask.
    AnswerBoxes({}, [&] { fixture.Restart(); });
    EXPECT_EQ(VisibleWorkFileItems(fixture.Form()), expected);
    // A restart brings back the entries, not the windows, so the single window expected below can
    // only come from the triggered entry.
    ASSERT_TRUE(fixture.Form().Children().isEmpty());

    WorkFileItem(fixture.Form(), 3)->trigger();
    ASSERT_EQ(fixture.Form().Children().size(), 1);
    EXPECT_EQ(fixture.Form().ActiveChild()->FilePath(), first);
    // The opened entry moves from third place to first and the other two slide down, without a
    // second entry for the same file.
    EXPECT_EQ(VisibleWorkFileItems(fixture.Form()),
        QStringList({"&1 substation.vlm", "&2 decorations.vlm", "&3 two-inputs.vlm"}));

    // A saved scheme goes on top as well.
    fixture.Form().OpenHandedOver(second);
    // Opening the second scheme put it on top of the list. The first child is substation.vlm, and
    // only saving it can bring it back above two-inputs.vlm.
    fixture.Form().ActivateChild(fixture.Form().Children().first());
    fixture.Form().SaveActiveScheme();
    EXPECT_EQ(VisibleWorkFileItems(fixture.Form()).first(), "&1 substation.vlm");
}

TEST(RecentFiles, TheSettingsLimitTheEntriesAndTheirFile)
{
    MainWindowFixture fixture;
    // The program reads these files when it starts and writes them when it closes, so they are
    // replaced only while it is down. Written earlier, they would be overwritten by the shutdown.
    fixture.Shutdown();
    const QString folder = fixture.Folder() + "/";
    ASSERT_TRUE(WriteTextLines((folder + "velmora.ini").toStdString(), {"WorkFilesMaxCount=3"}).ok);
    ASSERT_TRUE(WriteTextLines((folder + "velmora.wrk").toStdString(),
        {"/s/a.vlm", "/s/b.vlm", "/s/c.vlm", "/s/d.vlm", "/s/e.vlm"})
                    .ok);
    fixture.Start();
    // Five names are in the file and the limit is 3, so the first three are shown and the last two
    // dropped.
    EXPECT_EQ(
        VisibleWorkFileItems(fixture.Form()), QStringList({"&1 a.vlm", "&2 b.vlm", "&3 c.vlm"}));
    fixture.Shutdown();
    // The limit holds for the file as well: on closing, only the three kept names are written
    // back.
    EXPECT_EQ(ReadTextLines((folder + "velmora.wrk").toStdString()),
        std::vector<std::string>({"/s/a.vlm", "/s/b.vlm", "/s/c.vlm"}));
    // The file written above had a single line. Closing writes the full settings, where this one
    // is expected on the eleventh line, index 10.
    EXPECT_EQ(ReadTextLines((folder + "velmora.ini").toStdString())->at(10), "WorkFilesMaxCount=3");
    // Leaves the program running again, the state in which the fixture's constructor hands it
    // over.
    fixture.Start();
}

// Starts the program with five recent entries, of which the third names a file that was never
// created and the fifth one that exists. With the missing entry in the middle, the tests can see
// the later entries move up when it is removed.
class MissingRecentFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list file may be replaced only between a shutdown and a start, or the closing
        // program would write its own list over it.
        fixture.Shutdown();
        existing = fixture.CopyOfExample("substation.vlm");
        missing = fixture.Folder() + "/moved.vlm";
        ASSERT_TRUE(WriteTextLines((fixture.Folder() + "/velmora.wrk").toStdString(),
            {"/s/1.vlm", "/s/2.vlm", missing.toStdString(), "/s/4.vlm", existing.toStdString()})
                        .ok);
        fixture.Start();
    }

    MainWindowFixture fixture;
    QString existing;
    QString missing;
};

TEST_F(MissingRecentFile, IsRemovedAndTheOfferNamesIt)
{
    const auto boxes
        = AnswerBoxes({QMessageBox::No}, [&] { WorkFileItem(fixture.Form(), 3)->trigger(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Открытие старого файла");
    EXPECT_EQ(boxes[0].text,
        "Не могу открыть " + missing
            + ".\nВозможно файл перемещен. Хотите его найти самостоятельно?");
    // The entries behind the missing one move up by one: 4.vlm goes from 4 to 3 and substation.vlm
    // from 5 to 4. The other made-up paths stay, because an entry is dropped only when opening it
    // fails.
    EXPECT_EQ(VisibleWorkFileItems(fixture.Form()),
        QStringList({"&1 1.vlm", "&2 2.vlm", "&3 4.vlm", "&4 substation.vlm"}));
    EXPECT_FALSE(WorkFileItem(fixture.Form(), 5)->isVisible());
    // A closed window may still be waiting for its deferred delete; without this it could still be
    // listed as a child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fixture.Form().Children().isEmpty()) << "the window made for it goes again";
}

// The script answers the question with Yes and then expects a file dialog as the next window, so
// it covers the way from the offer to the dialog.
TEST_F(MissingRecentFile, YesOffersTheOpenDialog)
{
    bool offered = false;
    DialogScript()
        .Then<QMessageBox>([](QMessageBox &box) { box.button(QMessageBox::Yes)->click(); })
        .Then<QFileDialog>([&](QFileDialog &dialog) {
            // The mode for choosing several existing files tells the open dialog from a save
            // dialog. Rejecting it ends the run without opening anything.
            offered = dialog.fileMode() == QFileDialog::ExistingFiles;
            dialog.reject();
        })
        .Run([&] { WorkFileItem(fixture.Form(), 3)->trigger(); });
    EXPECT_TRUE(offered);
}

// Every control of the editor options set away from its default, through the dialog.
struct EditorChoices
{
    // The width can be overridden by a test that needs another value; 7 is what the restart test
    // expects.
    int wireWidth = 7;
    QFont markFont {QStringLiteral("Liberation Serif")};
    QColor kzColor {0, 128, 0};
    QColor backColor {255, 255, 224};
};

// The editor options dialog answered with `choices`: the boxes directly, the fonts and the
// colours through their own dialogs, then OK.
DialogScript EditorScript(const EditorChoices &choices)
{
    // The steps are answered in the order they are added, and the options dialog comes up again
    // between the nested dialogs because it is the active window once each of them closes.
    DialogScript script;
    script
        .Then<EditorOptionsDialog>([](EditorOptionsDialog &dialog) {
            dialog.findChild<QSpinBox *>("OxScaleSpinEdit")->setValue(12);
            dialog.findChild<QSpinBox *>("OyScaleSpinEdit")->setValue(16);
            dialog.findChild<QSpinBox *>("ElemWidthSpinEdit")->setValue(2);
            dialog.findChild<QSpinBox *>("HistoryCountSpinEdit")->setValue(25);
            dialog.findChild<QSpinBox *>("AutosaveSpinEdit")->setValue(0);
            dialog.findChild<QComboBox *>("ColorDepthComboBox")->setCurrentIndex(6);
            // Toggled rather than set, so the script needs no knowledge of the defaults; the
            // restart test expects the opposite of each default.
            for (const char *box :
                {"ShowScaleBox", "MoveWithWireBox", "DelWithWireBox", "ShowPageGridBox"})
                dialog.findChild<QCheckBox *>(box)->toggle();
            // The click is the last act of its step because it brings up the font dialog, which
            // the next step answers. The colour panels below work in the same way.
            Click(dialog, "MarkFontButton");
        })
        .Then<QFontDialog>([choices](QFontDialog &fonts) {
            fonts.setCurrentFont(choices.markFont);
            fonts.accept();
        })
        .Then<EditorOptionsDialog>(
            [](EditorOptionsDialog &dialog) { Click(dialog, "KZPointColorPanel"); })
        .Then<QColorDialog>([choices](QColorDialog &colours) {
            colours.setCurrentColor(choices.kzColor);
            colours.accept();
        })
        .Then<EditorOptionsDialog>(
            [](EditorOptionsDialog &dialog) { Click(dialog, "BackColorPanel"); })
        .Then<QColorDialog>([choices](QColorDialog &colours) {
            colours.setCurrentColor(choices.backColor);
            colours.accept();
        })
        .Then<EditorOptionsDialog>([choices](EditorOptionsDialog &dialog) {
            // Set in the last step, after the nested dialogs, together with the OK that applies
            // everything at once.
            dialog.findChild<QSpinBox *>("WireWidthSpinEdit")->setValue(choices.wireWidth);
            Click(dialog, "OKBtn");
        });
    return script;
}

TEST(EditorOptions, EveryChoiceIsKeptOverARestart)
{
    MainWindowFixture fixture;
    EditorScript(EditorChoices {}).Run([&] { MenuItem(fixture.Form(), "EditorItem")->trigger(); });
    // The settings compared below must have gone through the files, since the restarted program
    // reads them anew.
    fixture.Restart();

    const TSettings &s = fixture.Form().Program().Settings();
    // A default-constructed object supplies the expected values for whatever the script toggled or
    // left alone.
    const TSettings defaults;
    EXPECT_EQ(s.wireWidth, 7);
    EXPECT_EQ(s.gridStepX, 12);
    EXPECT_EQ(s.gridStepY, 16);
    EXPECT_EQ(s.elemWidth, 2);
    EXPECT_EQ(s.historyCount, 25);
    EXPECT_EQ(s.autosaveMinutes, 0) << "0 turns the recovery copies off";
    EXPECT_EQ(s.pictureColorDepth, 6);
    EXPECT_EQ(s.showScale, !defaults.showScale);
    EXPECT_EQ(s.moveWithWire, !defaults.moveWithWire);
    EXPECT_EQ(s.delWithWire, !defaults.delWithWire);
    EXPECT_EQ(s.showPageGrid, !defaults.showPageGrid);
    EXPECT_EQ(s.markFont.name, "Liberation Serif");
    EXPECT_EQ(s.markFont.colour, defaults.markFont.colour) << "the font dialog picks no colour";
    // Colours are stored as red + green * 256 + blue * 65536, so (0, 128, 0) becomes 32768.
    EXPECT_EQ(s.faultPointColor, 128u * 256u);
    // By the same packing (255, 255, 224) is 14745599. Swapping red and blue would give another
    // number, which pure green above could not reveal.
    EXPECT_EQ(s.backColor, 255u + 255u * 256u + 224u * 65536u);
    // The script changed only the font of the marks, so the font for inscriptions has to stay at
    // its default.
    EXPECT_EQ(s.inscriptionFont, defaults.inscriptionFont);
}

TEST(EditorOptions, CancelChangesNothing)
{
    MainWindowFixture fixture;
    // A copy, not a reference, because a reference to the live settings would compare equal to
    // itself.
    const TSettings before = fixture.Form().Program().Settings();
    DialogScript()
        .Then<EditorOptionsDialog>([](EditorOptionsDialog &dialog) {
            dialog.findChild<QSpinBox *>("WireWidthSpinEdit")->setValue(9);
            Click(dialog, "CancelBtn");
        })
        .Run([&] { MenuItem(fixture.Form(), "EditorItem")->trigger(); });
    EXPECT_EQ(fixture.Form().Program().Settings(), before);
}

// A font whose name the settings and scheme files cannot spell (the fonts dialog lists faces
// of any script) is refused at OK with its name, and the dialog stays open.
TEST(EditorOptions, AFontTheFilesCannotNameIsRefusedAtOk)
{
    MainWindowFixture fixture;
    // A reference this time: the test puts the name straight into the live settings, without going
    // through the font dialog.
    TSettings &settings = fixture.Form().Program().Settings();
    settings.inscriptionFont.name = "文泉驛";
    // Taken after the bad name is set, so the final comparison looks only at what the dialog did.
    // The width of 9 typed before the refused OK must not show up in it.
    const TSettings before = settings;
    bool reopened = false;
    DialogScript()
        .Then<EditorOptionsDialog>([](EditorOptionsDialog &dialog) {
            dialog.findChild<QSpinBox *>("WireWidthSpinEdit")->setValue(9);
            Click(dialog, "OKBtn");
        })
        .Then<QMessageBox>([](QMessageBox &box) {
            // The message names the font and lists every character that cannot be written, here
            // all three.
            EXPECT_EQ(box.text().toStdString(),
                "Шрифт «文泉驛»: символы «文», «泉», «驛» нельзя записать в файл схемы "
                "(кодировка 1251)");
            box.button(QMessageBox::Ok)->click();
        })
        .Then<EditorOptionsDialog>([&](EditorOptionsDialog &dialog) {
            // This step runs only if the options dialog is there again after the message. It has
            // to be cancelled, as a second OK would meet the same refusal.
            reopened = dialog.isVisible();
            Click(dialog, "CancelBtn");
        })
        .Run([&] { MenuItem(fixture.Form(), "EditorItem")->trigger(); });
    EXPECT_TRUE(reopened) << "the dialog stays open";
    EXPECT_EQ(fixture.Form().Program().Settings(), before);
}

TEST(EditorOptions, WireWidthAndMarkFontChangeEveryOpenSchemeAtOnce)
{
    MainWindowFixture fixture;
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("substation.vlm"));
    fixture.CopyOfExample("logo.bmp");
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("decorations.vlm"));
    const QList<SchemeWindow *> children = fixture.Form().Children();
    ASSERT_EQ(children.size(), 2);
    // Label heights are kept one per window, while the inscription fonts of both windows go into
    // one flat list. The checks after the dialog walk windows and decorations in the same order to
    // match them up.
    std::vector<int> labelHeights;
    std::vector<FontSpec> inscriptionFonts;
    for (SchemeWindow *child : children) {
        // These fatal checks make front() below valid, and keep the later loop over wire segments
        // from passing on an empty list.
        ASSERT_FALSE(ControlsOf(*child, ControlType::WireBit).empty());
        ASSERT_FALSE(ControlsOf(*child, ControlType::MarkLabel).empty());
        const Rect label = ControlsOf(*child, ControlType::MarkLabel).front().rect;
        labelHeights.push_back(label.bottom - label.top);
        for (const auto &decoration : child->Document().Scheme().Decorations())
            if (auto *inscription = dynamic_cast<const TInscription *>(decoration.get()))
                inscriptionFonts.push_back(inscription->Font());
    }

    EditorChoices choices;
    choices.wireWidth = 9;
    choices.markFont.setPixelSize(30);
    // Both schemes were opened before the dialog, so what is measured below must have been applied
    // to windows already open, the inactive one included.
    EditorScript(choices).Run([&] { MenuItem(fixture.Form(), "EditorItem")->trigger(); });

    for (int i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(children[i]->FilePath().toStdString());
        for (const TControl &bit : ControlsOf(*children[i], ControlType::WireBit))
            EXPECT_EQ(Thickness(bit.rect), 9);
        const Rect label = ControlsOf(*children[i], ControlType::MarkLabel).front().rect;
        // Only growth is checked, since the exact height of a label in a 30-pixel font depends on
        // the fonts installed.
        EXPECT_GT(label.bottom - label.top, labelHeights[static_cast<size_t>(i)]);
    }
    // One running index over the flat list; it is not reset between windows.
    size_t next = 0;
    for (SchemeWindow *child : children) {
        for (const auto &decoration : child->Document().Scheme().Decorations()) {
            if (auto *inscription = dynamic_cast<const TInscription *>(decoration.get())) {
                EXPECT_EQ(inscription->Font(), inscriptionFonts[next++])
                    << "placed inscriptions keep their font";
            }
        }
    }
    // Applying the options must leave no message behind in the status panel.
    EXPECT_EQ(fixture.PanelText("MessagePanel"), "");
}

// The library options dialog: `fill` sets its controls, then OK.
DialogScript LibraryScript(const std::function<void(LibraryOptionsDialog &)> &fill)
{
    DialogScript script;
    // The function is copied into the step, because the script runs after this helper has
    // returned. What the caller's function captures by reference must still live until Run ends.
    script.Then<LibraryOptionsDialog>([fill](LibraryOptionsDialog &dialog) {
        fill(dialog);
        Click(dialog, "OKBtn");
    });
    return script;
}

TEST(LibraryOptions, WithASchemeOpenTheReloadIsOffAndThePlaceIsKept)
{
    MainWindowFixture fixture;
    // An open scheme is the condition tested: its elements come from the loaded library, so the
    // reload box has to be disabled.
    MenuItem(fixture.Form(), "NewItem")->trigger();
    const int groups = fixture.Form().GroupComboBox()->count();
    const QString folder = fixture.Folder() + "/Библиотека";
    // Starts as true, so the false expected below also proves that the dialog step ran.
    bool rereadOffered = true;
    LibraryScript([&](LibraryOptionsDialog &dialog) {
        rereadOffered = dialog.findChild<QCheckBox *>("RereadLibBox")->isEnabled();
        dialog.findChild<QLineEdit *>("LibraryPathEdit")->setText(folder);
        dialog.findChild<QLineEdit *>("LibraryBaseFileEdit")->setText("ДРУГАЯ.INI");
    }).Run([&] { MenuItem(fixture.Form(), "LibraryItem")->trigger(); });
    EXPECT_FALSE(rereadOffered);
    EXPECT_EQ(fixture.Form().GroupComboBox()->count(), groups) << "nothing was reloaded";
    // The path was typed without a slash at the end, but the library holds it with one, and so do
    // the settings after the restart.
    EXPECT_EQ(fixture.Form().Program().Library().Path(), (folder + "/").toStdString());

    AnswerBoxes({}, [&] { fixture.Restart(); });
    EXPECT_EQ(fixture.Form().Program().Settings().libraryPath, (folder + "/").toStdString());
    // The Cyrillic file name also shows that the name survives being written to the settings file
    // and read back.
    EXPECT_EQ(fixture.Form().Program().Settings().libraryBaseFile, "ДРУГАЯ.INI");
}

TEST(LibraryOptions, TheReloadRefillsTheToolPanelAndReportsTheKinds)
{
    MainWindowFixture fixture;
    // Kept for two uses: to check that a refused reload restores the place, and to point the
    // second dialog back to a folder that does hold a library.
    const QString bundled = QString::fromStdString(fixture.Form().Program().Library().Path());
    const int groups = fixture.Form().GroupComboBox()->count();
    // An empty folder first: the reload is refused with the reason, and the loaded library,
    // its place and the tool panel stay.
    QString refusal;
    LibraryScript([&](LibraryOptionsDialog &dialog) {
        dialog.findChild<QCheckBox *>("RereadLibBox")->setChecked(true);
        // The test's own folder contains no library, so the file looked for is not found.
        dialog.findChild<QLineEdit *>("LibraryPathEdit")->setText(fixture.Folder());
    })
        .Then<QMessageBox>([&](QMessageBox &missing) {
            refusal = missing.text();
            missing.button(QMessageBox::Ok)->click();
        })
        .Run([&] { MenuItem(fixture.Form(), "LibraryItem")->trigger(); });
    EXPECT_TRUE(refusal.contains("Библиотека не перечитана")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("не найдена")) << refusal.toStdString();
    EXPECT_EQ(fixture.Form().GroupComboBox()->count(), groups);
    // Guards the comparison above, which would mean little if the tool panel had been nearly empty
    // from the start.
    EXPECT_GT(groups, 1);
    EXPECT_EQ(QString::fromStdString(fixture.Form().Program().Library().Path()), bundled);

    // The good reload follows the refused one, so it also shows that a refusal does not stand in
    // the way of the next attempt.
    LibraryScript([&](LibraryOptionsDialog &dialog) {
        dialog.findChild<QCheckBox *>("RereadLibBox")->setChecked(true);
        dialog.findChild<QLineEdit *>("LibraryPathEdit")->setText(bundled);
    }).Run([&] { MenuItem(fixture.Form(), "LibraryItem")->trigger(); });
    EXPECT_GT(fixture.Form().GroupComboBox()->count(), 1);
    EXPECT_GT(fixture.Form().ElemComboBox()->count(), 0);
    // The expected number is taken from the library itself, so the test does not change when kinds
    // are added.
    EXPECT_EQ(fixture.PanelText("MessagePanel"),
        QStringLiteral("Определено видов: %1")
            .arg(fixture.Form().Program().Library().Kinds().size()));
}

TEST(WindowList, TheViewMenuListsTheSchemesWithTheActiveOneChecked)
{
    MainWindowFixture fixture;
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("substation.vlm"));
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("two-inputs.vlm"));
    auto *view = fixture.Form().findChild<QMenu *>("ViewItem");
    // The window list is brought up to date when the menu is about to show. The menu is never
    // popped up here, so the signal is sent by hand, before each look at the entries.
    emit view->aboutToShow();
    auto *first = fixture.Form().findChild<QAction *>("WindowItem1");
    auto *second = fixture.Form().findChild<QAction *>("WindowItem2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(view->actions().last(), second) << "after the menu's own items";
    EXPECT_EQ(first->text(), "&1 substation.vlm");
    EXPECT_FALSE(first->isChecked());
    // The scheme opened last is the active one.
    EXPECT_TRUE(second->isChecked());

    first->trigger();
    EXPECT_EQ(fixture.Form().ActiveChild()->FilePath().section('/', -1), "substation.vlm");
    emit view->aboutToShow();
    // Looked up again rather than read from the old pointer, since refreshing the list may have
    // replaced the actions.
    EXPECT_TRUE(fixture.Form().findChild<QAction *>("WindowItem1")->isChecked());

    // Closes the active window, substation.vlm. With one scheme left there must be no second
    // entry, once the deferred delete has run and the list is refreshed.
    AnswerBoxes({}, [&] { MenuItem(fixture.Form(), "CloseItem")->trigger(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    emit view->aboutToShow();
    EXPECT_EQ(fixture.Form().findChild<QAction *>("WindowItem2"), nullptr);
}

// The folder the next file dialog starts in.
QString OpenDialogFolder(MainWindow &form, const QString &choose = {})
{
    QString folder;
    DialogScript()
        .Then<QFileDialog>([&](QFileDialog &dialog) {
            // Read before the dialog is answered, so it is the starting folder and not one reached
            // by the choice.
            folder = dialog.directory().absolutePath();
            // With nothing to choose the dialog is only looked at and rejected, so no scheme is
            // opened.
            if (choose.isEmpty()) {
                dialog.reject();
            } else {
                // Typed as the user would: the dialog may not have listed the folder yet.
                dialog.findChild<QLineEdit *>("fileNameEdit")->setText(choose);
                // Called by name through the meta-object, because accept() is protected in
                // QFileDialog.
                QMetaObject::invokeMethod(&dialog, "accept");
            }
        })
        .Run([&] { MenuItem(form, "OpenItem")->trigger(); });
    return folder;
}

// Every way of opening a scheme that is open already brings its window to the front instead of
// opening a second one, whose save would overwrite this one's changes: the window list keeps
// one entry for the file, now checked, and the window keeps its unsaved change.
TEST(WindowList, ASchemeOpenAlreadyIsActivatedHoweverItIsOpened)
{
    MainWindowFixture fixture;
    const QString path = fixture.CopyOfExample("substation.vlm");
    const QString link = fixture.Folder() + "/link.vlm";
    // The link gives the same file a second path that no cleaning of the text can match; it has to
    // be followed.
    ASSERT_TRUE(QFile::link(path, link));
    struct Case
    {
        const char *how;
        std::function<void()> open;
    };
    // The folder "sub" is not created, so the second spelling works only if the path is tidied as
    // text first. The recent-files case uses entry 2, because each pass opens two-inputs.vlm just
    // before, which takes entry 1.
    const Case cases[] = {
        {"handed over", [&] { fixture.Form().OpenHandedOver(path); }},
        {"handed over by another spelling",
            [&] { fixture.Form().OpenHandedOver(fixture.Folder() + "/./sub/../substation.vlm"); }},
        {"handed over through a link", [&] { fixture.Form().OpenHandedOver(link); }},
        {"from the recent files", [&] { WorkFileItem(fixture.Form(), 2)->trigger(); }},
        {"from the open dialog", [&] { OpenDialogFolder(fixture.Form(), path); }},
    };
    fixture.Form().OpenHandedOver(path);
    SchemeWindow *window = fixture.Form().ActiveChild();
    ASSERT_NE(window, nullptr);
    // The unsaved mark serves as a probe: reading the file again would lose it.
    window->Editor().SetSaved(false);
    auto *view = fixture.Form().findChild<QMenu *>("ViewItem");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // Brings the other scheme to the front before each case, so that the first window can
        // become active only through the way of opening under test.
        fixture.Form().OpenHandedOver(fixture.CopyOfExample("two-inputs.vlm"));
        ASSERT_NE(fixture.Form().ActiveChild(), window);
        c.open();
        emit view->aboutToShow();
        // Two windows in every pass: the one for the file and the one for two-inputs.vlm.
        EXPECT_EQ(fixture.Form().Children().size(), 2);
        auto *first = fixture.Form().findChild<QAction *>("WindowItem1");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->text(), "&1 substation.vlm");
        EXPECT_TRUE(first->isChecked());
        EXPECT_EQ(fixture.Form().findChild<QAction *>("WindowItem3"), nullptr);
        EXPECT_EQ(fixture.Form().ActiveChild(), window);
        EXPECT_FALSE(window->Document().IsSaved()) << "the window was not read again";
    }
}

// Saving a scheme under the name of a file another window holds would leave two windows on
// one file: the save is refused with the reason, and neither file changes.
TEST(WindowList, SavingAsTheFileOfAnotherWindowIsRefused)
{
    MainWindowFixture fixture;
    const QString target = fixture.CopyOfExample("substation.vlm");
    fixture.Form().OpenHandedOver(target);
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("two-inputs.vlm"));
    // The content is read before the attempt, so the comparison at the end shows whether the
    // refused save touched the target.
    const QByteArray before = [&] {
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QString refusal;
    // Three windows come in turn: the file dialog, its own question about replacing an existing
    // file, and then the program's refusal. Yes to the second lets the save get as far as the
    // program's check.
    DialogScript()
        .Then<QFileDialog>([&](QFileDialog &dialog) {
            dialog.findChild<QLineEdit *>("fileNameEdit")->setText(target);
            QMetaObject::invokeMethod(&dialog, "accept");
        })
        .Then<QMessageBox>([](QMessageBox &replace) { replace.button(QMessageBox::Yes)->click(); })
        .Then<QMessageBox>([&](QMessageBox &box) {
            refusal = box.text();
            box.accept();
        })
        .Run([&] { MenuItem(fixture.Form(), "SaveAsItem")->trigger(); });
    EXPECT_TRUE(refusal.contains("открыт в другом окне")) << refusal.toStdString();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The window keeps its old file name, so a later plain save still goes to its own file.
    EXPECT_EQ(fixture.Form().ActiveChild()->FilePath().section('/', -1), "two-inputs.vlm");
}

// The user's home for the life of a test.
class HomeFolder
{
public:
    // The old value is saved in the initializer list, before the body overwrites it.
    explicit HomeFolder(const QString &home) : previous_(qgetenv("HOME"))
    {
        qputenv("HOME", home.toUtf8());
    }
    ~HomeFolder() { qputenv("HOME", previous_); }

private:
    QByteArray previous_;
};

TEST(FileDialogs, WithoutASchemeOrAFolderUsedTheyStartInTheDocumentsElseTheHome)
{
    MainWindowFixture fixture;
    const HomeFolder home(fixture.Folder() + "/home");
    QDir(fixture.Folder()).mkdir("home");
    // There is no Documents folder yet, so the home itself is offered.
    EXPECT_EQ(OpenDialogFolder(fixture.Form()), fixture.Folder() + "/home")
        << "never the program's folder";
    QDir(fixture.Folder()).mkpath("home/Documents");
    // The first dialog was rejected, and a rejected dialog does not count as a folder used: the
    // new Documents folder is picked up at once.
    EXPECT_EQ(OpenDialogFolder(fixture.Form()), fixture.Folder() + "/home/Documents");
}

TEST(FileDialogs, StartInTheActiveSchemesFolderElseTheLastUsed)
{
    MainWindowFixture fixture;
    const HomeFolder home(fixture.Folder());

    QDir(fixture.Folder()).mkdir("схемы");
    const QString scheme = fixture.Folder() + "/схемы/a.vlm";
    // The example is first copied to the test's folder and from there into the subfolder, so that
    // the two folders the dialogs may start in differ.
    QFile::copy(fixture.CopyOfExample("substation.vlm"), scheme);
    // Opening through the dialog is what makes the subfolder the last one used.
    OpenDialogFolder(fixture.Form(), scheme);
    ASSERT_EQ(fixture.Form().Children().size(), 1);
    MenuItem(fixture.Form(), "NewItem")->trigger();
    EXPECT_EQ(OpenDialogFolder(fixture.Form()), fixture.Folder() + "/схемы")
        << "a new scheme has no folder: the last one used";

    fixture.Form().OpenHandedOver(fixture.CopyOfExample("two-inputs.vlm"));
    // The active scheme now has a file in the test's folder, and that folder is chosen over the
    // subfolder used in the earlier dialog.
    EXPECT_EQ(OpenDialogFolder(fixture.Form()), QDir(fixture.Folder()).absolutePath());
}

// Each help test runs with a started program, whose menus and dialogs it uses. The help window
// itself is reached through TheHelpWindow() and belongs to no field here.
class Help : public ::testing::Test
{
protected:
    MainWindowFixture fixture;
};

TEST_F(Help, EveryTopicTheWindowsAskForOpensAPageOfItsOwn)
{
    // Every topic: the windows, the checks, the element's dialogs, the decorations, zoom and
    // find, the history and the selection.
    const HelpTopic topics[] = {HelpTopic::MainWindow, HelpTopic::Schemes, HelpTopic::Library,
        HelpTopic::Analysis, HelpTopic::EditorOptions, HelpTopic::Saving, HelpTopic::Printing,
        HelpTopic::PageSetup, HelpTopic::SchemeWindow, HelpTopic::AnalyserOptions,
        HelpTopic::Summaries, HelpTopic::LinkCheck, HelpTopic::ProtectionCheck,
        HelpTopic::VoltageCheck, HelpTopic::Parameters, HelpTopic::Templates, HelpTopic::Marks,
        HelpTopic::Assemblies, HelpTopic::Pins, HelpTopic::MarkLabel, HelpTopic::Inscription,
        HelpTopic::Frame, HelpTopic::Paragraph, HelpTopic::Picture, HelpTopic::Table,
        HelpTopic::KindChoice, HelpTopic::Navigation, HelpTopic::History, HelpTopic::Selection};
    // Collects the distinct pages. Two topics sharing one page would make the set smaller than the
    // list of topics.
    QSet<QUrl> pages;
    for (HelpTopic topic : topics) {
        SCOPED_TRACE(static_cast<int>(topic));
        ShowHelp(topic);
        HelpWindow &help = TheHelpWindow();
        EXPECT_TRUE(help.isVisible());
        const QUrl page = help.TopicPage(topic);
        ASSERT_FALSE(page.isEmpty());
        EXPECT_EQ(help.CurrentPage(), page);
        EXPECT_FALSE(help.CurrentTitle().isEmpty());
        // An address alone does not prove that the page exists, so its content is fetched from the
        // help collection as well.
        EXPECT_FALSE(help.Engine().fileData(page).isEmpty());
        pages.insert(page);
    }
    EXPECT_EQ(pages.size(), static_cast<qsizetype>(std::size(topics)));

    // A request without a topic falls back to the contents page.
    ShowHelp(HelpTopic::None);
    EXPECT_EQ(TheHelpWindow().CurrentPage(), TheHelpWindow().ContentsPage()) << "never nowhere";
}

TEST_F(Help, EveryLinkOfTheGuideLeadsToAPage)
{
    HelpWindow &help = TheHelpWindow();
    const QUrl contents = help.ContentsPage();
    const QString index = QString::fromUtf8(help.Engine().fileData(contents));
    // Takes the address up to a quote or a '#', so "page.html#part" gives "page.html", and a link
    // to a place within the same page is not matched at all.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
    QSet<QString> pages;
    for (const auto &match : link.globalMatch(index))
        pages.insert(match.captured(1));
    ASSERT_GT(pages.size(), 20) << "the contents page lists the guide";
    // Walks a copy, because the body adds to the set and inserting while iterating over the same
    // set would invalidate the iterators. Links are therefore followed one step beyond the
    // contents page.
    for (const QString &page : QSet<QString>(pages)) {
        const QString text = QString::fromUtf8(help.Engine().fileData(contents.resolved(page)));
        for (const auto &match : link.globalMatch(text))
            pages.insert(match.captured(1));
    }
    // Covers both the pages listed in the contents and those found only in their text. Links are
    // resolved against the contents page, which relies on the pages lying in one folder.
    for (const QString &page : pages)
        EXPECT_FALSE(help.Engine().fileData(contents.resolved(page)).isEmpty())
            << page.toStdString();
}

TEST_F(Help, TheMenuOpensTheContentsAndTheKeywordIndex)
{
    MenuItem(fixture.Form(), "ContentsItem")->trigger();
    HelpWindow &help = TheHelpWindow();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.CurrentPage(), help.ContentsPage());
    EXPECT_FALSE(help.Engine().fileData(help.ContentsPage()).isEmpty());

    MenuItem(fixture.Form(), "ContextItem")->trigger();
    auto *tabs = help.findChild<QTabWidget *>("HelpTabs");
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Указатель");
    // The index opens with no keyword filled in, as the menu has no word to look up.
    EXPECT_EQ(help.findChild<QLineEdit *>("KeywordEdit")->text(), "");
}

TEST_F(Help, ASingleClickOnAContentsEntryShowsItsPage)
{
    MenuItem(fixture.Form(), "ContentsItem")->trigger();
    HelpWindow &help = TheHelpWindow();
    QHelpContentWidget *contents = help.Engine().contentWidget();
    const QUrl editorPage = help.TopicPage(HelpTopic::EditorOptions);
    QModelIndex entry;
    // The contents tree is filled in the background, so the entry is looked up again on each poll
    // until its index is valid.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        entry = contents->indexOf(editorPage);
        return entry.isValid();
    }));
    // If the page were shown already, the click below would prove nothing.
    ASSERT_NE(help.CurrentPage(), editorPage);
    // An entry outside the visible part has no place that can be clicked, so it is scrolled into
    // view first.
    contents->scrollTo(entry);
    // The click goes to the viewport because that is the widget receiving the mouse, and
    // visualRect() is in its coordinates.
    QTest::mouseClick(
        contents->viewport(), Qt::LeftButton, {}, contents->visualRect(entry).center());
    EXPECT_EQ(help.CurrentPage(), editorPage);
}

TEST_F(Help, ASearchForCableFindsPages)
{
    HelpWindow &help = TheHelpWindow();
    // Indexing runs in the background. The flag is checked first, because a spy set up after the
    // signal had gone out would wait in vain.
    if (!help.IsIndexed()) {
        QSignalSpy indexed(&help, &HelpWindow::indexed);
        ASSERT_TRUE(indexed.wait(30000));
    }
    QHelpSearchEngine *search = help.Engine().searchEngine();
    // The spy is connected before the search starts, so that the end of a quick search is not
    // missed.
    QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
    search->queryWidget()->setSearchInput(QStringLiteral("кабель"));
    // Stands for the user pressing the search button of the query widget.
    emit search->queryWidget()->search();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_GE(search->searchResultCount(), 2);
}

TEST_F(Help, TheOptionDialogsAskForTheirTopics)
{
    std::vector<int> asked;
    // Records the topics asked for instead of showing help. The handler refers to the local
    // vector, so the previous one must be put back before the test ends.
    const HelpTopicHandler previous = ReplaceHelpTopicHandler(
        [&](HelpTopic topic) { asked.push_back(static_cast<int>(topic)); });
    // One step for both dialogs, which name their buttons alike. Each is asked once by its button
    // and once by F1, and so adds two entries.
    const auto askBothWays = [](QDialog &dialog) {
        Click(dialog, "HelpBtn");
        // F1 reaches the dialog once it is the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_F1);
        Click(dialog, "CancelBtn");
    };
    DialogScript().Then<EditorOptionsDialog>(askBothWays).Run([&] {
        MenuItem(fixture.Form(), "EditorItem")->trigger();
    });
    DialogScript().Then<LibraryOptionsDialog>(askBothWays).Run([&] {
        MenuItem(fixture.Form(), "LibraryItem")->trigger();
    });
    // The dialogs have taken the focus, so the main window must become active again before F1 can
    // reach it.
    fixture.Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture.Form()));
    QTest::keyClick(&fixture.Form(), Qt::Key_F1);
    ReplaceHelpTopicHandler(previous);
    // The numeric topic values in the order asked: the editor options twice, the library options
    // twice, and the main window once.
    EXPECT_EQ(asked, std::vector<int>({30, 30, 20, 20, 10}));
}

TEST_F(Help, HelpAskedForInADialogIsNotBlockedByItAndOutlivesIt)
{
    // Becomes null if the help window is destroyed along with the dialog, which the check after
    // the run relies on; a plain pointer would dangle.
    QPointer<HelpWindow> help;
    DialogScript()
        .Then<EditorOptionsDialog>([&](EditorOptionsDialog &dialog) {
            Click(dialog, "HelpBtn");
            help = &TheHelpWindow();
            // A modal dialog blocks the other windows of the program but not its own children, so
            // the help window has to be a child of the dialog.
            EXPECT_EQ(help->parentWidget(), &dialog) << "a window of the dialog is not blocked";
            Click(dialog, "CancelBtn");
        })
        .Run([&] { MenuItem(fixture.Form(), "EditorItem")->trigger(); });
    ASSERT_TRUE(help);
    // A dialog destroys its children with itself, so the help window must have been handed over to
    // the main window before that.
    EXPECT_EQ(help->parentWidget(), &fixture.Form());
    // Qt hides a widget when its parent changes, so it has to be shown again after the move.
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentPage(), help->TopicPage(HelpTopic::EditorOptions));
}

} // namespace
} // namespace velmora::test
