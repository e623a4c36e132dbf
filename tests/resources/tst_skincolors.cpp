/*
 * Tests three layers of a skin's colours: SkinColors, which holds names and resolves references
 * between them; fillColorVariables() and recolorSvgReferences(), which put the results into sheet
 * text; and RecoloredSvgCache, which draws an SVG in a colour and keeps the PNG on disk. A name or
 * image that cannot be used takes its whole declaration out of the sheet and leaves a warning.
 * Several cache tests open one cache object after another on the same folder, as separate
 * processes would, and tell a reused picture from a new one by renderCount(), which starts at 0 in
 * each object.
 */
#include "recoloredsvg_p.h"
#include "skincolors_p.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace ZrPrivate;

// Named colours filled into composed sheets, and SVG images drawn in them.
class tst_SkinColors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsColorVariables_data();
    void fillsColorVariables();
    void colorFileDefinitions();
    void laterDefinitionsWin();
#ifdef FRAMEWORK_HAVE_QTSVG
    void recoloredSvgFollowsTheNamedColor_data();
    void recoloredSvgFollowsTheNamedColor();
    void recoloredSvgIsRenderedOncePerColorAndSize();
    void recoloredSvgIsKeptForLaterProcesses();
    void aSpoiltKeptPictureIsRenderedAgain_data();
    void aSpoiltKeptPictureIsRenderedAgain();
    void aPictureFolderOthersCanReachIsNotUsed_data();
    void aPictureFolderOthersCanReachIsNotUsed();
#else
    // QTest runs the slots in the order they are declared. The notice about the build comes once,
    // and this test has to be the one that sees it, so no test that asks for a recoloured SVG may
    // go before it.
    void withoutQtSvgEveryRecoloredImageIsDropped();
#endif
    void svgReferencesThatCannotBeDrawnDropTheirDeclaration_data();
    void svgReferencesThatCannotBeDrawnDropTheirDeclaration();

private:
    static SkinColors sampleColors();
    QString writeGlyph();
    // Lives as long as the test object, so the glyph written by the first test that needs it
    // serves the later ones and is deleted at the end.
    QTemporaryDir m_dir;
};

// Besides plain colours this holds the cases resolve() must cope with: deep leads to glyph and on
// to text, ping and pong name each other, self names itself, broken has five digits, which no
// colour format allows, and lost names nothing defined.
SkinColors tst_SkinColors::sampleColors()
{
    SkinColors colors;
    colors.addDefinitions(QStringLiteral("; the sample skin\n"
                                         "window = #f4f6fa\n"
                                         "text = #1D2330\n"
                                         "accent = steelblue\n"
                                         "veil = #80000000\n"
                                         "glyph = {{color:text}}\n"
                                         "deep = {{color:glyph}}\n"
                                         "ping = {{color:pong}}\n"
                                         "pong = {{color:ping}}\n"
                                         "self = {{color:self}}\n"
                                         "broken = #12345\n"
                                         "lost = {{color:nowhere}}\n"));
    return colors;
}

