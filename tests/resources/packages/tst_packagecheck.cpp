/*
 * Takes packages built by rcc, damages copies of them at chosen bytes, and checks that Package
 * refuses them and that ZrResourceMgr carries on when one lies among its skins or languages. The
 * helpers at the top know just enough of the binary layout to aim a change at one field: Layout
 * reads the three section offsets, and u32, setU32 and u16 read or write big-endian numbers there.
 * The later tests write their packages beside the executable, where the manager looks for them,
 * and cleanup() releases the manager and removes those folders after each test.
 */
#include "packagecheck_p.h"

#include <ZrResourceMgr.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <functional>

using namespace ZrPrivate;

namespace {

// Gives an empty array both for a file that cannot be opened and for one with nothing in it, so
// callers that go on to read offsets must rule that out first.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray tinyPackage()
{
    return readFile(QStringLiteral(PACKAGE_FIXTURES_DIR "/Tiny.rcc"));
}

// No bounds check: offset + 4 must lie within bytes, or this reads outside the array.
quint32 u32(const QByteArray &bytes, qint64 offset)
{
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}
void setU32(QByteArray &bytes, qint64 offset, quint32 value)
{
    qToBigEndian(value, bytes.data() + offset);
}
quint16 u16(const QByteArray &bytes, qint64 offset)
{
    return qFromBigEndian<quint16>(bytes.constData() + offset);
}

// The layout of a package of format version 2 or 3, as rcc writes it.
struct Layout
{
    explicit Layout(const QByteArray &bytes)
        : tree(u32(bytes, 8))
        , data(u32(bytes, 12))
        , names(u32(bytes, 16))
    { }
    // A node takes 22 bytes: name offset at +0, flags at +4, and at +10 the first child of a
    // folder or the data offset of a file, which counts from data. With tree at 100, node(2) is
    // 144.
    qint64 node(int index) const { return tree + 22 * index; }
    qint64 tree, data, names;
};

// The first node of the package that is a file (compressed when asked).
int firstFileNode(const QByteArray &bytes, bool compressed)
{
    const Layout layout(bytes);
    // Node 0 is the root, so the search starts at 1. The tree is the last section, so node i is
    // whole when node i + 1 starts no later than the end of the bytes.
    for (int i = 1; layout.node(i + 1) <= bytes.size(); ++i) {
        const quint16 flags = u16(bytes, layout.node(i) + 4);
        // Bit 0x02 marks a folder, 0x01 zlib and 0x04 zstd data; flags of 0x04 give bool(0x04) ==
        // true, a match when compressed is asked for.
        if (!(flags & 0x02) && bool(flags & 0x05) == compressed)
            return i;
    }
    return -1;
}

// Every file in the resource tree below root, read whole; the number read.
int readEverything(const QString &root)
{
    int count = 0;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    // The limit ends the walk even if a damaged tree leads back into itself; folders count towards
    // it too, as count grows whether or not the open succeeds.
    while (it.hasNext() && count < 10000) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            (void)file.readAll();
        ++count;
    }
    return count;
}

using Mutation = std::function<void(QByteArray &)>;

} // namespace

// Lets a Mutation travel through a QTest data column. It stands outside the namespaces because it
// specialises a template of the global one.
Q_DECLARE_METATYPE(Mutation)

// The structure check every package passes before it is registered, over real
// packages built by rcc and corrupted copies of them; and what a corrupted skin or
// language package does to the resource manager (nothing worse than a missing one).
class tst_PackageCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void packagesOfTheResourceCompilerPass();
    void malformedPackagesAreRefused_data();
    void malformedPackagesAreRefused();
    void everyOneByteCorruptionIsRefusedOrSafe();
    void everyTruncationIsRefused();
    void corruptedSkinContributesNothing();
    void corruptedNestedPackageContributesNothing();
    void corruptedLanguageLeavesTheApplicationUntranslated();

private:
    static QString app() { return QCoreApplication::applicationDirPath(); }
    static void install(const QString &to, const QByteArray &bytes);
};

void tst_PackageCheck::initTestCase()
{
    // Later tests read this package at fixed offsets, so an empty one must stop the run here:
    // after a failure in initTestCase() QTest runs no test.
    QVERIFY(!tinyPackage().isEmpty());
}

void tst_PackageCheck::cleanup()
{
    ZrResourceMgr::release();
    QDir(app() + QStringLiteral("/skin")).removeRecursively();
    QDir(app() + QStringLiteral("/language")).removeRecursively();
}

