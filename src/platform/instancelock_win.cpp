#include "instancelock_win_p.h"

#include "instancelock_channel_p.h"
#include "win32/instancepipe_p.h"
#include "win32/namedmutex_p.h"
#include "win32/windowactivation_p.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedMemory>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstring>

namespace ZrPrivate {

namespace {

constexpr qsizetype segmentSize = 64;

// The segment holds a 32-bit window handle, as the 32-bit builds have always
// written it; window handles carry only 32 significant bits on 64-bit Windows too,
// and widen by sign extension.
HWND windowFromRecord(quint32 value)
{
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(static_cast<std::int32_t>(value)));
}

using namespace InstanceChannel;

constexpr int retryPauseMs = 25;
constexpr int relistenMs = 200;

// The pipe of the product for the user's logon session: pipe names are machine-wide.
QString pipeName(const QString &name)
{
    const QByteArray key = name.toUtf8() + '\n' + QString::fromStdWString(Win32::userSessionKey()).toUtf8();
    return QStringLiteral("framework-instance-")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
}

bool raiseForRequest(QWidget *window, const InstanceRequest &)
{
    // The later start has allowed this process to take the foreground.
    return window && Win32::bringWindowToFront(reinterpret_cast<HWND>(window->window()->winId()));
}

// The first instance's pipe, listening again when it fails.
class PipeListener : public QObject
{
public:
    PipeListener(const QString &name, Server *server)
        : m_name(name)
        , m_server(server)
    {
        m_retry.setSingleShot(true);
        m_retry.callOnTimeout(this, [this] { listen(); });
        listen();
    }

private:
    void listen()
    {
        m_pipe = std::make_unique<QLocalServer>();
        m_pipe->setSocketOptions(QLocalServer::UserAccessOption);
        if (!m_pipe->listen(m_name)) {
            m_pipe.reset();
            m_retry.start(relistenMs);
            return;
        }
        QLocalServer *pipe = m_pipe.get();
        connect(pipe, &QLocalServer::newConnection, this, [this, pipe] {
            while (QLocalSocket *socket = pipe->nextPendingConnection())
                m_server->addConnection(socket);
            if (!pipe->isListening())
                m_retry.start(relistenMs); // the pipe failed; listen again
        });
    }

    QString m_name;
    Server *m_server;
    std::unique_ptr<QLocalServer> m_pipe;
    QTimer m_retry;
};

class WinInstanceLock final : public InstanceLock
{
public:
    WinInstanceLock(const QString &name, const InstanceRequest &request)
        : m_segment(name)
    {
        if (m_segment.create(int(segmentSize), QSharedMemory::ReadWrite)) {
            m_ownsSegment = true;
            if (m_segment.lock()) {
                std::memset(m_segment.data(), 0, segmentSize);
                m_segment.unlock();
            }
        } else if (m_segment.error() == QSharedMemory::AlreadyExists) {
            m_segment.attach(QSharedMemory::ReadOnly); // a failure reads as handle 0
        } else {
            m_outcome = Outcome::Unavailable; // e.g. a key the system refuses: no detection possible
            return;
        }

        m_mutex = std::make_unique<Win32::NamedMutex>(name.toStdWString());
        if (!m_mutex->alreadyExisted()) {
            // The first instance keeps the mutex for its whole life.
            m_server = std::make_unique<Server>(&raiseForRequest);
            m_listener = std::make_unique<PipeListener>(pipeName(name), m_server.get());
            return;
        }

        m_mutex.reset(); // closes the handle at once
        m_outcome = handOver(pipeName(name), request);
        if (m_outcome != Outcome::NotAnswered)
            return;
        // No answer on the pipe (a first instance of an earlier release, or one that
        // is busy): bring the published window to the front as the record says.
        quint32 handle = 0;
        if (m_segment.isAttached() && m_segment.lock()) {
            std::memcpy(&handle, m_segment.constData(), sizeof handle);
            m_segment.unlock();
        }
        if (handle != 0 && Win32::bringWindowToFront(windowFromRecord(handle)))
            m_outcome = Outcome::RaisedOnly;
    }

    ~WinInstanceLock() override
    {
        m_listener.reset();
        m_server.reset();
    }

    Outcome outcome() const override { return m_outcome; }

    bool publishWindow(QWidget *window) override
    {
        if (m_server)
            m_server->setWindow(window);
        if (!m_ownsSegment)
            return true; // remembered, but only the segment's creator writes into it
        if (!m_segment.lock())
            return false;
        const quint32 handle = window ? quint32(quintptr(window->window()->winId())) : 0;
        std::memcpy(m_segment.data(), &handle, sizeof handle);
        m_segment.unlock();
        return true;
    }

    void setRequestHandler(std::function<void(const InstanceRequest &)> handler) override
    {
        if (m_server)
            m_server->setHandler(std::move(handler));
    }

private:
    static Outcome handOver(const QString &pipe, const InstanceRequest &request)
    {
        const QDeadlineTimer deadline(handOverTimeoutMs);
        QByteArray message = encodeRequest(request, handOverTimeoutMs);
        if (message.isEmpty())
            message = QByteArrayLiteral("raise\n"); // the window at least
        while (!deadline.hasExpired()) {
            QLocalSocket socket;
            socket.connectToServer(pipe);
            if (socket.waitForConnected(int(qBound(qint64(1), deadline.remainingTime(), qint64(1000))))) {
                DWORD server = 0;
                // Nothing goes to a pipe another user serves.
                if (!Win32::pipeServerIsOwnSession(reinterpret_cast<HANDLE>(socket.socketDescriptor()),
                                                   &server))
                    return Outcome::NotAnswered;
                Win32::allowForeground(server);
                switch (exchange(socket, message, deadline)) {
                case Reply::Taken:
                    return Outcome::HandedOver;
                case Reply::Raised:
                    return Outcome::RaisedOnly;
                case Reply::NoWindow:
                case Reply::Dropped:
                case Reply::TimedOut:
                    break;
                }
            } else if (socket.error() == QLocalSocket::ServerNotFoundError) {
                // No pipe: a first instance of an earlier release, or one ending.
                return Outcome::NotAnswered;
            }
            QThread::msleep(retryPauseMs);
        }
        return Outcome::NotAnswered;
    }

    QSharedMemory m_segment;
    std::unique_ptr<Win32::NamedMutex> m_mutex;
    std::unique_ptr<Server> m_server;
    std::unique_ptr<PipeListener> m_listener;
    bool m_ownsSegment = false;
    Outcome m_outcome = Outcome::First;
};

} // namespace

std::unique_ptr<InstanceLock> acquireWindowsInstanceLock(const QString &name, const InstanceRequest &request)
{
    return std::make_unique<WinInstanceLock>(name, request);
}

} // namespace ZrPrivate
