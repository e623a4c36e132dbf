/*
 * Runs the built demo as a separate process from a scratch copy of its installation and judges it
 * by its exit code and standard output. Each test makes its own copy, then starts the demo with
 * the home, configuration and runtime folders pointed into it, which keeps the user's own settings
 * out of play. One test spoils the product description and expects a refusal; the other starts the
 * demo twice from the same copy and expects the second start to hand its arguments to the first.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Copies `from` into `to`, folders included.
bool copyTree(const QString &from, const QString &to)
{
    const QFileInfo info(from);
    // A missing source is no folder either, so it ends in a failed copy and false. An existing
    // target file also fails, as QFile::copy does not overwrite.
    if (!info.isDir())
        return QFile::copy(from, to);
    if (!QDir().mkpath(to))
        return false;
    for (const QString &entry : QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!copyTree(from + QLatin1Char('/') + entry, to + QLatin1Char('/') + entry))
            return false;
    }
    return true;
}

// A scratch installation of the demo with a private home and runtime folder.
class DemoInstall
{
public:
    DemoInstall()
    {
        // After the first failure m_ok stays false and the remaining copies are skipped.
        for (const char *entry : {DEMO_PROGRAM, "product", "skin", "language"}) {
            const QString name = QString::fromLatin1(entry);
            m_ok = m_ok && copyTree(QStringLiteral(DEMO_DIR "/") + name, m_dir.filePath(name));
        }
        // A runtime folder is expected to be open to its owner alone, so the permissions are set
        // explicitly instead of left to the umask.
        m_ok = m_ok && QDir().mkpath(m_dir.filePath(QStringLiteral("home/runtime")))
            && QFile::setPermissions(m_dir.filePath(QStringLiteral("home/runtime")),
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                         | QFileDevice::ExeOwner);
    }
    bool isValid() const { return m_ok && m_dir.isValid(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Returns without waiting: the caller has to wait for the start or the end. Without a working
    // directory the demo runs in the installation folder.
    void start(QProcess &process, const QStringList &arguments,
               const QString &workingDirectory = QString()) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString home = m_dir.filePath(QStringLiteral("home"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        // Standard error goes to the test's own output, so what the tests read from the process is
        // standard output alone.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setWorkingDirectory(workingDirectory.isEmpty() ? m_dir.path() : workingDirectory);
        process.start(m_dir.filePath(QStringLiteral(DEMO_PROGRAM)), arguments);
    }

private:
    // Deletes the folder when destroyed, so the installation is declared before the processes that
    // run from it and outlives them.
    QTemporaryDir m_dir;
    bool m_ok = true;
};

bool waitForOutput(QProcess &process, QByteArray &output, const QByteArray &text, int timeoutMs = 20000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!output.contains(text) && !deadline.hasExpired()) {
        // A false result means either 100 ms without output or a finished process. Just the second
        // ends the loop, after one last read for output still buffered.
        if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning) {
            output += process.readAllStandardOutput();
            break;
        }
        output += process.readAllStandardOutput();
    }
    return output.contains(text);
}

} // namespace

// The demo's single-instance start, run as the built program a user starts.
class tst_DemoInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusedProductFileIsReportedAsSuch();
    void secondStartIsShownByTheRunningDemo();
};

void tst_DemoInstance::refusedProductFileIsReportedAsSuch()
{
    DemoInstall demo;
    QVERIFY(demo.isValid());
    // The product description nested deeper than the reader accepts (1 MB).
    QFile::remove(demo.path(QStringLiteral("product/product.info")));
    QFile xml(demo.path(QStringLiteral("product/product.xml")));
    QVERIFY(xml.open(QIODevice::WriteOnly));
    // 140000 pairs of 3 and 4 bytes plus 26 bytes around them make 980026 bytes: the depth is
    // extreme while the size stays below a million bytes.
    xml.write("<r><Company>" + QByteArray("<a>").repeated(140000) + QByteArray("</a>").repeated(140000)
              + "</Company></r>");
    xml.close();

    QProcess process;
    demo.start(process, {QStringLiteral("--no-splash")});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray output = process.readAllStandardOutput();
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(output.contains("cannot run: its product description gives no product name"),
             output.constData());
    // A start that fails on its product file must not be mistaken for one that found a running
    // demo.
    QVERIFY2(!output.contains("brought to the front"), output.constData());
}

void tst_DemoInstance::secondStartIsShownByTheRunningDemo()
{
    DemoInstall demo;
    QVERIFY(demo.isValid());
    QProcess first;
    demo.start(first, {QStringLiteral("--no-splash")});
    QVERIFY(first.waitForStarted());

    // Waits for the first demo to publish its window, then hands over.
    QTemporaryDir folder;
    QProcess second;
    QTest::qWait(300);
    // Started in a folder of its own, so the path the first demo reports can be told from the
    // installation folder. The second name holds a space and must still arrive as one argument.
    demo.start(second, {QStringLiteral("report.txt"), QStringLiteral("second file.txt")}, folder.path());
    QVERIFY(second.waitForFinished(30000));
    const QByteArray said = second.readAllStandardOutput();
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(said.contains("already running: it took this start's arguments"), said.constData());

    QByteArray output;
    const QByteArray expected = "A later start sent 2 argument(s) (report.txt second file.txt) from "
        + QFile::encodeName(folder.path());
    QVERIFY2(waitForOutput(first, output, expected), output.constData());
#ifdef Q_OS_WIN
    // Ending a process on Windows asks its windows to close; on the offscreen platform
    // the demo has none.
    first.kill();
#else
    first.terminate();
#endif
    QVERIFY(first.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(tst_DemoInstance)
#include "tst_demo_instance.moc"
