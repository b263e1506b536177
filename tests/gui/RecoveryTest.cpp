// Recovery copies as the user meets them: written while a scheme holds changes, gone once it
// holds none, outliving a real kill of the program, and offered at the next start.
#include "GuiTestSupport.h"

#include "core/app/Recovery.h"
#include "core/document/SchemeFile.h"
#include "core/editor/Deletion.h"
#include "core/editor/EditCommands.h"
#include "core/text/TextFile.h"
#include "gui/editor/SchemeWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace velmora::test {
namespace {

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString RecoveryFolderOf(const MainWindowFixture &fixture)
{
    return fixture.DataFolder() + "/recovery";
}

QStringList CopiesIn(const MainWindowFixture &fixture)
{
    return QDir(RecoveryFolderOf(fixture)).entryList({"*.vlm"}, QDir::Files);
}

// Waits, serving the event loop, until the condition holds or a generous time has passed.
bool WaitFor(const std::function<bool()> &condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 30000)
            return false;
        QTest::qWait(20);
    }
    return true;
}

std::vector<std::string> SchemeLines(SchemeWindow &window)
{
    return SchemeFileLines(window.Document().Scheme(), [](int) {});
}

void DeleteFirstElement(SchemeWindow &window)
{
    window.Editor().Scheme().Elems().Elem(0).SetSelected(true);
    DeleteSelected(window.Editor());
}

