// Keeps the skin reference (docs/skins.md) true: every object name, class, dynamic
// property and qproperty- setting it lists exists in the windows the library builds.
#include <ZrDialogBase.h>
#include <ZrWidgetBase.h>

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QMenuBar>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Gives the window a content frame that fills it to the edges. Parent and layout own the new
// objects, so callers may ignore the result. The constructors below call this before the
// postCreate step, so the named frame exists by then.
QFrame *addClient(QWidget *window, const QString &clientName)
{
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *client = new QFrame(window);
    client->setObjectName(clientName);
    new QVBoxLayout(client);
    layout->addWidget(client);
    return client;
}

// Variant with a menu bar and the minimise, maximise and close hints, so that objects made for
// these are among those searched.
class ExtendedWindow : public ZrWidgetBase
{
public:
    ExtendedWindow()
        : ZrWidgetBase(nullptr, Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    {
        addClient(this, QStringLiteral("zrWidgetExClient"));
        auto *menuBar = new QMenuBar(this);
        menuBar->addMenu(QStringLiteral("File"));
        postCreateDerivedWidget(true, true, menuBar);
        setWindowFlagsEx(0);
        setSysBtnSpaceStyle(false);
    }
};

// Differs from ExtendedWindow in the second argument and in having no menu bar, so the search
// covers both ways of building a window.
class PlainWindow : public ZrWidgetBase
{
public:
    PlainWindow()
    {
        addClient(this, QStringLiteral("zrWidgetExClient"));
        postCreateDerivedWidget(true, false, nullptr);
    }
};

// The dialog counterpart, whose content frame has a name of its own.
class Dialog : public ZrDialogBase
{
public:
    Dialog()
    {
        addClient(this, QStringLiteral("zrDialogExClient"));
        postCreateDerivedDialog(true, false, nullptr);
    }
};

// The rows of the Markdown tables in the section headed `heading`, as the backticked
// words of each cell.
QList<QList<QStringList>> tableRows(const QString &page, const QString &heading)
{
    // The line breaks on both sides make the heading match whole, so "Classes" would not match
    // "Classes and more". A missing section gives an empty list, which the callers catch with
    // their minimum row counts.
    const qsizetype begin = page.indexOf(QStringLiteral("\n## ") + heading + QLatin1Char('\n'));
    if (begin < 0)
        return {};
    // Searching from begin + 1 steps over the section's own heading. The last section runs to the
    // end of the page.
    qsizetype end = page.indexOf(QStringLiteral("\n## "), begin + 1);
    if (end < 0)
        end = page.size();
    const QRegularExpression code(QStringLiteral("`([^`]+)`"));
    QList<QList<QStringList>> rows;
    const QStringList lines = page.mid(begin, end - begin).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The separator line is skipped here. A header row passes, but is dropped below if its
        // first cell has no backticked word.
        if (!line.startsWith(QLatin1String("| ")) || line.startsWith(QLatin1String("|---")))
            continue;
        QList<QStringList> cells;
        // Skipping empty parts removes the pieces outside the outer bars. "| `a` | `b` `c` | text
        // |" thus gives three cells: [a], [b, c] and an empty list. A bar inside a cell would
        // split it and shift the columns.
        const QStringList parts = line.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            QStringList words;
            for (auto it = code.globalMatch(part); it.hasNext();)
                words << it.next().captured(1);
            cells << words;
        }
        if (!cells.isEmpty() && !cells.first().isEmpty())
            rows << cells;
    }
    return rows;
}

} // namespace

class tst_SkinReference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyListedObjectNameExists();
    void everyListedClassIsAWidgetOfTheWindows();
    void everyListedDynamicPropertyIsSet();
    void everyListedSettingIsAProperty();

private:
    // Returns the three windows and all their descendants. The pointers are borrowed and hold only
    // until cleanupTestCase() destroys the windows.
    QList<QObject *> objects() const;

    QString m_page;
    std::unique_ptr<ExtendedWindow> m_extended;
    std::unique_ptr<PlainWindow> m_plain;
    std::unique_ptr<Dialog> m_dialog;
};

void tst_SkinReference::initTestCase()
{
    QFile file(QStringLiteral(FRAMEWORK_SOURCE_DIR "/docs/skins.md"));
    // A failure here stops the run, since Qt Test skips the test functions when initTestCase()
    // fails.
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    m_page = QString::fromUtf8(file.readAll());
    m_extended = std::make_unique<ExtendedWindow>();
    m_plain = std::make_unique<PlainWindow>();
    m_dialog = std::make_unique<Dialog>();
}

void tst_SkinReference::cleanupTestCase()
{
    m_extended.reset();
    m_plain.reset();
    m_dialog.reset();
}

