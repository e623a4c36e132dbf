/*
 * Starts the update server executable as a child process and checks what it answers and logs. The
 * shared server is started once, on a port read from its own log, and each test steers it by
 * rewriting the answer file whose path it got on its command line. Requests come from a
 * ZrApplicationUpdate built anew for every test row, from a plain network manager or from a raw
 * socket. The server's standard error is the second thing checked, so it is drained before each
 * row. The signing test runs a server, key pair and installer of its own and puts the shared
 * product data back when it ends.
 */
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
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_WIN
#include <aclapi.h>
#include <sddl.h>
#include <windows.h>
#endif

namespace {

// Version 1.0.0 is what every announced version is compared with, and the product ID and version
// come back in the log line that requestsAreLogged expects.
const char productXml[] = R"(<ProductInfo>
  <Company><FullName>Acme Server Tests</FullName></Company>
  <Product><Name>Acme</Name><ProductID>acme-42</ProductID><Version>1.0.0</Version></Product>
</ProductInfo>)";

// %1 is the availability and %2 the version, which fills three places: the version, the download
// link and the history. The link stands between spaces on purpose: the tests expect it back
// without them.
const char answerTemplate[] = R"(<answer available="%1" reason="3001">
  <version>%2</version>
  <download> https://example.com/acme-%2.exe </download>
  <history><![CDATA[<p>Release %2</p>]]></history>
  <update_rules><minimum_version self_include="1">0.9</minimum_version><exclude_version>0.8;0.8.1</exclude_version></update_rules>
</answer>)";

} // namespace

// The development update server as a maker runs it, answering the real checker.
class tst_UpdateServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void answersFromTheFile_data();
    void answersFromTheFile();
    void answerFileIsReadForEveryRequest();
    void requestsAreLogged();
    void onlyFormPostsAreAnswered();
    void rawRequests_data();
    void rawRequests();
    void demoAnswerAnnouncesANewerVersion();
    void signedAnswerAndInstallerFromTheServer();

private:
    void writeAnswer(const QString &available, const QString &version);
    QPair<bool, QString> check();

    FakePlatform m_platform;
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_url;
    // The running server knows this path from its command line, so tests change the contents and
    // keep the name.
    QString m_answerFile;
    QNetworkAccessManager m_nam;
    // Holds a plain pointer to m_nam. Being declared after it, the updater is destroyed first.
    std::unique_ptr<ZrApplicationUpdate> m_updater;
};

