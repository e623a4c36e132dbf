#include "demowindow.h"

#include <Framework.h>
#include <ZrApplicationUpdate.h>
#include <ZrMainWindow.h>
#include <ZrNativeMainWindow.h>
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>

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

double luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The demo's skins: those installed as folders and the one installed as a package.
QStringList demoSkins()
{
    return {QStringLiteral("Daylight"), QStringLiteral("Compact"), QStringLiteral("Plain"),
            QStringLiteral("Midnight")};
}

// Shows every tab once, as a person clicking through them: each page is built then.
void showEveryTab(QTabWidget *tabs)
{
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setCurrentIndex(i);
    tabs->setCurrentIndex(0);
}

// The page of object name `name`, shown; its tab is the current one.
QWidget *showPage(DemoWindow *window, const char *name)
{
    if (!window->showPage(QLatin1String(name)))
        return nullptr;
    auto *scroll = qobject_cast<QScrollArea *>(window->findChild<QTabWidget *>()->currentWidget());
    return scroll && scroll->widget() && scroll->widget()->objectName() == QLatin1String(name)
        ? scroll->widget()
        : nullptr;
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
        showEveryTab(tabs);
        const QStringList englishTabs = tabTitles(tabs);
        const QStringList englishMenus = barTitles(&window);
        const QStringList englishButtons = buttonTexts(&window);
        QCOMPARE(englishTabs.first(), QStringLiteral("Product"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Lumen Video Converter"));
        QWidget *hosted = nullptr;
        QWidget *native = nullptr;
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
        QTRY_COMPARE(window.windowTitle(), QStringLiteral("Lumen Video-Konverter"));
        QTRY_COMPARE(tabTitles(tabs).first(), QStringLiteral("Produkt"));

        // No tab, menu or button kept its English text (a few words are the same in both).
        const QStringList same{QStringLiteral("Support"), QStringLiteral("Name"),
                               QStringLiteral("Information")};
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
            return text.size() <= 2 || text.contains(QLatin1String("Zr")) || text.contains(QLatin1Char('@'));
        });
        QVERIFY2(keptButtons.isEmpty(), qPrintable(keptButtons.join(QLatin1String(" | "))));

        ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
        QTRY_COMPARE(tabTitles(tabs), englishTabs);
        hosted->close();
        native->close();
    }

    // German texts are longer: the window grows so that the tab bar needs no scroll
    // arrows and no page scrolls sideways (text cut mid-word, a column cut off).
    void longerLanguagesFitTheWindow_data()
    {
        QTest::addColumn<QString>("skin");
        for (const QString &skin : demoSkins())
            QTest::newRow(qPrintable(skin)) << skin;
    }
    void longerLanguagesFitTheWindow()
    {
        QFETCH(QString, skin);
        QVERIFY(ZrResourceMgr::instance()->isSkinInstalled(skin));
        ZrResourceMgr::instance()->setCurrentSkin(skin);
        for (const QString start : {QStringLiteral("de"), QStringLiteral("en")}) {
            ZrResourceMgr::instance()->setCurrentLanguage(start);
            DemoWindow window;
            window.resize(780, 640);
            window.fitToTexts();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Switched live, from English, as well.
            if (start == QLatin1String("en")) {
                ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
                QTRY_COMPARE(window.windowTitle(), QStringLiteral("Lumen Video-Konverter"));
            }
            auto *tabs = window.findChild<QTabWidget *>();
            QTRY_VERIFY(tabs->tabBar()->width() >= tabs->tabBar()->sizeHint().width());
            for (const QToolButton *arrow : tabs->tabBar()->findChildren<QToolButton *>())
                QVERIFY(!arrow->isVisible());
            QVERIFY(window.frameGeometry().right() < window.screen()->availableGeometry().right() + 1);
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                auto *scroll = qobject_cast<QScrollArea *>(tabs->widget(i));
                QVERIFY(scroll);
                QTRY_VERIFY2(!scroll->horizontalScrollBar()->isVisible(), qPrintable(tabs->tabText(i)));
            }
        }
        ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
        ZrResourceMgr::instance()->setCurrentSkin(ZrProductInfo::instance()->defaultSkin());
    }

    // Every demo skin: disabled buttons look disabled, the progress bar's text reads
    // over its chunk, and the Pickers sample reads on the page.
    void everySkinReads_data()
    {
        QTest::addColumn<QString>("skin");
        for (const QString &skin : demoSkins())
            QTest::newRow(qPrintable(skin)) << skin;
    }
    void everySkinReads()
    {
        QFETCH(QString, skin);
        ZrResourceMgr::instance()->setCurrentSkin(skin);
        DemoWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(showPage(&window, "galleryPage"));
        QPushButton *enabled = nullptr;
        QPushButton *disabled = nullptr;
        for (QPushButton *button : window.findChildren<QPushButton *>(QStringLiteral("galleryPush")))
            (button->isEnabled() ? enabled : disabled) = button;
        QVERIFY(enabled && disabled);
        QTRY_VERIFY(disabled->isVisible());
        const QColor enabledText = enabled->palette().color(QPalette::Active, enabled->foregroundRole());
        const QColor disabledText = disabled->palette().color(QPalette::Disabled, disabled->foregroundRole());
        QVERIFY2(contrast(enabledText, disabledText) > 1.5,
                 qPrintable(enabledText.name() + QLatin1String(" / ") + disabledText.name()));

        // The enabled column's bar at 60%: its centred text, where it crosses the chunk.
        QProgressBar *progress = nullptr;
        for (QProgressBar *bar : window.findChildren<QProgressBar *>()) {
            if (bar->isEnabled())
                progress = bar;
        }
        QVERIFY(progress && progress->isTextVisible());
        const QImage shot = progress->grab().toImage();
        const int middle = shot.height() / 2;
        const QColor chunk = shot.pixelColor(shot.width() / 10, middle);
        double best = 1.0;
        for (int x = shot.width() * 2 / 5; x < shot.width() * 55 / 100; ++x) {
            for (int y = 1; y < shot.height() - 1; ++y)
                best = qMax(best, contrast(shot.pixelColor(x, y), chunk));
        }
        QVERIFY2(best >= 3.0, qPrintable(QString::number(best)));

        QVERIFY(showPage(&window, "pickersPage"));
        auto *sample = window.findChild<QLabel *>(QStringLiteral("pickerSample"));
        QTRY_VERIFY(sample->isVisible());
        const QImage page = sample->grab().toImage();
        const QColor background = page.pixelColor(4, 4);
        double sampleContrast = 1.0;
        for (int y = 0; y < page.height(); ++y)
            sampleContrast = qMax(sampleContrast, contrast(page.pixelColor(page.width() / 2, y), background));
        QVERIFY2(sampleContrast >= 3.0, qPrintable(QString::number(sampleContrast)));
        ZrResourceMgr::instance()->setCurrentSkin(ZrProductInfo::instance()->defaultSkin());
    }

    // The answer to a check made before the Updates page was first shown (Help >
    // Update..., the automatic check) shows there when it is opened.
    void anAnswerBeforeTheUpdatesPageShowsThere()
    {
        ZrApplicationUpdate *updater = Framework::applicationUpdate();
        QVERIFY(updater);
        DemoWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("updatePage")));
        const QString reason = QStringLiteral("The update server could not be reached.");
        Q_EMIT updater->appUpdateCheckResult(false, reason);
        QWidget *page = showPage(&window, "updatePage");
        QVERIFY(page);
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("updateStatus"))->text(), reason);
        // Once built, the page follows later answers itself, once each.
        // (No newer version: that answer opens the framework's prompt.)
        const QString later = QStringLiteral("The update server's answer could not be read.");
        Q_EMIT updater->appUpdateCheckResult(false, later);
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("updateStatus"))->text(), later);
        QCOMPARE(window.findChildren<QWidget *>(QStringLiteral("updatePage")).size(), 1);
    }

    // A page is built the first time its tab is shown (or something asks for it); the
    // others do not exist yet when the window first paints.
    void pagesAreBuiltWhenFirstShown()
    {
        DemoWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *tabs = window.findChild<QTabWidget *>();
        QCOMPARE(tabs->count(), 9);
        const auto builtPages = [tabs] {
            QStringList names;
            for (int i = 0; i < tabs->count(); ++i) {
                if (QWidget *page = qobject_cast<QScrollArea *>(tabs->widget(i))->widget())
                    names << page->objectName();
            }
            return names;
        };
        QCOMPARE(builtPages(), QStringList{QStringLiteral("identityPage")});

        // Each page by its name, once, in its own tab.
        const QStringList names{
            QStringLiteral("identityPage"),   QStringLiteral("updatePage"),  QStringLiteral("settingsPage"),
            QStringLiteral("appearancePage"), QStringLiteral("windowsPage"), QStringLiteral("dialogsPage"),
            QStringLiteral("pickersPage"),    QStringLiteral("filesPage"),   QStringLiteral("galleryPage")};
        QWidget *gallery = window.page(QStringLiteral("galleryPage"));
        QVERIFY(gallery);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(window.page(QStringLiteral("galleryPage")), gallery);
        for (const QString &name : names) {
            QVERIFY2(window.showPage(name), qPrintable(name));
            QCOMPARE(qobject_cast<QScrollArea *>(tabs->currentWidget())->widget()->objectName(), name);
        }
        QCOMPARE(builtPages(), names);
        QCOMPARE(window.page(QStringLiteral("galleryPage")), gallery);
        QCOMPARE(window.page(QStringLiteral("noSuchPage")), nullptr);

        // A widget's name finds the page holding it; an unknown name changes nothing.
        QVERIFY(window.showPage(QStringLiteral("pickerSample")));
        QCOMPARE(qobject_cast<QScrollArea *>(tabs->currentWidget())->widget()->objectName(),
                 QStringLiteral("pickersPage"));
        QVERIFY(!window.showPage(QStringLiteral("noSuchWidget")));
        QCOMPARE(qobject_cast<QScrollArea *>(tabs->currentWidget())->widget()->objectName(),
                 QStringLiteral("pickersPage"));
    }

    // A page first shown after a live switch of skin and language reads and looks
    // exactly as the same page built before the switch and switched with the window.
    void aPageBuiltLaterFollowsTheCurrentSkinAndLanguage_data()
    {
        QTest::addColumn<QString>("pageName");
        QTest::newRow("widgets") << QStringLiteral("galleryPage");
        QTest::newRow("windows") << QStringLiteral("windowsPage");
        QTest::newRow("dialogs") << QStringLiteral("dialogsPage");
    }
    void aPageBuiltLaterFollowsTheCurrentSkinAndLanguage()
    {
        QFETCH(QString, pageName);
        ZrResourceMgr::instance()->setCurrentSkin(QStringLiteral("Daylight"));
        ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
        DemoWindow early;
        DemoWindow late;
        for (DemoWindow *window : {&early, &late}) {
            window->resize(900, 640);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        QVERIFY(early.showPage(pageName));
        QWidget *earlyPage = early.page(pageName);
        const QStringList english = buttonTexts(earlyPage);
        QVERIFY(!english.isEmpty());
        QVERIFY(!late.findChild<QWidget *>(pageName));

        ZrResourceMgr::instance()->setCurrentSkin(QStringLiteral("Midnight"));
        ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
        QTRY_COMPARE(early.windowTitle(), QStringLiteral("Lumen Video-Konverter"));
        QTRY_COMPARE(late.windowTitle(), QStringLiteral("Lumen Video-Konverter"));
        QVERIFY(late.showPage(pageName));
        QWidget *latePage = late.page(pageName);
        QVERIFY(latePage && latePage != earlyPage);

        const QStringList german = buttonTexts(latePage);
        QCOMPARE(german, buttonTexts(earlyPage));
        QCOMPARE(german.size(), english.size());
        QVERIFY(german != english);
        // The same room for both, then the same picture.
        const QSize size = early.size().expandedTo(late.size());
        early.resize(size);
        late.resize(size);
        QTRY_COMPARE(latePage->size(), earlyPage->size());
        QApplication::processEvents();
        // As the window shows it: a page built before the switch may leave its fill off
        // and show the window's background where one built after it fills the page
        // with the same colour.
        const auto look = [](QWidget *page) {
            return page->window()->grab(QRect(page->mapTo(page->window(), QPoint()), page->size())).toImage();
        };
        const QImage earlyLook = look(earlyPage);
        QCOMPARE(look(latePage), earlyLook);
        // And not the look the page had in Daylight.
        ZrResourceMgr::instance()->setCurrentSkin(QStringLiteral("Daylight"));
        QTRY_VERIFY(look(earlyPage) != earlyLook);

        ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
        ZrResourceMgr::instance()->setCurrentSkin(ZrProductInfo::instance()->defaultSkin());
    }
};

// Creates the QApplication before any slot runs, so initTestCase() can initialise the framework at
// once.
QTEST_MAIN(tst_Demo)
#include "tst_demo.moc"
