#ifndef FRAMEWORK_TESTS_LOOPBACKHTTPSERVER_H
#define FRAMEWORK_TESTS_LOOPBACKHTTPSERVER_H

#include "httprequest.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

// What the tests' HTTP servers share: listening on 127.0.0.1, reading each request
// whole, recording it, and handing it to the server's own answer.
class LoopbackHttpServer : public QObject
{
public:
    QList<HttpRequest> requests;

    LoopbackHttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            }
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return m_server.serverPort(); }

protected:
    // Called once per complete request, after it was recorded.
    virtual void answer(QTcpSocket *socket, const HttpRequest &request) = 0;

private:
    void onReadyRead(QTcpSocket *socket)
    {
        m_buffers[socket] += socket->readAll();
        HttpRequest request;
        if (HttpRequest::parse(m_buffers[socket], request) != HttpRequest::State::Complete)
            return;
        m_buffers.remove(socket);
        requests.append(request);
        answer(socket, request);
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

#endif