void tst_SkinColors::fillsColorVariables_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("dropped");

    QTest::newRow("plain") << "QWidget { background: {{color:window}}; }"
                           << "QWidget { background: #f4f6fa; }" << false;
    // Output is in lower case whatever the definition used, and steelblue comes out as #4682b4.
    QTest::newRow("lower case, names") << "a { color: {{color:text}}; border-color: {{color:accent}} }"
                                       << "a { color: #1d2330; border-color: #4682b4 }" << false;
    QTest::newRow("reference chain") << "a { color: {{color:deep}}; }"
                                     << "a { color: #1d2330; }" << false;
    QTest::newRow("spaces in braces") << "a { color: {{color: text }}; }"
                                      << "a { color: #1d2330; }" << false;
    QTest::newRow("alpha kept") << "a { background: {{color:veil}}; }"
                                << "a { background: #80000000; }" << false;
    // Only braces that start with "color:" are filled; {{16}} stays for the scaling.
    QTest::newRow("sizes left for scaling") << "a { width: {{16}}px; color: {{color:text}}; }"
                                            << "a { width: {{16}}px; color: #1d2330; }" << false;
    // The cut runs from behind the previous { or ; through the declaration's own ;, so the space
    // before width is the one that stays.
    QTest::newRow("unknown drops the declaration") << "a { color: {{color:missing}}; width: 2px; }"
                                                   << "a { width: 2px; }" << true;
    // Without a ; of its own the cut ends at the }: the space before that bracket goes, the
    // bracket stays.
    QTest::newRow("unknown at the end of a rule") << "a { width: 2px; color: {{color:missing}} } b { x: 1; }"
                                                  << "a { width: 2px;} b { x: 1; }" << true;
    QTest::newRow("unknown first in a rule") << "a {color: {{color:missing}}} b { x: 1; }"
                                             << "a {} b { x: 1; }" << true;
    QTest::newRow("two-name loop") << "a { color: {{color:ping}}; x: 1; }"
                                   << "a { x: 1; }" << true;
    QTest::newRow("self loop") << "a { color: {{color:self}}; x: 1; }"
                               << "a { x: 1; }" << true;
    QTest::newRow("bad colour") << "a { color: {{color:broken}}; x: 1; }"
                                << "a { x: 1; }" << true;
    QTest::newRow("reference to unknown") << "a { color: {{color:lost}}; x: 1; }"
                                          << "a { x: 1; }" << true;
    QTest::newRow("only the bad one goes")
        << "a { border: 1px solid {{color:missing}}; color: {{color:text}}; }"
        << "a { color: #1d2330; }" << true;
    // Braces that never close are plain text: nothing is filled or dropped.
    QTest::newRow("never closed") << "a { color: {{color:text; }"
                                  << "a { color: {{color:text; }" << false;
    QTest::newRow("no variables") << "a { color: red; }"
                                  << "a { color: red; }" << false;
}

void tst_SkinColors::fillsColorVariables()
{
    QFETCH(QString, sheet);
    QFETCH(QString, expected);
    // ignoreMessage() also fails a row whose warning never comes, so dropped demands the message
    // as well as hiding it.
    QFETCH(bool, dropped);
    // Every name that gives no colour is reported, once.
    if (dropped)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Skin colour \".*\" .*dropped$")));
    QCOMPARE(fillColorVariables(sheet, sampleColors()), expected);
}

void tst_SkinColors::colorFileDefinitions()
{
    SkinColors colors;
    colors.addDefinitions(QStringLiteral("  window = #abc ;\n"
                                         "// a comment\n"
                                         "; another = #fff\n"
                                         "not a definition\n"
                                         "bad name! = #fff\n"
                                         "\r\n"
                                         "accent-2_b=#102030\r\n"));
    // Each digit of #abc counts twice: aa, bb, cc. The blanks and the closing ; around the
    // definition are not part of it.
    QCOMPARE(colors.resolve(QStringLiteral("window")), QColor(0xaa, 0xbb, 0xcc));
    QCOMPARE(colors.resolve(QStringLiteral("accent-2_b")), QColor(0x10, 0x20, 0x30));
    // A line that begins with ; is a comment, even if it would read as a definition without it.
    QVERIFY(!colors.contains(QStringLiteral("another")));
    QVERIFY(!colors.contains(QStringLiteral("bad name!")));
    // resolve() answers a failure with an invalid colour; the optional second argument says which
    // kind it was.
    SkinColors::Failure failure = SkinColors::Failure::None;
    QVERIFY(!colors.resolve(QStringLiteral("Window"), &failure).isValid()); // names are case-sensitive
    QCOMPARE(failure, SkinColors::Failure::Unknown);
    SkinColors loops = sampleColors();
    QVERIFY(!loops.resolve(QStringLiteral("ping"), &failure).isValid());
    QCOMPARE(failure, SkinColors::Failure::Loop);
    QVERIFY(!loops.resolve(QStringLiteral("broken"), &failure).isValid());
    QCOMPARE(failure, SkinColors::Failure::NotAColor);
}

