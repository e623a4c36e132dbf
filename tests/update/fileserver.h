#ifndef FRAMEWORK_TESTS_FILESERVER_H
#define FRAMEWORK_TESTS_FILESERVER_H

#include "loopbackhttpserver.h"

#include <QRegularExpression>

// Serves one file on 127.0.0.1 the ways real servers do, broken ones included: whole
// or by byte range, cut off after some bytes, stalling, sending more than it has,
// ignoring ranges, or redirecting. Every request is recorded.
class FileServer : public LoopbackHttpServer
{
public:
    enum class Behaviour {
        Serve, // 200 or 206 for a Range request
        CutOnce, // the first reply stops after cutAfter bytes, later ones serve
        StallOnce, // the first reply sends cutAfter bytes and then nothing
        CutAlways, // every reply stops after cutAfter bytes
        LongerBody, // the whole file followed by more bytes than it has
        IgnoreRange, // always the whole file with 200
        Redirect, // 302 to `location`
    };

    Behaviour behaviour = Behaviour::Serve;
    QByteArray content;
    qint64 cutAfter = 0;
    QString location;

    QString url(const QString &name = QStringLiteral("setup.run")) const
    {
        return QStringLiteral("http://127.0.0.1:%1/files/%2").arg(port()).arg(name);
    }

protected:
    void answer(QTcpSocket *socket, const HttpRequest &request) override
    {
        const bool first = requests.size() == 1;

        if (behaviour == Behaviour::Redirect) {
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + location.toUtf8()
                          + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        qint64 from = 0;
        static const QRegularExpression range(QStringLiteral("^bytes=(\\d+)-$"));
        const QRegularExpressionMatch match = range.match(QString::fromLatin1(request.header("range")));
        if (match.hasMatch() && behaviour != Behaviour::IgnoreRange)
            from = match.captured(1).toLongLong();
        QByteArray body = content.mid(from);
        if (behaviour == Behaviour::LongerBody)
            body += QByteArray(4096, 'x');
        QByteArray head = from > 0 ? "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(from)
                + '-' + QByteArray::number(content.size() - 1) + '/' + QByteArray::number(content.size()) + "\r\n"
                                   : QByteArrayLiteral("HTTP/1.1 200 OK\r\n");
        head += "Content-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\nConnection: close\r\n\r\n";
        const bool cut = (behaviour == Behaviour::CutOnce && first) || behaviour == Behaviour::CutAlways;
        const bool stall = behaviour == Behaviour::StallOnce && first;
        if (cut || stall) {
            socket->write(head + body.left(cutAfter));
            socket->flush();
            if (cut)
                socket->disconnectFromHost();
            return; // a stall keeps the connection open and silent
        }
        socket->write(head + body);
        socket->disconnectFromHost();
    }
};

#endif
