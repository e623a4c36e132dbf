/*
 * Carries a later start's request to the first instance and the answer back. encodeRequest() and
 * exchange() serve the sender, parseRequest() and Server the receiver. In Server a connection is
 * read until its request is whole, waits in m_complete until a window is set, and leaves through
 * deliver(), one per turn of the event loop. m_connections owns the connections while m_complete
 * only points to them, so remove() must take a connection out of both.
 */
#include "instancelock_channel_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <memory>

namespace ZrPrivate {

namespace InstanceChannel {

namespace {

// The array also holds the literal's closing NUL, which is not sent; hence the separate size of 4.
constexpr char magic[] = "ZRI\x01";
constexpr qsizetype magicSize = 4;
constexpr qsizetype headerSize = magicSize + 4;
constexpr qsizetype recordHeaderSize = 5;
constexpr char legacyRequest[] = "raise\n";
constexpr char takenReply[] = "taken\n";
constexpr char raisedReply[] = "raised\n";
constexpr char noWindowReply[] = "none\n";
constexpr qint64 longestReply = 16;
// A request the sender stops waiting for within this much is not delivered any
// more: it could not learn that it was taken.
constexpr int deliveryMarginMs = 500;

// Appends the tag, the length and the bytes: tag 'a' with the value "ab" becomes 'a', 00 00 00 02,
// 'a', 'b', seven bytes in all.
void appendRecord(QByteArray &body, char tag, const QByteArray &value)
{
    char length[4];
    qToBigEndian(quint32(value.size()), length);
    body.append(tag);
    body.append(length, 4);
    body.append(value);
}

bool decodeText(const QByteArray &bytes, QString *text)
{
    // Stateless makes a character cut off at the end an error instead of something kept for a next
    // call. The conversion itself runs on the assignment below, so hasError() can be asked only
    // after it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = decoder(bytes);
    return !decoder.hasError() && !text->contains(QChar(0));
}

// Startup ids and activation tokens go into window properties and the environment:
// printable ASCII without spaces, as the window systems hand them out.
bool decodeToken(const QByteArray &bytes, QString *token)
{
    if (bytes.size() > 1024)
        return false;
    for (const char c : bytes) {
        if (c < 0x21 || c > 0x7e)
            return false;
    }
    *token = QString::fromLatin1(bytes);
    return true;
}

} // namespace

QByteArray encodeRequest(const InstanceRequest &request, int waitMs)
{
    QByteArray body;
    appendRecord(body, 'd', request.workingDirectory.toUtf8());
    for (const QString &argument : request.arguments) {
        appendRecord(body, 'a', argument.toUtf8());
        // Checked for each argument so that a huge argument list stops early instead of being
        // copied whole; the exact check, header included, follows at the end.
        if (body.size() > maxRequestSize)
            return QByteArray();
    }
    if (!request.startupId.isEmpty())
        appendRecord(body, 's', request.startupId.toLatin1());
    if (!request.activationToken.isEmpty())
        appendRecord(body, 'w', request.activationToken.toLatin1());
    // A deadline that has already passed may give a negative wait, which would turn into a huge
    // number as unsigned; it is sent as 0.
    char wait[4];
    qToBigEndian(quint32(qMax(0, waitMs)), wait);
    appendRecord(body, 't', QByteArray(wait, 4));
    if (headerSize + body.size() > maxRequestSize)
        return QByteArray();
    QByteArray message(magic, magicSize);
    char length[4];
    qToBigEndian(quint32(body.size()), length);
    message.append(length, 4);
    message.append(body);
    return message;
}

Parsed parseRequest(const QByteArray &bytes, InstanceRequest *request, int *waitMs)
{
    const QByteArray legacy(legacyRequest);
    // The first byte tells the two formats apart, 'r' against 'Z'. "rai" is incomplete, "rax" is
    // invalid, and so is anything after the line's newline.
    if (!bytes.isEmpty() && bytes.front() == legacy.front()) {
        if (bytes.size() < legacy.size())
            return legacy.startsWith(bytes) ? Parsed::Incomplete : Parsed::Invalid;
        return bytes == legacy ? Parsed::Legacy : Parsed::Invalid;
    }
    // Compares only as many bytes as have come: "ZR" passes here and is found incomplete below, as
    // is empty input, while "ZX" is refused at once.
    if (!QByteArray::fromRawData(magic, magicSize).startsWith(bytes.left(magicSize)))
        return Parsed::Invalid;
    if (bytes.size() < headerSize)
        return Parsed::Incomplete;
    const quint32 bodySize = qFromBigEndian<quint32>(bytes.constData() + magicSize);
    // The limit is 65536 - 8 = 65528. Testing it before waiting for the body refuses an oversized
    // announcement without collecting any of it, and keeps the sums below small.
    if (bodySize > quint32(maxRequestSize - headerSize))
        return Parsed::Invalid;
    if (bytes.size() < headerSize + qsizetype(bodySize))
        return Parsed::Incomplete;
    if (bytes.size() > headerSize + qsizetype(bodySize))
        return Parsed::Invalid; // one request per connection

    // Filled locally, so the caller's request and wait stay untouched unless the whole message
    // proves valid.
    InstanceRequest result;
    // Holds when the sender gives no 't' record.
    int wait = handOverTimeoutMs;
    bool haveFolder = false;
    qsizetype at = headerSize;
    const qsizetype end = bytes.size();
    while (at < end) {
        if (end - at < recordHeaderSize)
            return Parsed::Invalid;
        const char tag = bytes.at(at);
        const quint32 size = qFromBigEndian<quint32>(bytes.constData() + at + 1);
        at += recordHeaderSize;
        // The length is compared with what remains rather than added to the position, so no
        // announced size can carry the position past the end.
        if (size > quint32(end - at))
            return Parsed::Invalid;
        const QByteArray value = bytes.mid(at, qsizetype(size));
        at += qsizetype(size);
        QString text;
        switch (tag) {
        case 'a':
            if (!decodeText(value, &text))
                return Parsed::Invalid;
            result.arguments.append(text);
            break;
        case 'd':
            if (haveFolder || !decodeText(value, &text))
                return Parsed::Invalid;
            result.workingDirectory = text;
            haveFolder = true;
            break;
        case 's':
            if (!decodeToken(value, &result.startupId))
                return Parsed::Invalid;
            break;
        case 'w':
            if (!decodeToken(value, &result.activationToken))
                return Parsed::Invalid;
            break;
        case 't':
            if (value.size() != 4)
                return Parsed::Invalid;
            // The limit is applied while the value is still unsigned: 0xffffffff becomes 60000 and
            // not a negative int.
            wait = int(qMin(qFromBigEndian<quint32>(value.constData()), quint32(60000)));
            break;
        default:
            break; // a later release's addition
        }
    }
    // An empty body also ends here, as it has no folder record.
    if (!haveFolder)
        return Parsed::Invalid;
    *request = result;
    *waitMs = wait;
    return Parsed::Request;
}

Reply exchange(QLocalSocket &socket, const QByteArray &request, const QDeadlineTimer &deadline)
{
    socket.write(request);
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (socket.bytesAvailable() > 0) {
            // Reads only what is left of the 16 bytes, so an answer without a newline cannot grow
            // beyond that.
            answer += socket.read(longestReply - answer.size());
            if (answer.size() >= longestReply && !answer.contains('\n'))
                return Reply::Dropped;
            continue;
        }
        // Asked only once nothing is left to read: the peer closes right after answering, and its
        // last bytes must still count.
        if (socket.state() != QLocalSocket::ConnectedState)
            return Reply::Dropped;
        if (deadline.hasExpired())
            return Reply::TimedOut;
        // The waits are cut into slices of at most 50 ms so that the connection's state and the
        // deadline are looked at again between them. While part of the request is unsent, writing
        // comes first, since no answer can come before the peer has it all.
        if (socket.bytesToWrite() > 0)
            socket.waitForBytesWritten(int(qMin(deadline.remainingTime(), qint64(50))));
        else
            socket.waitForReadyRead(int(qMin(deadline.remainingTime(), qint64(50))));
    }
    answer.truncate(answer.indexOf('\n') + 1);
    if (answer == takenReply)
        return Reply::Taken;
    if (answer == raisedReply)
        return Reply::Raised;
    if (answer == noWindowReply)
        return Reply::NoWindow;
    return Reply::Dropped;
}

// One accepted connection. The expiry timer first limits the sending of the request and, once that
// is complete, is restarted to limit the wait for delivery.
struct Server::Connection
{
    QLocalSocket *socket = nullptr;
    QByteArray buffer;
    QTimer expiry;
    bool complete = false;
    InstanceRequest request;
};

Server::Server(Raise raise)
    : m_raise(std::move(raise))
{ }

Server::~Server()
{
    for (auto &connection : m_connections) {
        connection->socket->disconnect(this); // no removal while the list is walked
        connection->socket->abort();
    }
}

void Server::addConnection(QLocalSocket *socket)
{
    socket->setParent(this);
    if (int(m_connections.size()) >= maxConnections && !dropOldestIdle()) {
        // Every place is taken by a request waiting for the window: this start
        // tries again.
        socket->abort();
        socket->deleteLater();
        return;
    }
    auto owned = std::make_unique<Connection>();
    // The plain pointer goes into the callbacks below. It stays valid when the deque changes,
    // because the object is held on the heap, and remove() cuts the socket's callbacks before the
    // object goes.
    Connection *connection = owned.get();
    connection->socket = socket;
    m_connections.push_back(std::move(owned));
    connection->expiry.setSingleShot(true);
    connection->expiry.callOnTimeout(this, [this, connection] { remove(connection, true); });
    connection->expiry.start(requestTimeoutMs);
    connect(socket, &QLocalSocket::readyRead, this, [this, connection] { readFrom(connection); });
    connect(socket, &QLocalSocket::disconnected, this, [this, connection] { remove(connection, false); });
    readFrom(connection); // the request may have come with the connection
}

bool Server::dropOldestIdle()
{
    // New connections are appended, so the first one found still sending is the oldest.
    const auto oldest = std::find_if(m_connections.begin(), m_connections.end(),
                                     [](const std::unique_ptr<Connection> &c) { return !c->complete; });
    if (oldest == m_connections.end())
        return false;
    remove(oldest->get(), true);
    return true;
}

void Server::readFrom(Connection *connection)
{
    QLocalSocket *socket = connection->socket;
    if (connection->complete) {
        if (socket->bytesAvailable() > 0)
            remove(connection, true); // nothing may follow a request
        return;
    }
    // One byte more than allowed is read, so that a message of 65537 bytes shows itself as too
    // long instead of looking like a full one of 65536.
    const qint64 room = maxRequestSize + 1 - connection->buffer.size();
    connection->buffer += socket->read(room);
    if (connection->buffer.size() > maxRequestSize) {
        remove(connection, true);
        return;
    }
    int waitMs = 0;
    switch (parseRequest(connection->buffer, &connection->request, &waitMs)) {
    case Parsed::Incomplete:
        return;
    case Parsed::Invalid:
        remove(connection, true);
        return;
    case Parsed::Legacy: {
        // An earlier release's line carries no arguments, so it is answered right away, without
        // the queue or the handler.
        const bool raised = m_window && m_raise(m_window, InstanceRequest());
        socket->write(raised ? raisedReply : noWindowReply);
        // Set before disconnecting, which may signal disconnected() at once and so destroy the
        // connection; nothing may use it after that call.
        connection->complete = true;
        socket->disconnectFromServer();
        return;
    }
    case Parsed::Request:
        connection->buffer.clear();
        connection->buffer.squeeze();
        connection->complete = true;
        // Replaces the limit for sending: a sender waiting 5000 ms leaves 4500 ms for delivery,
        // one waiting 300 ms leaves 0.
        connection->expiry.start(qMax(0, waitMs - deliveryMarginMs));
        m_complete.push_back(connection);
        scheduleDelivery();
        return;
    }
}

void Server::remove(Connection *connection, bool abort, bool deleteSocket)
{
    // Comes first, so that no pointer to the connection is left waiting for delivery once it is
    // destroyed.
    m_complete.erase(std::remove(m_complete.begin(), m_complete.end(), connection), m_complete.end());
    const auto it =
        std::find_if(m_connections.begin(), m_connections.end(),
                     [connection](const std::unique_ptr<Connection> &c) { return c.get() == connection; });
    // Already removed: a second call for the same connection does nothing.
    if (it == m_connections.end())
        return;
    std::unique_ptr<Connection> owned = std::move(*it);
    m_connections.erase(it);
    QLocalSocket *socket = owned->socket;
    // Must precede abort(), which signals disconnected() and would otherwise call remove() again
    // from inside itself.
    socket->disconnect(this);
    if (abort)
        socket->abort();
    if (deleteSocket)
        socket->deleteLater();
}

void Server::setWindow(QWidget *window)
{
    m_window = window;
    scheduleDelivery();
}

void Server::setHandler(std::function<void(const InstanceRequest &)> handler)
{
    m_handler = std::move(handler);
}

// Safe to call after any change of state: it does nothing unless a request and a window are both
// there, and several calls before the timer fires lead to a single delivery.
void Server::scheduleDelivery()
{
    if (m_deliveryScheduled || m_delivering || m_complete.empty() || !m_window)
        return;
    m_deliveryScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_deliveryScheduled = false;
        deliver();
    });
}

