/*
 * Answers update checks and file downloads over plain HTTP on the loopback address, one request
 * per connection. Bytes from a new socket gather in m_pending until HttpRequest::parse() reports a
 * complete request. That request then goes to respondFile() for a GET below /files/, or to
 * respond() otherwise. Both build a Response without touching the socket; send() writes it out, as
 * one block or streamed from disk, and closes the connection. The signing key and the files folder
 * are read while a request is answered, so they can be set at any time before it. The installer
 * link contains the bound port, so it is right only once listen() has succeeded.
 */
#include "updateserver.h"

#include "httprequest.h"

#include "answersignature_p.h"
#include "crypto_p.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QXmlStreamWriter>

#include <cstdio>
#include <memory>

namespace {

constexpr int maximumHeaderSize = 16 * 1024;
constexpr int maximumBodySize = 64 * 1024;
// Used for two limits: the time a client has to deliver its request, and during a file download
// the longest pause between two portions it accepts.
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
        // char may be signed, and a byte such as 0xc3 would then reach arg() as a negative number.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f)
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return text;
}

// Every status a Response can carry needs a case here; one without it goes out with the phrase of
// the default branch, which is meant for 500.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return QByteArrayLiteral("OK");
    case 206:
        return QByteArrayLiteral("Partial Content");
    case 404:
        return QByteArrayLiteral("Not Found");
    case 416:
        return QByteArrayLiteral("Range Not Satisfiable");
    case 400:
        return QByteArrayLiteral("Bad Request");
    case 405:
        return QByteArrayLiteral("Method Not Allowed");
    case 413:
        return QByteArrayLiteral("Payload Too Large");
    case 415:
        return QByteArrayLiteral("Unsupported Media Type");
    default:
        return QByteArrayLiteral("Internal Server Error");
    }
}

// Decodes one application/x-www-form-urlencoded value.
QString formValue(const QByteArray &body, const QByteArray &name)
{
    for (const QByteArray &pair : body.split('&')) {
        const int equals = pair.indexOf('=');
        if (equals < 0 || pair.left(equals) != name)
            continue;
        QByteArray value = pair.mid(equals + 1);
        // Plus signs must be replaced before percent decoding: "a%2Bb+c" gives "a+b c", while the
        // other order would also turn the encoded plus into a space.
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
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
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

constexpr qint64 fileChunkSize = 256 * 1024;

// A file name the files folder may serve: one plain name, no folder, no dot files.
bool isServableName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    return plain.match(name).hasMatch();
}

// Hashes in chunks, so a large installer is not loaded whole. A file that cannot be opened gives
// an empty result, which writeInstaller() turns into an empty sha256 attribute.
QByteArray sha256OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    ZrPrivate::Crypto::Sha256 hash;
    while (!file.atEnd())
        hash.addData(file.read(fileChunkSize));
    return hash.result();
}

} // namespace

UpdateServer::UpdateServer(const QString &answerFile, QObject *parent)
    : QObject(parent)
    , m_answerFile(answerFile)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &UpdateServer::onNewConnection);
}

void UpdateServer::setSigningKey(const QByteArray &privateKey)
{
    m_signingKey = privateKey;
}

void UpdateServer::setFilesFolder(const QString &folder)
{
    m_filesFolder = folder;
}

bool UpdateServer::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

// This is the port actually bound, which matters after listen(0); before listen() succeeds it is
// 0.
quint16 UpdateServer::port() const
{
    return m_server->serverPort();
}

QString UpdateServer::errorString() const
{
    return m_server->errorString();
}

