// The analysis window as the user drives it from the menu: each check command opens the one
// window on the active scheme with its checks; a run lists and counts exactly what the command
// line prints for the same scheme; the questions of the checks, answered each way, change the
// scheme as they say; a double click on a finding selects its primitive; the window never
// outlives its scheme window. Offscreen, with the bundled library and the test schemes.
#include "gui/analysis/AnalysisWindow.h"
#include "GuiTestSupport.h"
#include "core/model/Elem.h"
#include "core/model/Selection.h"
#include "core/text/Cp1251.h"
#include "gui/analysis/AnswerDialog.h"
#include "gui/analysis/SettingQuestionDialog.h"
#include "gui/app/StatusPanel.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class AnalysisWindowTest : public ::testing::Test
{
protected:
    MainWindow &Form() { return fixture.Form(); }

    // A test scheme copied into the test folder and opened in a new scheme window.
    SchemeWindow *Open(const char *name)
    {
        const QString target = fixture.Folder() + "/" + QString::fromUtf8(name);
        QFile::copy(QStringLiteral(VELMORA_TEST_DATA_DIR "/schemes/") + name, target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        Form().OpenHandedOver(target);
        return Form().ActiveChild();
    }

    AnalysisWindow *Window() { return fixture.Form().findChild<AnalysisWindow *>(); }
    QCheckBox *Box(const char *name) { return Window()->findChild<QCheckBox *>(name); }
    QPushButton *Button(const char *name) { return Window()->findChild<QPushButton *>(name); }
    QString Panel(const char *name) { return Window()->findChild<QLabel *>(name)->text(); }
    QListWidget *List() { return Window()->findChild<QListWidget *>("TestingListBox"); }
    QStringList Lines()
    {
        QStringList lines;
        for (int row = 0; row < List()->count(); ++row)
            lines << List()->item(row)->text();
        return lines;
    }
    QString Checked()
    {
        QString checks;
        for (const char *box : {"LinksBox", "SafeCurBox", "VoltLossBox"})
            checks += Box(box)->isChecked() ? '1' : '0';
        return checks;
    }
    // Opens the window with every check chosen and runs it; the window opens with the boxes
    // chosen last.
    void RunAll()
    {
        MenuItem(Form(), "FullItem")->trigger();
        for (const char *box : {"LinksBox", "SafeCurBox", "VoltLossBox"})
            if (!Box(box)->isChecked())
                Box(box)->click();
        Button("TestBtn")->click();
    }
    bool Modified() { return fixture.PanelText("SavedPanel") == "Изм"; }

    MainWindowFixture fixture;
};

TEST_F(AnalysisWindowTest, EachCheckCommandOpensTheWindowWithItsChecks)
{
    struct Case
    {
        const char *item;
        const char *checks;
        const char *firstLine; // nullptr: the window opens without running
    };
    const Case cases[] = {
        {"LinksItem", "100", "===Проверка взаимосвязей==="},
        {"CurrentSafersItem", "010", "===Проверка уставок защиты==="},
        {"VoltItem", "001", "===Проверка потерь напряжения==="},
        {"FullItem", "000", nullptr},
    };
    Open("analysis-clean.vlm");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        MenuItem(Form(), c.item)->trigger();
        ASSERT_NE(Window(), nullptr);
        EXPECT_TRUE(Window()->isVisible());
        EXPECT_FALSE(Window()->isModal());
        EXPECT_EQ(Window()->windowTitle(), "Анализ [analysis-clean.vlm]");
        EXPECT_EQ(Checked(), c.checks);
        EXPECT_EQ(Button("TestBtn")->isEnabled(), c.firstLine != nullptr);
        if (c.firstLine) {
            ASSERT_FALSE(Lines().isEmpty());
            EXPECT_EQ(Lines().first(), c.firstLine);
            EXPECT_EQ(Panel("ProcessPanel"), "Анализ завершен");
        }
        EXPECT_EQ(Form().findChildren<AnalysisWindow *>().size(), 1);
    }
    // "Комплексный..." keeps the last list until a run; any check enables the run.
    EXPECT_EQ(Lines().first(), "===Проверка потерь напряжения===");
    Box("SafeCurBox")->click();
    EXPECT_TRUE(Button("TestBtn")->isEnabled());
    Box("SafeCurBox")->click();
    EXPECT_FALSE(Button("TestBtn")->isEnabled());
}