void tst_SkinColors::laterDefinitionsWin()
{
    SkinColors colors = sampleColors();
    colors.addDefinitions(QStringLiteral("text = #eeeeee\n"));
    // A reference follows the newest definition of the name it names.
    QCOMPARE(fillColorVariables(QStringLiteral("{{color:glyph}}"), colors), QStringLiteral("#eeeeee"));
    // define() takes a ready colour and replaces a definition that came from text.
    colors.define(QStringLiteral("accent"), QColor(0x11, 0x22, 0x33));
    QCOMPARE(fillColorVariables(QStringLiteral("{{color:accent}}"), colors), QStringLiteral("#112233"));
}

// A cross in currentColor over a fixed red dot: only the cross follows the colour.
QString tst_SkinColors::writeGlyph()
{
    const QString path = m_dir.filePath(QStringLiteral("glyph.svg"));
    QFile file(path);
    // Written once and left alone: later calls return the same path. The two bars set currentColor
    // in different ways, as an attribute and inside style, so both must be recoloured.
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
                   "<rect x='0' y='6' width='16' height='4' fill='currentColor'/>"
                   "<rect x='6' y='0' width='4' height='16' style='fill:currentColor'/>"
                   "<circle cx='2' cy='2' r='2' fill='#ff0000'/></svg>");
    }
    return path;
}

#ifdef FRAMEWORK_HAVE_QTSVG
void tst_SkinColors::recoloredSvgFollowsTheNamedColor_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("dark text") << "glyph = #1d2330" << QColor(0x1d, 0x23, 0x30);
    QTest::newRow("light text") << "glyph = #f0f0f0" << QColor(0xf0, 0xf0, 0xf0);
    // Here glyph refers to a name defined on a later line, so order in the text must not matter.
    QTest::newRow("accent") << "glyph = {{color:accent}}\naccent = #2a5bd7" << QColor(0x2a, 0x5b, 0xd7);
}

void tst_SkinColors::recoloredSvgFollowsTheNamedColor()
{
    QFETCH(QString, definition);
    QFETCH(QColor, expected);
    SkinColors colors;
    colors.addDefinitions(definition);
    const QString sheet =
        QStringLiteral("#btnClose { image: url(\"%1?color=glyph&size=32\"); }").arg(writeGlyph());
    const QString filled = recolorSvgReferences(sheet, colors, 1.0);
    // The 5 is the length of url(" and the file name runs from there to the next quote.
    const qsizetype begin = filled.indexOf(QLatin1String("url(\"")) + 5;
    const QString file = filled.mid(begin, filled.indexOf(QLatin1Char('"'), begin) - begin);
    QVERIFY2(file.endsWith(QLatin1String(".png")), qPrintable(filled));
    const QImage image(file);
    // The 16-unit drawing fills 32 pixels, so a pixel is half a unit: (16, 16) is (8, 8), where
    // the bars cross, (3, 16) is (1.5, 8) in the flat bar at 6 to 10, and (4, 4) is (2, 2), the
    // centre of the dot.
    QCOMPARE(image.size(), QSize(32, 32));
    // Centre of the cross, the middle of a bar, a corner outside it, the fixed dot.
    QCOMPARE(image.pixelColor(16, 16), expected);
    QCOMPARE(image.pixelColor(3, 16), expected);
    QCOMPARE(image.pixelColor(28, 28).alpha(), 0);
    QCOMPARE(image.pixelColor(4, 4), QColor(Qt::red));
}

void tst_SkinColors::recoloredSvgIsRenderedOncePerColorAndSize()
{
    QTemporaryDir folder;
    RecoloredSvgCache cache(folder.filePath(QStringLiteral("glyphs")));
    const QString glyph = writeGlyph();
    const int before = cache.renderCount();
    const QString first = cache.imageFile(glyph, QColor(0x12, 0x34, 0x56), 24);
    QCOMPARE(cache.renderCount(), before + 1);
    QCOMPARE(cache.imageFile(glyph, QColor(0x12, 0x34, 0x56), 24), first);
    QCOMPARE(cache.renderCount(), before + 1);
    // Two new requests add two renders to the first, hence before + 3 below; the repeat above
    // added none.
    QVERIFY(cache.imageFile(glyph, QColor(0x12, 0x34, 0x56), 48) != first);
    QVERIFY(cache.imageFile(glyph, QColor(0x65, 0x43, 0x21), 24) != first);
    QCOMPARE(cache.renderCount(), before + 3);
    // The image's own size when the sheet names none.
    QCOMPARE(QImage(cache.imageFile(glyph, Qt::black, 0)).size(), QSize(16, 16));
}

