// One running instance per user: the first process claims the lock and listens, a later one
// hands its path over and ends. Runs real sockets and, where it matters, a real second
// process (this test program started again in a helper mode, see GuiTestMain.cpp).
#include "gui/app/SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

namespace velmora {
namespace {

// Builds the bytes a sender puts on the socket: four bytes of tag and four of length, both
// little-endian, then the data. The length is given apart from the data so that a test can make
// the two disagree: Message(1978, 3, "a.vlm") is 13 bytes long and announces 3.
QByteArray Message(quint32 tag, quint32 length, const QByteArray &data)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(tag, bytes.data());
    qToLittleEndian(length, bytes.data() + 4);
    return bytes + data;
}

class SingleInstanceTest : public testing::Test
{
protected:
    // Each call makes a separate object with the same name and folder, so the objects of one test
    // compete for the same lock and socket just as separate processes would. Nothing is claimed
    // until the test calls Claim().
    std::unique_ptr<SingleInstance> Instance() const
    {
        return std::make_unique<SingleInstance>(QStringLiteral("velmora-test"), dir_.path());
    }

    // Starts this test program as another Velmora process.
    std::unique_ptr<QProcess> StartSecondProcess(const QString &mode,
        const QString &path = QString(), const QString &workingFolder = QString(),
        bool forwardOutput = true) const
    {
        auto process = std::make_unique<QProcess>();
        // Forwarded channels go straight to this program's output and cannot be read back. A test
        // that needs the child's standard output passes false, which forwards the error channel
        // alone.
        process->setProcessChannelMode(
            forwardOutput ? QProcess::ForwardedChannels : QProcess::ForwardedErrorChannel);
        if (!workingFolder.isEmpty())
            process->setWorkingDirectory(workingFolder);
        // The helper gets the same name and folder as Instance() uses, otherwise the two processes
        // would never meet. The path comes last and is left out when empty.
        QStringList arguments {mode, QStringLiteral("velmora-test"), dir_.path()};
        if (!path.isEmpty())
            arguments << path;
        // The start is asynchronous, and destroying a QProcess kills a child that still runs, so
        // the caller keeps the returned object until the child has finished.
        process->start(QCoreApplication::applicationFilePath(), arguments);
        return process;
    }

    // A hand-off waits for the answer, which the running instance gives from its event loop,
    // so in one process the sender runs on a thread of its own.
    static std::future<bool> HandOffAsync(const SingleInstance &sender, const QString &path)
    {
        // The sender is captured by reference and must outlive the thread. A future from
        // std::async waits for its thread when destroyed, so declaring the sender before the
        // future is enough, even when an assertion leaves the test early.
        return std::async(std::launch::async, [&sender, path] { return sender.HandOff(path); });
    }

    // Made anew for each test and removed with it, so no lock or socket is carried from one test
    // to the next.
    QTemporaryDir dir_;
};

TEST_F(SingleInstanceTest, FirstClaimsAndASecondHandsItsPathOver)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    first->StartDelivery();
    ASSERT_TRUE(first->IsListening());
    auto second = Instance();
    // The first object still lives and holds the claim, so the second has to be refused and must
    // not start a server of its own.
    ASSERT_FALSE(second->Claim());
    EXPECT_FALSE(second->IsListening());

    // The spies are attached before the sender starts, so no signal can be emitted unseen.
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    QSignalSpy activations(first.get(), &SingleInstance::activationRequested);
    auto sent = HandOffAsync(*second, QStringLiteral("schemes/a.vlm"));
    // wait() runs this thread's event loop, which brings the signal in. get() only blocks, so it
    // comes after.
    ASSERT_TRUE(paths.wait(10000));
    EXPECT_TRUE(sent.get());
    // Sender and receiver share one process here and so one current folder. The test with a second
    // process tells the two folders apart.
    EXPECT_EQ(paths.at(0).at(0).toString(), QDir::current().absoluteFilePath("schemes/a.vlm"))
        << "a relative path is made absolute against the sender's folder";
    EXPECT_EQ(activations.size(), 1);
}

TEST_F(SingleInstanceTest, HandOffWithoutAPathOnlyActivates)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    first->StartDelivery();
    auto second = Instance();
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    QSignalSpy activations(first.get(), &SingleInstance::activationRequested);
    // A null path is the hand-off of a program started without a file.
    auto sent = HandOffAsync(*second, QString());
    ASSERT_TRUE(activations.wait(10000));
    EXPECT_TRUE(sent.get());
    // Gives a path signal that is still queued the chance to arrive before the count is expected
    // to be zero.
    QCoreApplication::processEvents();
    EXPECT_EQ(paths.size(), 0);
}

