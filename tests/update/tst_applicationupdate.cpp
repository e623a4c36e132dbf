/*
 * Runs the update checker against HTTP servers on the loopback interface and compares what it
 * sends, what it reports and what it stores. A typical test sets the server's behaviour and
 * response, puts a spy on appUpdateCheckResult, starts a check and waits for the signal before it
 * reads the checker's getters and the settings. Checker, network manager and server are built anew
 * for each data row, while the product information and the settings are process-wide singletons.
 * Stored update settings are therefore cleared before each row, and a test that changes the
 * product, the platform or the translator puts the former state back through a scope guard.
 */
#include "answersignature_p.h"
#include "crypto_p.h"
#include "fakeplatform.h"
#include "testhttpserver.h"

#include <ZrApplicationUpdate.h>
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>
#include <ZrSettings.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

// The identity the checker has to send. The space, the slash and the accented letter are there to
// be percent-encoded, and the character reference must first be resolved by the XML reader. The
// address given here is replaced in init() by that of the running test server.
const char productXml[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ProductInfo>
  <Company><Title>Acme</Title><FullName>Acme Update Tests</FullName></Company>
  <Program><Name>acme</Name><Version>2.0</Version></Program>
  <Product>
    <Name>Acme Converter</Name>
    <ProductID>acme video/caf&#233;</ProductID>
    <Version>2.0.0 beta</Version>
    <UpdateUrl>http://127.0.0.1:1/update</UpdateUrl>
  </Product>
</ProductInfo>)";

// The interval is in seconds: timerPeriodComesFromTheProduct() expects 600 to become a timer
// interval of 600 * 1000 ms.
const char extendXml[] = R"(<ProductExtend>
  <Param name="isSupportAutoUpdate" value="1"/>
  <Param name="timerAutoUpdateCheckInterval" value="600"/>
</ProductExtend>)";

// The whole request body for productXml on the stable channel without update keys. A space becomes
// %20 and not '+', the slash %2F, and the accented letter its two UTF-8 bytes, %C3%A9. Tests
// compare it in full, so the order of the fields counts too.
const QByteArray expectedBody = "product_id=acme%20video%2Fcaf%C3%A9&product_version=2.0.0%20beta";

// A complete answer that offers an update. The blanks around 3.0.0 and 2.5 test the trimming, and
// the escaped history must come out as HTML. Several tests derive their answers from it by
// replacing text: "3.0.0" occurs in the version, the link and the history, but " 3.0.0 " with its
// blanks only in the version, so a change here can alter what those tests send.
const QByteArray positiveAnswer = R"(<?xml version="1.0" encoding="UTF-8"?>
<update available="1">
  <version head=" 3.0.0 "/>
  <download url="https://example.com/acme-3.0.0.exe"/>
  <history>&lt;h3&gt;3.0.0&lt;/h3&gt;</history>
  <update_rules>
    <minimum_version self_include="1"> 2.5 </minimum_version>
    <exclude_version>2.0.0;2.0.1</exclude_version>
  </update_rules>
</update>)";

// The untranslated text, which holds as long as no translator is installed;
// reasonTextsAreTranslated() removes its own before it returns.
QString latestText()
{
    return QStringLiteral("The current version is the latest version.");
}
QString responseErrorText()
{
    return QStringLiteral("Server response error.");
}
// The text for a failed transfer, where code is a QNetworkReply::NetworkError and not an HTTP
// status: a 404 answer arrives as ContentNotFoundError, so the text ends in "Error code: 203.".
// The value -1 is used in brokenServersEndInTheDocumentedResult() to mean that any code will do.
QString networkErrorText(int code)
{
    return QStringLiteral(
               "Failed to connect network, please check your device and network connection.\nError code: %1.")
        .arg(code);
}

// The settings that an accepted answer may overwrite, held together so that one comparison shows
// whether they were replaced or left alone.
struct Rules
{
    QString minimum;
    bool self = false;
    QString exclude;
    QString download;
    bool operator==(const Rules &o) const
    {
        return minimum == o.minimum && self == o.self && exclude == o.exclude && download == o.download;
    }
};

// The values are listed in the order of the members of Rules. Two of them are strings that follow
// each other, so a swap would still compile.
Rules storedRules()
{
    ZrSettings *s = ZrSettings::instance();
    return {s->appForceMinVersion(), s->isSelfVersionIncluded(), s->appExcludeVersion(), s->appDownloadUrl()};
}

// Puts known values into the settings before a check, the counterpart of storedRules().
void storeRules(const Rules &rules)
{
    ZrSettings *s = ZrSettings::instance();
    s->setAppForceMinVersion(rules.minimum);
    s->setSelfVersionIncluded(rules.self);
    s->setExcludeVersion(rules.exclude);
    s->setAppDownloadUrl(rules.download);
}

// Differs from positiveAnswer in each of the four fields (1.0 against 2.5, false against true, and
// so on), so a value that was wrongly kept or wrongly overwritten shows up in the comparison.
const Rules earlierRules{QStringLiteral("1.0"), false, QStringLiteral("0.9"),
                         QStringLiteral("https://example.com/old.exe")};

// The product of productXml with the maker's update keys (base64).
QString productWithKeys(const QStringList &keys)
{
    QString xml = QString::fromUtf8(productXml);
    QString elements;
    for (const QString &key : keys)
        elements += QStringLiteral("<UpdateKey>%1</UpdateKey>").arg(key);
    // The closing tag occurs once in productXml, so the keys land inside the Product element, in
    // the order of the list, right after the address.
    xml.replace(QStringLiteral("</UpdateUrl>"), QStringLiteral("</UpdateUrl>") + elements);
    return xml;
}

// Finds a field in a form body and decodes its value; a field that is absent gives an empty array,
// just as an empty value does.
QByteArray formValue(const QByteArray &body, const QByteArray &name)
{
    // Splitting comes before decoding, because an encoded '&' inside a value would otherwise be
    // taken for a separator. The '=' in the comparison keeps a name from matching a longer one
    // that starts with it.
    for (const QByteArray &pair : body.split('&')) {
        if (pair.startsWith(name + '='))
            return QByteArray::fromPercentEncoding(pair.mid(name.size() + 1));
    }
    return {};
}