#ifdef Q_OS_UNIX
// lstat() looks at a link itself and not at its target. Only the nine permission bits are kept;
// -1, which no mode can equal, stands for failure.
static int modeOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
}
#endif

void tst_SkinColors::recoloredSvgIsKeptForLaterProcesses()
{
    QTemporaryDir home;
    // A folder that does not exist yet, two levels down.
    const QString folder = home.filePath(QStringLiteral("cache/framework-glyphs"));
    const QString glyph = writeGlyph();
    const QColor color(0x12, 0x34, 0x56);
    QString first;
    {
        // The inner block ends this cache before the next one opens the folder, as a process that
        // has finished would.
        RecoloredSvgCache earlier(folder);
        QCOMPARE(earlier.persistentFolder(), folder);
        first = earlier.imageFile(glyph, color, 24);
        QCOMPARE(earlier.renderCount(), 1);
    }
    // Lying in the given folder is what lets the picture outlast the cache object.
    QCOMPARE(QFileInfo(first).absolutePath(), folder);
#ifdef Q_OS_UNIX
    // Folder and file are open to the owner alone; the tests below show that a cache passes over
    // either one when its rights are wider.
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(modeOf(first), 0600);
#endif
    RecoloredSvgCache later(folder);
    QCOMPARE(later.imageFile(glyph, color, 24), first);
    QCOMPARE(later.renderCount(), 0);
    // Another colour or size is a picture of its own.
    QVERIFY(later.imageFile(glyph, color, 32) != first);
    QVERIFY(later.imageFile(glyph, QColor(Qt::black), 24) != first);
    QCOMPARE(later.renderCount(), 2);
    // So is a changed image under the same path.
    QFile svg(glyph);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    svg.close();
    QTemporaryDir other;
    // The altered copy keeps only the file name. Changing the glyph itself would spoil it for
    // later tests, since writeGlyph() leaves an existing file as it is.
    const QString changed = other.filePath(QStringLiteral("glyph.svg"));
    QFile out(changed);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(text).replace("r='2'", "r='3'"));
    // Flushes the text to disk; the cache opens the file on its own and could otherwise read it
    // incomplete.
    out.close();
    RecoloredSvgCache third(folder);
    QVERIFY(third.imageFile(changed, color, 24) != first);
    QCOMPARE(third.renderCount(), 1);
}

void tst_SkinColors::aSpoiltKeptPictureIsRenderedAgain_data()
{
    QTest::addColumn<QString>("spoil");
    QTest::newRow("not a picture") << "garbage";
    QTest::newRow("empty") << "empty";
    QTest::newRow("cut short") << "truncated";
    QTest::newRow("a changed byte") << "flipped";
    QTest::newRow("bytes after the end") << "appended";
    QTest::newRow("a picture of another size") << "other size";
    QTest::newRow("huge length field") << "huge chunk";
#ifdef Q_OS_UNIX
    // This row and the next leave the picture's bytes good, so they show that sound contents alone
    // are not enough.
    QTest::newRow("readable by others") << "mode 0644";
    QTest::newRow("a link to a good picture") << "symlink";
    QTest::newRow("a folder in its place") << "folder";
#endif
}