// QVERIFY in here returns from install() alone: the test is marked as failed, but the caller runs
// on.
void tst_PackageCheck::install(const QString &to, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile file(to);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void tst_PackageCheck::packagesOfTheResourceCompilerPass()
{
    for (const char *name : {"Tiny.rcc", "nested.rcc", "de.rcc"}) {
        const QString path = QStringLiteral(PACKAGE_FIXTURES_DIR "/") + QLatin1String(name);
        QVERIFY2(Package::isWellFormedFile(path), name);
    }
    // The malformed rows index nodes by these two results; -1 would place them 22 bytes ahead of
    // the tree, so Tiny.rcc has to hold one file of each kind.
    QVERIFY(firstFileNode(tinyPackage(), true) > 0);
    QVERIFY(firstFileNode(tinyPackage(), false) > 0);

    // A package inside a registered one is read from there.
    QVERIFY(Package::registerChecked(QStringLiteral(PACKAGE_FIXTURES_DIR "/Tiny.rcc"), QStringLiteral("/t")));
    QVERIFY(Package::isWellFormedFile(QStringLiteral(":/t/nested.rcc")));
    QVERIFY(QFile::exists(QStringLiteral(":/t/Framework/skin.css")));
    QVERIFY(QResource::unregisterResource(QStringLiteral(PACKAGE_FIXTURES_DIR "/Tiny.rcc"),
                                          QStringLiteral("/t")));

    QVERIFY(!Package::isWellFormedFile(QStringLiteral(PACKAGE_FIXTURES_DIR "/missing.rcc")));
    QVERIFY(
        !Package::registerChecked(QStringLiteral(PACKAGE_FIXTURES_DIR "/missing.rcc"), QStringLiteral("/t")));
}

void tst_PackageCheck::malformedPackagesAreRefused_data()
{
    QTest::addColumn<Mutation>("mutation");

    // Captures by value, here and in the rows below: a mutation runs after this function has
    // returned and its locals are gone.
    const auto at = [](qint64 offset, quint32 value) {
        return Mutation([=](QByteArray &b) { setU32(b, offset, value); });
    };
    const QByteArray tiny = tinyPackage();
    const Layout layout(tiny);
    const int file = firstFileNode(tiny, false);
    const int compressed = firstFileNode(tiny, true);
    const qint64 root = layout.node(0);

    // The names offset ends at byte 20, so 19 bytes cut it short.
    QTest::newRow("no header") << Mutation([](QByteArray &b) { b.truncate(19); });
    QTest::newRow("wrong magic") << Mutation([](QByteArray &b) { b[0] = 'Q'; });
    QTest::newRow("version 0") << at(4, 0);
    QTest::newRow("version 4") << at(4, 4);
    QTest::newRow("unknown package flags") << at(20, 0x80);
    // Read as a signed 32-bit number, 0xfffffff0 is -16, a place before the package.
    QTest::newRow("negative tree offset") << at(8, 0xfffffff0);
    QTest::newRow("tree offset beyond the end") << at(8, quint32(tiny.size() + 1));
    QTest::newRow("negative names offset") << at(16, 0x80000000);
    QTest::newRow("data offset beyond the end") << at(12, quint32(tiny.size() + 8));
    // Byte 5 is the low half of the big-endian flags; 0 clears the folder bit 0x02.
    QTest::newRow("a root that is a file") << Mutation([=](QByteArray &b) { b[root + 5] = char(0x00); });
    QTest::newRow("root's children beyond the file") << at(root + 10, 0x7fffffff);
    QTest::newRow("root's child count beyond the file") << at(root + 6, 0x10000000);
    // Child index 0 is the root itself, so a plain walk down the tree would never end.
    QTest::newRow("a folder holding the root: a loop") << at(root + 10, 0);
    QTest::newRow("name beyond the names") << at(layout.node(file), 0x7fffff00);
    QTest::newRow("unknown node flags")
        << Mutation([=](QByteArray &b) { b[layout.node(file) + 5] = char(0x40); });
    QTest::newRow("data entry beyond the file") << at(layout.node(file) + 10, 0x7ffffff0);
    QTest::newRow("data longer than the file") << Mutation(
        [=](QByteArray &b) { setU32(b, layout.data + u32(b, layout.node(file) + 10), 0x7fffffff); });
    // Marks an uncompressed file as zlib. Its data entry is a 4-byte length and then the data,
    // which for zlib opens with the unpacked size, hence the + 4.
    QTest::newRow("zlib data claiming more than zlib can give") << Mutation([=](QByteArray &b) {
        b[layout.node(file) + 5] = char(0x01);
        setU32(b, layout.data + u32(b, layout.node(file) + 10) + 4, 0x7fffffff);
    });
    // The frame's content size field, here of 2 bytes, set to all ones.
    QTest::newRow("zstd data claiming more than zstd can give") << Mutation([=](QByteArray &b) {
        const qint64 frame = layout.data + u32(b, layout.node(compressed) + 10) + 4;
        const auto descriptor = quint8(b.at(frame + 4));
        // The top two bits of the descriptor give the width: 0 gives 1 byte, 1 gives 2 << 0 = 2, 2
        // gives 4 and 3 gives 8.
        const int sizeBytes = descriptor >> 6 == 0 ? 1 : 2 << ((descriptor >> 6) - 1);
        // The size follows the descriptor directly when bit 0x20 is set, otherwise one window byte
        // comes between.
        const qint64 field = frame + 5 + ((descriptor & 0x20) ? 0 : 1);
        b[frame + 4] = char((descriptor & 0x3c) | 0xc0 | 0x20); // 8-byte size, single segment
        for (int i = 0; i < 8 && sizeBytes; ++i)
            b[field + i] = char(0xff);
    });
    // A name entry is a 2-byte length, a 4-byte hash and UTF-16 text in big-endian order. Clearing
    // the low length byte makes a name shorter than 256 characters empty, so its path equals its
    // parent's.
    QTest::newRow("an empty name: a folder its own child")
        << Mutation([=](QByteArray &b) { b[layout.names + u32(b, layout.node(1)) + 1] = 0; });
    QTest::newRow("a folder named ..") << Mutation([=](QByteArray &b) {
        const qint64 name = layout.names + u32(b, layout.node(1));
        b[name + 1] = 2;
        b[name + 6] = b[name + 8] = 0;
        b[name + 7] = b[name + 9] = '.';
    });
    QTest::newRow("long name running off the file") << Mutation([=](QByteArray &b) {
        const qint64 name = layout.names + u32(b, layout.node(file));
        // This is the high byte of the length, which becomes at least 0x7f00, or 32512 characters.
        b[name] = char(0x7f);
    });
}

void tst_PackageCheck::malformedPackagesAreRefused()
{
    QFETCH(Mutation, mutation);
    QByteArray bytes = tinyPackage();
    mutation(bytes);
    QVERIFY(bytes != tinyPackage());
    QVERIFY(!Package::isWellFormed(bytes));
}

void tst_PackageCheck::everyOneByteCorruptionIsRefusedOrSafe()
{
    // Each byte of the header, tree and names in turn, to a few values: what the check
    // lets through must register and read without going outside the package.
    const QByteArray tiny = tinyPackage();
    const Layout layout(tiny);
    int accepted = 0;
    int refused = 0;
    QList<qint64> offsets;
    for (qint64 i = 0; i < 24; ++i)
        offsets.append(i);
    // The stretch from byte 24 to the names holds the file contents, which are left out.
    for (qint64 i = layout.names; i < layout.tree; ++i)
        offsets.append(i);
    for (qint64 i = layout.tree; i < tiny.size(); ++i)
        offsets.append(i);
    for (const qint64 offset : std::as_const(offsets)) {
        for (const char value : {char(0x00), char(0x7f), char(0xff), char(tiny.at(offset) ^ 0x01)}) {
            QByteArray bytes = tiny;
            // Skips a value the byte already has, as the package would be undamaged; the last
            // value flips bit 0 and so always differs.
            if (bytes.at(offset) == value)
                continue;
            bytes[offset] = value;
            if (!Package::isWellFormed(bytes)) {
                ++refused;
                continue;
            }
            ++accepted;
            const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
            // Registering by pointer makes no copy and passes no size, so bytes must outlive the
            // registration. That is why it is undone, with the same pointer and root, before this
            // turn of the loop ends.
            if (QResource::registerResource(data, QStringLiteral("/corrupt"))) {
                readEverything(QStringLiteral(":/corrupt"));
                QResource::unregisterResource(data, QStringLiteral("/corrupt"));
            }
        }
    }
    QVERIFY(refused > 0);
    QVERIFY(accepted > 0);
}

void tst_PackageCheck::everyTruncationIsRefused()
{
    const QByteArray tiny = tinyPackage();
    for (qsizetype size = 0; size < tiny.size(); ++size)
        QVERIFY2(!Package::isWellFormed(QByteArrayView(tiny.constData(), size)),
                 qPrintable(QString::number(size)));
}

void tst_PackageCheck::corruptedSkinContributesNothing()
{
    QByteArray bytes = tinyPackage();
    const Layout layout(bytes);
    // The style sheet's length, far beyond the file: the toolkit read on past the end.
    for (int i = 1; layout.node(i + 1) <= bytes.size(); ++i)
        if (!(u16(bytes, layout.node(i) + 4) & 0x02))
            setU32(bytes, layout.data + u32(bytes, layout.node(i) + 10), 0x7fff0000);
    install(app() + QStringLiteral("/skin/Tiny.rcc"), bytes);
    install(app() + QStringLiteral("/skin/Good.rcc"), tinyPackage());

    ZrResourceMgr *resources = ZrResourceMgr::instance();
    QCOMPARE(resources->installSkins(), QStringList({QStringLiteral("Good"), QStringLiteral("Tiny")}));
    // Starts from a skin with a sheet, so the empty sheet after the switch to Tiny shows that
    // Good's was taken away. The spy is made after this switch and counts the next one alone.
    resources->setCurrentSkin(QStringLiteral("Good"));
    QVERIFY(qApp->styleSheet().contains(QLatin1String("qproperty-maskMargin")));
    QSignalSpy spy(resources, &ZrResourceMgr::skinChanged);
    resources->setCurrentSkin(QStringLiteral("Tiny"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(resources->currentSkin(), QStringLiteral("Tiny"));
    QCOMPARE(qApp->styleSheet(), QString());
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/Tiny/skin.css")));
    resources->setCurrentSkin(QStringLiteral("Good"));
    QVERIFY(qApp->styleSheet().contains(QLatin1String("qproperty-maskMargin")));
}

void tst_PackageCheck::corruptedNestedPackageContributesNothing()
{
    // The skin as a folder, its nested package broken: the rest of the skin still counts.
    const QString folder = app() + QStringLiteral("/skin/Folder");
    install(folder + QStringLiteral("/skin.css"), "QLabel#own { color: blue; }\n");
    QByteArray nested = readFile(QStringLiteral(PACKAGE_FIXTURES_DIR "/nested.rcc"));
    // Points the root's first child at node 0, the same loop as in the malformed rows, so the
    // check refuses the package.
    setU32(nested, Layout(nested).node(0) + 10, 0);
    install(folder + QStringLiteral("/nested.rcc"), nested);

    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("Folder"));
    QCOMPARE(resources->currentSkin(), QStringLiteral("Folder"));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel#own { color: blue; }\n"));

    install(folder + QStringLiteral("/nested.rcc"),
            readFile(QStringLiteral(PACKAGE_FIXTURES_DIR "/nested.rcc")));
    // Choosing the current skin again must compose it anew, or the mended package would not show.
    resources->setCurrentSkin(QStringLiteral("Folder"));
    QVERIFY(qApp->styleSheet().contains(QLatin1String("QLabel#nested")));
}

void tst_PackageCheck::corruptedLanguageLeavesTheApplicationUntranslated()
{
    const QByteArray good = readFile(QStringLiteral(PACKAGE_FIXTURES_DIR "/de.rcc"));
    QVERIFY(!good.isEmpty());
    install(app() + QStringLiteral("/language/de.rcc"), good);
    // A package cut short, as a broken download leaves it.
    install(app() + QStringLiteral("/language/xx.rcc"), good.left(216));
    QByteArray lengths = good;
    const Layout layout(lengths);
    setU32(lengths, layout.data + u32(lengths, layout.node(1) + 10), 0x7fff0000);
    install(app() + QStringLiteral("/language/yy.rcc"), lengths);

    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // A good language comes first: its translation is kept for comparison, and its .qm file must
    // vanish from the resource tree when a damaged language follows.
    resources->setCurrentLanguage(QStringLiteral("de"));
    const QString german = QCoreApplication::translate("ZrMessageBox", "Cancel");
    for (const char *code : {"xx", "yy"}) {
        QSignalSpy spy(resources, &ZrResourceMgr::languageChanged);
        resources->setCurrentLanguage(QLatin1String(code));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(resources->currentLanguage(), QLatin1String(code));
        QVERIFY(!QFile::exists(QStringLiteral(":/language/framework_de.qm")));
    }
    resources->setCurrentLanguage(QStringLiteral("de"));
    QVERIFY(QFile::exists(QStringLiteral(":/language/framework_de.qm")));
    QCOMPARE(QCoreApplication::translate("ZrMessageBox", "Cancel"), german);
}

QTEST_MAIN(tst_PackageCheck)
#include "tst_packagecheck.moc"