// How the server makes the signature of its answer. The first two values must be accepted when the
// product's keys are valid, the others must be refused.
enum class Signing { ByFirstKey, BySecondKey, None, ByOtherKey, FlippedByte, EarlierNonce, NotBase64 };

} // namespace

// QTest keeps the cells of a data table as QVariant, so types used in addColumn() and QFETCH()
// need a metatype. The macro specialises a template of Qt and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Signing)
Q_DECLARE_METATYPE(TestHttpServer::Behaviour)
Q_DECLARE_METATYPE(Rules)

class tst_ApplicationUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Called once by QTest before the first test, while init() and cleanup() surround each test
    // function and each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void requestIsAFormPostOfTheIdentity();
    // QTest pairs the functions by name: the one ending in _data fills the table, then the other
    // runs once for each row. Renaming one without the other breaks the pair.
    void answersAreReported_data();
    void answersAreReported();
    void brokenServersEndInTheDocumentedResult_data();
    void brokenServersEndInTheDocumentedResult();
    void transferTimeoutComesFromTheSettings();
    void deadlineEndsATricklingAnswer();
    void checkByHandReplacesAPendingAutomaticOne_data();
    void checkByHandReplacesAPendingAutomaticOne();
    void withoutManagerNothingIsSent();
    void reasonTextsAreTranslated();
    void checkWhileInFlightSendsNothingAndCancelSilences();
    void laterRequestSupersedesTheCurrentOne();
    void timerPeriodComesFromTheProduct();
    void timedCheckRunsOnlyWhenStartedAndDue_data();
    void timedCheckRunsOnlyWhenStartedAndDue();
    void diagnosticCopiesHoldRequestAndReply_data();
    void diagnosticCopiesHoldRequestAndReply();
    void signedAnswersCountOnlyFromTheMakersKeys_data();
    void signedAnswersCountOnlyFromTheMakersKeys();
    void skippedVersionIsSilentOnlyForTimedChecks();
    void versionsThatAreNotNewerAreNeverOffered_data();
    void versionsThatAreNotNewerAreNeverOffered();
    void installerIsTakenOnlyWhenComplete_data();
    void installerIsTakenOnlyWhenComplete();

private:
    // Stays alive for the whole run, since it is made once in initTestCase(); the diagnostics test
    // changes its path and restores it.
    std::unique_ptr<FakePlatform> m_platform;
    QTemporaryDir m_diagnostics;
    // Declared before m_updater, which holds a plain pointer to it. Members are destroyed in
    // reverse order, so the checker goes first even when cleanup() has not run.
    std::unique_ptr<QNetworkAccessManager> m_nam;
    std::unique_ptr<ZrApplicationUpdate> m_updater;
    // Owned by this class: made in init(), deleted in cleanup(). Its list of requests thus starts
    // empty for each row, which is why tests can compare absolute counts.
    TestHttpServer *m_server = nullptr;
};

void tst_ApplicationUpdate::initTestCase()
{
    // Set up before the first instance() call below, so that the singletons are first used with
    // the fake platform in place.
    m_platform = std::make_unique<FakePlatform>();
    // A root that does not exist: diagnostic copies are off unless a test asks.
    m_platform->diagnostics = m_diagnostics.path() + QStringLiteral("/off");
    QVERIFY(ZrProductInfo::instance()->parseProductInfoContent(QString::fromUtf8(productXml)));
    QVERIFY(ZrProductInfo::instance()->parseProductExtendInfoContent(QString::fromUtf8(extendXml)));
    ZrSettings::instance();
}

// Gives each test row stored settings without an "Update" group, and a checker with no request
// pending.
void tst_ApplicationUpdate::init()
{
    // Removes the whole group, so timeouts, the deadline and the other values a former test stored
    // there fall back to their defaults. Without it the comparisons with 30000 and 60000 ms would
    // depend on the order of the tests.
    QSettings().remove(QStringLiteral("Update"));
    m_nam = std::make_unique<QNetworkAccessManager>();
    m_updater = std::make_unique<ZrApplicationUpdate>();
    m_updater->setNetworkAccessManager(m_nam.get());
    m_server = new TestHttpServer;
    QVERIFY(m_server->listen());
    // Must follow listen(), because url() contains the port the server listens on.
    m_updater->setUpdateRequestUrl(m_server->url());
}

void tst_ApplicationUpdate::cleanup()
{
    // The checker goes before the manager it was given, and both go before the server, so that no
    // request is still running when the server is deleted.
    m_updater.reset();
    m_nam.reset();
    delete m_server;
    m_server = nullptr;
}