void tst_SkinColors::aSpoiltKeptPictureIsRenderedAgain()
{
    QFETCH(QString, spoil);
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("glyphs"));
    const QString glyph = writeGlyph();
    const QColor color(0x2a, 0x5b, 0xd7);
    // The temporary cache is gone after this line; only its file stays, to be damaged below.
    const QString file = RecoloredSvgCache(folder).imageFile(glyph, color, 24);
    QFile picture(file);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    const QByteArray good = picture.readAll();
    picture.close();
    // Shows that the undamaged picture passes, so the refusals below come from the damage. The
    // second argument is the expected edge length.
    QVERIFY(RecoloredSvgCache::isWellFormedPng(good, 24));

    // Truncating an existing file keeps its permissions, so these rows differ from the good
    // picture in contents only. The file is closed, and so written out, when f goes out of scope.
    const auto rewrite = [&file](const QByteArray &bytes) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    if (spoil == QLatin1String("garbage")) {
        rewrite("this is no picture at all");
    } else if (spoil == QLatin1String("empty")) {
        rewrite(QByteArray());
    } else if (spoil == QLatin1String("truncated")) {
        // These 20 bytes are the closing 12-byte IEND chunk and the 8 before it.
        rewrite(good.left(good.size() - 20));
    } else if (spoil == QLatin1String("flipped")) {
        QByteArray bytes = good;
        // One changed bit breaks the checksum of the chunk it falls in, though the file's length
        // stays right.
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x40);
        rewrite(bytes);
    } else if (spoil == QLatin1String("appended")) {
        rewrite(good + "tail");
    } else if (spoil == QLatin1String("other size")) {
        // A sound picture of 16 by 16 where 24 is asked for: it must fail on size alone.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage small(16, 16, QImage::Format_ARGB32);
        small.fill(Qt::green);
        QVERIFY(small.save(&buffer, "PNG"));
        rewrite(bytes);
    } else if (spoil == QLatin1String("huge chunk")) {
        QByteArray bytes = good;
        // The first 8 bytes are the PNG signature, the next 4 the length of the first chunk. A
        // reader that added 0x7fffffff to its position in signed 32 bits would overflow.
        bytes.replace(8, 4, QByteArray("\x7f\xff\xff\xff", 4));
        rewrite(bytes);
    }
#ifdef Q_OS_UNIX
    else if (spoil == QLatin1String("mode 0644")) {
        QVERIFY(QFile::setPermissions(file,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else if (spoil == QLatin1String("symlink")) {
        // The link leads to a good picture, so nothing but its being a link can have it refused.
        const QString elsewhere = home.filePath(QStringLiteral("elsewhere.png"));
        QVERIFY(QFile::rename(file, elsewhere));
        QVERIFY(QFile::link(elsewhere, file));
    } else if (spoil == QLatin1String("folder")) {
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
        // A folder with something in it cannot be removed or renamed over like an empty one.
        QFile inside(file + QStringLiteral("/something"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
    }
#endif

    RecoloredSvgCache later(folder);
    const QString again = later.imageFile(glyph, color, 24);
    QVERIFY(!again.isEmpty());
    // Exactly one new render, whatever the damage: the spoilt file was neither accepted nor drawn
    // twice.
    QCOMPARE(later.renderCount(), 1);
    const QImage image(again);
    QCOMPARE(image.size(), QSize(24, 24));
    // At 24 pixels for 16 units, (12, 12) is (8, 8), the centre of the cross.
    QCOMPARE(image.pixelColor(12, 12), color);
#ifdef Q_OS_UNIX
    if (spoil == QLatin1String("symlink")) {
        // The link itself was replaced; what it pointed at is untouched.
        QVERIFY(!QFileInfo(file).isSymLink());
        QFile elsewhere(home.filePath(QStringLiteral("elsewhere.png")));
        QVERIFY(elsewhere.open(QIODevice::ReadOnly));
        QCOMPARE(elsewhere.readAll(), good);
    }
#endif
    if (spoil == QLatin1String("folder")) {
        // Nothing can be written in its place: the picture goes elsewhere.
        QVERIFY(again != file);
        QVERIFY(QFileInfo(file).isDir());
    } else {
        // Drawn again in its place, and taken as it is from then on.
        QCOMPARE(again, file);
        // Opening a cache draws nothing by itself, so the 0 of the third cache below speaks for
        // the kept file.
        QCOMPARE(RecoloredSvgCache(folder).renderCount(), 0);
        RecoloredSvgCache third(folder);
        QCOMPARE(third.imageFile(glyph, color, 24), file);
        QCOMPARE(third.renderCount(), 0);
    }
}

void tst_SkinColors::aPictureFolderOthersCanReachIsNotUsed_data()
{
    QTest::addColumn<QString>("kind");
#ifdef Q_OS_UNIX
    QTest::newRow("writable by the group") << "mode 0770";
    QTest::newRow("readable by others") << "mode 0705";
    QTest::newRow("a link to a folder") << "symlink";
#endif
    // Stands outside the #ifdef so that the table has a row on every platform.
    QTest::newRow("a file") << "file";
}

void tst_SkinColors::aPictureFolderOthersCanReachIsNotUsed()
{
    QFETCH(QString, kind);
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("glyphs"));
    if (kind == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("symlink")) {
        // The target is open to its owner alone, so the link is the sole reason to refuse it.
        QVERIFY(QDir().mkdir(home.filePath(QStringLiteral("real")),
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::link(home.filePath(QStringLiteral("real")), folder));
    } else {
        QVERIFY(QDir().mkdir(folder));
        const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        // Set after creation, since mkdir() is subject to the umask. The rights add up to 0770 or
        // 0705 by kind.
        QVERIFY(QFile::setPermissions(folder,
                                      kind == QLatin1String("mode 0770")
                                          ? owner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                              | QFileDevice::ExeGroup
                                          : owner | QFileDevice::ReadOther | QFileDevice::ExeOther));
    }
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("The picture cache .* is not the user's alone.*")));
    RecoloredSvgCache cache(folder);
    // An empty name means that no folder is shared with later processes.
    QVERIFY(cache.persistentFolder().isEmpty());
    // The pictures are still drawn, in a folder of the process's own.
    const QString file = cache.imageFile(writeGlyph(), QColor(Qt::black), 24);
    QVERIFY(!file.isEmpty());
    QVERIFY(!file.startsWith(home.path()));
    QCOMPARE(QImage(file).size(), QSize(24, 24));
}

#else
void tst_SkinColors::withoutQtSvgEveryRecoloredImageIsDropped()
{
    // A readable image in a known colour: the build says once that it draws no SVG,
    // then drops each declaration as one it cannot draw; the rest of the sheet stays.
    SkinColors colors;
    colors.define(QStringLiteral("glyph"), QColor(Qt::black));
    const QString sheet = QStringLiteral("#a { image: url(%1?color=glyph&size=16); color: red; }\n"
                                         "#b { image: url(\"%1?color=glyph\"); width: 2px; }")
                              .arg(writeGlyph());
    const QString expected = QStringLiteral("#a { color: red; }\n#b { width: 2px; }");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("This build draws no SVG images.*")));
    // Each ignoreMessage() covers one message, so the two images need two.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Skin image .* cannot be drawn.*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Skin image .* cannot be drawn.*")));
    QCOMPARE(recolorSvgReferences(sheet, colors, 1.0), expected);
    // From here to the end of the test, a second notice about the build is a failure.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("This build draws no SVG images.*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Skin image .* cannot be drawn.*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Skin image .* cannot be drawn.*")));
    QCOMPARE(recolorSvgReferences(sheet, colors, 1.0), expected);
}
#endif

