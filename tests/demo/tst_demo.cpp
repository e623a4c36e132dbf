/*
 * Checks that a running demo changes its texts when the language is switched. The one test opens
 * the demo window and two further main windows, records their tab, menu and button texts in
 * English, switches to German and looks for entries that stayed the same, then switches back. The
 * helpers return texts in a stable order, because before and after are compared by position. Skin
 * and language are set once in initTestCase(), so the test relies on starting in English.
 */
#include "demowindow.h"

#include <Framework.h>
#include <ZrMainWindow.h>
#include <ZrNativeMainWindow.h>
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace {

QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Lists the titles on the menu bars, not the entries inside the menus. The mnemonic marker is
// removed, so "&File" and "F&ile" both count as "File" and a moved marker does not pass for a
// translation.
QStringList barTitles(const QWidget *window)
{
    QStringList titles;
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (QAction *action : bar->actions())
            titles << action->text().remove(QLatin1Char('&'));
    }
    return titles;
}

// Every visible text of the window's buttons, labels excluded (they hold data too).
QStringList buttonTexts(const QWidget *window)
{
    QStringList texts;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->text().isEmpty())
            texts << button->text();
    }
    return texts;
}

} // namespace

class tst_Demo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        char name[] = "framework-demo";
        char *argv[] = {name, nullptr};
        Framework::init(0, 1, argv);
        ZrResourceMgr::instance()->setCurrentSkin(ZrProductInfo::instance()->defaultSkin());
        ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
        // A failure here keeps the test function from running, so a missing German package shows
        // up as such and not as untranslated texts.
        QVERIFY(ZrResourceMgr::instance()->isLanguageInstalled(QStringLiteral("de")));
    }

    void cleanupTestCase()
    {
        // Removes what the run stored, so that a later run does not start from it.
        QSettings().clear();
        Framework::uninit();
    }

    void everyTextFollowsALiveLanguageSwitch()
    {
        DemoWindow window;
        window.show();
        window.openHostedWindow();
        window.openNativeWindow();
        auto *tabs = window.findChild<QTabWidget *>();
        QVERIFY(tabs);
        const QStringList englishTabs = tabTitles(tabs);
        const QStringList englishMenus = barTitles(&window);
        const QStringList englishButtons = buttonTexts(&window);
        QCOMPARE(englishTabs.first(), QStringLiteral("Product"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Lumen Video Converter"));
        QWidget *hosted = nullptr;
        QWidget *native = nullptr;
        // The two extra windows are top-level widgets, so they are picked by type from the
        // application's list.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<ZrMainWindow *>(top))
                hosted = top;
            else if (qobject_cast<ZrNativeMainWindow *>(top))
                native = top;
        }
        QVERIFY(hosted && native);
        const QStringList hostedMenus = barTitles(hosted);
        const QStringList nativeMenus = barTitles(native);

        ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
        // The new texts may arrive through the event loop. These two waits let it run until title
        // and first tab have changed; the comparisons below look only once.
        QTRY_COMPARE(window.windowTitle(), QStringLiteral("Lumen Video-Konverter"));
        QTRY_COMPARE(tabTitles(tabs).first(), QStringLiteral("Produkt"));

        // No tab, menu or button kept its English text (a few words are the same in both).
        const QStringList same{QStringLiteral("Support"), QStringLiteral("Name"),
                               QStringLiteral("Information")};
        // Pairs entries by index up to the shorter length. From {"File", "Name"} to {"Datei",
        // "Name"} it returns nothing, since "Name" is in the exception list; had "File" stayed, it
        // would return {"File"}.
        const auto unchanged = [&same](const QStringList &before, const QStringList &after) {
            QStringList kept;
            for (int i = 0; i < qMin(before.size(), after.size()); ++i) {
                if (before.at(i) == after.at(i) && !same.contains(before.at(i)))
                    kept << before.at(i);
            }
            return kept;
        };
        QCOMPARE(unchanged(englishTabs, tabTitles(tabs)), QStringList());
        QCOMPARE(unchanged(englishMenus, barTitles(&window)), QStringList());
        QCOMPARE(unchanged(hostedMenus, barTitles(hosted)), QStringList());
        QCOMPARE(unchanged(nativeMenus, barTitles(native)), QStringList());
        QStringList keptButtons = unchanged(englishButtons, buttonTexts(&window));
        // Names of things, not texts: skins, sample values and the like.
        keptButtons.removeIf([](const QString &text) {
            // Drops short texts such as "OK", which may well be alike in both languages.
            return text.size() <= 2 || text.contains(QLatin1String("Zr")) || text.contains(QLatin1Char('@'));
        });
        QVERIFY2(keptButtons.isEmpty(), qPrintable(keptButtons.join(QLatin1String(" | "))));

        ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
        // The way back must restore every tab title exactly, not just change it.
        QTRY_COMPARE(tabTitles(tabs), englishTabs);
        hosted->close();
        native->close();
    }
};

// Creates the QApplication before any slot runs, so initTestCase() can initialise the framework at
// once.
QTEST_MAIN(tst_Demo)
#include "tst_demo.moc"