TEST_F(AnalysisWindowTest, ChosenAnalysisOpensWithTheBoxesTickedLastAlsoAfterARestart)
{
    Open("analysis-clean.vlm");
    MenuItem(Form(), "FullItem")->trigger();
    ASSERT_EQ(Checked(), "000") << "a first run of the program has nothing chosen";
    Box("SafeCurBox")->click();
    Box("VoltLossBox")->click();
    // A check command ticks its own box; that is no choice of the user's.
    Form().Program().Settings().beginOnShow = false;
    MenuItem(Form(), "LinksItem")->trigger();
    ASSERT_EQ(Checked(), "100");
    fixture.Restart();
    Open("analysis-clean.vlm");
    MenuItem(Form(), "FullItem")->trigger();
    EXPECT_EQ(Checked(), "011");
    EXPECT_TRUE(Button("TestBtn")->isEnabled());
}

TEST_F(AnalysisWindowTest, WithoutBeginOnShowACheckCommandOnlyOpensTheWindow)
{
    Open("analysis-weak-breaker.vlm");
    Form().Program().Settings().beginOnShow = false;
    MenuItem(Form(), "CurrentSafersItem")->trigger();
    EXPECT_EQ(Checked(), "010");
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(Panel("TotalPanel"), "0");
    Button("TestBtn")->click();
    EXPECT_EQ(Lines().first(), "===Проверка уставок защиты===");
}

// The command line prints the window's list on standard output and each step's counters on
// standard error; the window shows the counters of the last step.
TEST_F(AnalysisWindowTest, ARunListsAndCountsExactlyAsTheCommandLine)
{
    struct Case
    {
        const char *scheme;
        bool modified;
    };
    for (const Case c :
        {Case {"analysis-clean.vlm", false}, Case {"analysis-one-sided-link.vlm", true},
            Case {"analysis-weak-breaker.vlm", false}}) {
        SCOPED_TRACE(c.scheme);
        QProcess cli;
        cli.start(QStringLiteral(VELMORA_CLI_PATH),
            {"check", QStringLiteral(VELMORA_TEST_DATA_DIR "/schemes/") + c.scheme, "--fix-links"});
        ASSERT_TRUE(cli.waitForFinished(60000));
        const QStringList printed
            = QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QString counters;
        for (const QString &line : QString::fromUtf8(cli.readAllStandardError()).split('\n'))
            if (line.startsWith("total "))
                counters = line;

        Open(c.scheme);
        RunAll();
        EXPECT_EQ(Lines(), printed);
        EXPECT_EQ(QStringLiteral("total %1 errors %2 fixed %3")
                      .arg(Panel("TotalPanel"), Panel("ErrorPanel"), Panel("CorrectPanel")),
            counters);
        EXPECT_EQ(Modified(), c.modified);
        EXPECT_FALSE(Window()->findChild<QWidget *>("Gauge")->isVisible());
        EXPECT_TRUE(Button("TestBtn")->isEnabled());
    }
}

