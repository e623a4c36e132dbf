/*
 * Starts one nginx process for all tests, serving an update answer, its signature header and an
 * installer from a temporary folder, and runs ZrApplicationUpdate and InstallerDownload against
 * it. initTestCase has to work in order, since the answer holds the port and the installer's
 * digest, and the signature covers the answer; the tests only read what it prepared. The two
 * updater tests differ in the product info they load into the shared ZrProductInfo: with a key the
 * static answer is refused, without one it is read. The last test puts a relay in front of nginx
 * to force a resume.
 */
#include "answersignature_p.h"
#include "crypto_p.h"
#include "fakeplatform.h"
#include "installerdownload_p.h"

#include <ZrApplicationUpdate.h>
#include <ZrProductInfo.h>
#include <ZrSettings.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// The update checker and the installer download against a real web server, Debian's
// nginx on 127.0.0.1, serving a static signed answer and the installer as files: what
// a maker without a server of their own would put on any web host.
class tst_NginxUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void staticSignedAnswerIsRefusedAsAReplay();
    void unsignedStaticAnswerIsReadWithoutKeys();
    void installerDownloadsAndResumesFromNginx();

private:
    // Usable only once initTestCase has picked m_port.
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path); }
    bool writeFile(const QString &name, const QByteArray &content);

    FakePlatform m_platform;
    QTemporaryDir m_root;
    // Members are destroyed in reverse order, so m_nginx goes before m_root and the process is
    // gone before its folder is removed.
    QProcess m_nginx;
    quint16 m_port = 0;
    QByteArray m_installer;
    QByteArray m_answer;
    ZrPrivate::Crypto::KeyPair m_key;
    QNetworkAccessManager m_nam;
};