// The checks run from cheap to costly: method (405), content type (415), form fields (400), and
// only then the answer file (500). These error responses return before the signing step and carry
// no signature.
UpdateServer::Response UpdateServer::respond(const QByteArray &method, const QByteArray &contentType,
                                             const QByteArray &body) const
{
    Response response;
    response.contentType = QByteArrayLiteral("text/plain; charset=utf-8");
    if (method != "POST") {
        response.status = 405;
        response.body = "Only POST is answered.\n";
        response.summary = QStringLiteral("not a POST");
        return response;
    }
    // A prefix match, so that a parameter such as "; charset=UTF-8" after the type is accepted.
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
    const bool beta = formValue(body, "channel") == QLatin1String("beta");
    const QString betaVersion = childText(root, QStringLiteral("beta_version"));
    // A beta request falls back to the normal version when beta_version is absent or empty.
    const QString latest = beta && !betaVersion.isEmpty() ? betaVersion : childText(root, QStringLiteral("version"));
    // A missing attribute means auto, and a value other than auto or 1 means not available. In
    // auto mode a posted 1.9.0 against 1.10.0 is announced, while a posted 1.10.0 is not. Without
    // a version in the answer file the comparison is against 0, so auto announces nothing.
    const QString mode = root.attribute(QStringLiteral("available"), QStringLiteral("auto")).trimmed();
    const bool available =
        mode == QLatin1String("auto") ? isOlder(productVersion, latest) : mode == QLatin1String("1");

    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("update"));
    writer.writeAttribute(QStringLiteral("available"), available ? QStringLiteral("1") : QStringLiteral("0"));
    if (available) {
        writer.writeEmptyElement(QStringLiteral("version"));
        writer.writeAttribute(QStringLiteral("head"), latest);
        writer.writeEmptyElement(QStringLiteral("download"));
        writer.writeAttribute(QStringLiteral("url"), childText(root, QStringLiteral("download")));
        writer.writeTextElement(QStringLiteral("history"), childText(root, QStringLiteral("history")));
        writeInstaller(writer, root.firstChildElement(QStringLiteral("installer")));
        const QDomElement rules = root.firstChildElement(QStringLiteral("update_rules"));
        if (!rules.isNull()) {
            // If minimum_version is absent this is a null element, and the answer still gets the
            // element, with self_include="0" and no text.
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
        // This attribute still lands on the update element because its start tag stays open until
        // a child or text is written. Nothing may be written between the available attribute and
        // this one.
        writer.writeAttribute(QStringLiteral("reason"),
                              root.attribute(QStringLiteral("reason"), QStringLiteral("1001")).trimmed());
    }
    writer.writeEndElement();
    writer.writeEndDocument();

    response.contentType = QByteArrayLiteral("text/xml; charset=utf-8");
    response.body = xml;
    // The signature covers the exact bytes of xml together with the nonce the client posted, so
    // the body must not change after this point, not even in its white space. A request without a
    // nonce is signed with an empty one.
    if (!m_signingKey.isEmpty()) {
        const QByteArray nonce = formValue(body, "nonce").toLatin1();
        const QByteArray signature =
            ZrPrivate::Crypto::signEd25519(m_signingKey, ZrPrivate::Update::signedAnswerMessage(nonce, xml));
        response.headers.append({ZrPrivate::Update::signatureHeader(), signature.toBase64()});
    }
    response.summary = available ? QStringLiteral("available=1 version %1").arg(latest)
                                 : QStringLiteral("available=0 (latest %1)").arg(latest);
    return response;
}

// A servable file name takes precedence: url, size and sha256 are then computed for each answer
// and the attributes of the same name in the answer file are ignored. Without a files folder, or
// with a name that isServableName() rejects, those attributes are copied as they stand.
void UpdateServer::writeInstaller(QXmlStreamWriter &writer, const QDomElement &installer) const
{
    if (installer.isNull())
        return;
    const QString file = installer.attribute(QStringLiteral("file")).trimmed();
    writer.writeEmptyElement(QStringLiteral("installer"));
    if (!file.isEmpty() && !m_filesFolder.isEmpty() && isServableName(file)) {
        // The installer is one of the served files: its link, size and digest follow it.
        const QString path = QDir(m_filesFolder).filePath(file);
        writer.writeAttribute(QStringLiteral("url"),
                              QStringLiteral("http://127.0.0.1:%1/files/%2").arg(port()).arg(file));
        writer.writeAttribute(QStringLiteral("size"), QString::number(QFileInfo(path).size()));
        writer.writeAttribute(QStringLiteral("sha256"), QString::fromLatin1(sha256OfFile(path).toHex()));
    } else {
        for (const QString &name : {QStringLiteral("url"), QStringLiteral("size"), QStringLiteral("sha256")})
            writer.writeAttribute(name, installer.attribute(name).trimmed());
    }
    writer.writeAttribute(QStringLiteral("quit"), installer.attribute(QStringLiteral("quit"), QStringLiteral("0")).trimmed());
}

