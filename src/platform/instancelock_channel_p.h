#ifndef FRAMEWORK_INSTANCELOCK_CHANNEL_P_H
#define FRAMEWORK_INSTANCELOCK_CHANNEL_P_H

#include "instancelock_p.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class QLocalSocket;

namespace ZrPrivate {

/*
 * The conversation between a later start and the first instance of a product, over
 * a local socket (a Unix domain socket, a named pipe on Windows).
 *
 * A later start sends one request and waits for one answer line:
 *   request = "ZRI" 0x01, body length (32 bits, big-endian), body
 *   body    = records: tag byte, length (32 bits, big-endian), that many bytes
 *   tags    = 'a' an argument (UTF-8, repeated in order), 'd' the working folder
 *             (UTF-8, exactly once), 's' the X11 startup id, 'w' the Wayland
 *             activation token (printable ASCII), 't' how long the sender still
 *             waits, in milliseconds (32 bits); unknown tags are skipped
 *   answer  = "taken\n" once the request has been handed to the application
 * Starts of earlier releases send "raise\n" and are answered "raised\n" (the window
 * came to the front) or "none\n" (no window published). A whole request is at most
 * maxRequestSize bytes; anything else ends the connection.
 */
namespace InstanceChannel {

constexpr qsizetype maxRequestSize = 64 * 1024;
/// How long a later start waits, in all, for the first instance to take its
/// request: a first instance still starting has this long to publish its window.
constexpr int handOverTimeoutMs = 5000;

/// The request for `request`, or empty when it would be longer than maxRequestSize.
QByteArray encodeRequest(const InstanceRequest &request, int waitMs);

enum class Parsed {
    Incomplete, ///< the bytes so far begin a request; more must come
    Request, ///< a whole request, read into the result
    Legacy, ///< an earlier release's "raise" line
    Invalid, ///< not a request: the connection is to be dropped
};

/// Reads `bytes` as the beginning of a request; `request` and `waitMs` are filled
/// when a whole request was read.
Parsed parseRequest(const QByteArray &bytes, InstanceRequest *request, int *waitMs);

/// How a later start's request went.
enum class Reply {
    Taken, ///< handed to the application
    Raised, ///< an earlier-release peer: the window came to the front
    NoWindow, ///< an earlier-release peer without a published window
    Dropped, ///< the connection ended without an answer (the peer went away)
    TimedOut, ///< no answer before the deadline
};

/// Sends `request` on the connected `socket` and reads the answer until `deadline`.
Reply exchange(QLocalSocket &socket, const QByteArray &request, const QDeadlineTimer &deadline);

/*
 * The first instance's side: takes the connections a listener accepted, reads their
 * requests, and hands each to the handler once a window is published, bringing the
 * window to the front for it. At most maxConnections are kept: a new one pushes out
 * the oldest that has not sent a whole request yet. A connection that sends
 * nothing valid is dropped; one that does not finish its request within
 * requestTimeoutMs is dropped too.
 */
class Server : public QObject
{
public:
    static constexpr int maxConnections = 32;
    static constexpr int requestTimeoutMs = 5000;

    /// `raise` brings the published window to the front for a request.
    using Raise = std::function<bool(QWidget *window, const InstanceRequest &request)>;
    explicit Server(Raise raise);
    ~Server() override;

    /// Takes over a connection just accepted.
    void addConnection(QLocalSocket *socket);
    /// Drops the oldest connection that is still sending, to make room; false when
    /// there is none.
    bool dropOldestIdle();

    void setWindow(QWidget *window);
    void setHandler(std::function<void(const InstanceRequest &)> handler);

    int connectionCount() const { return int(m_connections.size()); }

private:
    struct Connection;
    void readFrom(Connection *connection);
    void remove(Connection *connection, bool abort, bool deleteSocket = true);
    void scheduleDelivery();
    void deliver();

    Raise m_raise;
    std::function<void(const InstanceRequest &)> m_handler;
    QPointer<QWidget> m_window;
    // In the order they connected; requests are delivered in the order they were complete.
    std::deque<std::unique_ptr<Connection>> m_connections;
    std::deque<Connection *> m_complete;
    bool m_deliveryScheduled = false;
    bool m_delivering = false;
};

} // namespace InstanceChannel

/// The environment variable `name` as this process was started with it, also when
/// the toolkit has already removed it from the environment (it takes the startup id
/// once it has read it).
QString initialEnvironmentVariable(const char *name);

/// The request a later start of this process sends: its arguments without the
/// program, its working folder and its activation tokens.
InstanceRequest requestOfThisStart();

} // namespace ZrPrivate

#endif
