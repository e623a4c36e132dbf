#include "instancelock_unix_p.h"
#include "windowsystem_p.h"

#include "instancelock_channel_p.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#ifdef FRAMEWORK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace ZrPrivate {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "framework.instance", QtWarningMsg)

using namespace InstanceChannel;

// Between attempts of a later start whose first instance is not reachable yet (it is
// just starting or ending, or too busy to accept).
constexpr int retryPauseMs = 25;
// How long the first instance waits before listening again after its socket failed.
constexpr int firstRelistenMs = 50;
constexpr int longestRelistenMs = 2000;
// Connections taken at one notice of the listening socket, so that the requests of
// those already taken are read before more come in.
constexpr int acceptsPerTurn = 8;
// Descriptors the connections of later starts leave to the application.
constexpr int sparedDescriptors = 8;

// Whether fewer than sparedDescriptors descriptors are free, tried by taking that
// many copies of `fd` and giving them back.
bool fewDescriptorsLeft(int fd)
{
    int copies[sparedDescriptors];
    int taken = 0;
    while (taken < sparedDescriptors) {
        copies[taken] = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (copies[taken] < 0)
            break;
        ++taken;
    }
    for (int i = 0; i < taken; ++i)
        ::close(copies[i]);
    return taken < sparedDescriptors;
}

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

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

#ifdef FRAMEWORK_HAVE_XCB
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The user time a startup id carries ("..._TIME<timestamp>"), 0 when none.
quint32 startupIdTime(const QString &id)
{
    const qsizetype at = id.lastIndexOf(QLatin1String("_TIME"));
    if (at < 0)
        return 0;
    bool ok = false;
    const quint32 time = id.mid(at + 5).toUInt(&ok);
    return ok ? time : 0;
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(geometry);
    return root;
}

// Takes over the later start's startup notification: the window carries its id,
// the window manager is asked to activate it with the time of that start, and the
// launcher learns that the start is over (the startup-notification "remove").
void activateForStartup(QWidget *top, const QString &startupId)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t window = xcb_window_t(top->winId());
    const xcb_window_t root = rootOf(connection, window);
    if (root == XCB_WINDOW_NONE)
        return;
    const QByteArray id = startupId.toLatin1();
    const xcb_atom_t startupIdAtom = internAtom(connection, "_NET_STARTUP_ID");
    const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");
    if (startupIdAtom != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, startupIdAtom, utf8, 8,
                            quint32(id.size()), id.constData());

    if (const quint32 time = startupIdTime(startupId)) {
        const xcb_atom_t active = internAtom(connection, "_NET_ACTIVE_WINDOW");
        if (active != XCB_ATOM_NONE) {
            xcb_client_message_event_t message = {};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = active;
            message.data.data32[0] = 1; // from an application
            message.data.data32[1] = time;
            xcb_send_event(connection, 0, root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char *>(&message));
        }
    }

    // "remove: ID=<id>", NUL-terminated, in pieces of 20 bytes.
    const xcb_atom_t begin = internAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = internAtom(connection, "_NET_STARTUP_INFO");
    if (begin != XCB_ATOM_NONE && more != XCB_ATOM_NONE) {
        QByteArray text = "remove: ID=" + id;
        text.append('\0');
        for (qsizetype at = 0; at < text.size(); at += 20) {
            xcb_client_message_event_t message = {};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 8;
            message.window = window;
            message.type = at == 0 ? begin : more;
            std::memcpy(message.data.data8, text.constData() + at,
                        size_t(qMin(qsizetype(20), text.size() - at)));
            xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                           reinterpret_cast<const char *>(&message));
        }
    }
    xcb_flush(connection);
}
#endif