void tst_ApplicationUpdate::requestIsAFormPostOfTheIdentity()
{
    // The URL is used as it stands: no path is appended, the query is kept.
    m_updater->setUpdateRequestUrl(m_server->url(QStringLiteral("/check/here?src=app")));
    m_server->response = TestHttpServer::ok("<update available='0'/>");
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QString reason;
    // Taken before the check starts. The clock counts whole seconds, so the stored time may equal
    // this value, hence the comparison with >=.
    const uint before = uint(QDateTime::currentSecsSinceEpoch());
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    // Looked at before the answer is awaited: the time of the last check is stored when the
    // request is sent, not when it has succeeded.
    QVERIFY(ZrSettings::instance()->appUpdateLastCheckTime() >= before);
    QVERIFY(spy.wait(10000));

    QCOMPARE(m_server->requests.size(), 1);
    const HttpRequest &request = m_server->requests.first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/check/here?src=app"));
    QCOMPARE(request.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
    // The product has no update keys here, so the body carries no nonce and can be compared as a
    // whole.
    QCOMPARE(request.body, expectedBody);
}

void tst_ApplicationUpdate::answersAreReported_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("newVersion");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("history");
    QTest::addColumn<Rules>("rules");

    // The stored rules hold the trimmed "2.5", not " 2.5 ", and self_include="1" becomes true.
    QTest::newRow("newer version: fields trimmed, rules and link persisted")
        << positiveAnswer << true << QString() << QStringLiteral("3.0.0") << QStringLiteral("<h3>3.0.0</h3>")
        << Rules{QStringLiteral("2.5"), true, QStringLiteral("2.0.0;2.0.1"),
                 QStringLiteral("https://example.com/acme-3.0.0.exe")};
    // Rules and link are handled apart: without an update_rules element the three rule fields stay
    // as they were, while the link is still replaced.
    QTest::newRow("newer version without rules keeps the stored rules")
        << QByteArray("<a available='1'><version head='3.1'/><download url='https://example.com/n.exe'/></a>")
        << true << QString() << QStringLiteral("3.1") << QString()
        << Rules{earlierRules.minimum, earlierRules.self, earlierRules.exclude,
                 QStringLiteral("https://example.com/n.exe")};
    // A missing download element empties the stored link, though missing rules leave the stored
    // rules alone.
    QTest::newRow("positive answer without elements gives empty fields")
        << QByteArray("<a available='1'/>") << true << QString() << QString() << QString()
        << Rules{earlierRules.minimum, earlierRules.self, earlierRules.exclude, QString()};
    // The version 9 in this answer must not appear anywhere: with available='0' the other elements
    // do not count.
    QTest::newRow("none available, reason 3001")
        << QByteArray("<a available='0' reason='3001'><version head='9'/></a>") << false << latestText()
        << QString() << QString() << earlierRules;
    QTest::newRow("none available, reason 1001 gives the same text")
        << QByteArray("<a available='0' reason='1001'/>") << false << latestText() << QString() << QString()
        << earlierRules;
    // The attribute decides, not the presence of a version, so an answer without it is treated
    // like one with available='0'.
    QTest::newRow("available missing counts as none")
        << QByteArray("<a><version head='9'/></a>") << false << latestText() << QString() << QString()
        << earlierRules;
}

void tst_ApplicationUpdate::answersAreReported()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, newVersion);
    QFETCH(QString, reason);
    QFETCH(QString, version);
    QFETCH(QString, history);
    QFETCH(Rules, rules);

    // Stored first, so that the rows can tell a setting that was kept from one that was never set.
    storeRules(earlierRules);
    m_server->response = TestHttpServer::ok(body);
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QString unused;
    QVERIFY(m_updater->checkApplicationUpdate(unused));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), newVersion);
    QCOMPARE(spy.at(0).at(1).toString(), reason);
    QCOMPARE(m_updater->newVersion(), version);
    QCOMPARE(m_updater->historyHtml(), history);
    // After a negative answer the getter is empty although the settings still hold the earlier
    // link. The getter describes the last answer, the settings the last update that was offered.
    QCOMPARE(m_updater->downloadUrl(), newVersion ? rules.download : QString());
    QVERIFY(storedRules() == rules);
}

void tst_ApplicationUpdate::brokenServersEndInTheDocumentedResult_data()
{
    QTest::addColumn<TestHttpServer::Behaviour>("behaviour");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("redirectTo"); // "other": a second server, "self": this one
    QTest::addColumn<bool>("newVersion");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("history");

    using B = TestHttpServer::Behaviour;
    const QString none;
    // The text stops inside the version element, so the reader sees available='1' before it meets
    // the error. Nothing read up to that point may be reported.
    QTest::newRow("malformed XML") << B::Respond << TestHttpServer::ok("<update available='1'><version>")
                                   << none << false << responseErrorText() << none;
    QTest::newRow("empty body") << B::Respond << TestHttpServer::ok(QByteArray()) << none << false
                                << responseErrorText() << none;
    QTest::newRow("HTTP 500 is a network error")
        << B::Respond << TestHttpServer::status(500, "Internal Server Error") << none << false
        << networkErrorText(QNetworkReply::InternalServerError) << none;
    QTest::newRow("HTTP 404 is a network error")
        << B::Respond << TestHttpServer::status(404, "Not Found") << none << false
        << networkErrorText(QNetworkReply::ContentNotFoundError) << none;
    // The full length is announced but half of the bytes arrive. The result must be the error of
    // the broken connection and not a complaint about the XML.
    QTest::newRow("connection closed mid-reply")
        << B::CloseMidReply << TestHttpServer::ok(positiveAnswer) << none << false
        << networkErrorText(QNetworkReply::RemoteHostClosedError) << none;
    // The test lowers the transfer timeout to 300 ms. A request that runs into it ends with
    // OperationCanceledError.
    QTest::newRow("accepts and never answers: the transfer timeout ends it")
        << B::NeverAnswer << QByteArray() << none << false
        << networkErrorText(QNetworkReply::OperationCanceledError) << none;
    // Data keeps coming, so the transfer timeout does not strike; the checker has to stop reading
    // by itself, and reports a bad answer instead of a network error.
    QTest::newRow("endless body is cut at the size bound")
        << B::EndlessBody << QByteArray() << none << false << responseErrorText() << none;
    // Announces 2000000 bytes but sends 22 and closes. The expected text shows that the announced
    // length is judged by itself: had the checker waited for the body, the early close would give
    // a network error.
    QTest::newRow("announced body beyond the size bound")
        << B::Respond
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2000000\r\nConnection: close\r\n\r\n<update "
                      "available='1'>")
        << none << false << responseErrorText() << none;
    // Qt 6.4 reports the loop as TooManyRedirectsError or, when the connection it
    // would reuse was closed meanwhile, as UnknownNetworkError: any error code will do.
    QTest::newRow("redirect loop ends as a network error")
        << B::Respond << QByteArray() << QStringLiteral("self") << false << networkErrorText(-1) << none;
    // A 307 redirect keeps the method and the body, so the second server must receive the same
    // POST. The test checks this below through other.requests.
    QTest::newRow("redirect to another loopback port is followed")
        << B::Respond << QByteArray() << QStringLiteral("other") << true << QString()
        << QStringLiteral("<h3>3.0.0</h3>");
    // The literal is split before the 'e' because a hexadecimal escape takes all hex digits that
    // follow: "\xdfe" would be read as one number, not as a byte and a letter.
    QByteArray latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?><update available='1'><history>Gr\xf6\xdf"
                        "e</history></update>";
    QTest::newRow("body in another declared encoding")
        << B::Respond << TestHttpServer::ok(latin1) << none << true << QString()
        << QStringLiteral("Gr\u00f6\u00dfe");
    // Stalls the reader for a minute and then overflows the stack when it is let through.
    QTest::newRow("answer nested a hundred thousand levels deep")
        << B::Respond
        << TestHttpServer::ok("<update available='1'>" + QByteArray("<a>").repeated(100000)
                              + QByteArray("</a>").repeated(100000) + "</update>")
        << none << false << responseErrorText() << none;
    QByteArray utf16;
    const QString text = QStringLiteral(
        "<?xml version='1.0' encoding='UTF-16'?><update available='1'><history>\u6d41</history></update>");
    // The mark FF FE announces little-endian text. The characters below are copied in the byte
    // order of the host, so the two agree on a little-endian machine.
    utf16.append("\xff\xfe");
    // The length in bytes is given, two for each UTF-16 unit. Without it the copy would end at the
    // first zero byte, which is the upper half of the first '<'.
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QTest::newRow("UTF-16 body with byte-order mark")
        << B::Respond << TestHttpServer::ok(utf16) << none << true << QString() << QStringLiteral("\u6d41");
}

