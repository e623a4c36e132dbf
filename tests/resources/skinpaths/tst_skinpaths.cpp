/*
 * Checks how resolveStyleSheetPaths() turns the references of a skin's style sheet into paths that
 * no longer depend on the working folder. One test feeds it text and a folder directly, row by
 * row; the other lets ZrResourceMgr compose a skin with a package nested in it and looks on disk
 * and in the resource tree for the images the finished sheet names. init() lays out a new copy of
 * the skin before every test and data row, and cleanup() undoes it.
 */
#include "fixturefiles.h"
#include "stylesheetcomposer_p.h"

#include <ZrResourceMgr.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// How the references of a style-sheet file are pointed at the folder that holds it.
class tst_SkinPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void referencesResolveAgainstTheSheetsFolder_data();
    void referencesResolveAgainstTheSheetsFolder();
    void relativeImagesOfANestedPackageAreFound();

private:
    static QString skinDir() { return QCoreApplication::applicationDirPath() + QStringLiteral("/skin"); }
};

void tst_SkinPaths::init()
{
    // Clears what an interrupted run may have left, since cleanup() does not run after a crash.
    QDir(skinDir()).removeRecursively();
    const QString sources = QStringLiteral(FRAMEWORK_TEST_DATA_DIR "/fixtures");
    QVERIFY(copyFixtureTree(sources + QStringLiteral("/Atlas"), skinDir() + QStringLiteral("/Atlas")));
    // Placed inside the skin's folder, this package is a nested one; its files appear below
    // :/skin/Atlas/widgets.
    QVERIFY(copyFixture(QStringLiteral(SKIN_PATH_FIXTURES_DIR "/widgets.rcc"),
                        skinDir() + QStringLiteral("/Atlas/widgets.rcc")));
}

void tst_SkinPaths::cleanup()
{
    ZrResourceMgr::release();
    // The sheet belongs to the application and could otherwise carry over into the next test.
    qApp->setStyleSheet(QString());
    QDir(skinDir()).removeRecursively();
}

void tst_SkinPaths::referencesResolveAgainstTheSheetsFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString dir = QStringLiteral("/opt/app/skin/Atlas");
    const QString res = QStringLiteral(":/skin/Atlas/widgets");

    QTest::newRow("relative: joined to a folder") << dir << "a { image: url(images/x.png); }"
                                                  << "a { image: url(/opt/app/skin/Atlas/images/x.png); }";
    QTest::newRow("relative: joined to a package's folder")
        << res << "a { image: url(images/x.png); }"
        << "a { image: url(:/skin/Atlas/widgets/images/x.png); }";
    QTest::newRow("relative: quotes and spaces are kept")
        << dir << "a { image: url( \"img/x.png\" ); b: URL('y.png') }"
        << "a { image: url( \"/opt/app/skin/Atlas/img/x.png\" ); b: URL('/opt/app/skin/Atlas/y.png') }";
    // The folder and the reference are joined as text; the ".." is not folded away.
    QTest::newRow("relative: parent folder") << dir << "url(../shared/x.png)"
                                             << "url(/opt/app/skin/Atlas/../shared/x.png)";
    // The ":/" is replaced by the folder and a slash, so ":/x.png" becomes
    // ":/skin/Atlas/widgets/x.png", also in a quoted value outside url().
    QTest::newRow(":/ stands for the folder, in url() and elsewhere")
        << res << "a { image: url(:/x.png); qproperty-maskImage: \":/mask.png\"; }"
        << "a { image: url(:/skin/Atlas/widgets/x.png); qproperty-maskImage: "
           "\":/skin/Atlas/widgets/mask.png\"; }";
    QTest::newRow("absolute path stays") << dir << "url(/usr/share/x.png) url('/x.png')"
                                         << "url(/usr/share/x.png) url('/x.png')";
    // "C:/" and "qrc:/" hold a ":/" too; it stands for the folder only where a reference begins
    // with it.
    QTest::newRow("scheme and drive stay")
        << dir << "url(data:image/png;base64,AAAA) url(file:///x.png) url(C:/x.png) url(qrc:/x.png)"
        << "url(data:image/png;base64,AAAA) url(file:///x.png) url(C:/x.png) url(qrc:/x.png)";
    QTest::newRow("a longer name is no url()") << dir << "a { qproperty-myurl(x.png); }"
                                               << "a { qproperty-myurl(x.png); }";
    QTest::newRow("empty url() stays") << dir << "url() url(\"\")"
                                       << "url() url(\"\")";
    // The opening quote has no partner, so that reference stays as written, yet the later one is
    // still rewritten.
    QTest::newRow("unclosed url( keeps the rest")
        << dir << "a { image: url(\"x.png; } b { c: url(:/y) }"
        << "a { image: url(\"x.png; } b { c: url(/opt/app/skin/Atlas/y) }";
    QTest::newRow("no reference at all") << dir << "QLabel { color: red; }"
                                         << "QLabel { color: red; }";
}

void tst_SkinPaths::referencesResolveAgainstTheSheetsFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ZrPrivate::resolveStyleSheetPaths(text, folder), expected);
}

void tst_SkinPaths::relativeImagesOfANestedPackageAreFound()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    QVERIFY(resources->installSkins().contains(QStringLiteral("Atlas")));
    resources->setCurrentSkin(QStringLiteral("Atlas"));
    const QString sheet = qApp->styleSheet();
    const QString root = skinDir() + QStringLiteral("/Atlas");
    // The folder's own sheet comes before its nested package's, and an absolute path such as
    // /usr/share/none.png passes through unchanged.
    QCOMPARE(sheet,
             QStringLiteral("/* Atlas */ QWidget { background: url(\"%1/images/bg.png\"); }\n"
                            "/* widgets */ QCheckBox::indicator:checked { image: "
                            "url(:/skin/Atlas/widgets/images/check.png); }\n"
                            "QToolButton { image: url(:/skin/Atlas/widgets/images/check.png); "
                            "border-image: url(/usr/share/none.png); }\n")
                 .arg(root));

    // Every resolved reference names a file that is there, the working folder wherever it is.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    // Captures the path without its quotes, up to the first quote or closing bracket.
    const QRegularExpression url(QStringLiteral("url\\(\"?([^\")]+)\"?\\)"));
    auto it = url.globalMatch(sheet);
    int found = 0;
    while (it.hasNext()) {
        const QString path = it.next().captured(1);
        if (path.startsWith(QLatin1String("/usr/")))
            continue;
        QVERIFY2(QFile::exists(path), qPrintable(path));
        ++found;
    }
    // Counts bg.png once and check.png twice; an expression that matched nothing would otherwise
    // pass the loop unnoticed.
    QCOMPARE(found, 3);
}

QTEST_MAIN(tst_SkinPaths)
#include "tst_skinpaths.moc"