// Brings the first instance's window to the front for a later start, with the means
// the window system gives that start to pass the focus on.
bool raiseForRequest(QWidget *window, const InstanceRequest &request)
{
    QWidget *top = window ? window->window() : nullptr;
    if (!top)
        return false;
    // Wayland: the compositor lets a window take the focus only with a token of the
    // start the user made; the toolkit's activation reads it from the environment.
    // Where the compositor has no activation, the window asks for attention.
    const bool token = onWayland() && !request.activationToken.isEmpty();
    if (token) {
        qCDebug(lcInstance, "activating with the later start's token %s",
                qPrintable(request.activationToken));
        qputenv("XDG_ACTIVATION_TOKEN", request.activationToken.toLatin1());
    }
    const bool raised = windowSystem().bringWindowToFront(top);
    if (token)
        qunsetenv("XDG_ACTIVATION_TOKEN"); // left unused where the compositor has no activation
#ifdef FRAMEWORK_HAVE_XCB
    if (!request.startupId.isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        qCDebug(lcInstance, "activating for the later start's startup id %s", qPrintable(request.startupId));
        activateForStartup(top, request.startupId);
    }
#endif
    if (raised && onWayland())
        qCDebug(lcInstance, "asked for attention"); // bringWindowToFront() alerts in any case
    return raised;
}

/*
 * The first instance's listening socket. Unlike QLocalServer it stays when a
 * connection cannot be accepted (no descriptor left): it makes room by dropping the
 * oldest connection still sending, or waits a moment, and listens afresh, under the
 * same name, when the socket itself fails. It leaves the application a few
 * descriptors: near the limit, a new connection pushes out the oldest one still
 * sending, or is closed at once.
 */
class Listener : public QObject
{
public:
    Listener(const QString &path, Server *server)
        : m_path(path)
        , m_server(server)
    {
        m_retry.setSingleShot(true);
        m_retry.callOnTimeout(this, [this] { resume(); });
        listen();
    }

    ~Listener() override { close(true); }

private:
    void listen()
    {
        close(false);
        const QByteArray path = QFile::encodeName(m_path);
        // Holding the lock, any socket file left there is stale (a crash) or ours.
        ::unlink(path.constData());
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::chmod(path.constData(), 0600) != 0 || ::listen(m_fd, SOMAXCONN) != 0) {
            qCWarning(lcInstance, "cannot listen for later starts at %s: %s", path.constData(),
                      std::strerror(errno));
            close(true);
            retryLater();
            return;
        }
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { acceptPending(); });
        m_backoffMs = firstRelistenMs;
    }

    void close(bool unlinkPath)
    {
        m_notifier.reset();
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
            if (unlinkPath)
                ::unlink(QFile::encodeName(m_path).constData());
        }
    }

    void retryLater()
    {
        m_retry.start(m_backoffMs);
        m_backoffMs = qMin(m_backoffMs * 2, longestRelistenMs);
    }

    void resume()
    {
        if (m_fd < 0) {
            listen();
        } else {
            m_notifier->setEnabled(true);
            acceptPending();
        }
    }

    void pause()
    {
        m_notifier->setEnabled(false);
        m_retry.start(firstRelistenMs);
    }

    void acceptPending()
    {
        for (int i = 0; i < acceptsPerTurn; ++i) {
            const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0) {
                const bool scarce = fewDescriptorsLeft(fd);
                if (scarce && !m_server->dropOldestIdle()) {
                    // Serving it would take the application's last descriptors:
                    // the start tries again, and the rest wait a moment.
                    ::close(fd);
                    pause();
                    return;
                }
                auto *socket = new QLocalSocket;
                if (!socket->setSocketDescriptor(fd, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
                    ::close(fd);
                    delete socket;
                    continue;
                }
                m_server->addConnection(socket);
                // A dropped connection gives its descriptor back once it is deleted,
                // after this turn: the pending ones wait for the next.
                if (scarce)
                    return;
                continue;
            }
            switch (errno) {
            case EAGAIN:
#if EAGAIN != EWOULDBLOCK
            case EWOULDBLOCK:
#endif
                return;
            case EINTR:
            case ECONNABORTED:
            case EPROTO:
                continue;
            case EMFILE:
            case ENFILE:
            case ENOBUFS:
            case ENOMEM:
                // Out of descriptors: room from an idle connection (once it is
                // deleted, after this turn), else wait a moment with the pending
                // ones left in the queue.
                if (!m_server->dropOldestIdle())
                    pause();
                return;
            default:
                qCWarning(lcInstance, "the socket for later starts failed: %s", std::strerror(errno));
                close(true);
                retryLater();
                return;
            }
        }
    }

    QString m_path;
    Server *m_server;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_retry;
    int m_backoffMs = firstRelistenMs;
};