bool tst_NginxUpdate::writeFile(const QString &name, const QByteArray &content)
{
    // A file that cannot be opened and a short write both give false, which callers check with
    // QVERIFY. The file is closed on return, and that flushes the content before nginx is asked
    // for it.
    QFile file(m_root.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    // nginx's workers run as another user.
    file.setPermissions(file.permissions() | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    return true;
}

void tst_NginxUpdate::initTestCase()
{
    // Passing a list of folders replaces the search in PATH, so only /usr/sbin is looked at.
    const QString nginx = QStandardPaths::findExecutable(QStringLiteral("nginx"), {QStringLiteral("/usr/sbin")});
    if (nginx.isEmpty())
        QSKIP("nginx is not installed (scripts/setup.sh test installs nginx-light)");
    if (!ZrPrivate::Crypto::available())
        QSKIP("built without OpenSSL 3");
    QVERIFY(m_root.isValid());
    // QTemporaryDir creates its folder for the owner alone (0700). The added bits make it 0715, so
    // that other users can enter it and reach the files.
    QFile::setPermissions(m_root.path(), QFile::permissions(m_root.path()) | QFileDevice::ExeOther
                                             | QFileDevice::ReadOther | QFileDevice::ExeGroup);
    m_platform.diagnostics = m_root.filePath(QStringLiteral("off"));
    {
        // Listening without a port number lets the system choose a free one. The inner block
        // closes the probe again, as nginx could not bind the port while it is held.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        m_port = probe.serverPort();
    }

    // i * 31 alone would repeat every 256 bytes. Mixing in i >> 9 changes the pattern from one
    // 512-byte block to the next (byte 0 is 0, byte 512 is 1), so data joined at a wrong offset is
    // noticed.
    m_installer.resize(2 * 1024 * 1024 + 5);
    for (int i = 0; i < m_installer.size(); ++i)
        m_installer[i] = char((i * 31) ^ (i >> 9));
    QVERIFY(writeFile(QStringLiteral("setup.run"), m_installer));
    const QByteArray digest = QCryptographicHash::hash(m_installer, QCryptographicHash::Sha256).toHex();
    m_answer = "<?xml version='1.0' encoding='UTF-8'?>\n<update available='1'><version head='9.0'/>"
               "<download url='https://example.com/'/><installer url='"
        + url(QStringLiteral("setup.run")).toLatin1() + "' size='" + QByteArray::number(m_installer.size())
        + "' sha256='" + digest + "'/></update>\n";
    // The answer is a file named like the update link; POST requests get it too.
    QVERIFY(writeFile(QStringLiteral("update"), m_answer));
    // Signed once, for a nonce of the maker's choosing: a static file cannot follow
    // each request's nonce.
    m_key = ZrPrivate::Crypto::generateEd25519();
    // The signature covers exactly the bytes in m_answer, so the file written above must not be
    // changed afterwards.
    const QByteArray signature = ZrPrivate::Crypto::signEd25519(
        m_key.privateKey, ZrPrivate::Update::signedAnswerMessage("static", m_answer));

    // With daemon off nginx stays the child that QProcess can stop. The pid, log and body paths
    // lie in the temporary folder, so no system folder has to be writable. When started by root,
    // nginx would move its workers to a default user, hence the user line in that case only. nginx
    // answers a POST for a static file with 405; error_page turns that into a 200 with the same
    // file, and always keeps the signature header on whatever the status is.
    const QByteArray config = "daemon off;\nworker_processes 1;\npid " + m_root.filePath(QStringLiteral("nginx.pid")).toUtf8()
        + ";\nerror_log " + m_root.filePath(QStringLiteral("error.log")).toUtf8() + ";\n"
        + (geteuid() == 0 ? "user root;\n" : "")
        + "events { worker_connections 64; }\nhttp {\n access_log off;\n"
          " client_body_temp_path " + m_root.filePath(QStringLiteral("body")).toUtf8() + ";\n"
          " server {\n  listen 127.0.0.1:" + QByteArray::number(m_port) + ";\n  root " + m_root.path().toUtf8()
        + ";\n"
          "  location = /update {\n   default_type text/xml;\n   error_page 405 =200 $uri;\n"
          "   add_header X-Update-Signature \"" + signature.toBase64() + "\" always;\n  }\n"
          " }\n}\n";
    QVERIFY(writeFile(QStringLiteral("nginx.conf"), config));
    // Puts standard error into the same stream, so the message of the last check below shows why
    // nginx did not come up.
    m_nginx.setProcessChannelMode(QProcess::MergedChannels);
    m_nginx.start(nginx, {QStringLiteral("-p"), m_root.path(), QStringLiteral("-c"), m_root.filePath(QStringLiteral("nginx.conf"))});
    QVERIFY(m_nginx.waitForStarted());
    bool up = false;
    // A started process need not be listening yet, so this tries to connect until it succeeds. At
    // most 100 rounds of 100 ms for connecting and 50 ms of pause give about 15 s.
    for (int i = 0; i < 100 && !up; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        up = socket.waitForConnected(100);
        if (!up)
            QTest::qWait(50);
    }
    QVERIFY2(up, m_nginx.readAll().constData());
}

void tst_NginxUpdate::cleanupTestCase()
{
    // Runs also after initTestCase has skipped; with no process started these calls do nothing.
    // Otherwise nginx gets SIGTERM and five seconds before it is killed.
    m_nginx.terminate();
    if (!m_nginx.waitForFinished(5000))
        m_nginx.kill();
}

void tst_NginxUpdate::staticSignedAnswerIsRefusedAsAReplay()
{
    // The UpdateKey is the only difference from the product in
    // unsignedStaticAnswerIsReadWithoutKeys.
    QString product = QStringLiteral("<ProductInfo><Product><Name>Acme</Name><ProductID>acme</ProductID>"
                                     "<Version>1.0</Version><UpdateKey>%1</UpdateKey></Product></ProductInfo>")
                          .arg(QString::fromLatin1(m_key.publicKey.toBase64()));
    QVERIFY(ZrProductInfo::instance()->parseProductInfoContent(product));
    ZrApplicationUpdate updater;
    updater.setNetworkAccessManager(&m_nam);
    updater.setUpdateRequestUrl(url(QStringLiteral("update")));
    QSignalSpy spy(&updater, &ZrApplicationUpdate::appUpdateCheckResult);
    // The signature is genuine but was made for the nonce "static", so it does not fit the nonce
    // of this request. ignoreMessage also fails the test when the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Update answer refused: the signature does not match")));
    QString reason;
    QVERIFY(updater.checkApplicationUpdate(reason));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.first().at(0).toBool(), false);
    QCOMPARE(spy.first().at(1).toString(), QStringLiteral("Server response error."));
}

void tst_NginxUpdate::unsignedStaticAnswerIsReadWithoutKeys()
{
    // ZrProductInfo is one instance for the whole process, so this has to replace the product with
    // a key from the test before. nginx still sends the signature header, but the answer is read
    // without regard to it.
    QVERIFY(ZrProductInfo::instance()->parseProductInfoContent(QStringLiteral(
        "<ProductInfo><Product><Name>Acme</Name><ProductID>acme</ProductID><Version>1.0</Version></Product></ProductInfo>")));
    ZrApplicationUpdate updater;
    updater.setNetworkAccessManager(&m_nam);
    updater.setUpdateRequestUrl(url(QStringLiteral("update")));
    QSignalSpy spy(&updater, &ZrApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(updater.checkApplicationUpdate(reason));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.first().at(0).toBool(), true);
    QCOMPARE(updater.newVersion(), QStringLiteral("9.0"));
    QCOMPARE(updater.installerUrl(), url(QStringLiteral("setup.run")));
}

void tst_NginxUpdate::installerDownloadsAndResumesFromNginx()
{
    // Between the client and nginx, a relay that breaks the first connection after
    // 600 kB of nginx's answer: the download must go on with a Range request that
    // nginx answers with the rest.
    QTcpServer relay;
    QVERIFY(relay.listen(QHostAddress::LocalHost));
    int connections = 0;
    connect(&relay, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *client = relay.nextPendingConnection()) {
            // The old value is compared, so this is true for the first connection only.
            const bool breaks = connections++ == 0;
            auto *upstream = new QTcpSocket(client);
            // The count has to outlive this handler, as the lambdas below go on using it; it is
            // freed together with its client.
            auto *forwarded = new qint64(0);
            connect(client, &QObject::destroyed, [forwarded] { delete forwarded; });
            upstream->connectToHost(QHostAddress::LocalHost, m_port);
            connect(client, &QTcpSocket::readyRead, upstream, [client, upstream] { upstream->write(client->readAll()); });
            // Sends on whatever part of the request is still waiting in client when nginx is
            // reached.
            connect(upstream, &QTcpSocket::connected, upstream, [client, upstream] { upstream->write(client->readAll()); });
            connect(upstream, &QTcpSocket::readyRead, client, [client, upstream, breaks, forwarded] {
                constexpr qint64 breakAfter = 600 * 1024;
                QByteArray data = upstream->readAll();
                // Once the break point is reached, late data from nginx is read and dropped, as
                // client has been aborted by then.
                if (breaks && *forwarded >= breakAfter)
                    return;
                // nginx may hand over the whole file in one read when this loop is slow
                // (sanitizers): never pass on more than the break point.
                if (breaks && *forwarded + data.size() > breakAfter)
                    data.truncate(breakAfter - *forwarded);
                // With 600000 bytes forwarded and 65536 just read, data was cut to 14400, so the
                // count lands on 614400 exactly and the break follows.
                client->write(data);
                *forwarded += data.size();
                if (breaks && *forwarded >= breakAfter) {
                    // abort() throws away what is still buffered, so the bytes are first handed to
                    // the system. The client then holds part of the 2097157 bytes it was promised.
                    client->flush();
                    client->abort();
                }
            });
            // disconnectFromHost sends the buffered data before it closes, so the end of the file
            // is not lost when nginx closes first.
            connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            // disconnected is also emitted from inside the abort() above, so client must live on
            // until control is back in the event loop.
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        }
    });

    QTemporaryDir downloads;
    ZrPrivate::Update::InstallerDownload download(&m_nam);
    QSignalSpy finished(&download, &ZrPrivate::Update::InstallerDownload::finished);
    download.start(QUrl(QStringLiteral("http://127.0.0.1:%1/setup.run").arg(relay.serverPort())), m_installer.size(),
                   QCryptographicHash::hash(m_installer, QCryptographicHash::Sha256), downloads.path());
    QVERIFY(finished.wait(20000));
    QVERIFY2(finished.first().first().toBool(), QMetaEnum::fromType<ZrPrivate::Update::InstallerDownload::Failure>()
                                                    .valueToKey(int(download.failure())));
    // One resume and two connections: the first was broken by the relay, the second fetched the
    // rest.
    QCOMPARE(download.resumes(), 1);
    QCOMPARE(connections, 2);
    QFile file(download.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), m_installer);
}

QTEST_GUILESS_MAIN(tst_NginxUpdate)
#include "tst_nginxupdate.moc"
