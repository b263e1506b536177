#include "gui/app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

constexpr int kHeaderBytes = 8;
// The answers: the window has the path; the path waits for the window being built.
constexpr char kTaken = '\1';
constexpr char kWaiting = '\2';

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

#ifdef Q_OS_UNIX
// Neither group nor others may write: they could replace what is there.
constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

// Whether the file at the path is of the given type, this user's, and writable by nobody
// else. Links are not followed: a link planted in place of the file is refused too.
bool IsOwnFile(const QString &path, mode_t type)
{
    struct stat info
    { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0
        && (info.st_mode & S_IFMT) == type && info.st_uid == ::geteuid()
        && (info.st_mode & kWritableByOthers) == 0;
}

bool PathExists(const QString &path)
{
    struct stat info
    { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// Whether the other end of a local connection runs as this user.
bool PeerIsThisUser(qintptr descriptor)
{
#ifdef SO_PEERCRED
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
        && peer.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(static_cast<int>(descriptor), &uid, &gid) == 0 && uid == ::geteuid();
#endif
}

// Creates the folder (only its user may enter it) unless it exists; then it must be private.
bool MakePrivateFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno == ENOENT) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        ::mkdir(path.constData(), 0700);
    }
    return SingleInstance::IsPrivateFolder(folder);
}
#endif

} // namespace

// The receiving end, on the instance's own thread: it accepts the connections of this user,
// reads each hand-off and answers it, whatever the window is busy with. A taken path goes to
// the window through `taken`, which the window's thread runs when it is free.
class SingleInstance::Receiver : public QObject
{
public:
    explicit Receiver(std::function<void(const QString &)> taken)
        : server_(new QLocalServer(this)), taken_(std::move(taken))
    {
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_, &QLocalServer::newConnection, this, [this] { Accept(); });
    }

    bool Listen(const QString &name) { return server_->listen(name); }
    void SetReadTimeout(int ms) { readTimeoutMs_ = ms; }

    // From now on every hand-off is taken as it comes; those waiting are answered now, and
    // their paths given back in the order they came (a sender that gave up meanwhile tries
    // again or tells its user, and its path is dropped).
    std::vector<QString> StartDelivery()
    {
        delivering_ = true;
        std::vector<QString> paths;
        for (const Waiting &w : waiting_) {
            if (w.socket && w.socket->state() == QLocalSocket::ConnectedState) {
                Answer(w.socket);
                paths.push_back(w.path);
            }
        }
        waiting_.clear();
        return paths;
    }

private:
    struct Waiting
    {
        QPointer<QLocalSocket> socket;
        QString path;
    };

    // Answered before the window opens the path: opening the scheme may show message boxes
    // that wait for the user, and the sender must not take that for an instance that does not
    // answer.
    static void Answer(QLocalSocket *socket)
    {
        socket->write(&kTaken, 1);
        socket->flush();
        socket->disconnectFromServer();
    }

    void Accept()
    {
        while (QLocalSocket *socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
#ifdef Q_OS_UNIX
            if (!PeerIsThisUser(socket->socketDescriptor())) {
                socket->abort();
                continue;
            }
#endif
            // A sender that stops half-way must not keep its connection for ever.
            auto *timeout = new QTimer(socket);
            timeout->setSingleShot(true);
            connect(timeout, &QTimer::timeout, socket, [socket] { socket->abort(); });
            timeout->start(readTimeoutMs_);
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, received, timeout] {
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
                timeout->stop();
                if (delivering_) {
                    Answer(socket);
                    taken_(path);
                } else {
                    socket->write(&kWaiting, 1);
                    socket->flush();
                    waiting_.push_back({socket, path});
                }
            });
        }
    }

    QLocalServer *server_;
    std::function<void(const QString &)> taken_;
    int readTimeoutMs_ = 3000;
    bool delivering_ = false;
    std::vector<Waiting> waiting_;
};

SingleInstance::SingleInstance(const QString &name, const QString &folder, QObject *parent)
    : QObject(parent), name_(name), folder_(folder)
{
    receiver_ = new Receiver([this](const QString &path) {
        QMetaObject::invokeMethod(
            this, [this, path] { Received(path); }, Qt::QueuedConnection);
    });
    receiver_->moveToThread(&thread_);
    thread_.start();
}

