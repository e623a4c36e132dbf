/*
 * Answers form POSTs on the loopback address with XML that tells whether a newer version is
 * available. Each accepted socket gets an entry in m_pending, where onReadyRead gathers bytes
 * until HttpRequest::parse finds the request complete or too large. A complete request goes to
 * respond, which reads the answer file and builds the status, body and summary; send then logs,
 * writes and closes. The entry lives until the response is sent or the socket disconnects, so a
 * connection carries one request. Signals drive all of this, so an event loop must be running.
 */
#include "updateserver.h"

#include "httprequest.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

constexpr int maximumHeaderSize = 16 * 1024;
constexpr int maximumBodySize = 64 * 1024;
constexpr int idleTimeoutMsecs = 10000;

void log(const QString &line)
{
    const QString stamp = QDateTime::currentDateTime().toString(Qt::ISODate);
    std::fprintf(stderr, "%s %s\n", qPrintable(stamp), qPrintable(line));
    std::fflush(stderr);
}

// What a client sent, fit for a terminal: control and non-ASCII bytes as \xNN.
QString printable(const QByteArray &bytes)
{
    QString text;
    for (const char c : bytes) {
        // Plain char may be signed, and bytes from 0x80 up would then compare as negative. A line
        // feed comes out as \x0a, so client text cannot split a log line.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f)
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return text;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return QByteArrayLiteral("OK");
    case 400:
        return QByteArrayLiteral("Bad Request");
    case 405:
        return QByteArrayLiteral("Method Not Allowed");
    case 413:
        return QByteArrayLiteral("Payload Too Large");
    case 415:
        return QByteArrayLiteral("Unsupported Media Type");
    // The 500 that respond sets for an unreadable answer file gets its phrase here.
    default:
        return QByteArrayLiteral("Internal Server Error");
    }
}

// Decodes one application/x-www-form-urlencoded value.
QString formValue(const QByteArray &body, const QByteArray &name)
{
    // The first pair with the name wins, and names are compared without decoding. A missing name
    // and an empty value both give an empty string.
    for (const QByteArray &pair : body.split('&')) {
        const int equals = pair.indexOf('=');
        if (equals < 0 || pair.left(equals) != name)
            continue;
        QByteArray value = pair.mid(equals + 1);
        // Plus signs must become spaces before percent-decoding, or an encoded plus would be lost
        // too: a%2Bb+c gives "a+b c".
        value.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
    }
    return QString();
}

// Dotted versions compared field by field as numbers; a missing field counts as 0.
bool isOlder(const QString &running, const QString &latest)
{
    const QStringList a = running.split(QLatin1Char('.'));
    const QStringList b = latest.split(QLatin1Char('.'));
    // The first differing field decides: 1.9 is older than 1.10 because 9 < 10, though as text it
    // would sort later. 2.0 and 2.0.0 are equal, so neither is older.
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        // A field that is not a number also counts as 0, since toInt() returns 0 on failure.
        const int x = i < a.size() ? a.at(i).toInt() : 0;
        const int y = i < b.size() ? b.at(i).toInt() : 0;
        if (x != y)
            return x < y;
    }
    return false;
}

QString childText(const QDomElement &parent, const QString &name)
{
    return parent.firstChildElement(name).text().trimmed();
}

} // namespace

UpdateServer::UpdateServer(const QString &answerFile, QObject *parent)
    : QObject(parent)
    , m_answerFile(answerFile)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &UpdateServer::onNewConnection);
}

bool UpdateServer::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 UpdateServer::port() const
{
    return m_server->serverPort();
}

QString UpdateServer::errorString() const
{
    return m_server->errorString();
}