TEST_F(SingleInstanceTest, SecondProcessHandsOverAPathRelativeToItsFolder)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    first->StartDelivery();
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    // Spaces and Cyrillic letters in both the folder and the file name check that the path
    // survives the command line and the socket unchanged.
    const QString work = dir_.filePath(QStringLiteral("рабочая папка"));
    ASSERT_TRUE(QDir().mkpath(work));

    // The child runs in the work folder while this process stays in its own, so a path resolved on
    // the receiving side would come out different.
    auto process = StartSecondProcess(
        QStringLiteral("--hand-off"), QStringLiteral("Схемы/подстанция 1.vlm"), work);
    ASSERT_TRUE(paths.wait(30000)) << "no hand-off arrived from the second process";
    // Comes after the path has arrived because waitForFinished blocks without running this
    // thread's event loop. The exit code means something only once the child has ended.
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitCode(), 0) << "the second process got no answer";
    EXPECT_EQ(paths.at(0).at(0).toString(), work + QStringLiteral("/Схемы/подстанция 1.vlm"));
}

TEST_F(SingleInstanceTest, LockOfACrashedInstanceIsTakenOver)
{
    auto crashed = StartSecondProcess(QStringLiteral("--claim-and-crash"));
    ASSERT_TRUE(crashed->waitForFinished(30000));
    ASSERT_EQ(crashed->exitCode(), 0);
    // Without a lock left behind the claim below would succeed in an empty folder and prove
    // nothing about taking over.
    ASSERT_TRUE(QFileInfo::exists(dir_.filePath("velmora-test.lock")))
        << "the crashed process should have left its lock";

    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    first->StartDelivery();
    ASSERT_TRUE(first->IsListening()) << "the crashed instance's socket file was not replaced";
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    auto second = Instance();
    auto sent = HandOffAsync(*second, QStringLiteral("/tmp/x.vlm"));
    ASSERT_TRUE(paths.wait(10000));
    EXPECT_TRUE(sent.get());
}

TEST_F(SingleInstanceTest, LockOfALongRunningInstanceIsNotTakenOver)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    first->StartDelivery();
    // The lock file is made to look two days old while its holder still lives: age alone must not
    // make a lock count as abandoned. The file has to be open for setFileTime to work, and
    // ReadWrite leaves its content in place.
    QFile lock(dir_.filePath("velmora-test.lock"));
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(
        QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    lock.close();
    EXPECT_FALSE(Instance()->Claim());
}

TEST_F(SingleInstanceTest, HandOffFailsWhenNoInstanceAnswers)
{
    auto sender = Instance();
    // Nobody has claimed the folder, so there is no answer to wait for. The explicit limit of 300
    // keeps the test short.
    EXPECT_FALSE(sender->HandOff(QStringLiteral("/tmp/x.vlm"), 300));
}

TEST_F(SingleInstanceTest, SocketOpensOnlyForItsUser)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    first->StartDelivery();
    // The server name is the full path of the socket file, so its permissions can be read like
    // those of any file.
    const QFileInfo socket(first->ServerName());
    ASSERT_TRUE(socket.exists());
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Qt keeps one hex digit each for owner, user, group and other, which is why the message
    // prints in base 16. 0x7700 leaves nothing under the mask; 0x7704 would let others read and
    // fail.
    EXPECT_FALSE(socket.permissions() & others)
        << "permissions " << QString::number(socket.permissions(), 16).toStdString();
}

