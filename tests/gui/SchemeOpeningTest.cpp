// Opening schemes in the program: a file that cannot be read opens no window and says why; a
// file read with faults or with records the library cannot read says so in one message, and a
// scheme read with faults is not written over its file without a question.
#include "GuiTestSupport.h"
#include "TsTranslator.h"
#include "gui/editor/SchemeWindow.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using test::AnswerBoxes;
using test::MainWindowFixture;
using test::MenuItem;

// Reads the file as raw bytes, with no text mode, so line ends and single-byte letters compare
// exactly as they lie on the disk.
std::string Bytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

// Replaces the whole file. The stream is a temporary, destroyed at the end of the statement, so
// the bytes are flushed and the file closed before the program under test opens it.
void WriteBytes(const QString &path, const std::string &bytes)
{
    std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc) << bytes;
}

// Counts the scheme windows after delivering pending deferred deletes. A window that was closed
// through deleteLater stays a child until that event runs, and would be counted here otherwise.
int OpenWindows(MainWindowFixture &fixture)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return static_cast<int>(fixture.Form().Children().size());
}

TEST(SchemeOpening, AFileThatCannotBeReadOpensNoWindowAndSaysWhy)
{
    MainWindowFixture fixture;
    // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero below has
    // no end, so a reader that did not look at the kind of file first would hang on these cases.
    const QString fifo = fixture.Folder() + "/fifo.vlm";
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    struct Case
    {
        const char *name;
        QString path;
        QString reason;
    };
    // Reasons that come from the system are built with strerror, so they match in whatever wording
    // this machine uses. Files of the wrong kind have the program's own wording.
    std::vector<Case> cases = {
        {"a folder", fixture.Folder(), QString::fromUtf8(std::strerror(EISDIR))},
        {"a FIFO", fifo, "не обычный файл"},
        {"a device", "/dev/zero", "не обычный файл"},
        {"a missing file", fixture.Folder() + "/missing.vlm",
            QString::fromUtf8(std::strerror(ENOENT))},
    };
    // Root reads every file, whatever its permissions.
    if (::geteuid() != 0) {
        const QString locked = fixture.CopyOfExample("substation.vlm");
        // An empty permission set takes reading away from the owner too, which gives EACCES on
        // open.
        QFile(locked).setPermissions({});
        cases.push_back(
            {"a file its user may not read", locked, QString::fromUtf8(std::strerror(EACCES))});
    }
    for (const Case &c : cases) {
        const auto boxes
            = AnswerBoxes({QMessageBox::Ok}, [&] { fixture.Form().OpenHandedOver(c.path); });
        // Fatal on a mismatch, because the lines below index boxes[0].
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].title, "Открытие схемы") << c.name;
        EXPECT_TRUE(boxes[0].text.startsWith("Не могу открыть схему " + c.path))
            << c.name << ": " << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.contains(c.reason))
            << c.name << ": " << boxes[0].text.toStdString();
        // Checked inside the loop, so a window left behind is reported under the case that left
        // it.
        EXPECT_EQ(OpenWindows(fixture), 0) << c.name;
    }
}

// A bare file name has to be refused for its form, with a message about the missing path and not
// one about a file that was not found.
TEST(SchemeOpening, AHandOffWithoutAFullPathIsRefused)
{
    MainWindowFixture fixture;
    const auto boxes
        = AnswerBoxes({QMessageBox::Ok}, [&] { fixture.Form().OpenHandedOver("substation.vlm"); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("передана без полного пути")) << boxes[0].text.toStdString();
    EXPECT_EQ(OpenWindows(fixture), 0);
}

TEST(SchemeOpening, KeptRecordsAreListedOnceAndSavedBackWithoutAQuestion)
{
    MainWindowFixture fixture;
    const QString path = fixture.CopyOfExample("substation.vlm");
    std::string bytes = Bytes(path);
    // A kind of a newer library, with a link record, at the head of each section.
    const std::string primitives = "[\xEF\xF0\xE8\xEC\xE8\xF2\xE8\xE2\xFB]\r\n";
    const std::string links = "[\xF1\xF1\xFB\xEB\xEA\xE8]\r\n";
    // The offset is the length of the header line, 1 + 9 + 1 bytes and CR LF, so 13. This relies
    // on the example starting with that header, which puts the new record directly below it.
    bytes.insert(primitives.size(), "5,5:XYZ:X1\r\nA=1\r\n");
    // The header is searched for after the first insertion, which has already moved it. X1 ties
    // this link record to the primitive added above.
    bytes.insert(bytes.find(links) + links.size(), "X1:\r\n-\r\n");
    WriteBytes(path, bytes);

    const auto opened
        = AnswerBoxes({QMessageBox::Ok}, [&] { fixture.Form().OpenHandedOver(path); });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].text.contains("вид XYZ, X1")) << opened[0].text.toStdString();
    // Records of an unknown kind are kept, not counted as errors, which is why saving later needs
    // no question.
    EXPECT_FALSE(opened[0].text.contains("с ошибками")) << opened[0].text.toStdString();
    EXPECT_TRUE(fixture.PanelText("MessagePanel").contains("сохранены примитивы: 1"))
        << fixture.PanelText("MessagePanel").toStdString();

    SchemeWindow *child = fixture.Form().ActiveChild();
    ASSERT_NE(child, nullptr);
    // Marks the scheme as changed without editing it, so that the saved file can be compared with
    // the original byte for byte.
    child->Editor().SetSaved(false);
    const auto saved = AnswerBoxes({}, [&] { MenuItem(fixture.Form(), "SaveItem")->trigger(); });
    EXPECT_TRUE(saved.empty());
    // Holds only if both added records are written back in their places and the rest is unchanged.
    EXPECT_EQ(Bytes(path), bytes);
}

