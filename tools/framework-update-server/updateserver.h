#ifndef FRAMEWORK_TOOLS_UPDATESERVER_H
#define FRAMEWORK_TOOLS_UPDATESERVER_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// Speaks the update checker's protocol: a form-encoded POST of product_id and
// product_version, answered with the XML document the checker reads. The answer's
// content comes from the answer file, read anew for every request.
class UpdateServer : public QObject
{
    Q_OBJECT

public:
    explicit UpdateServer(const QString &answerFile, QObject *parent = nullptr);

    /// Listens on 127.0.0.1 only; port 0 picks a free one. False when it cannot.
    bool listen(quint16 port);
    quint16 port() const;
    QString errorString() const;

    struct Response
    {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        QString summary; // for the log
    };

    /// The response to one complete request (exposed for the log and for reuse).
    Response respond(const QByteArray &method, const QByteArray &contentType, const QByteArray &body) const;

private:
    struct Pending
    {
        QByteArray data;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void send(QTcpSocket *socket, const Response &response);

    QString m_answerFile;
    QTcpServer *m_server;
    QHash<QTcpSocket *, Pending> m_pending;
};

#endif