// A failed open is recorded as a test failure, but QVERIFY returns from this helper alone and the
// calling test goes on.
void tst_UpdateServer::writeAnswer(const QString &available, const QString &version)
{
    QFile file(m_answerFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The two-argument arg() fills both markers in one pass, so text put in for %1 is not searched
    // for %2. The file is closed, and so flushed, when the function returns; a request sent after
    // that finds the whole answer.
    file.write(QString::fromUtf8(answerTemplate).arg(available, version).toUtf8());
}

// Turns the asynchronous check into a call that returns the signal's two arguments: whether a
// version was announced, and the reason if not. After 10 s without a signal it gives false and "no
// result", so a test that expects false should look at the reason too.
QPair<bool, QString> tst_UpdateServer::check()
{
    // The spy must exist before the check starts, as it records only what is emitted after it was
    // attached.
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QString reason;
    m_updater->checkApplicationUpdate(reason);
    if (!spy.wait(10000))
        return {false, QStringLiteral("no result")};
    return {spy.at(0).at(0).toBool(), spy.at(0).at(1).toString()};
}

void tst_UpdateServer::initTestCase()
{
    m_platform.diagnostics = m_dir.path() + QStringLiteral("/none");
    QVERIFY(ZrProductInfo::instance()->parseProductInfoContent(QString::fromUtf8(productXml)));
    ZrSettings::instance();
    m_answerFile = m_dir.path() + QStringLiteral("/answer.xml");
    writeAnswer(QStringLiteral("auto"), QStringLiteral("2.0.0"));

    // waitForReadyRead() watches the current read channel only. Without this line the loop below
    // would wait for standard output, while the port is reported on standard error.
    m_server.setReadChannel(QProcess::StandardError);
    // Port 0 lets the system pick a free port, so parallel runs do not collide.
    m_server.start(QStringLiteral(UPDATE_SERVER_EXECUTABLE),
                   {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--answer"), m_answerFile});
    QVERIFY(m_server.waitForStarted());
    // The slash after the digits matters: a line that has arrived only up to the middle of the
    // port number does not match yet, and the loop reads on.
    const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+/)"));
    QByteArray log;
    while (!listening.match(QString::fromUtf8(log)).hasMatch()) {
        QVERIFY2(m_server.waitForReadyRead(10000), "the server did not report its port");
        log += m_server.readAllStandardError();
    }
    m_url = listening.match(QString::fromUtf8(log)).captured(1) + QStringLiteral("update");
}

void tst_UpdateServer::cleanupTestCase()
{
    m_updater.reset();
    m_server.kill();
    m_server.waitForFinished();
}

// Runs before every test function and every data row, and takes away what an earlier one left:
// stored settings, updater state and log output.
void tst_UpdateServer::init()
{
    // Comes before the updater is built, so that it starts without stored values of an earlier
    // check.
    QSettings().remove(QStringLiteral("Update"));
    m_updater = std::make_unique<ZrApplicationUpdate>();
    m_updater->setNetworkAccessManager(&m_nam);
    m_updater->setUpdateRequestUrl(m_url);
    // Drops the log received so far, so that a later search does not find the lines of an earlier
    // test.
    m_server.readAllStandardError();
}

void tst_UpdateServer::answersFromTheFile_data()
{
    QTest::addColumn<QString>("available");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("newVersion");

    QTest::newRow("auto: a newer version is announced")
        << QStringLiteral("auto") << QStringLiteral("1.0.1") << true;
    QTest::newRow("auto: the same version is not")
        << QStringLiteral("auto") << QStringLiteral("1.0.0") << false;
    QTest::newRow("auto: an older version is not")
        << QStringLiteral("auto") << QStringLiteral("0.9") << false;
    // 0.9 is older than the product's 1.0.0 and is announced all the same; the next row is the
    // reverse, 9.0 held back by "0".
    QTest::newRow("1: announced whatever the version")
        << QStringLiteral("1") << QStringLiteral("0.9") << true;
    QTest::newRow("0: never announced") << QStringLiteral("0") << QStringLiteral("9.0") << false;
}

void tst_UpdateServer::answersFromTheFile()
{
    QFETCH(QString, available);
    QFETCH(QString, version);
    QFETCH(bool, newVersion);

    writeAnswer(available, version);
    const auto [announced, reason] = check();
    QCOMPARE(announced, newVersion);
    ZrSettings *settings = ZrSettings::instance();
    if (newVersion) {
        QCOMPARE(reason, QString());
        QCOMPARE(m_updater->newVersion(), version);
        QCOMPARE(m_updater->downloadUrl(), QStringLiteral("https://example.com/acme-%1.exe").arg(version));
        QCOMPARE(m_updater->historyHtml(), QStringLiteral("<p>Release %1</p>").arg(version));
        // These values come from the update_rules of the template: self_include="1" becomes the
        // flag, and the excluded versions stay one string with its semicolon.
        QCOMPARE(settings->appForceMinVersion(), QStringLiteral("0.9"));
        QVERIFY(settings->isSelfVersionIncluded());
        QCOMPARE(settings->appExcludeVersion(), QStringLiteral("0.8;0.8.1"));
        QCOMPARE(settings->appDownloadUrl(), m_updater->downloadUrl());
    } else {
        QCOMPARE(reason, QStringLiteral("The current version is the latest version."));
        // The template carries a minimum version in this case too, but without an announcement it
        // must not reach the settings.
        QCOMPARE(settings->appForceMinVersion(), QString());
    }
}

// Changes the file between checks on one running server: a server that kept its first answer would
// fail at the second check.
void tst_UpdateServer::answerFileIsReadForEveryRequest()
{
    writeAnswer(QStringLiteral("0"), QStringLiteral("2.0"));
    QCOMPARE(check().first, false);
    writeAnswer(QStringLiteral("1"), QStringLiteral("2.0"));
    QCOMPARE(check().first, true);

    // A broken answer file gives an HTTP error, and the server keeps serving.
    QFile file(m_answerFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<answer");
    // The write is buffered, and this QFile lives until the end of the test. Without the close the
    // server could find an empty file instead of the broken one.
    file.close();
    const auto [announced, reason] = check();
    QVERIFY(!announced);
    // The number is Qt's own error value, not the HTTP status: QNetworkReply::InternalServerError
    // is 401, so the reason ends with "Error code: 401."
    QVERIFY2(reason.endsWith(QStringLiteral("Error code: %1.").arg(QNetworkReply::InternalServerError)),
             qPrintable(reason));
    writeAnswer(QStringLiteral("1"), QStringLiteral("2.0"));
    QCOMPARE(check().first, true);
}

void tst_UpdateServer::requestsAreLogged()
{
    writeAnswer(QStringLiteral("1"), QStringLiteral("3.0"));
    QCOMPARE(check().first, true);
    QString log;
    // QTRY_VERIFY evaluates its expression again until it holds. Each round appends the new
    // output, so a log line that arrives late or in parts is still found.
    QTRY_VERIFY((log += QString::fromUtf8(m_server.readAllStandardError()))
                    .contains(QStringLiteral("POST /update [application/x-www-form-urlencoded] "
                                             "product_id=acme-42&product_version=1.0.0 -> 200 available=1")));
}

void tst_UpdateServer::onlyFormPostsAreAnswered()
{
    // Waits for the reply and returns its HTTP status. A reply without one, as after a timeout,
    // gives 0 and fails the comparison.
    auto statusOf = [](QNetworkReply *reply) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(10000);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return status;
    };
    // The braces are needed: with parentheses the line would declare a function.
    const QNetworkRequest plain{QUrl(m_url)};
    QCOMPARE(statusOf(m_nam.get(plain)), 405);
    QNetworkRequest json{QUrl(m_url)};
    json.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QCOMPARE(statusOf(m_nam.post(json, QByteArrayLiteral("{}"))), 415);
    QNetworkRequest form{QUrl(m_url)};
    form.setHeader(QNetworkRequest::ContentTypeHeader,
                   QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The method and content type are right here, but the body lacks the product_version that the
    // answered requests carry.
    QCOMPARE(statusOf(m_nam.post(form, QByteArrayLiteral("product_id=x"))), 400);
}

void tst_UpdateServer::rawRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QString>("logged");

    // Builds a request by hand. Without a length the real body size is sent; a given length
    // replaces it, so the header can announce more than follows.
    auto post = [](const QByteArray &body, const QByteArray &length = QByteArray()) {
        return "POST /update HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
               "Content-Length: "
            + (length.isEmpty() ? QByteArray::number(body.size()) : length) + "\r\n\r\n" + body;
    };
    QTest::newRow("a request arriving in pieces is answered")
        << post("product_id=a&product_version=0.1.0") << 5 << QByteArray("HTTP/1.1 200 OK")
        << QStringLiteral("product_id=a&product_version=0.1.0 -> 200");
    // Announces 10000000 bytes and sends 11. The refusal has to come from the header alone, as the
    // rest of the body never arrives.
    QTest::newRow("an oversized body is refused unread")
        << post("product_id=", "10000000") << 1 << QByteArray("HTTP/1.1 413")
        << QStringLiteral("request too large");
    QTest::newRow("control bytes reach the log escaped")
        << post("product_id=\x1b[2J&product_version=1.0.0") << 1 << QByteArray("HTTP/1.1 200 OK")
        << QStringLiteral("product_id=\\x1b[2J&product_version=1.0.0");
}

void tst_UpdateServer::rawRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(int, pieces);
    QFETCH(QByteArray, statusLine);
    QFETCH(QString, logged);

    // Sets a known answer, so the expected status does not depend on the file an earlier test
    // left.
    writeAnswer(QStringLiteral("1"), QStringLiteral("2.0"));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, QUrl(m_url).port());
    QVERIFY(socket.waitForConnected(10000));
    // Adding 1 keeps the number of parts within the wanted one. The first row has 137 bytes and 5
    // pieces: the step is 137 / 5 + 1 = 28, which gives four parts of 28 bytes and one of 25. With
    // 1 piece the step exceeds the size and all goes at once.
    const qsizetype step = request.size() / pieces + 1;
    for (qsizetype at = 0; at < request.size(); at += step) {
        socket.write(request.mid(at, step));
        QVERIFY(socket.waitForBytesWritten(10000));
        // The pause lets the server read one part before the next is sent; without it the parts
        // could reach it joined.
        QTest::qWait(50);
    }
    QByteArray answer;
    // Collects until the blank line that ends the headers, so the status line is complete when it
    // is compared.
    QTRY_VERIFY((answer += socket.readAll()).contains("\r\n\r\n"));
    QVERIFY2(answer.startsWith(statusLine), answer.constData());
    QString log;
    QTRY_VERIFY((log += QString::fromUtf8(m_server.readAllStandardError())).contains(logged));
    // The escaped form was found above; this makes sure that the raw escape byte was not logged as
    // well.
    QVERIFY(!log.contains(QLatin1Char('\x1b')));
}

