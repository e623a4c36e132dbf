#include <ZrResourceMgr.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// A skin folder nested far deeper than any skin: composing it stops at a fixed depth
// and costs one look per folder, where it used to resolve every folder's full path.
class tst_SkinFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deepFoldersStopAtTheDepthLimit();

private:
    static void writeSheet(const QString &folder, int level);
};

void tst_SkinFolders::writeSheet(const QString &folder, int level)
{
    QFile file(folder + QStringLiteral("/skin.css"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("/*level ") + QByteArray::number(level) + "*/");
}

void tst_SkinFolders::deepFoldersStopAtTheDepthLimit()
{
    const QString skin = QCoreApplication::applicationDirPath() + QStringLiteral("/skin/Deep");
    QDir(skin).removeRecursively();
    // Below the skin's Framework folder (level 1), one folder "d" inside the other.
    QString folder = skin + QStringLiteral("/Framework");
    QVERIFY(QDir().mkpath(folder));
    writeSheet(skin, 0);
    writeSheet(folder, 1);
    for (int level = 2; level <= 600; ++level) {
        folder += QStringLiteral("/d");
        QVERIFY(QDir().mkdir(folder));
        if (level == 32 || level == 33 || level == 600)
            writeSheet(folder, level);
    }

    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("Deep"));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("/*level 0*//*level 1*//*level 32*/"));
    ZrResourceMgr::release();
    QDir(skin).removeRecursively();
}

QTEST_MAIN(tst_SkinFolders)
#include "tst_skinfolders.moc"