// The scheme of a real program, changed there and autosaved, survives a kill -9 of that
// program: the next start offers the copy, which opens as the changed scheme of the file, and
// the scheme's own file was never touched.
TEST(Recovery, AChangedSchemeOutlivesAKillAndOpensAtTheNextStart)
{
    MainWindowFixture fixture;
    fixture.Shutdown();
    const QString scheme = fixture.CopyOfExample("substation.vlm");
    const QByteArray original = Bytes(scheme);
    const QString changed = fixture.Folder() + "/changed.txt";

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(VELMORA_KILLED_PROGRAM),
        {fixture.Folder(), scheme, changed, QStringLiteral("100")});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(WaitFor(
        [&] { return !CopiesIn(fixture).isEmpty() || program.state() == QProcess::NotRunning; }));
    ASSERT_EQ(program.state(), QProcess::Running) << "exit code " << program.exitCode();
    program.kill(); // SIGKILL: nothing of the program runs any more
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(Bytes(scheme), original) << "the autosave never writes the scheme's file";
    const std::optional<std::vector<std::string>> expected = ReadTextLines(changed.toStdString());
    ASSERT_TRUE(expected.has_value());

    fixture.Start();
    ASSERT_TRUE(fixture.Form().Children().isEmpty()) << "nothing opens before the question";
    const std::vector<AnsweredBox> boxes
        = AnswerBoxes({QMessageBox::Yes}, [&] { fixture.Form().OfferRecovery(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(scheme)) << boxes[0].text.toStdString();
    ASSERT_EQ(fixture.Form().Children().size(), 1);
    SchemeWindow &window = *fixture.Form().Children().first();
    EXPECT_EQ(window.FilePath(), scheme);
    EXPECT_EQ(SchemeLines(window), *expected) << "the recovered scheme is the changed one";
    EXPECT_FALSE(window.Document().IsSaved());
    EXPECT_EQ(fixture.PanelText("SavedPanel"), "Изм");
    EXPECT_EQ(CopiesIn(fixture).size(), 1) << "the copy stays until the scheme is saved";

    fixture.Form().SaveActiveScheme();
    EXPECT_TRUE(CopiesIn(fixture).isEmpty());
    EXPECT_EQ(ReadTextLines(scheme.toStdString()), expected);
}

// The three answers to the question at start-up, on copies left in the folder.
TEST(Recovery, TheAnswersOpenRemoveOrKeepTheCopy)
{
    struct Case
    {
        QMessageBox::StandardButton answer;
        int windows;
        int copiesLeft;
    };
    const Case cases[] = {
        {QMessageBox::Yes, 1, 1},
        {QMessageBox::No, 0, 0},
        {QMessageBox::Cancel, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        MainWindowFixture fixture;
        const QString scheme = fixture.CopyOfExample("two-inputs.vlm");
        // Saved well before the copy is written.
        QFile(scheme).setFileTime(
            QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
        fixture.Form().OpenHandedOver(scheme);
        SchemeWindow *window = fixture.Form().ActiveChild();
        ASSERT_NE(window, nullptr);
        DeleteFirstElement(*window);
        const std::vector<std::string> changed = SchemeLines(*window);
        // What a kill leaves: the copy, and the window never closed.
        const RecoveryFolder folder(RecoveryFolderOf(fixture).toStdString());
        FileError error;
        ASSERT_TRUE(folder.Write(folder.NewId(), window->Document(), &error)) << error.reason;
        window->Editor().SetSaved(true);
        AnswerBoxes({}, [&] { fixture.Restart(); });

        AnswerBoxes({c.answer}, [&] { fixture.Form().OfferRecovery(); });
        EXPECT_EQ(fixture.Form().Children().size(), c.windows);
        EXPECT_EQ(CopiesIn(fixture).size(), c.copiesLeft);
        if (c.windows == 1) {
            EXPECT_EQ(SchemeLines(*fixture.Form().Children().first()), changed);
        }
        // Opening the file after the question finds the recovered window.
        fixture.Form().OpenHandedOver(scheme);
        EXPECT_EQ(fixture.Form().Children().size(), 1);
    }
}

// While the program runs: a changed scheme gets its copy at the next tick, without a word and
// without touching its file or its mark; undone to where it was saved, saved or closed, it
// needs none and the copy goes.
TEST(Recovery, TheCopyFollowsWhetherTheSchemeHoldsChanges)
{
    MainWindowFixture fixture;
    const QString scheme = fixture.CopyOfExample("substation.vlm");
    const QByteArray original = Bytes(scheme);
    fixture.Form().OpenHandedOver(scheme);
    SchemeWindow &window = *fixture.Form().ActiveChild();
    fixture.Form().SetAutosaveInterval(std::chrono::milliseconds(20));
    const auto copyWritten = [&] { return CopiesIn(fixture).size() == 1; };
    const auto copyGone = [&] { return CopiesIn(fixture).isEmpty(); };

    QTest::qWait(100);
    EXPECT_TRUE(copyGone()) << "an unchanged scheme has no copy";

    DeleteFirstElement(window);
    ASSERT_TRUE(WaitFor(copyWritten));
    const RecoveryFolder folder(RecoveryFolderOf(fixture).toStdString());
    const std::vector<RecoveryCopy> left = folder.Left();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].schemePath, scheme.toStdString());
    EXPECT_EQ(ReadTextLines(left[0].copyPath), SchemeLines(window));
    EXPECT_EQ(Bytes(scheme), original);
    EXPECT_EQ(fixture.PanelText("SavedPanel"), "Изм");

    MenuItem(fixture.Form(), "UndoItem")->trigger();
    EXPECT_EQ(fixture.PanelText("SavedPanel"), "");
    EXPECT_TRUE(WaitFor(copyGone)) << "undone to the saved scheme";

    DeleteFirstElement(window);
    ASSERT_TRUE(WaitFor(copyWritten));
    fixture.Form().SaveActiveScheme();
    EXPECT_TRUE(copyGone()) << "a save removes it at once";

    DeleteFirstElement(window);
    ASSERT_TRUE(WaitFor(copyWritten));
    AnswerBoxes({QMessageBox::No}, [&] { MenuItem(fixture.Form(), "CloseItem")->trigger(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(copyGone()) << "closed without saving, the changes were given up";
}

} // namespace
} // namespace velmora::test
