// One running instance per user: the first process claims the lock and listens, a later one
// hands its path over and ends. Runs real sockets and, where it matters, a real second
// process (this test program started again in a helper mode, see GuiTestMain.cpp).
#include "app/SingleInstance.h"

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

#include <future>
#include <string>

namespace velmora {
namespace {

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
    std::unique_ptr<SingleInstance> Instance() const
    {
        return std::make_unique<SingleInstance>(QStringLiteral("velmora-test"), dir_.path());
    }

    // Starts this test program as another Velmora process.
    std::unique_ptr<QProcess> StartSecondProcess(const QString &mode,
        const QString &path = QString(), const QString &workingFolder = QString()) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        if (!workingFolder.isEmpty())
            process->setWorkingDirectory(workingFolder);
        QStringList arguments {mode, QStringLiteral("velmora-test"), dir_.path()};
        if (!path.isEmpty())
            arguments << path;
        process->start(QCoreApplication::applicationFilePath(), arguments);
        return process;
    }

    // A hand-off waits for the answer, which the running instance gives from its event loop,
    // so in one process the sender runs on a thread of its own.
    static std::future<bool> HandOffAsync(const SingleInstance &sender, const QString &path)
    {
        return std::async(std::launch::async, [&sender, path] { return sender.HandOff(path); });
    }

    QTemporaryDir dir_;
};

TEST_F(SingleInstanceTest, FirstClaimsAndASecondHandsItsPathOver)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    ASSERT_TRUE(first->IsListening());
    auto second = Instance();
    ASSERT_FALSE(second->Claim());
    EXPECT_FALSE(second->IsListening());

    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    QSignalSpy activations(first.get(), &SingleInstance::activationRequested);
    auto sent = HandOffAsync(*second, QStringLiteral("schemes/a.vlm"));
    ASSERT_TRUE(paths.wait(10000));
    EXPECT_TRUE(sent.get());
    EXPECT_EQ(paths.at(0).at(0).toString(), QDir::current().absoluteFilePath("schemes/a.vlm"))
        << "a relative path is made absolute against the sender's folder";
    EXPECT_EQ(activations.size(), 1);
}

TEST_F(SingleInstanceTest, HandOffWithoutAPathOnlyActivates)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    auto second = Instance();
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    QSignalSpy activations(first.get(), &SingleInstance::activationRequested);
    auto sent = HandOffAsync(*second, QString());
    ASSERT_TRUE(activations.wait(10000));
    EXPECT_TRUE(sent.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(paths.size(), 0);
}

TEST_F(SingleInstanceTest, SecondProcessHandsOverAPathRelativeToItsFolder)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    const QString work = dir_.filePath(QStringLiteral("рабочая папка"));
    ASSERT_TRUE(QDir().mkpath(work));

    auto process = StartSecondProcess(
        QStringLiteral("--hand-off"), QStringLiteral("Схемы/подстанция 1.vlm"), work);
    ASSERT_TRUE(paths.wait(30000)) << "no hand-off arrived from the second process";
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitCode(), 0) << "the second process got no answer";
    EXPECT_EQ(paths.at(0).at(0).toString(), work + QStringLiteral("/Схемы/подстанция 1.vlm"));
}

TEST_F(SingleInstanceTest, LockOfACrashedInstanceIsTakenOver)
{
    auto crashed = StartSecondProcess(QStringLiteral("--claim-and-crash"));
    ASSERT_TRUE(crashed->waitForFinished(30000));
    ASSERT_EQ(crashed->exitCode(), 0);
    ASSERT_TRUE(QFileInfo::exists(dir_.filePath("velmora-test.lock")))
        << "the crashed process should have left its lock";

    auto first = Instance();
    ASSERT_TRUE(first->Claim());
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
    EXPECT_FALSE(sender->HandOff(QStringLiteral("/tmp/x.vlm"), 300));
}

TEST_F(SingleInstanceTest, SocketOpensOnlyForItsUser)
{
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    const QFileInfo socket(first->ServerName());
    ASSERT_TRUE(socket.exists());
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(socket.permissions() & others)
        << "permissions " << QString::number(socket.permissions(), 16).toStdString();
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
    const BadInput cases[] = {
        {"another tag", Message(1979, 5, "a.vlm")},
        {"a length over the limit", Message(1978, 0x7fffffff, "a.vlm")},
        {"more bytes than the length", Message(1978, 3, "a.vlm")},
        {"a zero byte inside the path", Message(1978, 5, QByteArray("a\0vlm", 5))},
        {"bytes that are not UTF-8", Message(1978, 5, "a\xff.vlm")},
    };
    auto first = Instance();
    ASSERT_TRUE(first->Claim());
    first->SetReadTimeout(60000); // so that only the check can have dropped the connection
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    QSignalSpy activations(first.get(), &SingleInstance::activationRequested);

    for (const BadInput &c : cases) {
        QLocalSocket client;
        QSignalSpy closed(&client, &QLocalSocket::disconnected);
        client.connectToServer(first->ServerName());
        ASSERT_TRUE(client.waitForConnected(5000)) << c.name;
        client.write(c.bytes);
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
    first->SetReadTimeout(300);
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);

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
    QSignalSpy paths(first.get(), &SingleInstance::pathReceived);
    QLocalSocket client;
    client.connectToServer(first->ServerName());
    ASSERT_TRUE(client.waitForConnected(5000));
    const QByteArray message = Message(1978, 9, "/x/ы.vlm");
    for (char byte : message) {
        client.write(&byte, 1);
        client.flush();
        QTest::qWait(2);
    }
    if (paths.isEmpty()) {
        ASSERT_TRUE(paths.wait(10000));
    }
    EXPECT_EQ(paths.at(0).at(0).toString(), QStringLiteral("/x/ы.vlm"));
}

} // namespace
} // namespace velmora