void tst_SkinColors::svgReferencesThatCannotBeDrawnDropTheirDeclaration_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("kept");
    QTest::newRow("unknown colour") << "%1?color=missing" << false;
    QTest::newRow("missing file") << "/nonexistent/x.svg?color=glyph" << false;
    // Without a colour query, or with a file that is no .svg, the reference is not one to
    // recolour: the sheet comes back unchanged, even when the file named does not exist.
    QTest::newRow("no colour asked") << "%1?size=16" << true;
    QTest::newRow("no query") << "%1" << true;
    QTest::newRow("not an svg") << "/x/close.png?color=glyph" << true;
}

void tst_SkinColors::svgReferencesThatCannotBeDrawnDropTheirDeclaration()
{
    QFETCH(QString, reference);
    QFETCH(bool, kept);
    SkinColors colors;
    colors.define(QStringLiteral("glyph"), QColor(Qt::black));
    // Calling arg() on a text without %1 would print a warning of its own.
    const QString url = reference.contains(QLatin1String("%1")) ? reference.arg(writeGlyph()) : reference;
    const QString sheet = QStringLiteral("#b { image: url(%1); width: 2px; }").arg(url);
    if (!kept)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Skin image .* cannot be drawn.*")));
    QCOMPARE(recolorSvgReferences(sheet, colors, 1.0), kept ? sheet : QStringLiteral("#b { width: 2px; }"));
}

QTEST_MAIN(tst_SkinColors)
#include "tst_skincolors.moc"
