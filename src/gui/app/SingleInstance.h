#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace velmora {

// One running instance per user. The first process to start takes a lock file and listens on
// a local socket that only its user can open; a later start hands its scheme path to it there
// and ends. A lock left by a crashed instance is taken over (its process no longer runs).
//
// A hand-off is: the tag 1978 and the length of the path as unsigned 32-bit little-endian
// numbers, then the path in UTF-8 without a terminating zero. A zero length only brings the
// running window to the front. The running instance answers one byte once it has handled the
// hand-off, so that the sender ends only after its scheme has been passed on.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 kHandOffTag = 1978;
    // Longer than any path a file system accepts; a larger length is not a hand-off.
    static constexpr quint32 kMaxPathBytes = 64 * 1024;

    // `name` and `folder` tell instances apart; the defaults are this program for this user.
    explicit SingleInstance(const QString &name = DefaultName(),
        const QString &folder = DefaultFolder(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // "velmora-" and the user's id.
    static QString DefaultName();
    // The user's private runtime folder.
    static QString DefaultFolder();

    // Tries to become the running instance. False when another one runs; true also when the
    // lock cannot be made at all (no writable folder), so that the program still starts.
    bool Claim();
    bool IsListening() const { return server_.isListening(); }
    QString ServerName() const;

    // Hands a path (or nothing, "") to the running instance and waits for its answer. A
    // relative path is made absolute first: the receiver has another current folder. False
    // when no instance answered in time.
    bool HandOff(const QString &path, int timeoutMs = 5000) const;

    // How long a started hand-off may take to arrive before the connection is dropped.
    void SetReadTimeout(int ms) { readTimeoutMs_ = ms; }

    static QString AbsoluteSchemePath(const QString &path);

signals:
    void activationRequested();
    void pathReceived(const QString &path);

private:
    void Accept();

    QString name_;
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    int readTimeoutMs_ = 3000;
};

} // namespace velmora