// Expects a target that starts with /files/, which onReadyRead() checks before calling. A 404 or
// 416 leaves fileOffset at -1, so send() writes the body instead of a file.
UpdateServer::Response UpdateServer::respondFile(const QByteArray &target, const QByteArray &range) const
{
    Response response;
    response.contentType = QByteArrayLiteral("text/plain; charset=utf-8");
    // Decoding comes before the name check, so that "%2e%2e%2f" is judged as "../". A query string
    // is not cut off; its question mark makes the name fail.
    const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(target.mid(int(qstrlen("/files/")))));
    const QFileInfo info(QDir(m_filesFolder).filePath(name));
    // The empty folder needs its own test, because QDir takes an empty path as the current
    // directory.
    if (m_filesFolder.isEmpty() || !isServableName(name) || !info.isFile() || !info.isReadable()) {
        response.status = 404;
        response.body = "No such file.\n";
        response.summary = QStringLiteral("no file %1").arg(name);
        return response;
    }
    const qint64 size = info.size();
    qint64 first = 0;
    // Both ends are inclusive. An empty file has last = -1 and so a length of 0, which is still a
    // valid 200 response.
    qint64 last = size - 1;
    if (!range.isEmpty()) {
        // One range of the form bytes=FIRST- or bytes=FIRST-LAST, as resuming clients send.
        static const QRegularExpression bytes(QStringLiteral("^bytes=(\\d+)-(\\d*)$"));
        const QRegularExpressionMatch match = bytes.match(QString::fromLatin1(range.trimmed()));
        if (match.hasMatch())
            first = match.captured(1).toLongLong();
        if (match.hasMatch() && !match.captured(2).isEmpty())
            last = qMin(last, match.captured(2).toLongLong());
        if (!match.hasMatch() || first >= size || last < first) {
            response.status = 416;
            response.headers.append({QByteArrayLiteral("Content-Range"), "bytes */" + QByteArray::number(size)});
            response.summary = QStringLiteral("unsatisfiable range %1").arg(QString::fromLatin1(range));
            return response;
        }
        response.status = 206;
        response.headers.append({QByteArrayLiteral("Content-Range"), "bytes " + QByteArray::number(first) + '-'
                                                      + QByteArray::number(last) + '/' + QByteArray::number(size)});
    }
    response.headers.append({QByteArrayLiteral("Accept-Ranges"), QByteArrayLiteral("bytes")});
    response.contentType = QByteArrayLiteral("application/octet-stream");
    response.fileName = info.absoluteFilePath();
    // An offset of 0 or more is what tells send() to stream fileName and ignore body.
    response.fileOffset = first;
    response.fileLength = last - first + 1;
    response.summary = QStringLiteral("file %1 bytes %2-%3 of %4").arg(name).arg(first).arg(last).arg(size);
    return response;
}