// Connects to the first instance's socket; false when it is not there or not
// accepting before `deadline`.
bool connectTo(QLocalSocket &socket, const QString &path, const QDeadlineTimer &deadline)
{
    if (!isOwnSocket(path))
        return false;
    socket.connectToServer(path);
    return socket.waitForConnected(int(qBound(qint64(1), deadline.remainingTime(), qint64(1000))));
}

class UnixInstanceLock final : public InstanceLock
{
public:
    UnixInstanceLock(const QString &folder, const QString &name, const InstanceRequest &request)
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
        const QString socketPath = stem + QStringLiteral(".sock");
        const QDeadlineTimer deadline(handOverTimeoutMs);
        // Until this start holds the lock or the holder has answered: a holder that
        // ends or crashes meanwhile leaves the lock to this start.
        while (true) {
            if (takeLock()) {
                listen(socketPath);
                return;
            }
            if (m_fd < 0)
                return; // the lock cannot be taken at all: run, as without a folder
            m_outcome = handOver(socketPath, request, deadline);
            if (m_outcome != Outcome::NotAnswered || deadline.hasExpired())
                break;
            QThread::msleep(retryPauseMs);
        }
        closeLock();
    }

    ~UnixInstanceLock() override
    {
        // The socket goes first: once the lock is free, a new first instance may
        // already listen under the same name.
        m_listener.reset();
        m_server.reset();
        closeLock();
    }

    Outcome outcome() const override { return m_outcome; }

    bool publishWindow(QWidget *window) override
    {
        if (m_server)
            m_server->setWindow(window);
        return true;
    }

    void setRequestHandler(std::function<void(const InstanceRequest &)> handler) override
    {
        if (m_server)
            m_server->setHandler(std::move(handler));
    }

private:
    // True when this process now holds the lock; closes the file when the lock
    // cannot be had for another reason than another holder.
    bool takeLock()
    {
        int result;
        do {
            result = ::flock(m_fd, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        if (result == 0)
            return true;
        if (errno != EWOULDBLOCK)
            closeLock();
        return false;
    }

    // One attempt to hand the request to the holder; NotAnswered when it could not
    // be reached or went away without answering, which is worth another attempt.
    static Outcome handOver(const QString &socketPath, const InstanceRequest &request,
                            const QDeadlineTimer &deadline)
    {
        QLocalSocket socket;
        if (!connectTo(socket, socketPath, deadline))
            return Outcome::NotAnswered;
        QByteArray message = encodeRequest(request, int(deadline.remainingTime()));
        if (message.isEmpty())
            message = QByteArrayLiteral("raise\n"); // the window at least
        switch (exchange(socket, message, deadline)) {
        case Reply::Taken:
            return Outcome::HandedOver;
        case Reply::Raised:
            return Outcome::RaisedOnly;
        case Reply::NoWindow: // no window published yet: maybe at the next attempt
        case Reply::Dropped:
        case Reply::TimedOut:
            break;
        }
        return Outcome::NotAnswered;
    }

    void closeLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    void listen(const QString &socketPath)
    {
        m_server = std::make_unique<Server>(&raiseForRequest);
        m_listener = std::make_unique<Listener>(socketPath, m_server.get());
    }

    int m_fd = -1;
    Outcome m_outcome = Outcome::First;
    std::unique_ptr<Server> m_server;
    std::unique_ptr<Listener> m_listener;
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

std::unique_ptr<InstanceLock> acquireUnixInstanceLock(const QString &folder, const QString &name,
                                                      const InstanceRequest &request)
{
    return std::make_unique<UnixInstanceLock>(folder, name, request);
}

} // namespace ZrPrivate
