#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class QDeadlineTimer;

namespace velmora {

// One running instance per user. The first process to start takes a lock file and listens on
// a local socket that only its user can open; a later start hands its scheme path to it there
// and ends. A lock left by a crashed instance is taken over (its process no longer runs).
//
// Lock and socket live in a folder that only the user can reach: another user on the machine
// must not be able to plant a lock (so that the program never starts) or a socket of their own
// (so that the user's scheme paths go to them). A folder, lock or socket that someone else owns
// or may write is refused, and so is a connection to a process of another user.
//
// A hand-off is: the tag 1978 and the length of the path as unsigned 32-bit little-endian
// numbers, then the path in UTF-8 without a terminating zero. A zero length only brings the
// running window to the front. The running instance answers one byte 1 once its window has
// taken the path (it opens it as soon as it is free), so that the sender ends only after its
// scheme has been passed on; hand-offs that arrive while the window is still being built wait
// for it (see StartDelivery), and are told so at once with a byte 2.
//
// Hand-offs are received on a thread of their own: a window busy for minutes (opening a huge
// scheme, running a check) still takes them at once and opens them when it is free, and a
// sender never gives up on a scheme that is then opened.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 kHandOffTag = 1978;
    // Longer than any path a file system accepts; a larger length is not a hand-off.
    static constexpr quint32 kMaxPathBytes = 64 * 1024;

    // How a start went: this process is the running instance, or it has handed its path to the
    // running one, or neither could be done in time.
    enum class Start
    {
        Running,
        HandedOver,
        Failed,
    };

    // `name` and `folder` tell instances apart; the defaults are this program for this user.
    explicit SingleInstance(const QString &name = DefaultName(),
        const QString &folder = DefaultFolder(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // "velmora-" and the user's id.
    static QString DefaultName();
    // The user's private runtime folder when the toolkit accepts it; otherwise (no runtime
    // folder in su sessions, cron jobs, some X setups) a folder in the user's cache folder
    // that only the user can enter. Never a folder shared with other users.
    static QString DefaultFolder();
    // Whether a folder is a real folder of this user that nobody else may write to.
    static bool IsPrivateFolder(const QString &folder);

    // Tries to become the running instance. False when another one runs; true also when the
    // lock cannot be made at all or its folder cannot be trusted, so that the program still
    // starts (on its own, without listening).
    bool Claim();
    bool IsListening() const { return listening_; }
    QString ServerName() const;

    // Hands a path (or nothing, "") to the running instance and waits for its answer. A
    // relative path is made absolute first: the receiver has another current folder. False
    // when no instance answered in time; once the instance has said that its window is still
    // being built, the sender waits for as long as the instance keeps the connection.
    bool HandOff(const QString &path, int timeoutMs = 5000) const;

    // The program entry: claims, or hands the path to the running instance. Two starts at the
    // same moment race for the lock; the loser keeps trying, claiming again when the winner's
    // lock goes and handing over as soon as its socket listens, until the time is up.
    Start ClaimOrHandOff(const QString &path, int timeoutMs = 10000);

    // Until this is called, received hand-offs wait unanswered (the window that opens them
    // does not exist yet); then the waiting ones are passed on in the order they came, and
    // every later one as it arrives.
    void StartDelivery();

    // How long a started hand-off may take to arrive before the connection is dropped.
    void SetReadTimeout(int ms);

    static QString AbsoluteSchemePath(const QString &path);

signals:
    void activationRequested();
    void pathReceived(const QString &path);

private:
    class Receiver;
    enum class Attempt
    {
        NotConnected,
        NoAnswer,
        Answered,
    };
    Attempt TryHandOff(const QByteArray &message, const QDeadlineTimer &deadline) const;
    // On this object's thread: what a taken hand-off asks of the window.
    void Received(const QString &path);

    QString name_;
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    // The receiver lives on the thread; both go with this object.
    QThread thread_;
    Receiver *receiver_ = nullptr;
    bool listening_ = false;
};

} // namespace velmora
