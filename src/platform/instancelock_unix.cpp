#include "instancelock_unix_p.h"
#include "windowsystem_p.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ZrPrivate {

namespace {

// What a later start sends, and what the first instance answers.
constexpr char raiseRequest[] = "raise\n";
constexpr char raisedReply[] = "raised\n";
constexpr char nothingReply[] = "none\n";
constexpr qint64 longestRequest = 64;
// How long a later start waits for the first instance to answer; a first instance
// that is busy for longer leaves its window where it is.
constexpr int replyTimeoutMs = 3000;
// How long the first instance keeps a connection that sends no request.
constexpr int requestTimeoutMs = 5000;

constexpr int longestSocketPath = int(sizeof(sockaddr_un::sun_path)) - 1;

QString fileStem(const QString &name)
{
    const QByteArray hash =
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("framework-instance-") + QString::fromLatin1(hash);
}

bool fitsSocketPath(const QString &folder)
{
    const QString probe = folder + QLatin1Char('/') + fileStem(QString()) + QStringLiteral(".sock");
    return QFile::encodeName(probe).size() <= longestSocketPath;
}

// Only a socket of our own, never a link that could point somewhere else.
bool isOwnSocket(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISSOCK(info.st_mode) && info.st_uid == ::geteuid();
}

// Asks the first instance to bring its window to the front; true when it did.
bool askFirstInstanceToRaise(const QString &socketPath)
{
    if (!isOwnSocket(socketPath))
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    const QDeadlineTimer deadline(replyTimeoutMs);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(raiseRequest);
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() > longestRequest || deadline.hasExpired()
            || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine(longestRequest) == raisedReply;
}

class UnixInstanceLock final : public InstanceLock
{
public:
    UnixInstanceLock(const QString &folder, const QString &name)
    {
        if (folder.isEmpty())
            return; // no private folder: nothing to coordinate with, run
        const QString stem = folder + QLatin1Char('/') + fileStem(name);
        // Close-on-exec, or a program the application starts would keep the lock
        // after the application ends. No following of links, although in a private
        // folder nobody else could have planted one.
        m_fd = ::open(QFile::encodeName(stem + QStringLiteral(".lock")).constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        int result;
        do {
            result = ::flock(m_fd, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            const bool heldElsewhere = errno == EWOULDBLOCK;
            closeLock();
            if (heldElsewhere) {
                m_first = false;
                askFirstInstanceToRaise(stem + QStringLiteral(".sock"));
            }
            return;
        }
        listen(stem + QStringLiteral(".sock"));
    }

    ~UnixInstanceLock() override
    {
        // The socket goes first: once the lock is free, a new first instance may
        // already listen under the same name.
        if (m_server)
            m_server->close();
        m_server.reset();
        closeLock();
    }

    bool isFirst() const override { return m_first; }

    bool publishWindow(QWidget *window) override
    {
        m_window = window;
        return true;
    }

private:
    void closeLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    void listen(const QString &socketPath)
    {
        // Holding the lock, any socket file left there is stale (a crash).
        QLocalServer::removeServer(socketPath);
        m_server = std::make_unique<QLocalServer>();
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        if (!m_server->listen(socketPath)) {
            m_server.reset();
            return;
        }
        QLocalServer *server = m_server.get();
        QObject::connect(server, &QLocalServer::newConnection, server, [this, server] {
            while (QLocalSocket *socket = server->nextPendingConnection())
                serve(socket);
        });
    }

    void serve(QLocalSocket *socket)
    {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(requestTimeoutMs, socket, [socket] { socket->abort(); });
        auto answer = [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > longestRequest)
                    socket->abort();
                return;
            }
            if (socket->readLine(longestRequest) != raiseRequest) {
                socket->abort();
                return;
            }
            const bool raised = m_window && windowSystem().bringWindowToFront(m_window);
            socket->write(raised ? raisedReply : nothingReply);
            socket->disconnectFromServer();
        };
        QObject::connect(socket, &QLocalSocket::readyRead, socket, answer);
        answer(); // the request may have come with the connection
    }

    int m_fd = -1;
    bool m_first = true;
    std::unique_ptr<QLocalServer> m_server;
    QPointer<QWidget> m_window;
};

} // namespace

bool isPrivateFolder(const QString &path)
{
    // A relative folder would depend on the working directory of each start.
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString instanceRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime) && fitsSocketPath(runtime))
        return runtime;
    const QString fallback = QDir::tempPath() + QStringLiteral("/framework-") + QString::number(::geteuid());
    ::mkdir(QFile::encodeName(fallback).constData(), 0700); // fails harmlessly when it exists
    if (isPrivateFolder(fallback) && fitsSocketPath(fallback))
        return fallback;
    return QString();
}

std::unique_ptr<InstanceLock> acquireUnixInstanceLock(const QString &folder, const QString &name)
{
    return std::make_unique<UnixInstanceLock>(folder, name);
}

} // namespace ZrPrivate
