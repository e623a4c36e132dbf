#ifndef FRAMEWORK_TESTS_TESTHTTPSERVER_H
#define FRAMEWORK_TESTS_TESTHTTPSERVER_H

#include "loopbackhttpserver.h"

#include <QPointer>
#include <QTimer>

#include <functional>

// An HTTP server on 127.0.0.1 that records every request and answers as the test
// says, also the broken ways real servers answer: cut off, never, endlessly, one byte
// at a time, or by redirecting.
class TestHttpServer : public LoopbackHttpServer
{
public:
    enum class Behaviour {
        Respond, // send `response` as it stands (status line, headers, body)
        CloseMidReply, // send the first half of `response`, then close
        NeverAnswer, // read the request and stay silent
        EndlessBody, // a 200 without length whose body never ends
        Trickle, // send `response` one byte a second
    };

    Behaviour behaviour = Behaviour::Respond;
    QByteArray response;
    // When set, makes the response from the request (a signed answer, say) instead
    // of `response`.
    std::function<QByteArray(const HttpRequest &)> responder;

    QString url(const QString &path = QStringLiteral("/update")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
    }

    static QByteArray ok(const QByteArray &body, const QByteArray &contentType = "text/xml")
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    static QByteArray status(int code, const QByteArray &text)
    {
        return "HTTP/1.1 " + QByteArray::number(code) + ' ' + text
            + "\r\nContent-Type: text/plain\r\nContent-Length: 5\r\nConnection: close\r\n\r\nerror";
    }
    static QByteArray redirect(const QString &location)
    {
        return "HTTP/1.1 307 Temporary Redirect\r\nLocation: " + location.toLatin1()
            + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

protected:
    void answer(QTcpSocket *socket, const HttpRequest &request) override
    {
        switch (behaviour) {
        case Behaviour::Respond:
            socket->write(responder ? responder(request) : response);
            socket->disconnectFromHost();
            break;
        case Behaviour::CloseMidReply:
            socket->write(response.left(response.size() / 2));
            socket->flush();
            socket->disconnectFromHost();
            break;
        case Behaviour::NeverAnswer:
            break;
        case Behaviour::Trickle: {
            QPointer<QTcpSocket> guard(socket);
            auto *pump = new QTimer(socket);
            connect(pump, &QTimer::timeout, socket, [guard, pump, rest = response]() mutable {
                if (!guard || rest.isEmpty()) {
                    pump->stop();
                    return;
                }
                guard->write(rest.left(1));
                rest.remove(0, 1);
            });
            pump->start(1000);
            break;
        }
        case Behaviour::EndlessBody: {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n<update "
                          "available=\"1\">");
            QPointer<QTcpSocket> guard(socket);
            auto *pump = new QTimer(socket);
            connect(pump, &QTimer::timeout, socket, [guard] {
                // Stays ahead of the client without queueing unbounded data here.
                if (guard && guard->bytesToWrite() < 256 * 1024)
                    guard->write(QByteArray(64 * 1024, ' '));
            });
            pump->start(1);
            break;
        }
        }
    }
};

#endif