UpdateServer::Response UpdateServer::respond(const QByteArray &method, const QByteArray &contentType,
                                             const QByteArray &body) const
{
    Response response;
    response.contentType = QByteArrayLiteral("text/plain; charset=utf-8");
    // The request is checked in full before the answer file is opened, so a bad request gets its
    // 4xx status whatever state that file is in.
    if (method != "POST") {
        response.status = 405;
        response.body = "Only POST is answered.\n";
        response.summary = QStringLiteral("not a POST");
        return response;
    }
    // Only the start is compared, so a parameter such as a charset may follow the type.
    if (!contentType.trimmed().toLower().startsWith("application/x-www-form-urlencoded")) {
        response.status = 415;
        response.body = "The body must be application/x-www-form-urlencoded.\n";
        response.summary = QStringLiteral("wrong content type");
        return response;
    }
    const QString productVersion = formValue(body, "product_version");
    if (formValue(body, "product_id").isEmpty() || productVersion.isEmpty()) {
        response.status = 400;
        response.body = "product_id and product_version are required.\n";
        response.summary = QStringLiteral("incomplete form");
        return response;
    }

    QFile file(m_answerFile);
    QDomDocument answer;
    if (!file.open(QIODevice::ReadOnly) || !answer.setContent(&file)) {
        response.status = 500;
        response.body = "The answer file cannot be read.\n";
        response.summary = QStringLiteral("answer file %1 unreadable or not XML").arg(m_answerFile);
        return response;
    }
    const QDomElement root = answer.documentElement();
    const QString latest = childText(root, QStringLiteral("version"));
    const QString mode = root.attribute(QStringLiteral("available"), QStringLiteral("auto")).trimmed();
    // In auto mode a posted 1.9.0 against 2.0.0 in the file gives true, and an equal version gives
    // false. A mode other than auto or 1 means not available.
    const bool available =
        mode == QLatin1String("auto") ? isOlder(productVersion, latest) : mode == QLatin1String("1");

    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("update"));
    writer.writeAttribute(QStringLiteral("available"), available ? QStringLiteral("1") : QStringLiteral("0"));
    if (available) {
        // Attributes written after writeEmptyElement() belong to that element until the next
        // element or text is written.
        writer.writeEmptyElement(QStringLiteral("version"));
        writer.writeAttribute(QStringLiteral("head"), latest);
        writer.writeEmptyElement(QStringLiteral("download"));
        writer.writeAttribute(QStringLiteral("url"), childText(root, QStringLiteral("download")));
        writer.writeTextElement(QStringLiteral("history"), childText(root, QStringLiteral("history")));
        const QDomElement rules = root.firstChildElement(QStringLiteral("update_rules"));
        // Without rules in the answer file the element is left out. With them both children are
        // written, and one missing from the file comes out empty, with self_include defaulting to
        // 0.
        if (!rules.isNull()) {
            const QDomElement minimum = rules.firstChildElement(QStringLiteral("minimum_version"));
            writer.writeStartElement(QStringLiteral("update_rules"));
            writer.writeStartElement(QStringLiteral("minimum_version"));
            writer.writeAttribute(
                QStringLiteral("self_include"),
                minimum.attribute(QStringLiteral("self_include"), QStringLiteral("0")).trimmed());
            writer.writeCharacters(minimum.text().trimmed());
            writer.writeEndElement();
            writer.writeTextElement(QStringLiteral("exclude_version"),
                                    childText(rules, QStringLiteral("exclude_version")));
            writer.writeEndElement();
        }
    } else {
        // This lands on the update element, whose start tag is still open because nothing has been
        // written inside it yet.
        writer.writeAttribute(QStringLiteral("reason"),
                              root.attribute(QStringLiteral("reason"), QStringLiteral("1001")).trimmed());
    }
    writer.writeEndElement();
    writer.writeEndDocument();

    response.contentType = QByteArrayLiteral("text/xml; charset=utf-8");
    response.body = xml;
    response.summary = available ? QStringLiteral("available=1 version %1").arg(latest)
                                 : QStringLiteral("available=0 (latest %1)").arg(latest);
    return response;
}

void UpdateServer::onNewConnection()
{
    // Several connections may be waiting by the time the signal is handled, so the queue is
    // drained until it returns null.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_pending.insert(socket, Pending());
        // A client that sends nothing more does not hold its connection for ever.
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
        // Started once and not restarted by incoming data, so the ten seconds cover the whole
        // connection. The abort emits disconnected, which runs the cleanup below.
        idle->start(idleTimeoutMsecs);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Needed for clients that leave before an answer; after send the entry is already gone
            // and this does nothing. Deletion is deferred because the socket is still emitting
            // this signal, and it takes the timer, its child, along.
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void UpdateServer::onReadyRead(QTcpSocket *socket)
{
    auto it = m_pending.find(socket);
    // Once send has removed the entry, further bytes from the client end here and get no second
    // response.
    if (it == m_pending.end())
        return;
    // Refers into the hash, so it must not be used after send has removed the entry. The parsed
    // request holds its own data.
    QByteArray &data = it->data;
    data += socket->readAll();

    HttpRequest request;
    switch (HttpRequest::parse(data, request, maximumHeaderSize, maximumBodySize)) {
    case HttpRequest::State::Incomplete:
        return;
    case HttpRequest::State::TooLarge:
        send(socket, {413, "text/plain", "Request too large.\n", QStringLiteral("request too large")});
        return;
    case HttpRequest::State::Complete:
        break;
    }
    const QByteArray &method = request.method;
    const QByteArray &target = request.target;
    const QByteArray contentType = request.header("content-type");
    const QByteArray &body = request.body;
    Response response = respond(method, contentType, body);
    response.summary = QStringLiteral("%1 %2 %3 [%4] %5 -> %6 %7")
                           .arg(socket->peerAddress().toString(), printable(method), printable(target),
                                printable(contentType), printable(body))
                           .arg(response.status)
                           .arg(response.summary);
    send(socket, response);
}

void UpdateServer::send(QTcpSocket *socket, const Response &response)
{
    // Removed first, so that the socket counts as answered from here on.
    m_pending.remove(socket);
    log(response.summary);
    QByteArray message = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + reasonPhrase(response.status) + "\r\nContent-Type: " + response.contentType + "\r\nContent-Length: "
        + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n" + response.body;
    socket->write(message);
    // Closes only after the bytes queued by write() have gone out, whereas abort() would drop
    // them.
    socket->disconnectFromHost();
}
