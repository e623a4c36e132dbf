/*
 * Drives InstallerDownload through whole, broken, stalled, oversized, redirected and cancelled
 * transfers, and judges them by the failure reported, the requests the server saw and the files
 * left in the folder. Each transfer test sets up its own FileServer, temporary folder and access
 * manager, calls start() with an address, a size, a SHA-256 digest and a folder, then lets the
 * event loop run inside a QSignalSpy wait. The content served is shared and is rebuilt before each
 * test. File naming is checked apart, with no server.
 */
#include "fileserver.h"
#include "installerdownload_p.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

using ZrPrivate::Update::InstallerDownload;
using Failure = ZrPrivate::Update::InstallerDownload::Failure;
using Behaviour = FileServer::Behaviour;

// The installer download against a real HTTP server on 127.0.0.1: what reaches the
// disk, and that nothing that failed a check is left there to be run.
class tst_InstallerDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void downloadsEndVerifiedOrLeaveNothing_data();
    void downloadsEndVerifiedOrLeaveNothing();
    void announcementLargerThanTheDiskIsRefusedBeforeWriting();
    void cancelRemovesThePartialFile();
    void fileNamesComeOnlyFromPlainLinkNames_data();
    void fileNamesComeOnlyFromPlainLinkNames();

private:
    QByteArray m_content;
};

void tst_InstallerDownload::init()
{
    // Qt Test calls init() before each test function and each data row. The fixed seed gives the
    // same 3145745 bytes every time, and random bytes make a piece written at the wrong offset
    // after a resume show up when the file is compared.
    m_content.resize(3 * 1024 * 1024 + 17);
    QRandomGenerator generator(42);
    for (char &c : m_content)
        c = char(generator.bounded(256));
}

void tst_InstallerDownload::downloadsEndVerifiedOrLeaveNothing_data()
{
    // Column types must be the very types QFETCH asks for, since Qt Test aborts on a mismatch;
    // this is why the rows write qint64(0) and not a plain 0.
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<qint64>("cutAfter");
    QTest::addColumn<bool>("wrongDigest");
    QTest::addColumn<int>("sizeDelta");
    QTest::addColumn<QString>("redirect");
    QTest::addColumn<Failure>("failure");
    // The exact number of requests, except in the rows where connections break or stall: there it
    // is the least number, and up to twice as many are accepted.
    QTest::addColumn<int>("requests");

    QTest::newRow("whole file in one go") << Behaviour::Serve << qint64(0) << false << 0 << QString()
                                          << Failure::None << 1;
    QTest::newRow("broken connection resumes with a range")
        << Behaviour::CutOnce << qint64(1000000) << false << 0 << QString() << Failure::None << 2;
    QTest::newRow("stalled connection resumes with a range")
        << Behaviour::StallOnce << qint64(700000) << false << 0 << QString() << Failure::None << 2;
    QTest::newRow("server ignoring the range starts over")
        << Behaviour::IgnoreRange << qint64(0) << false << 0 << QString() << Failure::None << 1;
    // One first request plus the permitted resumes, so the expected count follows the constant
    // when that is changed.
    QTest::newRow("always broken: gives up after the resumes")
        << Behaviour::CutAlways << qint64(1000) << false << 0 << QString() << Failure::Network
        << 1 + InstallerDownload::maximumResumes;
    QTest::newRow("body longer than announced") << Behaviour::LongerBody << qint64(0) << false << 0 << QString()
                                                << Failure::TooLong << 1;
    // The server sends its 3145745 bytes while the download was told 3145744. The digest is right
    // for the whole content, so the one byte too many must cause the failure by itself.
    QTest::newRow("file larger than announced") << Behaviour::Serve << qint64(0) << false << -1 << QString()
                                                << Failure::TooLong << 1;
    QTest::newRow("wrong digest") << Behaviour::Serve << qint64(0) << true << 0 << QString()
                                  << Failure::WrongDigest << 1;
    // The one request expected is the one answered with the redirect; the new address is turned
    // down for its scheme.
    QTest::newRow("redirect to a file link") << Behaviour::Redirect << qint64(0) << false << 0
                                             << QStringLiteral("file:///etc/passwd") << Failure::NotWebLink << 1;
    QTest::newRow("redirect to ftp") << Behaviour::Redirect << qint64(0) << false << 0
                                     << QStringLiteral("ftp://127.0.0.1/setup.run") << Failure::NotWebLink << 1;
}

void tst_InstallerDownload::downloadsEndVerifiedOrLeaveNothing()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(qint64, cutAfter);
    QFETCH(bool, wrongDigest);
    QFETCH(int, sizeDelta);
    QFETCH(QString, redirect);
    QFETCH(Failure, failure);
    QFETCH(int, requests);

    FileServer server;
    QVERIFY(server.listen());
    server.behaviour = behaviour;
    server.content = m_content;
    server.cutAfter = cutAfter;
    server.location = redirect;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    // Declared before the download that is given its address, so it is destroyed after it.
    QNetworkAccessManager manager;
    InstallerDownload download(&manager);
    // Only the stall needs a short wait for data; elsewhere a loaded machine must not
    // break connections.
    download.setTransferTimeout(behaviour == Behaviour::StallOnce ? 800 : 30000);
    QSignalSpy finished(&download, &InstallerDownload::finished);
    QSignalSpy progress(&download, &InstallerDownload::progress);
    QByteArray digest = QCryptographicHash::hash(m_content, QCryptographicHash::Sha256);
    // Flipping the lowest bit of one byte keeps the digest at 32 bytes, so it is refused for its
    // value and not for its length.
    if (wrongDigest)
        digest[0] = char(digest.at(0) ^ 1);
    download.start(QUrl(server.url()), m_content.size() + sizeDelta, digest, folder.path());

    // The 30 s timeout set above is longer than this wait, so it cannot be what ends a row. Only
    // the stall row reaches its timeout, after 800 ms, which leaves ample time to resume.
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(download.failure(), failure);
    // Where connections break, the network stack may itself send a request again once
    // (and a stall on a loaded machine may need one more resume): never fewer requests
    // than the resumes, and the count stays bounded.
    if (behaviour == Behaviour::StallOnce || behaviour == Behaviour::CutOnce || behaviour == Behaviour::CutAlways) {
        // For the row cut once this accepts 2 to 4 requests.
        QVERIFY2(server.requests.size() >= requests && server.requests.size() <= 2 * requests,
                 qPrintable(QString::number(server.requests.size())));
    } else {
        QCOMPARE(server.requests.size(), requests);
    }
    // cancelRemovesThePartialFile uses the same filter and finds the partial file while a download
    // runs, so an empty list here means that file is gone as well.
    const QStringList left = QDir(folder.path()).entryList(QDir::Files);
    if (failure == Failure::None) {
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(left, QStringList{QStringLiteral("setup.run")});
        QFile file(download.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), m_content);