// Whatever the server does, a check must end by itself with exactly one result, leave the stored
// rules alone when it fails, and let the next check go out.
void tst_ApplicationUpdate::brokenServersEndInTheDocumentedResult()
{
    QFETCH(TestHttpServer::Behaviour, behaviour);
    QFETCH(QByteArray, response);
    QFETCH(QString, redirectTo);
    QFETCH(bool, newVersion);
    QFETCH(QString, reason);
    QFETCH(QString, history);

    // Listens for each row, but gets a request only in the row that redirects to it.
    TestHttpServer other;
    QVERIFY(other.listen());
    other.response = TestHttpServer::ok(positiveAnswer);
    // The redirects are built here and not in the table, because the ports are known only once
    // both servers listen, and QTest fills the table before init() makes the server.
    if (redirectTo == QLatin1String("self"))
        response = TestHttpServer::redirect(m_server->url());
    else if (redirectTo == QLatin1String("other"))
        response = TestHttpServer::redirect(other.url(QStringLiteral("/moved")));
    m_server->behaviour = behaviour;
    m_server->response = response;
    // Far below the default of 30000 ms, so the silent server does not hold up the run.
    m_updater->setTransferTimeout(300);
    storeRules(earlierRules);

    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QElapsedTimer elapsed;
    elapsed.start();
    QString unused;
    // True means that the request was sent. The failure itself arrives later through the signal.
    QVERIFY(m_updater->checkApplicationUpdate(unused));
    QVERIFY(spy.wait(15000));
    QVERIFY2(elapsed.elapsed() < 15000, "the check must end on its own");
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), newVersion);
    const QString actualReason = spy.at(0).at(1).toString();
    // For the value -1 the expected text is cut before the number, and the actual reason needs to
    // match only up to "Error code: ".
    if (reason == networkErrorText(-1))
        QVERIFY2(actualReason.startsWith(reason.left(reason.indexOf(QLatin1String("-1")))),
                 qPrintable(actualReason));
    else
        QCOMPARE(actualReason, reason);
    QCOMPARE(m_updater->historyHtml(), history);
    // A failed check must look as if no update had been found: empty getters, and settings as they
    // were before it.
    if (!newVersion) {
        QCOMPARE(m_updater->newVersion(), QString());
        QCOMPARE(m_updater->downloadUrl(), QString());
        QVERIFY(storedRules() == earlierRules);
    }
    if (redirectTo == QLatin1String("other")) {
        QCOMPARE(other.requests.size(), 1);
        QCOMPARE(other.requests.first().method, QByteArray("POST"));
        QCOMPARE(other.requests.first().body, expectedBody);
    }
    // The checker is idle again: the next check is really sent.
    const qsizetype sent = m_server->requests.size();
    // The server reads its behaviour for each request, so the change applies from the next one on.
    m_server->behaviour = TestHttpServer::Behaviour::Respond;
    m_server->response = TestHttpServer::ok("<update available='0'/>");
    QVERIFY(m_updater->checkApplicationUpdate(unused));
    QVERIFY(spy.wait(10000));
    // Greater, not equal: after a redirect loop Qt may still deliver one redirected request.
    QVERIFY(m_server->requests.size() > sent);
}

// The setting is in seconds and the getter in milliseconds: a stored 1 becomes 1000, and without a
// setting the value is 30000.
void tst_ApplicationUpdate::transferTimeoutComesFromTheSettings()
{
    QCOMPARE(m_updater->transferTimeout(), 30000);
    // Takes effect on the existing checker, so the setting is read when it is needed and not just
    // at construction.
    ZrSettings::instance()->setApplicationParam(QStringLiteral("Update/TransferTimeout"), 1);
    QCOMPARE(m_updater->transferTimeout(), 1000);

    m_server->behaviour = TestHttpServer::Behaviour::NeverAnswer;
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.at(0).at(1).toString(), networkErrorText(QNetworkReply::OperationCanceledError));
}

namespace {
// A positive answer of about 3 KiB, as a server sends it one byte a second: each byte
// resets the transfer timeout, so only the deadline ends the request.
QByteArray tricklingAnswer()
{
    // The blanks stand before the closing tag, so the XML stays well-formed but is incomplete
    // until the end. At one byte a second the 3072 blanks alone take about 51 minutes.
    QByteArray answer = positiveAnswer;
    answer.insert(answer.indexOf("</update>"), QByteArray(3 * 1024, ' '));
    return TestHttpServer::ok(answer);
}
} // namespace

