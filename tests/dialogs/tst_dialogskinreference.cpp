// Keeps the standard dialogs' part of the skin reference (docs/skins.md) true: every
// object name and qproperty- setting it lists exists in the dialogs the library builds.
#include "fakeplatform.h"

#include <ZrAboutDlg.h>
#include <ZrInputDialog.h>
#include <ZrMessageBox.h>
#include <ZrProgressDialog.h>
#include <ZrResourceMgr.h>
#include <ZrUpdateDialog.h>
#include <ZrWaitingBar.h>
#include <ZrWaitingWidget.h>

#include <QFile>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// The rows of the tables in the section `heading`, as the backticked words of each cell.
QList<QList<QStringList>> tableRows(const QString &page, const QString &heading)
{
    // The heading must fill its line, with a line break on both sides. Without a match the result
    // is empty, and the counts at the end of both tests then fail.
    const qsizetype begin = page.indexOf(QStringLiteral("\n## ") + heading + QLatin1Char('\n'));
    if (begin < 0)
        return {};
    // Starting at begin + 1 skips the section's own heading. A "### " subheading does not end the
    // section, because the pattern needs a space after two hashes.
    qsizetype end = page.indexOf(QStringLiteral("\n## "), begin + 1);
    if (end < 0)
        end = page.size();
    const QRegularExpression code(QStringLiteral("`([^`]+)`"));
    QList<QList<QStringList>> rows;
    const QStringList lines = page.mid(begin, end - begin).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // A table's title row passes this filter as well; it drops out below when its first cell
        // has no backticked word.
        if (!line.startsWith(QLatin1String("| ")) || line.startsWith(QLatin1String("|---")))
            continue;
        QList<QStringList> cells;
        // The empty parts outside the outer bars are skipped, while a blank cell still counts and
        // keeps the columns in place: "| `A` | text | `B` |" gives {A}, {}, {B}.
        for (const QString &part : line.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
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

// Builds one instance of each dialog up front and compares them with the page. The section's two
// kinds of table are told apart by width: rows of four cells list objects, rows of three cells
// list settings.
class tst_DialogSkinReference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyListedObjectNameExists();
    void everyListedSettingIsAProperty();

private:
    // Finds the instance by its exact class name and gives null when none was built; m_dialogs
    // keeps ownership.
    QObject *dialog(const QString &className) const;

    // Declared before m_dialogs, so it is destroyed after them if any are left.
    FakePlatform m_platform;
    QString m_page;
    std::vector<std::unique_ptr<QWidget>> m_dialogs;
};

void tst_DialogSkinReference::initTestCase()
{
    // Read from the source tree through a path fixed at build time, so the page is not copied
    // beside the executable.
    QFile file(QStringLiteral(FRAMEWORK_SOURCE_DIR "/docs/skins.md"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    m_page = QString::fromUtf8(file.readAll());
    // A class named on the page needs an instance here, otherwise its rows fail with a null owner.
    m_dialogs.push_back(std::make_unique<ZrMessageBox>());
    m_dialogs.push_back(std::make_unique<ZrInputDialog>());
    m_dialogs.push_back(std::make_unique<ZrProgressDialog>());
    m_dialogs.push_back(std::make_unique<ZrWaitingWidget>());
    m_dialogs.push_back(std::make_unique<ZrWaitingBar>());
    m_dialogs.push_back(std::make_unique<ZrAboutDlg>());
    m_dialogs.push_back(std::make_unique<ZrUpdateDialog>());
}

void tst_DialogSkinReference::cleanupTestCase()
{
    // The widgets are destroyed before the resource manager is released.
    m_dialogs.clear();
    ZrResourceMgr::release();
}

QObject *tst_DialogSkinReference::dialog(const QString &className) const
{
    for (const auto &widget : m_dialogs) {
        if (QLatin1String(widget->metaObject()->className()) == className)
            return widget.get();
    }
    return nullptr;
}

void tst_DialogSkinReference::everyListedObjectNameExists()
{
    const auto rows = tableRows(m_page, QStringLiteral("Standard dialogs"));
    int names = 0;
    for (const auto &row : rows) {
        if (row.size() != 4)
            continue;
        ++names;
        QObject *owner = dialog(row.at(0).value(0));
        QVERIFY2(owner, qPrintable(row.at(0).value(0)));
        // For the classes listed in this table, the object name must equal the class name.
        QCOMPARE(owner->objectName(), row.at(0).value(0));
        const QString name = row.at(1).value(0);
        const QByteArray className = row.at(2).value(0).toLatin1();
        // The search covers all levels below the dialog. Several objects may share a name, and one
        // of the listed class is enough.
        const QList<QObject *> children = owner->findChildren<QObject *>(name);
        // inherits() accepts base classes, so a row may say QFrame for a widget of a derived
        // class.
        const bool found = std::any_of(children.cbegin(), children.cend(), [&](const QObject *object) {
            return object->inherits(className.constData());
        });
        QVERIFY2(found,
                 qPrintable(QStringLiteral("%1 has no %2 named %3")
                                .arg(row.at(0).value(0), QString::fromLatin1(className), name)));
    }
    // A lower bound keeps the loop from passing on an empty or misread table, while rows can be
    // added without touching it.
    QVERIFY(names >= 25);
}

void tst_DialogSkinReference::everyListedSettingIsAProperty()
{
    const auto rows = tableRows(m_page, QStringLiteral("Standard dialogs"));
    int settings = 0;
    for (const auto &row : rows) {
        if (row.size() != 3)
            continue;
        ++settings;
        const QString className = row.at(0).value(0);
        // The waiting bar has no object name of its own: find it by class.
        QObject *owner = nullptr;
        for (const auto &widget : m_dialogs) {
            if (QLatin1String(widget->metaObject()->className()) == className)
                owner = widget.get();
        }
        QVERIFY2(owner, qPrintable(className));
        const QByteArray property = row.at(1).value(0).toLatin1();
        // The index covers inherited properties too, and is -1 for an unknown name.
        const int index = owner->metaObject()->indexOfProperty(property.constData());
        QVERIFY2(index >= 0, property.constData());
        // A style sheet's qproperty- setting takes effect only on a property that is both writable
        // and designable.
        QVERIFY(owner->metaObject()->property(index).isWritable());
        QVERIFY(owner->metaObject()->property(index).isDesignable());
    }
    // An exact count: adding or removing a settings row on the page means changing this number.
    QCOMPARE(settings, 6);
}

QTEST_MAIN(tst_DialogSkinReference)
#include "tst_dialogskinreference.moc"