TEST_F(AnalysisWindowTest, ALongFindingScrollsIntoViewAndShowsWholeInItsHint)
{
    Open("analysis-weak-breaker.vlm");
    MenuItem(Form(), "FullItem")->trigger();
    // Lines longer than the list is wide, as on a small screen: a larger font does it here.
    QFont larger = List()->font();
    larger.setPointSizeF(larger.pointSizeF() * 3);
    List()->setFont(larger);
    for (const char *box : {"LinksBox", "SafeCurBox", "VoltLossBox"})
        Box(box)->click();
    Button("TestBtn")->click();
    ASSERT_GT(List()->count(), 1);
    int longest = 0;
    for (int row = 1; row < List()->count(); ++row)
        if (List()->item(row)->text().size() > List()->item(longest)->text().size())
            longest = row;
    ASSERT_NE(longest, 0) << "a longer line than the first";
    QListWidgetItem *item = List()->item(longest);
    const int textWidth = List()->fontMetrics().horizontalAdvance(item->text());
    QApplication::processEvents();
    ASSERT_LT(List()->viewport()->width(), textWidth);
    EXPECT_EQ(item->toolTip(), item->text());
    EXPECT_EQ(List()->textElideMode(), Qt::ElideNone);
    const QScrollBar *across = List()->horizontalScrollBar();
    EXPECT_GE(across->maximum() + List()->viewport()->width(), textWidth)
        << "the scroll bar reaches the end of the longest line";
    EXPECT_GE(List()->visualItemRect(item).width(), textWidth) << "the line is not cut";
}

TEST_F(AnalysisWindowTest, ACommandForAnotherSchemeWindowTakesItAndKeepsTheListUntilARun)
{
    Open("analysis-weak-breaker.vlm");
    MenuItem(Form(), "CurrentSafersItem")->trigger();
    const QStringList weak = Lines();
    SchemeWindow *clean = Open("analysis-clean.vlm");
    MenuItem(Form(), "FullItem")->trigger();
    EXPECT_EQ(Window()->windowTitle(), "Анализ [analysis-clean.vlm]");
    EXPECT_EQ(Window()->CheckedWindow(), clean);
    EXPECT_EQ(Lines(), weak);
}

TEST_F(AnalysisWindowTest, ClosingItsSchemeWindowClosesTheWindow)
{
    SchemeWindow *child = Open("analysis-clean.vlm");
    MenuItem(Form(), "VoltItem")->trigger();
    QPointer<AnalysisWindow> window = Window();
    child->close();
    // The scheme window goes first, then the analysis window with it.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // The next command makes a new window, with an empty list and zero counters.
    Open("analysis-clean.vlm");
    MenuItem(Form(), "FullItem")->trigger();
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(Panel("ErrorPanel"), "0");
    // "&Закрыть" and Escape destroy the window as well.
    for (const auto &closing :
        std::vector<std::function<void()>> {[&] { Button("CancelBtn")->click(); },
            [&] { QTest::keyClick(Window(), Qt::Key_Escape); }}) {
        MenuItem(Form(), "FullItem")->trigger();
        window = Window();
        closing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
}

TEST_F(AnalysisWindowTest, ADoubleClickOnAFindingSelectsItsPrimitiveAndScrollsToIt)
{
    SchemeWindow *child = Open("analysis-weak-breaker.vlm");
    child->Canvas().horizontalScrollBar()->setMaximum(2000);
    child->Canvas().horizontalScrollBar()->setValue(2000);
    MenuItem(Form(), "CurrentSafersItem")->trigger();
    const int row = static_cast<int>(
        Lines().indexOf("QF1 - завышена: Kч=1.082; завышена: Kч.рез=1.082... игнорировано"));
    ASSERT_GE(row, 0) << Lines().join('\n').toStdString();
    const QPoint at = List()->visualItemRect(List()->item(row)).center();
    // A double click as the mouse makes it: a click, then the second press.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, at);
    const Selection &selection = child->Editor().Selection();
    ASSERT_EQ(selection.Count(), 1);
    const auto *breaker = dynamic_cast<const TElem *>(selection.Items()[0]);
    ASSERT_NE(breaker, nullptr);
    EXPECT_EQ(breaker->Name(), "QF1");
    const Rect picture = breaker->PictureRect();
    EXPECT_LE(child->Canvas().ScrollPos().x, picture.left);

    // A heading names no primitive: the selection stays.
    Window()->ShowFinding(0);
    EXPECT_EQ(selection.Count(), 1);
}

TEST_F(AnalysisWindowTest, CtrlCCopiesTheSelectedLines)
{
    Open("analysis-clean.vlm");
    MenuItem(Form(), "LinksItem")->trigger();
    List()->item(0)->setSelected(true);
    List()->item(2)->setSelected(true);
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(
        QApplication::clipboard()->text(), "===Проверка взаимосвязей===\nПримитивов с ошибками: 0");
}

TEST_F(AnalysisWindowTest, TheListIsSavedAsTextWithTheWindowsCaption)
{
    Open("analysis-clean.vlm");
    MenuItem(Form(), "LinksItem")->trigger();
    const QString path = fixture.Folder() + "/links.txt";
    DialogScript()
        .Then<QFileDialog>([&](QFileDialog &files) {
            // Offered under the scheme's name, beside it.
            EXPECT_EQ(files.selectedFiles().value(0).toStdString(),
                (fixture.Folder() + "/analysis-clean.txt").toStdString());
            // The name is typed into the name box, which has the focus by now.
            auto *name = qobject_cast<QLineEdit *>(files.focusWidget());
            ASSERT_NE(name, nullptr);
            name->setText(path);
            static_cast<QDialog &>(files).accept(); // as the "Save" button does
        })
        .Then<QMessageBox>([&](QMessageBox &box) {
            EXPECT_EQ(box.text().toStdString(), ("Файл [" + path + "] сохранен").toStdString());
            box.accept();
        })
        .Run([&] { Window()->SaveList(); });
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(),
        Utf8ToCp1251("Анализ [analysis-clean.vlm]\r\n\r\n===Проверка взаимосвязей===\r\n"
                     "Проверено примитивов: 9\r\nПримитивов с ошибками: 0\r\n"
                     "Исправлено примитивов: 0\r\n"));
}