#ifndef Q_OS_WIN // Windows files have no execute or other-user bits
        QVERIFY(file.permissions() & QFileDevice::ExeOwner);
        QVERIFY(!(file.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther)));
#endif
        QVERIFY(!progress.isEmpty());
        // The first argument counts the bytes of the whole file and not those of the last request:
        // after a cut at 1000000 it still has to end at 3145745.
        QCOMPARE(progress.last().at(0).toLongLong(), qint64(m_content.size()));
        // The resume must ask for everything from the first missing byte: the 1000000 bytes
        // already there are numbered 0 to 999999, so the header reads bytes=1000000-.
        if (behaviour == Behaviour::CutOnce)
            QCOMPARE(server.requests.last().header("range"),
                     "bytes=" + QByteArray::number(qMin(cutAfter, qint64(m_content.size()))) + '-');
    } else {
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }
}

void tst_InstallerDownload::announcementLargerThanTheDiskIsRefusedBeforeWriting()
{
    FileServer server;
    QVERIFY(server.listen());
    server.content = m_content;
    QTemporaryDir folder;
    // Where the mount table does not show the folder's file system (a chroot, say), the
    // free space cannot be read and the download is bounded by the announced size only.
    const QStorageInfo storage(folder.path());
    if (!storage.isValid() || storage.bytesAvailable() < 0)
        QSKIP("the free space of the temporary folder's file system cannot be read here");
    QNetworkAccessManager manager;
    InstallerDownload download(&manager);
    QSignalSpy finished(&download, &InstallerDownload::finished);
    // More than any test machine's disk holds.
    download.start(QUrl(server.url()), qint64(1) << 52, QByteArray(32, 'a'), folder.path());
    // wait() counts only signals emitted after it is called, so the refusal has to come through
    // the event loop; a finished emitted inside start() would make this fail.
    QVERIFY(finished.wait(5000));
    QCOMPARE(download.failure(), Failure::NoSpace);
    QVERIFY(server.requests.isEmpty());
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void tst_InstallerDownload::cancelRemovesThePartialFile()
{
    FileServer server;
    QVERIFY(server.listen());
    server.behaviour = Behaviour::StallOnce;
    server.content = m_content;
    server.cutAfter = 100000;
    QTemporaryDir folder;
    QNetworkAccessManager manager;
    InstallerDownload download(&manager);
    QSignalSpy finished(&download, &InstallerDownload::finished);
    QSignalSpy progress(&download, &InstallerDownload::progress);
    download.start(QUrl(server.url()), m_content.size(),
                   QCryptographicHash::hash(m_content, QCryptographicHash::Sha256), folder.path());
    // The stall holds the transfer open, so the first progress signal means that data has arrived
    // while the download is still unfinished.
    QVERIFY(progress.wait(5000));
    QVERIFY(!QDir(folder.path()).entryList(QDir::Files).isEmpty());
    download.cancel();
    // No event loop runs between cancel() and these checks: finished must be emitted, and the file
    // removed, before cancel() returns.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(download.failure(), Failure::Canceled);
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void tst_InstallerDownload::fileNamesComeOnlyFromPlainLinkNames_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("https://example.com/d/setup-2.0.exe") << QStringLiteral("setup-2.0.exe");
    QTest::newRow("query ignored") << QStringLiteral("https://example.com/setup.run?x=1") << QStringLiteral("setup.run");
    QTest::newRow("no name") << QStringLiteral("https://example.com/") << QStringLiteral("installer");
    // %2F decodes to a slash, so the path ends in ../../bashrc. Only what follows the last slash
    // is kept, which drops the climb out of the folder.
    QTest::newRow("encoded slashes stay in the folder")
        << QStringLiteral("https://example.com/..%2F..%2Fbashrc") << QStringLiteral("bashrc");
    // A name that starts with a dot or ends in .part is replaced by the same fallback as a missing
    // name.
    QTest::newRow("dot file") << QStringLiteral("https://example.com/.profile") << QStringLiteral("installer");
    QTest::newRow("part name") << QStringLiteral("https://example.com/a.part") << QStringLiteral("installer");
}

void tst_InstallerDownload::fileNamesComeOnlyFromPlainLinkNames()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(ZrPrivate::Update::installerFileName(QUrl(url)), name);
}

// The guiless main creates a QCoreApplication, which gives sockets and spies their event loop
// without needing a display.
QTEST_GUILESS_MAIN(tst_InstallerDownload)
#include "tst_installerdownload.moc"