void tst_UpdateServer::demoAnswerAnnouncesANewerVersion()
{
    // QFile::copy() does not overwrite, so the old answer has to go first.
    QFile::remove(m_answerFile);
    QVERIFY(QFile::copy(QStringLiteral(DEMO_ANSWER_FILE), m_answerFile));
    QCOMPARE(check().first, true);
    QCOMPARE(m_updater->newVersion(), QStringLiteral("1.2.0"));
    QVERIFY(m_updater->historyHtml().contains(QStringLiteral("<h3>")));
    QVERIFY(m_updater->downloadUrl().startsWith(QStringLiteral("https://")));
}

namespace {
#ifdef Q_OS_WIN
// Who besides the file's owner (and the system and the administrators) may read it,
// from the allowing entries of its access list: "" when nobody, "everyone" for a file
// without an access list.
QString otherReaders(const QString &path)
{
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // A failed query returns a text, not "", so the caller's comparison with an empty string fails
    // instead of passing unnoticed.
    if (GetNamedSecurityInfoW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()),
                              SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner,
                              nullptr, &dacl, nullptr, &descriptor)
        != ERROR_SUCCESS)
        return QStringLiteral("(unreadable access list)");
    // owner and dacl point into the descriptor. It is the one block to free, and only after the
    // last use of both.
    const auto freeDescriptor = qScopeGuard([descriptor] { LocalFree(descriptor); });
    // A missing list grants access to everyone, while a list without entries grants it to nobody;
    // the latter passes through the loop and gives "".
    if (!dacl)
        return QStringLiteral("everyone");
    QStringList readers;
    constexpr DWORD reading = FILE_READ_DATA | GENERIC_READ | GENERIC_ALL;
    // Only plain allowing entries count. Denying ones are skipped, so an account that is both
    // allowed and denied is still listed.
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void *entry = nullptr;
        if (!GetAce(dacl, i, &entry) || static_cast<ACE_HEADER *>(entry)->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        auto *allowed = static_cast<ACCESS_ALLOWED_ACE *>(entry);
        // The SID has a variable length and lies within the entry, beginning at this field, hence
        // the address instead of a copy.
        PSID sid = &allowed->SidStart;
        // The system and the administrators read every user's files.
        if ((allowed->Mask & reading) == 0 || EqualSid(sid, owner) || IsWellKnownSid(sid, WinLocalSystemSid)
            || IsWellKnownSid(sid, WinBuiltinAdministratorsSid))
            continue;
        LPWSTR text = nullptr;
        readers << (ConvertSidToStringSidW(sid, &text) ? QString::fromWCharArray(text) : QStringLiteral("?"));
        // After a failed conversion text is still null, which LocalFree() accepts.
        LocalFree(text);
    }
    return readers.join(QLatin1Char(' '));
}
#endif