void UpdateServer::onNewConnection()
{
    // One newConnection signal may stand for several waiting clients, so the queue is emptied
    // here.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_pending.insert(socket, Pending());
        // A client that sends nothing more does not hold its connection for ever.
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
        // Arriving bytes do not restart this timer, so the whole request has to come within the
        // limit. On timeout abort() leads to the disconnected handler below, which cleans up.
        idle->start(idleTimeoutMsecs);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // Covers clients that leave before their request is complete; after send() the entry is
        // already gone and the removal does nothing. The socket is deleted later because this runs
        // inside its own signal.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void UpdateServer::onReadyRead(QTcpSocket *socket)
{
    // No entry means that the request was already answered, and whatever the client sends after it
    // is ignored.
    auto it = m_pending.find(socket);
    if (it == m_pending.end())
        return;
    QByteArray &data = it->data;
    data += socket->readAll();

    HttpRequest request;
    // Each call parses from the first byte again, so data must keep everything received until the
    // request is complete.
    switch (HttpRequest::parse(data, request, maximumHeaderSize, maximumBodySize)) {
    case HttpRequest::State::Incomplete:
        return;
    case HttpRequest::State::TooLarge:
        // send() removes the map entry that data refers to, so data must not be used after this
        // call.
        send(socket, {413, "text/plain", "Request too large.\n", QStringLiteral("request too large")});
        return;
    case HttpRequest::State::Complete:
        break;
    }
    const QByteArray &method = request.method;
    const QByteArray &target = request.target;
    const QByteArray contentType = request.header("content-type");
    const QByteArray &body = request.body;
    // A GET outside /files/ goes to respond() and gets its 405, as does a HEAD for a file. The
    // path of a POST is not looked at.
    Response response = method == "GET" && target.startsWith("/files/")
        ? respondFile(target, request.header("range"))
        : respond(method, contentType, body);
    response.summary = QStringLiteral("%1 %2 %3 [%4] %5 -> %6 %7")
                           .arg(socket->peerAddress().toString(), printable(method), printable(target),
                                printable(contentType), printable(body))
                           .arg(response.status)
                           .arg(response.summary);
    send(socket, response);
}

// Ends the exchange on this socket: dropping the pending entry first means that later bytes cannot
// trigger a second response.
void UpdateServer::send(QTcpSocket *socket, const Response &response)
{
    m_pending.remove(socket);
    log(response.summary);
    const qint64 length = response.fileOffset >= 0 ? response.fileLength : response.body.size();
    QByteArray message = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + reasonPhrase(response.status) + "\r\nContent-Type: " + response.contentType + "\r\nContent-Length: "
        + QByteArray::number(length) + "\r\nConnection: close\r\n";
    for (const auto &header : response.headers)
        message += header.first + ": " + header.second + "\r\n";
    message += "\r\n";
    if (response.fileOffset < 0) {
        socket->write(message + response.body);
        // Closes only after the buffered bytes have been written, so the response is not cut off.
        socket->disconnectFromHost();
        return;
    }
    socket->write(message);
    // A file goes out in chunks as the socket drains, never whole in memory.
    auto *file = new QFile(response.fileName, socket);
    // The header with its status and length is already queued, so a failure here can no longer
    // become an error response; breaking the connection is what remains.
    if (!file->open(QIODevice::ReadOnly) || !file->seek(response.fileOffset)) {
        socket->abort();
        return;
    }
    // Shared because connect() stores its own copy of the pump, and the direct call below and the
    // later signal calls must count down the same number.
    auto remaining = std::make_shared<qint64>(response.fileLength);
    // The idle limit now counts from the last chunk the client took.
    QTimer *idle = socket->findChild<QTimer *>();
    auto pump = [socket, file, remaining, idle] {
        if (idle)
            idle->start(idleTimeoutMsecs);
        // Refills while less than 1 MiB is waiting. The last chunk may add 256 KiB on top, so the
        // socket buffer stays below 1.25 MiB whatever the size of the file.
        while (*remaining > 0 && socket->bytesToWrite() < 4 * fileChunkSize) {
            const QByteArray chunk = file->read(qMin(fileChunkSize, *remaining));
            // The file became shorter or could not be read. The promised Content-Length cannot be
            // met, and the abort lets the client see a broken transfer.
            if (chunk.isEmpty()) {
                socket->abort();
                return;
            }
            *remaining -= chunk.size();
            socket->write(chunk);
        }
        // bytesWritten keeps firing while the rest of the buffer drains. Moving the count to -1
        // before disconnecting makes those later calls skip both the loop and this block.
        if (*remaining == 0) {
            *remaining = -1;
            socket->disconnectFromHost();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, pump);
    // Queues the first chunks; bytesWritten drives the rest. With a length of 0 this call goes
    // straight to the disconnect.
    pump();
}