TEST_F(SingleInstanceTest, HandOffsWaitUntilTheWindowCanTakeThem)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    // StartDelivery() has not been called yet: the lock is held, but no path may be passed on.
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    auto second = Instance();
    auto third = Instance();
    auto sentFirst = HandOffAsync(*second, QStringLiteral("/tmp/one.vlm"));
    // Lets the first hand-off reach the instance before the second one starts. The order checked
    // at the end depends on this pause.
    QTest::qWait(300);
    auto sentSecond = HandOffAsync(*third, QStringLiteral("/tmp/two.vlm"));
    QTest::qWait(300);
    EXPECT_EQ(paths.size(), 0) << "nobody could open a path yet";
    // A wait of zero seconds only asks for the state; timeout means that HandOff has not returned
    // yet.
    EXPECT_EQ(sentFirst.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "a sender was answered before its path was taken";

    first->StartDelivery();
    EXPECT_TRUE(sentFirst.get());
    EXPECT_TRUE(sentSecond.get());
    // No events run between StartDelivery() and this count, so both paths must be out already, in
    // their order of arrival. It is an assertion because the lines below index both entries.
    ASSERT_EQ(paths.size(), 2);
    EXPECT_EQ(paths.at(0).at(0).toString(), QStringLiteral("/tmp/one.vlm"));
    EXPECT_EQ(paths.at(1).at(0).toString(), QStringLiteral("/tmp/two.vlm"));
}

// The window is busy for longer than any sender waits (a huge scheme opening, a check): the
// hand-off is taken at once all the same, and the scheme opens when the window is free.
TEST_F(SingleInstanceTest, ABusyWindowTakesAHandOffAtOnceAndOpensItWhenFree)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    first->StartDelivery();
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    auto second = Instance();
    // The sender's limit of 500 is far shorter than the five seconds this thread may stay blocked,
    // so an answer that needed this thread's event loop would come too late.
    auto sent = std::async(std::launch::async,
        [&second] { return second->HandOff(QStringLiteral("/tmp/busy.vlm"), 500); });
    // This thread runs no events meanwhile, as a window busy with one long operation.
    ASSERT_EQ(sent.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(sent.get());
    // The sender already has its yes, but the signal waits for this thread to run events again,
    // which the next line does.
    EXPECT_EQ(paths.size(), 0);
    ASSERT_TRUE(paths.wait(10000));
    EXPECT_EQ(paths.at(0).at(0).toString(), QStringLiteral("/tmp/busy.vlm"));
}

// While the window is still being built, a sender is told that its path waits and waits past
// its own time; a sender that goes away meanwhile has its path dropped, never opened.
TEST_F(SingleInstanceTest, AHandOffWaitsForAWindowBeingBuiltForAsLongAsItTakes)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    {
        // The block ends the client's life: its socket closes at the brace, before StartDelivery()
        // runs, and that makes it the sender that went away.
        QLocalSocket gone;
        gone.connectToServer(first->ServerName());
        ASSERT_TRUE(gone.waitForConnected(5000));
        const QByteArray path("/tmp/gone.vlm");
        // Written by hand instead of through HandOff so that the connection can be dropped half
        // way. The announced length is 13, the size of the path in bytes.
        gone.write(Message(1978, static_cast<quint32>(path.size()), path));
        ASSERT_TRUE(gone.waitForReadyRead(5000));
        // The single byte 2 tells the sender that its path is held until the window is there. It
        // is not yet the final answer.
        EXPECT_EQ(gone.readAll(), QByteArray("\2"));
    }
    auto second = Instance();
    auto sent = std::async(std::launch::async,
        [&second] { return second->HandOff(QStringLiteral("/tmp/later.vlm"), 300); });
    // One second is well past the sender's own limit of 300, so a sender still waiting has been
    // told to.
    EXPECT_EQ(sent.wait_for(std::chrono::seconds(1)), std::future_status::timeout)
        << "the sender gave up on a path that waits for the window";

    first->StartDelivery();
    EXPECT_TRUE(sent.get());
    // Exactly one path: the one from the closed connection must not show up beside it.
    ASSERT_EQ(paths.size(), 1);
    EXPECT_EQ(paths.at(0).at(0).toString(), QStringLiteral("/tmp/later.vlm"));
}

TEST_F(SingleInstanceTest, TwoProgramsStartedTogetherBothGetTheirSchemesOpened)
{
    // The race is lost or won in milliseconds; a few rounds make a lost path show.
    for (int round = 0; round < 4; ++round) {
        const QString a = QStringLiteral("/schemes/a%1.vlm").arg(round);
        const QString b = QStringLiteral("/schemes/b%1.vlm").arg(round);
        // The false keeps standard output readable, since the check below looks for the lines
        // printed there.
        auto one = StartSecondProcess(QStringLiteral("--start"), a, QString(), false);
        auto other = StartSecondProcess(QStringLiteral("--start"), b, QString(), false);
        ASSERT_TRUE(one->waitForFinished(60000));
        ASSERT_TRUE(other->waitForFinished(60000));
        EXPECT_EQ(one->exitCode(), 0) << "round " << round;
        EXPECT_EQ(other->exitCode(), 0) << "round " << round;
        // Either process may win the lock and open both schemes, or each may open its own. Joining
        // the two outputs lets the test accept any winner.
        const QString printed
            = QString::fromUtf8(one->readAllStandardOutput() + other->readAllStandardOutput());
        EXPECT_TRUE(printed.contains(QStringLiteral("opened ") + a))
            << "round " << round << ": " << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("opened ") + b))
            << "round " << round << ": " << printed.toStdString();
    }
}