void Server::deliver()
{
    // One request per turn of the event loop, and none while the handler of the last
    // one still runs (a dialog's event loop): the next waits until it returns.
    if (m_complete.empty() || !m_window)
        return;
    Connection *connection = m_complete.front();
    m_complete.pop_front();
    QLocalSocket *socket = connection->socket;
    // The sender has gone and would never learn of the delivery, so its request is dropped and the
    // next one gets its turn.
    if (socket->state() != QLocalSocket::ConnectedState) {
        remove(connection, true);
        scheduleDelivery();
        return;
    }
    // A copy, because remove() below destroys the connection that holds the request.
    const InstanceRequest request = connection->request;
    // The connection now belongs to its answer alone, which outlives this server
    // (the handler may end the guard).
    remove(connection, false, false);
    socket->setParent(nullptr);
    // Both the timer and the direct call below run the answer. They share this pointer, and the
    // first to run clears it, so "taken" is sent once; it is also null if the socket has been
    // deleted meanwhile.
    auto pending = std::make_shared<QPointer<QLocalSocket>>(socket);
    auto answer = [pending] {
        QLocalSocket *taken = pending->data();
        if (!taken)
            return;
        pending->clear();
        taken->write(takenReply);
        taken->flush();
        QObject::connect(taken, &QLocalSocket::disconnected, taken, &QObject::deleteLater);
        taken->disconnectFromServer();
        // A socket that was already unconnected signals nothing more, so it is released here. A
        // second deleteLater() for the same object does no harm.
        if (taken->state() == QLocalSocket::UnconnectedState)
            taken->deleteLater();
    };
    // "taken" goes out once the handler has had the request: when it returns, or
    // as soon as it runs an event loop of its own (a dialog), so that the sender
    // need not wait for the user. A process that dies before sends nothing, and the
    // sender tries again (and may become first itself).
    QTimer::singleShot(0, socket, answer);
    m_raise(m_window, request);
    // The handler may destroy this server, so members are touched after it only if this pointer is
    // still set.
    const QPointer<Server> alive(this);
    m_delivering = true;
    // Called through a copy, so that the running function survives setHandler() or the end of the
    // server during the call.
    if (const auto handler = m_handler)
        handler(request);
    answer();
    if (alive) {
        m_delivering = false;
        // Requests completed while the handler ran were not scheduled, as m_delivering held them
        // back; this picks them up.
        scheduleDelivery();
    }
}

} // namespace InstanceChannel