TEST(SchemeOpening, AFileCutInHalfIsReportedAndNotSavedOverWithoutAQuestion)
{
    MainWindowFixture fixture;
    const QString path = fixture.CopyOfExample("substation.vlm");
    std::string bytes = Bytes(path);
    // Inserted at the head of the file, just after the first line end, so that the record survives
    // the cut on the next line.
    bytes.insert(bytes.find("\r\n") + 2, "5,5:XYZ:X1\r\n");
    // The lost second half holds the links section, hence the missing section expected in the
    // report.
    bytes.resize(bytes.size() / 2);
    WriteBytes(path, bytes);

    const auto opened
        = AnswerBoxes({QMessageBox::Ok}, [&] { fixture.Form().OpenHandedOver(path); });
    ASSERT_EQ(opened.size(), 1u) << "the kept record and the faults in one message";
    EXPECT_TRUE(opened[0].text.contains("Схема прочитана с ошибками"))
        << opened[0].text.toStdString();
    EXPECT_TRUE(opened[0].text.contains("вид XYZ, X1")) << opened[0].text.toStdString();
    EXPECT_TRUE(opened[0].text.contains("Нет секции [ссылки]")) << opened[0].text.toStdString();
    EXPECT_TRUE(fixture.PanelText("MessagePanel").startsWith("Схема загружена с ошибками"))
        << fixture.PanelText("MessagePanel").toStdString();
    // Unlike a file that cannot be read, a faulty one does open a window. The check is fatal
    // because ActiveChild() is dereferenced next.
    ASSERT_EQ(OpenWindows(fixture), 1);

    const auto save = [&] { MenuItem(fixture.Form(), "SaveItem")->trigger(); };
    fixture.Form().ActiveChild()->Editor().SetSaved(false);
    const auto refused = AnswerBoxes({QMessageBox::No}, save);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].text, "Схема прочитана с ошибками. Сохранить?");
    EXPECT_EQ(Bytes(path), bytes) << "No leaves the file as it was";
    // A refused save leaves the scheme marked as changed; the mark goes only after the accepted
    // one below.
    EXPECT_EQ(fixture.PanelText("SavedPanel"), "Изм");

    const auto accepted = AnswerBoxes({QMessageBox::Yes}, save);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_NE(Bytes(path), bytes);
    EXPECT_EQ(fixture.PanelText("SavedPanel"), "");
    // Now the file is the scheme's own: the next save asks nothing.
    fixture.Form().ActiveChild()->Editor().SetSaved(false);
    EXPECT_TRUE(AnswerBoxes({}, save).empty());
}

TEST(SchemeOpening, InEnglishTheReportOfAFaultyFileAndTheQuestionBeforeSavingAreEnglish)
{
    // Declared before the fixture, so the translation is installed while the windows are built and
    // is removed only after they are destroyed.
    const test::EnglishInstalled english;
    ASSERT_TRUE(english.Loaded());
    MainWindowFixture fixture;
    const QString path = fixture.CopyOfExample("substation.vlm");
    std::string bytes = Bytes(path);
    bytes.resize(bytes.size() / 2);
    WriteBytes(path, bytes);

    const auto opened
        = AnswerBoxes({QMessageBox::Ok}, [&] { fixture.Form().OpenHandedOver(path); });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].title, "Open Scheme");
    EXPECT_TRUE(opened[0].text.startsWith("Scheme " + path + "\n")) << opened[0].text.toStdString();

    fixture.Form().ActiveChild()->Editor().SetSaved(false);
    const auto refused
        = AnswerBoxes({QMessageBox::No}, [&] { MenuItem(fixture.Form(), "SaveItem")->trigger(); });
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].title, "Save Scheme");
    EXPECT_EQ(refused[0].text, "The scheme was read with errors. Save it?");
    // The answer was No, so the cut file must still be there unchanged.
    EXPECT_EQ(Bytes(path), bytes);
}

} // namespace
} // namespace velmora