void tst_ApplicationUpdate::deadlineEndsATricklingAnswer()
{
    QCOMPARE(m_updater->deadline(), 60000);
    ZrSettings::instance()->setApplicationParam(QStringLiteral("Update/Deadline"), 2);
    QCOMPARE(m_updater->deadline(), 2000);
    // Shows that the deadline is a limit of its own. With a byte each second the 30 s of silence
    // are never reached, while the 2 s of the deadline pass.
    QCOMPARE(m_updater->transferTimeout(), 30000);

    m_server->behaviour = TestHttpServer::Behaviour::Trickle;
    m_server->response = tricklingAnswer();
    storeRules(earlierRules);
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QElapsedTimer elapsed;
    elapsed.start();
    QString reason;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(spy.wait(20000));
    QVERIFY2(elapsed.elapsed() < 20000, "the deadline must end the check");
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    // The deadline and the transfer timeout give the same error code, so the result alone does not
    // tell which one ended the check; the timeout checked above does.
    QCOMPARE(spy.at(0).at(1).toString(), networkErrorText(QNetworkReply::OperationCanceledError));
    QCOMPARE(m_updater->newVersion(), QString());
    QVERIFY(storedRules() == earlierRules);

    // Idle again: the next check is sent and answered.
    m_server->behaviour = TestHttpServer::Behaviour::Respond;
    // Replacing the response does not disturb a pump that is still running, because the server's
    // timer works on its own copy of the bytes.
    m_server->response = TestHttpServer::ok("<update available='0'/>");
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.at(1).at(1).toString(), latestText());
    QCOMPARE(m_server->requests.size(), 2);
}

void tst_ApplicationUpdate::checkByHandReplacesAPendingAutomaticOne_data()
{
    QTest::addColumn<bool>("timed"); // the timer's check, else one sent as at start-up

    QTest::newRow("timed check") << true;
    QTest::newRow("check sent at start-up") << false;
}

// An automatic check that is still pending gives way to one the user starts, whereas a pending
// check by hand is kept and a second call just joins it.
void tst_ApplicationUpdate::checkByHandReplacesAPendingAutomaticOne()
{
    QFETCH(bool, timed);
    // The default deadline of a minute: the user must not wait for it.
    m_server->behaviour = TestHttpServer::Behaviour::Trickle;
    m_server->response = tricklingAnswer();
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QString reason;
    if (timed) {
        // Zero stands for "never checked", which makes the timed check due at once.
        ZrSettings::instance()->setAppUpdateLastCheckTime(0);
        QVERIFY(m_updater->startTimingChecking());
        // Calls the slot by name instead of waiting for the timer, whose period is 600 s.
        QVERIFY(QMetaObject::invokeMethod(m_updater.get(), "processTimingCheck"));
    } else {
        // This function sends without regard to a pending request and does not mark the check as
        // made by hand, which is what allows the replacement below.
        QVERIFY(m_updater->sendCheckUpdateRequest(reason));
    }
    // The first request has to reach the server while it is still set to trickle. Changing the
    // behaviour earlier would give that request the quick answer, and nothing would be left to
    // replace.
    QTRY_COMPARE(m_server->requests.size(), 1);

    m_server->behaviour = TestHttpServer::Behaviour::Respond;
    m_server->response = TestHttpServer::ok("<update available='0'/>");
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(spy.wait(20000));
    QVERIFY2(elapsed.elapsed() < 20000, "the check by hand must not wait for the stalled one");
    QCOMPARE(m_server->requests.size(), 2);
    // The first result reported is already that of the second request. Had the stalled one been
    // reported when it was aborted, a network error would stand here.
    QCOMPARE(spy.at(0).at(1).toString(), latestText());

    // The check by hand, once pending, is kept: a second one sends nothing.
    m_server->behaviour = TestHttpServer::Behaviour::NeverAnswer;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QTRY_COMPARE(m_server->requests.size(), 3);
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    // Time for a wrongly sent request to arrive; a count taken at once would pass even if one were
    // on its way.
    QTest::qWait(300);
    QCOMPARE(m_server->requests.size(), 3);
    QCOMPARE(spy.size(), 1); // the replaced request is never reported
}

void tst_ApplicationUpdate::withoutManagerNothingIsSent()
{
    m_updater->setNetworkAccessManager(nullptr);
    ZrSettings::instance()->setAppUpdateLastCheckTime(0);
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);

    QString reason;
    // Fails at once and returns the reason through its argument, without emitting the signal.
    QVERIFY(!m_updater->sendCheckUpdateRequest(reason));
    QCOMPARE(reason, QStringLiteral("No network support."));
    QCOMPARE(spy.size(), 0); // only the on-demand check reports it
    QVERIFY(ZrSettings::instance()->appUpdateLastCheckTime() > 0); // still counts as a check

    // Emptied so that the comparison below cannot pass on the text left by the call before.
    reason.clear();
    QVERIFY(!m_updater->checkApplicationUpdate(reason));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("No network support."));
    QCOMPARE(reason, QStringLiteral("No network support."));
}

void tst_ApplicationUpdate::reasonTextsAreTranslated()
{
    // The library's German translation, as an application's language package holds it.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(FRAMEWORK_QM_DIR "/framework_de.qm")));
    QCoreApplication::installTranslator(&german);
    // Declared after the translator, so it runs first on leaving, and the application lets go of
    // the translator before that is destroyed. It also runs when a check returns early.
    auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });

    m_updater->setNetworkAccessManager(nullptr);
    QString reason;
    QVERIFY(!m_updater->checkApplicationUpdate(reason));
    QCOMPARE(reason, german.translate("ZrApplicationUpdate", "No network support."));
    // Makes sure that the German text differs from the English one; otherwise the comparison above
    // would also hold for a reason that was not translated.
    QVERIFY(reason != QStringLiteral("No network support."));

    m_updater->setNetworkAccessManager(m_nam.get());
    m_server->response = TestHttpServer::status(500, "Internal Server Error");
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(spy.wait(10000));
    // The message consists of two texts that are translated apart and joined by a line break. The
    // number is filled in after the translation, since the catalogue holds the text with its
    // placeholder.
    const QString expected =
        german.translate("ZrApplicationUpdate",
                         "Failed to connect network, please check your device and network connection.")
        + QLatin1Char('\n')
        + german.translate("ZrApplicationUpdate", "Error code: %1.").arg(QNetworkReply::InternalServerError);
    QCOMPARE(spy.at(0).at(1).toString(), expected);
}