// While a run waits for an answer, neither a second run nor closing the window or its scheme
// window may pull the scheme from under it.
TEST_F(AnalysisWindowTest, ARunCannotBeStartedTwiceNorLoseItsScheme)
{
    SchemeWindow *child = Open("analysis-one-sided-link.vlm");
    Form().Program().Settings().wireElemTest = 3; // ask
    // One question only: a second run would ask again.
    DialogScript()
        .Then<AnswerDialog>([&](AnswerDialog &dialog) {
            EXPECT_TRUE(Window()->IsRunning());
            EXPECT_FALSE(Button("TestBtn")->isEnabled());
            MenuItem(Form(), "LinksItem")->trigger();
            Window()->Run();
            Window()->close();
            child->close();
            dialog.findChild<QPushButton *>("OKBtn")->click();
        })
        .Run([&] { MenuItem(Form(), "LinksItem")->trigger(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(child->IsClosed());
    EXPECT_TRUE(Lines().contains("Проверено примитивов: 9")) << Lines().join('\n').toStdString();
    EXPECT_TRUE(Button("TestBtn")->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// The questions

TEST_F(AnalysisWindowTest, TheLinkQuestionIsAnsweredByChoiceOrBrokenOff)
{
    struct Case
    {
        const char *name;
        int choice; // -1: "&Прервать"
        const char *line;
        bool summary;
        bool modified;
    };
    const Case cases[] = {
        {"repair", 2, "К2(2): односторонняя ссылка на элемент M1... сослан на вход элемента", true,
            true},
        {"clear", 1, "К2(2): односторонняя ссылка на элемент M1... обнулена", true, true},
        {"ignore", 0, "К2(2): односторонняя ссылка на элемент M1... игнорирована", true, false},
        {"break off with Escape", -1, "К2(2): односторонняя ссылка на элемент M1... игнорирована",
            false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SchemeWindow *child = Open("analysis-one-sided-link.vlm");
        Form().Program().Settings().freeElemPins = false;
        Form().Program().Settings().wireElemTest = 3; // ask
        DialogScript()
            .Then<AnswerDialog>([&](AnswerDialog &dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Вопрос");
                EXPECT_EQ(dialog.findChild<QPlainTextEdit *>("QuestionMemo")->toPlainText(),
                    "Односторонняя ссылка провода на элемент\n"
                    "К2(2) ссылается на M1, а M1 на К2 не ссылается");
                // Both primitives of the link are selected on the scheme while it is asked.
                QStringList selected;
                for (const TSchemeObject *object : child->Editor().Selection().Items())
                    selected << QString::fromStdString(object->AsPrimitive()->Name());
                selected.sort();
                EXPECT_EQ(selected, QStringList({"M1", "К2"}));
                const auto radios = dialog.findChildren<QRadioButton *>();
                ASSERT_EQ(radios.size(), 3);
                EXPECT_EQ(radios[0]->text(), "Игнорировать");
                EXPECT_EQ(radios[1]->text(), "Обнулить");
                EXPECT_TRUE(radios[2]->isChecked()); // "Исправить" by default
                if (c.choice < 0) {
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                    return;
                }
                radios[c.choice]->click();
                dialog.findChild<QPushButton *>("OKBtn")->click();
            })
            .Run([&] { MenuItem(Form(), "LinksItem")->trigger(); });
        EXPECT_TRUE(Lines().contains(c.line)) << Lines().join('\n').toStdString();
        EXPECT_EQ(Lines().contains("Проверено примитивов: 9"), c.summary);
        // Broken off, the check says where and how far it got: the eight elements were done.
        EXPECT_EQ(
            Lines().contains("Проверка прервана на К2: проверено примитивов 8 из 9"), !c.summary)
            << Lines().join('\n').toStdString();
        EXPECT_EQ(child->Editor().Selection().Count(), 0) << "shown only while asked";
        EXPECT_EQ(Modified(), c.modified);
        child->Document().SetSaved(true);
        child->close();
    }
}

TEST_F(AnalysisWindowTest, TheProtectionQuestionTakesSkipsOrEndsTheCheck)
{
    struct Case
    {
        const char *name;
        const char *button;
        const char *typed;
        const char *outcome; // nullptr: no line for the device
        const char *setting;
    };
    const Case cases[] = {
        {"accept", "OKBtn", "4000", "переопределено", "4000"},
        {"accept unchanged", "OKBtn", "5000", "оставлено без изменений", "5000"},
        {"unreadable", "OKBtn", "четыре", "игнорировано", "5000"},
        {"skip", "IgnoreBtn", "4000", "пропущено", "5000"},
        {"abort", "AbortBtn", "4000", nullptr, "5000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SchemeWindow *child = Open("analysis-weak-breaker.vlm");
        Form().Program().Settings().safeCorr = 4; // ask
        DialogScript script;
        script.Then<SettingQuestionDialog>([&](SettingQuestionDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Уставка защиты");
            // Typing goes to the setting; Enter at once goes on with the next device.
            // Every current names its unit.
            QStringList captions;
            for (const QLabel *label : dialog.findChildren<QLabel *>())
                captions << label->text();
            for (const char *caption :
                {"Аварийный ток, А", "Резервный аварийный ток, А", "Ток нагрузки, А"})
                EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
            // The device asked about is the one selected on the scheme.
            const Selection &selection = child->Editor().Selection();
            ASSERT_EQ(selection.Count(), 1);
            EXPECT_EQ(selection.Items()[0]->AsPrimitive()->Name(), "QF1");
            auto *edit = dialog.findChild<QLineEdit *>("IyEdit");
            EXPECT_EQ(dialog.focusWidget(), edit);
            EXPECT_TRUE(dialog.findChild<QPushButton *>("IgnoreBtn")->isDefault());
            EXPECT_EQ(dialog.findChild<QLabel *>("ElemNameLabel")->text(), "QF1");
            EXPECT_EQ(edit->text(), "5000");
            edit->setText(QString::fromUtf8(c.typed));
            dialog.findChild<QPushButton *>(c.button)->click();
        });
        // The warning of an unreadable setting comes while the check goes on.
        if (c.typed == std::string("четыре"))
            script.Then<QMessageBox>([](QMessageBox &box) {
                EXPECT_TRUE(box.text().contains("Уставка защиты")) << box.text().toStdString();
                box.accept();
            });
        script.Run([&] { MenuItem(Form(), "CurrentSafersItem")->trigger(); });
        const TElem *breaker = nullptr;
        for (const auto &elem : child->Document().Scheme().Elems().Items())
            if (elem->Name() == "QF1")
                breaker = elem->AsElem();
        ASSERT_NE(breaker, nullptr);
        EXPECT_EQ(breaker->GetText(4), c.setting);
        const QString prefix = "QF1 - завышена: Kч=1.082; завышена: Kч.рез=1.082... ";
        if (c.outcome) {
            EXPECT_TRUE(Lines().contains(prefix + c.outcome)) << Lines().join('\n').toStdString();
            EXPECT_TRUE(Lines().contains("Всего защит: 1"));
        } else {
            EXPECT_EQ(Lines(),
                QStringList({"===Проверка уставок защиты===",
                    "Проверка прервана на QF1: проверено защит 0 из 1"}));
        }
        EXPECT_EQ(child->Editor().Selection().Count(), 0) << "shown only while asked";
        EXPECT_EQ(Modified(), c.setting == std::string("4000"));
        child->Document().SetSaved(true);
        child->close();
    }
}

TEST(SettingQuestion, EnterGoesOnUnlessASettingWasTypedWhichItThenTakes)
{
    struct Case
    {
        const char *typed; // keys typed into the focused field first
        TSettingAnswer::Action action;
        const char *setting;
    };
    const Case cases[] = {
        {"", TSettingAnswer::Action::Skip, ""},
        {"4000", TSettingAnswer::Action::Accept, "4000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        SettingQuestionDialog dialog(
            TSettingQuestion {nullptr, "QF1", "900", "700", "120", "5000"});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget *field = QApplication::focusWidget();
        ASSERT_EQ(field, dialog.findChild<QLineEdit *>("IyEdit"));
        // The proposed value is selected: typing replaces it.
        QTest::keyClicks(field, QString::fromUtf8(c.typed));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(dialog.Answer().action, c.action);
        EXPECT_EQ(dialog.Answer().setting, c.setting);
    }
}

// A run that corrected a setting is one step of the scheme's history: undone from the scheme
// window, the setting and the unchanged mark come back; redone, the correction again.
TEST_F(AnalysisWindowTest, ACorrectionIsOneStepThatTheSchemeWindowUndoes)
{
    SchemeWindow *child = Open("analysis-weak-breaker.vlm");
    Form().Program().Settings().safeCorr = 2; // by the reserve sensitivity, without a question
    const auto setting = [&] {
        for (const auto &elem : child->Document().Scheme().Elems().Items())
            if (elem->Name() == "QF1")
                return elem->GetText(4);
        return std::string("(no QF1)");
    };
    ASSERT_EQ(setting(), "5000");
    MenuItem(Form(), "CurrentSafersItem")->trigger();
    const std::string corrected = setting();
    ASSERT_NE(corrected, "5000");
    EXPECT_TRUE(Modified());
    EXPECT_EQ(
        child->Editor().History().Descriptions(), std::vector<std::string> {"Анализ: исправления"});

    Form().ActivateChild(child);
    MenuItem(Form(), "UndoItem")->trigger();
    EXPECT_EQ(setting(), "5000");
    EXPECT_FALSE(Modified()) << "back at the scheme as read";
    MenuItem(Form(), "RedoItem")->trigger();
    EXPECT_EQ(setting(), corrected);
    EXPECT_TRUE(Modified());
    child->Document().SetSaved(true);
    child->close();
}

} // namespace
} // namespace velmora::test
