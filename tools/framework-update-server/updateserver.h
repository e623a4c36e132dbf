#ifndef FRAMEWORK_TOOLS_UPDATESERVER_H
#define FRAMEWORK_TOOLS_UPDATESERVER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QObject>
#include <QString>

class QDomElement;
class QTcpServer;
class QXmlStreamWriter;
class QTcpSocket;

// Speaks the update checker's protocol: a form-encoded POST of product_id and
// product_version, answered with the XML document the checker reads. The answer's
// content comes from the answer file, read anew for every request.
class UpdateServer : public QObject
{
    Q_OBJECT

public:
    explicit UpdateServer(const QString &answerFile, QObject *parent = nullptr);

    /// Signs every answer with this raw Ed25519 private key (X-Update-Signature, over
    /// the request's nonce and the answer's bytes); empty: answers go unsigned.
    void setSigningKey(const QByteArray &privateKey);
    /// Serves the files of this folder as GET /files/<name>, with byte ranges, and
    /// lets the answer file name one of them as the installer (<installer file=""/>).
    void setFilesFolder(const QString &folder);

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
        QList<QPair<QByteArray, QByteArray>> headers; // more header lines
        qint64 fileOffset = -1; // with a file: the first byte of fileName sent
        qint64 fileLength = 0;
        QString fileName;
    };

    /// The response to one complete request (exposed for the log and for reuse).
    Response respond(const QByteArray &method, const QByteArray &contentType, const QByteArray &body) const;
    /// The response to a GET of `target` below /files/, honouring a Range header.
    Response respondFile(const QByteArray &target, const QByteArray &range) const;

private:
    struct Pending
    {
        QByteArray data;
    };

    void writeInstaller(QXmlStreamWriter &writer, const QDomElement &installer) const;
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void send(QTcpSocket *socket, const Response &response);

    QString m_answerFile;
    QByteArray m_signingKey;
    QString m_filesFolder;
    QTcpServer *m_server;
    QHash<QTcpSocket *, Pending> m_pending;
};

#endif