void tst_ApplicationUpdate::checkWhileInFlightSendsNothingAndCancelSilences()
{
    m_server->behaviour = TestHttpServer::Behaviour::NeverAnswer;
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    // Waits until the request has arrived, so that the next call really meets a check in flight.
    QTRY_COMPARE(m_server->requests.size(), 1);
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QTest::qWait(200);
    QCOMPARE(m_server->requests.size(), 1);

    // Cancelling drops the request without a result, so whoever cancels must not wait for the
    // signal.
    m_updater->cancelUpdateCheck();
    QTest::qWait(200);
    QCOMPARE(spy.size(), 0);

    m_server->behaviour = TestHttpServer::Behaviour::Respond;
    // A check after a cancel is sent again, which shows that cancelling also clears the pending
    // state; otherwise this call would send nothing, like the second one above.
    m_server->response = TestHttpServer::ok("<update available='0'/>");
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(spy.wait(10000));
    QCOMPARE(m_server->requests.size(), 2);
    QCOMPARE(spy.size(), 1);
}

void tst_ApplicationUpdate::laterRequestSupersedesTheCurrentOne()
{
    // The first reply is no longer current: whenever it finishes, only the second is reported.
    TestHttpServer slow;
    QVERIFY(slow.listen());
    // If the first reply were reported, it would be as a network error, so the text compared at
    // the end tells the two requests apart.
    slow.behaviour = TestHttpServer::Behaviour::CloseMidReply;
    slow.response = TestHttpServer::ok(positiveAnswer);
    m_updater->setUpdateRequestUrl(slow.url());
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(m_updater->sendCheckUpdateRequest(reason));
    m_updater->setUpdateRequestUrl(m_server->url());
    m_server->response = TestHttpServer::ok("<update available='0'/>");
    // Sends although the first request may still be running, unlike checkApplicationUpdate(),
    // which keeps a pending check that was made by hand.
    QVERIFY(m_updater->sendCheckUpdateRequest(reason));
    QVERIFY(spy.wait(10000));
    // Leaves time for a late report of the first reply before the signals are counted.
    QTest::qWait(200);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(1).toString(), latestText());
}

void tst_ApplicationUpdate::timerPeriodComesFromTheProduct()
{
    // Finds the timer by its type, so the test relies on its being a child of the checker. A
    // second QTimer child could be found in its place.
    auto *timer = m_updater->findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 600 * 1000);
    QVERIFY(!timer->isSingleShot());
    QVERIFY(!timer->isActive());

    QVERIFY(m_updater->startTimingChecking());
    QVERIFY(timer->isActive());
    // Starting twice is refused: false means that the timer was already running, not that it
    // failed.
    QVERIFY(!m_updater->startTimingChecking());
    m_updater->stopTimingChecking();
    QVERIFY(!timer->isActive());
    QVERIFY(!m_updater->isTimingChecking());
}

void tst_ApplicationUpdate::timedCheckRunsOnlyWhenStartedAndDue_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<qint64>("lastCheckOffset"); // seconds from now; 0 means "never checked"
    QTest::addColumn<int>("intervalDays");
    QTest::addColumn<bool>("sent");

    const qint64 day = 24 * 3600;
    // This check would be due, so the stopped timer is the one thing that holds it back.
    QTest::newRow("stopped timer sends nothing") << false << qint64(0) << 7 << false;
    QTest::newRow("never checked: sent at once") << true << qint64(0) << 7 << true;
    QTest::newRow("checked an hour ago: not yet") << true << qint64(-3600) << 7 << false;
    QTest::newRow("checked eight days ago: sent") << true << -8 * day << 7 << true;
    // An age of 3456000 s against an interval of 2592000 s. In milliseconds both would exceed the
    // range of a signed 32-bit number.
    QTest::newRow("checked 40 days ago with a monthly interval: sent") << true << -40 * day << 30 << true;
    // A last check that lies ahead, as after the clock was set back, must not block the checks
    // until that time has come.
    QTest::newRow("last check in the future: sent at once") << true << 30 * day << 7 << true;
}

void tst_ApplicationUpdate::timedCheckRunsOnlyWhenStartedAndDue()
{
    QFETCH(bool, started);
    QFETCH(qint64, lastCheckOffset);
    QFETCH(int, intervalDays);
    QFETCH(bool, sent);

    ZrSettings *settings = ZrSettings::instance();
    settings->setAppUpdateCheckInterval(intervalDays);
    // Zero is passed on unchanged instead of being added to the current time, where it would mean
    // "checked just now".
    settings->setAppUpdateLastCheckTime(
        lastCheckOffset ? uint(QDateTime::currentSecsSinceEpoch() + lastCheckOffset) : 0);
    m_server->response = TestHttpServer::ok("<update available='0'/>");
    if (started)
        m_updater->startTimingChecking();
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    // The slot is called in the row with the stopped timer too, so it has to test for itself
    // whether timed checking is on.
    QVERIFY(QMetaObject::invokeMethod(m_updater.get(), "processTimingCheck"));
    // Where a request is expected the signal ends the wait; where none may go out, a fixed pause
    // gives a wrong one time to arrive.
    if (sent)
        QVERIFY(spy.wait(10000));
    else
        QTest::qWait(200);
    QCOMPARE(m_server->requests.size(), sent ? 1 : 0);
}

void tst_ApplicationUpdate::diagnosticCopiesHoldRequestAndReply_data()
{
    QTest::addColumn<QByteArray>("answer");

    QTest::newRow("UTF-8 answer") << positiveAnswer;
    // The copy is the bytes as they came, whatever the answer's encoding.
    QTest::newRow("answer in a declared 8-bit encoding")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                      "<update available=\"1\"><history>caf\xE9</history></update>");
    QTest::newRow("answer with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + positiveAnswer;
}