SingleInstance::~SingleInstance()
{
    // The receiver and its connections end on their own thread.
    QMetaObject::invokeMethod(
        receiver_, [receiver = receiver_] { delete receiver; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void SingleInstance::SetReadTimeout(int ms)
{
    QMetaObject::invokeMethod(
        receiver_, [receiver = receiver_, ms] { receiver->SetReadTimeout(ms); },
        Qt::BlockingQueuedConnection);
}

void SingleInstance::Received(const QString &path)
{
    emit activationRequested();
    if (!path.isEmpty())
        emit pathReceived(path);
}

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
    // The session's runtime folder, when the toolkit accepts it as the user's own and closed to
    // others. Without one the toolkit would fall back to a folder in the shared temporary
    // folder, where another user can plant whatever they like first.
    const QString declared = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!declared.isEmpty()) {
        QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty() && QDir(runtime) == QDir(declared) && IsPrivateFolder(runtime))
            return runtime;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/velmora-instance");
}

bool SingleInstance::IsPrivateFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    return !folder.isEmpty() && IsOwnFile(folder, S_IFDIR);
#else
    return !folder.isEmpty();
#endif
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
#ifdef Q_OS_UNIX
    // A folder, lock or socket that may be someone else's cannot be trusted either way: this
    // process then runs on its own rather than not at all, and leaves them alone.
    if (!MakePrivateFolder(folder_))
        return true;
    const QString lockPath = QDir(folder_).filePath(name_ + QStringLiteral(".lock"));
    if (PathExists(lockPath) && !IsOwnFile(lockPath, S_IFREG))
        return true;
#else
    QDir().mkpath(folder_);
    const QString lockPath = QDir(folder_).filePath(name_ + QStringLiteral(".lock"));
#endif
    lock_ = std::make_unique<QLockFile>(lockPath);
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
    const QString server = ServerName();
    QMetaObject::invokeMethod(
        receiver_, [&] { listening_ = receiver_->Listen(server); }, Qt::BlockingQueuedConnection);
    return true;
}

SingleInstance::Start SingleInstance::ClaimOrHandOff(const QString &path, int timeoutMs)
{
    const QByteArray bytes = AbsoluteSchemePath(path).toUtf8();
    if (bytes.size() > static_cast<qsizetype>(kMaxPathBytes))
        return Start::Failed;
    const QByteArray message = HandOffMessage(bytes);
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (Claim())
            return Start::Running;
        // The running instance takes its lock before it listens, and it may also be closing:
        // then its lock goes soon and the next round claims it.
        switch (TryHandOff(message, deadline)) {
        case Attempt::Answered:
            return Start::HandedOver;
        case Attempt::NoAnswer:
            // The path reached an instance that did not answer in time; handing it over again
            // could open it twice.
            return Start::Failed;
        case Attempt::NotConnected:
            break;
        }
        if (deadline.hasExpired())
            return Start::Failed;
        QThread::msleep(20);
    }
}

void SingleInstance::StartDelivery()
{
    std::vector<QString> paths;
    QMetaObject::invokeMethod(
        receiver_, [&] { paths = receiver_->StartDelivery(); }, Qt::BlockingQueuedConnection);
    for (const QString &path : paths)
        Received(path);
}

bool SingleInstance::HandOff(const QString &path, int timeoutMs) const
{
    const QByteArray bytes = AbsoluteSchemePath(path).toUtf8();
    if (bytes.size() > static_cast<qsizetype>(kMaxPathBytes))
        return false;
    const QByteArray message = HandOffMessage(bytes);
    const QDeadlineTimer deadline(timeoutMs);
    // The running instance takes its lock before it listens, so it may not answer yet.
    for (;;) {
        switch (TryHandOff(message, deadline)) {
        case Attempt::Answered:
            return true;
        case Attempt::NoAnswer:
            return false;
        case Attempt::NotConnected:
            break;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

SingleInstance::Attempt SingleInstance::TryHandOff(
    const QByteArray &message, const QDeadlineTimer &deadline) const
{
#ifdef Q_OS_UNIX
    // Only a socket of this user, in a folder of this user, leads to this user's instance.
    if (!IsPrivateFolder(folder_) || !IsOwnFile(ServerName(), S_IFSOCK))
        return Attempt::NotConnected;
#endif
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(
            static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1000))))
        return Attempt::NotConnected;
#ifdef Q_OS_UNIX
    if (!PeerIsThisUser(socket.socketDescriptor()))
        return Attempt::NotConnected;
#endif
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return Attempt::NoAnswer;
    }
    // Once the instance has the path waiting for its window, the time no longer counts: the
    // path is opened when the window takes it, and the sender says so only then.
    bool waiting = false;
    for (;;) {
        char answer = 0;
        while (socket.getChar(&answer)) {
            if (answer == kTaken)
                return Attempt::Answered;
            if (answer != kWaiting)
                return Attempt::NoAnswer;
            waiting = true;
        }
        if (!socket.waitForReadyRead(waiting ? -1 : static_cast<int>(deadline.remainingTime())))
            return Attempt::NoAnswer;
    }
}

} // namespace velmora