// Another local user must not be able to take the hand-off over: with a folder, lock or
// socket of theirs the program runs on its own and hands nothing to them.
TEST_F(SingleInstanceTest, FolderThatOthersCanWriteIsNotUsed)
{
    // Mode 0777 lets everybody write to a folder that is otherwise sound, so the mode is the only
    // reason to refuse it.
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0777), 0);
    auto first = Instance();
    // Claim() returning true means that this process should go on starting, not that it holds the
    // lock. Here it goes on without listening and without leaving a lock file.
    EXPECT_TRUE(first->Claim()) << "the program still starts";
    EXPECT_FALSE(first->IsListening());
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("velmora-test.lock")));
    EXPECT_FALSE(Instance()->HandOff(QStringLiteral("/tmp/x.vlm"), 300));
}

// Repeats the checks with files that really belong to another user. Giving a file away needs root,
// so for any other user SetUp() skips these tests before their bodies run.
class ForeignOwnerTest : public SingleInstanceTest
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can give a file to another user";
    }
    static constexpr uid_t kNobody = 65534;

    // Returns void because ASSERT_EQ needs it. A failure ends this helper only, and the calling
    // test runs on.
    static void GiveAway(const QString &path)
    {
        // lchown changes a symbolic link itself and never the file it points to.
        ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    }
};

TEST_F(ForeignOwnerTest, FolderPlantedByAnotherUserIsNotUsed)
{
    const QString planted = dir_.filePath(QStringLiteral("planted"));
    ASSERT_TRUE(QDir().mkdir(planted));
    // The mode is private, so the foreign owner is all that is wrong with this folder.
    ASSERT_EQ(::chmod(QFile::encodeName(planted).constData(), 0700), 0);
    GiveAway(planted);
    SingleInstance first(QStringLiteral("velmora-test"), planted);
    EXPECT_TRUE(first.Claim());
    EXPECT_FALSE(first.IsListening());
    EXPECT_FALSE(QFileInfo::exists(QDir(planted).filePath("velmora-test.lock")));
    SingleInstance second(QStringLiteral("velmora-test"), planted);
    EXPECT_FALSE(second.HandOff(QStringLiteral("/tmp/x.vlm"), 300));
}

TEST_F(ForeignOwnerTest, LockOrSocketOfAnotherUserIsNotUsed)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    first->StartDelivery();
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    // The server goes on listening behind the socket and would answer, so the refusal below can
    // only come from looking at the owner of the file.
    GiveAway(first->ServerName());
    auto second = Instance();
    EXPECT_FALSE(second->HandOff(QStringLiteral("/tmp/x.vlm"), 500))
        << "a socket of another user was trusted";
    QCoreApplication::processEvents();
    EXPECT_EQ(paths.size(), 0);

    // The first instance has to be gone before the lock is planted. Otherwise the third would meet
    // the claim of a living instance instead of a foreign file.
    first.reset();
    const QString lock = dir_.filePath("velmora-test.lock");
    QFile planted(lock);
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.close();
    GiveAway(lock);
    auto third = Instance();
    EXPECT_TRUE(third->Claim()) << "the program still starts";
    EXPECT_FALSE(third->IsListening()) << "a lock of another user was taken over";
}

TEST_F(ForeignOwnerTest, RuntimeFolderOfAnotherUserGivesWayToAPrivateOne)
{
    const QString runtime = dir_.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkdir(runtime));
    GiveAway(runtime);
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("cache"))));
    const QString folder = SingleInstance::DefaultFolder();
    // Both variables are put back before the first check, so a failing assertion cannot leave this
    // test's folders set for the tests after it.
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    qputenv("XDG_CACHE_HOME", oldCache);

    EXPECT_TRUE(folder.startsWith(dir_.filePath(QStringLiteral("cache")))) << folder.toStdString();
    SingleInstance instance(QStringLiteral("velmora-test"), folder);
    ASSERT_TRUE(instance.Claim());
    EXPECT_TRUE(instance.IsListening());
    EXPECT_TRUE(SingleInstance::IsPrivateFolder(folder));
    struct stat info
    { };
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    // st_mode also carries the file type; the mask keeps the permission bits alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "only its user may enter the folder";
}