// The copies are compared byte by byte, so they must be written before any decoding or conversion
// of line ends.
void tst_ApplicationUpdate::diagnosticCopiesHoldRequestAndReply()
{
    QFETCH(QByteArray, answer);
    const QString root = m_diagnostics.path() + QStringLiteral("/on");
    // The folder has to exist, since a root that does not exist keeps the copies switched off.
    QVERIFY(QDir().mkpath(root));
    m_platform->diagnostics = root;
    // The fake platform is shared by all tests. The guard switches the copies off again even when
    // a failed comparison leaves the function early.
    auto restore =
        qScopeGuard([this] { m_platform->diagnostics = m_diagnostics.path() + QStringLiteral("/off"); });

    m_server->response = TestHttpServer::ok(answer);
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(spy.wait(10000));

    const QString folder = ZrResourceMgr::instance()->testOutputDir();
    QVERIFY(folder.startsWith(root));
    QFile request(folder + QStringLiteral("/update_req"));
    QVERIFY(request.open(QIODevice::ReadOnly));
    QCOMPARE(request.readAll(), expectedBody);
    QFile reply(folder + QStringLiteral("/update"));
    QVERIFY(reply.open(QIODevice::ReadOnly));
    QCOMPARE(reply.readAll(), answer);
}

void tst_ApplicationUpdate::signedAnswersCountOnlyFromTheMakersKeys_data()
{
    QTest::addColumn<Signing>("signing");
    QTest::addColumn<bool>("validKeys");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("signed by the key") << Signing::ByFirstKey << true << true;
    // Two keys may be valid at once, so a maker can change to a new one while programs that know
    // both accept either.
    QTest::newRow("signed by the newer of two keys") << Signing::BySecondKey << true << true;
    QTest::newRow("unsigned") << Signing::None << true << false;
    QTest::newRow("signed by another key") << Signing::ByOtherKey << true << false;
    QTest::newRow("one byte changed after signing") << Signing::FlippedByte << true << false;
    // The signature is valid for the body and made with the right key, but for another nonce. It
    // must not count for this request.
    QTest::newRow("replayed: signed for an earlier request") << Signing::EarlierNonce << true << false;
    QTest::newRow("signature header not base64") << Signing::NotBase64 << true << false;
    // A product that names keys which cannot be used still demands a signature. Unusable keys must
    // lead to refusal and not to accepting answers unchecked.
    QTest::newRow("the product's keys are not keys") << Signing::ByFirstKey << false << false;
}

void tst_ApplicationUpdate::signedAnswersCountOnlyFromTheMakersKeys()
{
    QFETCH(Signing, signing);
    QFETCH(bool, validKeys);
    QFETCH(bool, accepted);
    if (!ZrPrivate::Crypto::available())
        QSKIP("built without OpenSSL 3: signed answers cannot be checked");

    // New pairs for each row. The product learns the first two public keys, and the third stands
    // for a signer it does not know.
    const auto first = ZrPrivate::Crypto::generateEd25519();
    const auto second = ZrPrivate::Crypto::generateEd25519();
    const auto other = ZrPrivate::Crypto::generateEd25519();
    const QStringList keys = validKeys ? QStringList{QString::fromLatin1(first.publicKey.toBase64()),
                                                     QString::fromLatin1(second.publicKey.toBase64())}
                                       : QStringList{QStringLiteral("bm90IGEga2V5"), QStringLiteral("!!")};
    QVERIFY(ZrProductInfo::instance()->parseProductInfoContent(productWithKeys(keys)));
    // The product information is a singleton. Were the keys left in it, later tests would send a
    // nonce and refuse their unsigned answers.
    const auto restore = qScopeGuard(
        [] { ZrProductInfo::instance()->parseProductInfoContent(QString::fromUtf8(productXml)); });

    // Built for each request, because the signature covers the nonce that request carries. The
    // function refers to local variables of the test, so it may be called only while the test is
    // running.
    m_server->responder = [&](const HttpRequest &request) {
        QByteArray nonce = formValue(request.body, "nonce");
        QByteArray body = positiveAnswer;
        const QByteArray key = signing == Signing::BySecondKey ? second.privateKey
                             : signing == Signing::ByOtherKey  ? other.privateKey
                                                               : first.privateKey;
        // A new nonce in place of the one received gives the signature of some other request,
        // while the body stays the same.
        if (signing == Signing::EarlierNonce)
            nonce = ZrPrivate::Update::newNonce();
        // Nonce and body are signed as one message, so a change to either makes the signature
        // invalid.
        QByteArray signature =
            ZrPrivate::Crypto::signEd25519(key, ZrPrivate::Update::signedAnswerMessage(nonce, body)).toBase64();
        // Comes after signing: the answer is still well-formed and would offer 3.0.1, so the
        // signature alone can reveal the change.
        if (signing == Signing::FlippedByte)
            body.replace("3.0.0", "3.0.1");
        if (signing == Signing::NotBase64)
            signature = "not*base64";
        QByteArray reply = TestHttpServer::ok(body);
        // Puts the signature in as the last header. The blank line that ends the headers is the
        // single match, since the body has no \r\n in it.
        if (signing != Signing::None)
            reply.replace("\r\n\r\n", "\r\nX-Update-Signature: " + signature + "\r\n\r\n");
        return reply;
    };
    // One warning for each of the two checks this test makes. QTest also fails when an announced
    // message does not come, so the number must match the number of refused answers.
    for (int i = 0; i < 2 && !accepted; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Update answer refused: ")));
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QString unused;
    QVERIFY(m_updater->checkApplicationUpdate(unused));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.at(0).at(0).toBool(), accepted);
    QCOMPARE(spy.at(0).at(1).toString(), accepted ? QString() : responseErrorText());
    QCOMPARE(m_updater->newVersion(), accepted ? QStringLiteral("3.0.0") : QString());

    // Every request carries a nonce of its own.
    const QByteArray nonce = formValue(m_server->requests.first().body, "nonce");
    // 64 hexadecimal digits stand for 32 bytes.
    QCOMPARE(nonce.size(), 64);
    // fromHex() skips characters that are not hex digits and toHex() writes lower case, so the
    // round trip gives the same text only for pure lower-case hex.
    QCOMPARE(QByteArray::fromHex(nonce).toHex(), nonce);
    QVERIFY(m_updater->checkApplicationUpdate(unused));
    QVERIFY(spy.wait(10000));
    QVERIFY(formValue(m_server->requests.last().body, "nonce") != nonce);
}