// Asks the live environment first, then on Linux the block the process was started with, which the
// kernel still shows after a variable has been unset. Gives an empty string when neither has a
// value.
QString initialEnvironmentVariable(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty())
        return value;
#ifdef Q_OS_LINUX
    QFile environ(QStringLiteral("/proc/self/environ"));
    if (!environ.open(QIODevice::ReadOnly))
        return QString();
    // The '=' belongs to the prefix, or looking for "PATH" would also match an entry such as
    // "PATHS=x".
    const QByteArray prefix = QByteArray(name) + '=';
    for (const QByteArray &entry : environ.read(1024 * 1024).split('\0')) {
        if (entry.startsWith(prefix))
            return QString::fromLocal8Bit(entry.mid(prefix.size()));
    }
#endif
    return QString();
}

InstanceRequest requestOfThisStart()
{
    InstanceRequest request;
    // Qt knows the arguments only while an application object exists; without one the list stays
    // empty. The first entry, the program itself, is left out.
    if (QCoreApplication::instance())
        request.arguments = QCoreApplication::arguments().mid(1);
    request.workingDirectory = QDir::currentPath();
    request.startupId = initialEnvironmentVariable("DESKTOP_STARTUP_ID");
    request.activationToken = initialEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return request;
}

} // namespace ZrPrivate