// What a sender that is not a Velmora start, or a broken one, might write. None of it may
// crash the running instance, open anything or keep the connection.
struct BadInput
{
    const char *name;
    QByteArray bytes;
};

TEST_F(SingleInstanceTest, MalformedHandOffsAreDroppedAtOnce)
{
    // 1979 stands where 1978 is accepted, and a length of 3 before five bytes leaves two over. The
    // zero byte case passes its size because a QByteArray made from a plain literal would end at
    // the zero.
    const BadInput cases[] = {
        {"another tag", Message(1979, 5, "a.vlm")},
        {"a length over the limit", Message(1978, 0x7fffffff, "a.vlm")},
        {"more bytes than the length", Message(1978, 3, "a.vlm")},
        {"a zero byte inside the path", Message(1978, 5, QByteArray("a\0vlm", 5))},
        {"bytes that are not UTF-8", Message(1978, 5, "a\xff.vlm")},
    };
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    first->StartDelivery();
    first->SetReadTimeout(60000); // so that only the check can have dropped the connection
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    QSignalSpy activations(first.get(), &SingleInstance::activationRequested);

    for (const BadInput &c : cases) {
        QLocalSocket client;
        QSignalSpy closed(&client, &QLocalSocket::disconnected);
        client.connectToServer(first->ServerName());
        ASSERT_TRUE(client.waitForConnected(5000)) << c.name;
        client.write(c.bytes);
        // The wait of 10000 is shorter than the read timeout of 60000 set above, so a connection
        // dropped merely for being slow would fail here.
        EXPECT_TRUE(closed.wait(10000)) << c.name << ": connection kept";
        EXPECT_TRUE(client.readAll().isEmpty()) << c.name << ": answered";
    }
    EXPECT_EQ(paths.size(), 0);
    EXPECT_EQ(activations.size(), 0);

    // The instance still takes a proper hand-off afterwards.
    auto second = Instance();
    auto sent = HandOffAsync(*second, QStringLiteral("/tmp/after.vlm"));
    ASSERT_TRUE(paths.wait(10000));
    EXPECT_TRUE(sent.get());
}

TEST_F(SingleInstanceTest, SenderThatStopsHalfWayIsDroppedAfterTheTimeout)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    first->StartDelivery();
    first->SetReadTimeout(300);
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);

    // One sender stops inside the data, with 3 of 10 announced bytes, the other inside the header:
    // ba 07 are the two low bytes of the tag 1978, which is 0x07ba.
    for (const QByteArray &part : {Message(1978, 10, "abc"), QByteArray("\xba\x07", 2)}) {
        QLocalSocket client;
        QSignalSpy closed(&client, &QLocalSocket::disconnected);
        client.connectToServer(first->ServerName());
        ASSERT_TRUE(client.waitForConnected(5000));
        client.write(part);
        EXPECT_TRUE(closed.wait(10000)) << "a stalled sender kept its connection";
    }
    EXPECT_EQ(paths.size(), 0);
}

TEST_F(SingleInstanceTest, HandOffArrivingInPiecesIsAccepted)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    first->StartDelivery();
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    QLocalSocket client;
    client.connectToServer(first->ServerName());
    ASSERT_TRUE(client.waitForConnected(5000));
    // The length counts bytes, not characters: the path has 8 characters, but ы takes two bytes in
    // UTF-8, which makes 9.
    const QByteArray message = Message(1978, 9, "/x/ы.vlm");
    // Sends 17 pieces, so the cuts fall inside the tag, the length and the two bytes of ы. The
    // flush and the short pause keep the bytes from being gathered into one write.
    for (char byte : message) {
        client.write(&byte, 1);
        client.flush();
        QTest::qWait(2);
    }
    // The pause after the last byte may already have delivered the signal. Waiting then would be
    // for a second one that never comes.
    if (paths.isEmpty()) {
        ASSERT_TRUE(paths.wait(10000));
    }
    EXPECT_EQ(paths.at(0).at(0).toString(), QStringLiteral("/x/ы.vlm"));
}

} // namespace
} // namespace velmora