void tst_ApplicationUpdate::skippedVersionIsSilentOnlyForTimedChecks()
{
    ZrSettings::instance()->setAppSkippedVersion(QStringLiteral("3.0.0"));
    // Makes the timed check due, which the slot demands along with a started timer.
    ZrSettings::instance()->setAppUpdateLastCheckTime(0);
    m_server->response = TestHttpServer::ok(positiveAnswer);
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);

    QVERIFY(m_updater->startTimingChecking());
    QMetaObject::invokeMethod(m_updater.get(), "processTimingCheck");
    QVERIFY(spy.wait(10000));
    // Taking the signal out of the spy leaves it empty, so each check below finds its own result
    // at the front.
    QCOMPARE(spy.takeFirst().at(0).toBool(), false);
    QCOMPARE(m_updater->newVersion(), QString());

    // A check by hand shows what is available, the skipped version included.
    QString unused;
    QVERIFY(m_updater->checkApplicationUpdate(unused));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.takeFirst().at(0).toBool(), true);
    QCOMPARE(m_updater->newVersion(), QStringLiteral("3.0.0"));

    // A newer version than the skipped one prompts the timed check again.
    m_server->response = TestHttpServer::ok(QByteArray(positiveAnswer).replace("3.0.0", "3.0.1"));
    // Needed again because the checks before have stored the current time, and a timed check would
    // not be due.
    ZrSettings::instance()->setAppUpdateLastCheckTime(0);
    QMetaObject::invokeMethod(m_updater.get(), "processTimingCheck");
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.takeFirst().at(0).toBool(), true);
    QCOMPARE(m_updater->newVersion(), QStringLiteral("3.0.1"));
    // Offering a newer version does not clear the skipped one; the setting stays as the user left
    // it.
    QCOMPARE(ZrSettings::instance()->appSkippedVersion(), QStringLiteral("3.0.0"));
}

void tst_ApplicationUpdate::versionsThatAreNotNewerAreNeverOffered_data()
{
    QTest::addColumn<ZrSettings::UpdateChannel>("channel");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("offered");

    QTest::newRow("stable, newer") << ZrSettings::StableChannel << QByteArray("2.1") << true;
    QTest::newRow("stable after beta: lower") << ZrSettings::StableChannel << QByteArray("1.9.5") << false;
    // Equal to the version in productXml, suffix included. An answer with available='1' that names
    // the running version is reported as none available.
    QTest::newRow("the running version itself") << ZrSettings::StableChannel << QByteArray("2.0.0 beta") << false;
    QTest::newRow("beta, newer") << ZrSettings::BetaChannel << QByteArray("2.0.1") << true;
}

// The checker compares versions itself: each answer says available='1', and still a version that
// is not newer leads to the text for "latest version".
void tst_ApplicationUpdate::versionsThatAreNotNewerAreNeverOffered()
{
    QFETCH(ZrSettings::UpdateChannel, channel);
    QFETCH(QByteArray, version);
    QFETCH(bool, offered);

    ZrSettings::instance()->setAppUpdateChannel(channel);
    // The blanks in the pattern limit the change to the version attribute; the link and the
    // history keep their 3.0.0.
    m_server->response = TestHttpServer::ok(QByteArray(positiveAnswer).replace(" 3.0.0 ", version));
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QString unused;
    QVERIFY(m_updater->checkApplicationUpdate(unused));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.at(0).at(0).toBool(), offered);
    QCOMPARE(spy.at(0).at(1).toString(), offered ? QString() : latestText());
    const QByteArray body = m_server->requests.first().body;
    // The channel is sent for beta only. On the stable channel the body is the same as without any
    // channel setting.
    QCOMPARE(body, channel == ZrSettings::BetaChannel ? expectedBody + "&channel=beta" : expectedBody);
}

void tst_ApplicationUpdate::installerIsTakenOnlyWhenComplete_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("taken");
    // 64 hexadecimal digits, the length of a SHA-256 digest of 32 bytes. The rows other than the
    // last one use it, so each fails for the one reason its name gives.
    const QByteArray digest(64, 'a');
    QTest::newRow("complete") << "<installer url='https://example.com/s.exe' size='10' sha256='" + digest
            + "' quit='1'/>" << true;
    QTest::newRow("ftp link") << "<installer url='ftp://example.com/s.exe' size='10' sha256='" + digest + "'/>"
                              << false;
    QTest::newRow("no size") << "<installer url='https://example.com/s.exe' sha256='" + digest + "'/>" << false;
    QTest::newRow("zero size") << "<installer url='https://example.com/s.exe' size='0' sha256='" + digest + "'/>"
                               << false;
    QTest::newRow("short digest") << QByteArray("<installer url='https://example.com/s.exe' size='10' sha256='abc'/>")
                                  << false;
}

// The installer element is taken as a whole or not at all: one bad attribute leaves all its
// getters at their empty values.
void tst_ApplicationUpdate::installerIsTakenOnlyWhenComplete()
{
    QFETCH(QByteArray, element);
    QFETCH(bool, taken);
    // Adds the element as the last child of the root, behind the parts of the answer that are
    // valid.
    m_server->response = TestHttpServer::ok(QByteArray(positiveAnswer).replace("</update>", element + "</update>"));
    QSignalSpy spy(m_updater.get(), &ZrApplicationUpdate::appUpdateCheckResult);
    QString unused;
    QVERIFY(m_updater->checkApplicationUpdate(unused));
    QVERIFY(spy.wait(10000));
    // The update is offered in each row. An unusable installer element takes away the installer,
    // not the offer with its download link.
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(m_updater->installerUrl(), taken ? QStringLiteral("https://example.com/s.exe") : QString());
    QCOMPARE(m_updater->installerSize(), taken ? qint64(10) : qint64(0));
    // The digest is held as 32 raw bytes, each 0xaa here, not as the text from the answer.
    QCOMPARE(m_updater->installerSha256(), taken ? QByteArray::fromHex(QByteArray(64, 'a')) : QByteArray());
    // Only the complete row has quit='1', so the flag can be compared with the same value as the
    // rest.
    QCOMPARE(m_updater->installerQuitsApplication(), taken);
}

// Supplies a main() with a QCoreApplication, whose event loop the network code and the timers
// need, but without a GUI.
QTEST_GUILESS_MAIN(tst_ApplicationUpdate)
#include "tst_applicationupdate.moc"
