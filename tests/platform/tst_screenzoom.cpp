#include <ZrResourceMgr.h>

#include "platform_p.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

// The screen scale factor on displays of several scales, each measured by a copy of
// this program on an offscreen screen configured for the row ("--zoom" prints what
// the library measured). Qt scales widgets by the device pixel ratio itself, so the
// library's own factor must stay 1 on a scaled display unless the application turns
// Qt's scaling off.
class tst_ScreenZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zoomFollowsTheToolkitsLogicalResolution_data();
    void zoomFollowsTheToolkitsLogicalResolution();
};

void tst_ScreenZoom::zoomFollowsTheToolkitsLogicalResolution_data()
{
    QTest::addColumn<int>("screenDpi"); // the resolution the window system reports
    QTest::addColumn<bool>("toolkitScaling");
    QTest::addColumn<QByteArray>("zoom");
    QTest::newRow("100 % display") << 96 << true << QByteArray("96 1");
    QTest::newRow("150 % display: Qt scales, the library does not") << 144 << true << QByteArray("96 1");
    QTest::newRow("125 % display: Qt scales, the library does not") << 120 << true << QByteArray("96 1");
    QTest::newRow("150 % display, Qt's scaling off: the library scales")
        << 144 << false << QByteArray("144 1.5");
}

void tst_ScreenZoom::zoomFollowsTheToolkitsLogicalResolution()
{
    QFETCH(int, screenDpi);
    QFETCH(bool, toolkitScaling);
    QFETCH(QByteArray, zoom);
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"primary\", \"x\": 0, \"y\": 0, \"width\": 1600, "
                              "\"height\": 900, \"logicalDpi\": %1, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(screenDpi)
                   .toUtf8());
    file.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Relative to the child's folder: a drive letter's colon would end the platform's
    // argument on Windows.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=screen.json"));
    child.setWorkingDirectory(dir.path());
    environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"),
                       toolkitScaling ? QStringLiteral("1") : QStringLiteral("0"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--zoom")});
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.readAllStandardOutput().trimmed(), zoom);
}

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--zoom") == 0) {
        QApplication app(argc, argv);
        std::printf("%d %g\n", ZrPrivate::platform().logicalDpiX(), ZrResourceMgr::getZoomDPI());
        return 0;
    }
    QApplication app(argc, argv);
    tst_ScreenZoom suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_screenzoom.moc"