// Returns the tool's trimmed standard output, or an empty string when it does not start, takes
// over 10 s or exits with an error. Callers read the empty string as a refusal.
QString runTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(UPDATE_KEY_EXECUTABLE), arguments);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return QString();
    return QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
}
} // namespace

void tst_UpdateServer::signedAnswerAndInstallerFromTheServer()
{
    // The maker's workflow: a key pair, the public key in the product, the server
    // signing with the private key and serving the installer.
    if (!ZrPrivate::Crypto::available())
        QSKIP("built without OpenSSL 3: no keys, no signed answers");
    QTemporaryDir maker;
    const QString keyFile = maker.filePath(QStringLiteral("maker.key"));
    const QString publicKey = runTool({QStringLiteral("generate"), keyFile});
    QVERIFY(!publicKey.isEmpty());
#ifdef Q_OS_WIN
    // Windows keeps the file to its owner through its access list.
    QCOMPARE(otherReaders(keyFile), QString());
#else
    QVERIFY(!(QFile::permissions(keyFile) & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
#endif
    // The public key worked out from the stored file must equal the one printed when the pair was
    // made.
    QCOMPARE(runTool({QStringLiteral("public"), keyFile}), publicKey);
    QVERIFY2(runTool({QStringLiteral("generate"), keyFile}).isEmpty(), "an existing key is never overwritten");

    QDir(maker.path()).mkdir(QStringLiteral("files"));
    QByteArray installer(700000, '\0');
    // i * 7 alone repeats every 256 bytes; i / 300 shifts the pattern every 300. Bytes 0 and 256
    // are both 0, but byte 512 is 1, so blocks that are lost or swapped are likely to show in the
    // comparison at the end.
    for (int i = 0; i < installer.size(); ++i)
        installer[i] = char(i * 7 + i / 300);
    QFile setup(maker.filePath(QStringLiteral("files/setup.run")));
    QVERIFY(setup.open(QIODevice::WriteOnly));
    setup.write(installer);
    setup.close();
    const QString answerFile = maker.filePath(QStringLiteral("answer.xml"));
    QFile answer(answerFile);
    QVERIFY(answer.open(QIODevice::WriteOnly));
    // Names the installer by file only. The address, size and hash checked below are therefore the
    // server's own additions.
    answer.write("<answer available='auto'><version>2.0.0</version><download>https://example.com/</download>"
                 "<installer file='setup.run' quit='1'/></answer>");
    answer.close();

    // A separate server, because the signing key and the files folder are given on the command
    // line and the shared one runs without them.
    QProcess server;
    server.setReadChannel(QProcess::StandardError);
    server.start(QStringLiteral(UPDATE_SERVER_EXECUTABLE),
                 {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--answer"), answerFile,
                  QStringLiteral("--signing-key"), keyFile, QStringLiteral("--files"),
                  maker.filePath(QStringLiteral("files"))});
    QVERIFY(server.waitForStarted());
    const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+/)"));
    QByteArray log;
    while (!listening.match(QString::fromUtf8(log)).hasMatch()) {
        QVERIFY2(server.waitForReadyRead(10000), "the server did not report its port");
        log += server.readAllStandardError();
    }
    const QString url = listening.match(QString::fromUtf8(log)).captured(1);

    QString product = QString::fromUtf8(productXml);
    // The product data has one closing Version tag, so the key is inserted once, right behind it.
    product.replace(QStringLiteral("</Version>"),
                    QStringLiteral("</Version><UpdateKey>%1</UpdateKey>").arg(publicKey));
    QVERIFY(ZrProductInfo::instance()->parseProductInfoContent(product));
    // The product data is a singleton shared by all tests. The guard restores it even when a
    // failed check leaves the function early, and ends the server before its QProcess is
    // destroyed.
    const auto restore = qScopeGuard([&] {
        ZrProductInfo::instance()->parseProductInfoContent(QString::fromUtf8(productXml));
        server.kill();
        server.waitForFinished();
    });
    // Redirects this test's updater only; init() points the next one at the shared server again.
    m_updater->setUpdateRequestUrl(url + QStringLiteral("update"));
    const auto result = check();
    QCOMPARE(result.first, true);
    QCOMPARE(m_updater->installerUrl(), url + QStringLiteral("files/setup.run"));
    QCOMPARE(m_updater->installerSize(), qint64(installer.size()));
    QCOMPARE(m_updater->installerSha256(), QCryptographicHash::hash(installer, QCryptographicHash::Sha256));
    QVERIFY(m_updater->installerQuitsApplication());

    QTemporaryDir downloads;
    ZrPrivate::Update::InstallerDownload download(&m_nam);
    QSignalSpy finished(&download, &ZrPrivate::Update::InstallerDownload::finished);
    // Size and hash are taken from the answer just received, not from the local data, so the
    // download is checked against what the server announced.
    download.start(QUrl(m_updater->installerUrl()), m_updater->installerSize(), m_updater->installerSha256(),
                   downloads.path());
    QVERIFY(finished.wait(10000));
    QVERIFY(finished.first().first().toBool());
    QFile fetched(download.filePath());
    QVERIFY(fetched.open(QIODevice::ReadOnly));
    // Compares the content itself, independently of the success flag that the download reported.
    QCOMPARE(fetched.readAll(), installer);
}

// Runs without a GUI application, so no display is needed; the event loop for the network and the
// process is still there.
QTEST_GUILESS_MAIN(tst_UpdateServer)
#include "tst_updateserver.moc"
