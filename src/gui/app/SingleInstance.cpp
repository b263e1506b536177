#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace velmora {

namespace {

constexpr int kHeaderBytes = 8;
constexpr char kAnswer = '\1';

QByteArray HandOffMessage(const QByteArray &path)
{
    QByteArray message(kHeaderBytes, '\0');
    qToLittleEndian<quint32>(SingleInstance::kHandOffTag, message.data());
    qToLittleEndian<quint32>(static_cast<quint32>(path.size()), message.data() + 4);
    return message + path;
}

// The path of a complete hand-off, or nothing when the bytes are not one (yet).
enum class Parse
{
    Incomplete,
    Rejected,
    Complete,
};

Parse ParseHandOff(const QByteArray &bytes, QString *path)
{
    if (bytes.size() >= 4
        && qFromLittleEndian<quint32>(bytes.constData()) != SingleInstance::kHandOffTag)
        return Parse::Rejected;
    if (bytes.size() < kHeaderBytes)
        return Parse::Incomplete;
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + 4);
    if (length > SingleInstance::kMaxPathBytes)
        return Parse::Rejected;
    if (bytes.size() < kHeaderBytes + static_cast<qsizetype>(length))
        return Parse::Incomplete;
    if (bytes.size() > kHeaderBytes + static_cast<qsizetype>(length))
        return Parse::Rejected;
    const QByteArray data = bytes.mid(kHeaderBytes);
    // No file name holds a zero byte or bytes that are not UTF-8.
    if (data.contains('\0'))
        return Parse::Rejected;
    QStringDecoder decoder(QStringDecoder::Utf8);
    *path = decoder.decode(data);
    return decoder.hasError() ? Parse::Rejected : Parse::Complete;
}

} // namespace

SingleInstance::SingleInstance(const QString &name, const QString &folder, QObject *parent)
    : QObject(parent), name_(name), folder_(folder)
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultName()
{
#ifdef Q_OS_UNIX
    return QStringLiteral("velmora-") + QString::number(::getuid());
#else
    return QStringLiteral("velmora-") + qEnvironmentVariable("USERNAME");
#endif
}

QString SingleInstance::DefaultFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString SingleInstance::ServerName() const
{
    return QDir(folder_).filePath(name_ + QStringLiteral(".socket"));
}

QString SingleInstance::AbsoluteSchemePath(const QString &path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

bool SingleInstance::Claim()
{
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath(name_ + QStringLiteral(".lock")));
    // Only a lock whose process has ended is stale; a long-running instance keeps its lock.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        const bool heldByAnother = lock_->error() == QLockFile::LockFailedError;
        lock_.reset();
        // Without a lock this process cannot tell whether it is alone; it runs on its own
        // rather than not at all, and leaves any socket alone.
        return !heldByAnother;
    }
    // The socket file of a crashed instance would make listening fail.
    QLocalServer::removeServer(ServerName());
    server_.listen(ServerName());
    return true;
}

void SingleInstance::Accept()
{
    while (QLocalSocket *socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A sender that stops half-way must not keep its connection for ever.
        QTimer::singleShot(readTimeoutMs_, socket, [socket] { socket->abort(); });
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            received->append(socket->readAll());
            QString path;
            switch (ParseHandOff(*received, &path)) {
            case Parse::Incomplete:
                return;
            case Parse::Rejected:
                socket->abort();
                return;
            case Parse::Complete:
                break;
            }
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            socket->write(&kAnswer, 1);
            socket->flush();
            socket->disconnectFromServer();
            emit activationRequested();
            if (!path.isEmpty())
                emit pathReceived(path);
        });
    }
}

bool SingleInstance::HandOff(const QString &path, int timeoutMs) const
{
    const QByteArray bytes = AbsoluteSchemePath(path).toUtf8();
    if (bytes.size() > static_cast<qsizetype>(kMaxPathBytes))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The running instance takes its lock before it listens, so it may not answer yet.
    for (;;) {
        socket.connectToServer(ServerName());
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    socket.write(HandOffMessage(bytes));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    char answer = 0;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    return socket.getChar(&answer) && answer == kAnswer;
}

} // namespace velmora