QList<QObject *> tst_SkinReference::objects() const
{
    QList<QObject *> all;
    for (QWidget *window : {static_cast<QWidget *>(m_extended.get()), static_cast<QWidget *>(m_plain.get()),
                            static_cast<QWidget *>(m_dialog.get())}) {
        // findChildren() leaves out the window itself, so it is added separately.
        all << window;
        all << window->findChildren<QObject *>();
    }
    return all;
}

void tst_SkinReference::everyListedObjectNameExists()
{
    const auto rows = tableRows(m_page, QStringLiteral("Object names"));
    // The lower bound keeps the loop from passing on nothing, for example after the heading was
    // renamed or the table layout changed.
    QVERIFY(rows.size() >= 15);
    const QList<QObject *> all = objects();
    for (const auto &row : rows) {
        QCOMPARE(row.size(), 3);
        // value(0) gives an empty string when a cell has no backticked word, where at(0) would
        // assert.
        const QString name = row.at(0).value(0);
        const QByteArray className = row.at(1).value(0).toLatin1();
        const bool found = std::any_of(all.cbegin(), all.cend(), [&](const QObject *object) {
            // inherits() accepts base classes too, so a row may name QFrame for an object of a
            // derived class.
            return object->objectName() == name && object->inherits(className.constData());
        });
        QVERIFY2(found,
                 qPrintable(QStringLiteral("no %1 named %2").arg(QString::fromLatin1(className), name)));
    }
}

void tst_SkinReference::everyListedClassIsAWidgetOfTheWindows()
{
    const qsizetype begin = m_page.indexOf(QStringLiteral("\n## Classes\n"));
    QVERIFY(begin >= 0);
    const QString section = m_page.mid(begin, m_page.indexOf(QStringLiteral("\n## "), begin + 1) - begin);
    // This section is searched as running text, not as a table: any backticked name that starts
    // with Zr and has only letters counts.
    const QRegularExpression code(QStringLiteral("`(Zr[A-Za-z]+)`"));
    const QList<QObject *> all = objects();
    int classes = 0;
    // The counter goes up once per match, so a class mentioned twice counts twice towards the
    // minimum below.
    for (auto it = code.globalMatch(section); it.hasNext(); ++classes) {
        const QByteArray className = it.next().captured(1).toLatin1();
        const bool found = std::any_of(all.cbegin(), all.cend(), [&](const QObject *object) {
            return object->inherits(className.constData());
        });
        QVERIFY2(found, className.constData());
    }
    QVERIFY(classes >= 7);
}

void tst_SkinReference::everyListedDynamicPropertyIsSet()
{
    const auto rows = tableRows(m_page, QStringLiteral("Dynamic properties"));
    QVERIFY(rows.size() >= 5);
    const QList<QObject *> all = objects();
    for (const auto &row : rows) {
        const QByteArray property = row.at(0).value(0).toLatin1();
        const bool found = std::any_of(all.cbegin(), all.cend(), [&](const QObject *object) {
            // Lists only properties added at run time with setProperty(); one declared with
            // Q_PROPERTY would not be found here.
            return object->dynamicPropertyNames().contains(property);
        });
        QVERIFY2(found, property.constData());
    }
}

void tst_SkinReference::everyListedSettingIsAProperty()
{
    // The backticks belong to the heading's text and have to match the page exactly.
    const auto rows = tableRows(m_page, QStringLiteral("`qproperty-` settings"));
    QVERIFY(rows.size() >= 10);
    const QList<QObject *> all = objects();
    for (const auto &row : rows) {
        QCOMPARE(row.size(), 3);
        const QByteArray className = row.at(0).value(0).toLatin1();
        const QByteArray name = row.at(1).value(0).toLatin1();
        const auto object = std::find_if(all.cbegin(), all.cend(), [&](const QObject *candidate) {
            return candidate->inherits(className.constData());
        });
        // Has to come before the iterator is dereferenced below.
        QVERIFY2(object != all.cend(), className.constData());
        // This is the meta-object of the first match's actual class, which may be derived from the
        // listed one. The lookup includes inherited properties.
        const QMetaObject *meta = (*object)->metaObject();
        const int index = meta->indexOfProperty(name.constData());
        // A style sheet sets the property by writing to it, so one that can only be read would be
        // of no use as a setting.
        QVERIFY2(index >= 0 && meta->property(index).isWritable(), (className + "::" + name).constData());
        // The values an enumeration lists are its own keys.
        const QMetaProperty property = meta->property(index);
        if (property.isEnumType()) {
            // The third cell's backticked words are taken as enumeration keys. The ok flag
            // decides, because keyToValue() returns -1 for an unknown key and that could also be a
            // real value.
            for (const QString &value : row.at(2)) {
                bool ok = false;
                property.enumerator().keyToValue(value.toLatin1().constData(), &ok);
                QVERIFY2(ok, qPrintable(value));
            }
        }
    }
}

QTEST_MAIN(tst_SkinReference)
#include "tst_skinreference.moc"
