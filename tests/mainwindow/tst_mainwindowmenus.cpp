/*
 * Tests the standard menus, commands, title, geometry and appearance of the framework's main
 * windows. Two small windows stand for the two base classes: FramedWindow, whose menu bar moves
 * into the framework's own title bar, and NativeWindow, which keeps QMainWindow's menu bar. Both
 * first add the application's menus and then let appendStandardMenus() complete the bar, so
 * several tests hold both to one expectation. Skin, language, settings and palette are shared by
 * the whole process; init() and cleanup() rebuild the product and clear the settings around each
 * test.
 */
#include "appfixture.h"
#include "modalwatcher.h"

#include <ZrMainWindowBase.h>
#include <ZrNativeMainWindow.h>
#include <ZrSettings.h>
#include <ZrWinTitleBarEx.h>

#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// The application's own menus a window starts with.
enum class AppMenus { None, FileWithExit, ToolsWithEntries };

// Gives the bar the menus an application would have made itself, with the object names menuFile,
// menuEdit and menuTools. Must run before appendStandardMenus(), which is expected to complete a
// File or Tools menu it finds and to add the ones that are absent. AppMenus::None leaves the bar
// empty.
void addApplicationMenus(QWidget *owner, QMenuBar *bar, AppMenus menus)
{
    if (menus == AppMenus::FileWithExit) {
        auto *file = bar->addMenu(QStringLiteral("Fi&le"));
        file->setObjectName(QStringLiteral("menuFile"));
        file->addAction(QStringLiteral("&Open"));
        auto *quit = new QAction(QStringLiteral("&Quit"), owner);
        // The tests expect this action to serve as the window's Exit entry: its text changes from
        // Quit to Exit, and no second one is added.
        quit->setObjectName(QStringLiteral("fileExit"));
        file->addAction(quit);
        bar->addMenu(QStringLiteral("&Edit"))->setObjectName(QStringLiteral("menuEdit"));
    } else if (menus == AppMenus::ToolsWithEntries) {
        bar->addMenu(QStringLiteral("&Edit"))->setObjectName(QStringLiteral("menuEdit"));
        auto *tools = bar->addMenu(QStringLiteral("T&ools"));
        tools->setObjectName(QStringLiteral("menuTools"));
        tools->addAction(QStringLiteral("&Options"));
    }
}

// Builds its parts in a fixed order: layout and client area first, then the menu bar with the
// application's and the standard menus, and postCreateDerivedMainWindow() last, which receives the
// finished bar. The two hooks are answered from public fields, so a test can switch them at any
// time.
class FramedWindow : public ZrMainWindowBase
{
    Q_OBJECT

public:
    explicit FramedWindow(AppMenus menus = AppMenus::None)
    {
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        auto *client = new QFrame(this);
        client->setObjectName(QStringLiteral("zrMainWindowClient"));
        outer->addWidget(client);
        auto *inner = new QVBoxLayout(client);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(new QLabel(QStringLiteral("content"), client));
        bar = new QMenuBar(this);
        addApplicationMenus(this, bar, menus);
        appendStandardMenus(bar);
        postCreateDerivedMainWindow(true, true, bar);
    }
    QMenuBar *bar;
    // Empty means that the title hook declines and the framework's own title, the product name,
    // stays in force.
    QString customTitle;
    int aboutHookRuns = 0;
    // What the About hook returns; true tells the framework that the window has dealt with the
    // command itself.
    bool aboutHookAnswer = false;

protected:
    bool derivedProcGenerateWindowTitle(QString &title) override
    {
        if (customTitle.isEmpty())
            return false;
        title = customTitle;
        return true;
    }
    bool derivedProcShowAboutDialog() override
    {
        ++aboutHookRuns;
        return aboutHookAnswer;
    }
};

// The counterpart without a framework frame: it uses the bar QMainWindow provides and calls
// updateWindowTitle() itself, as there is no final wrapping step in this constructor.
class NativeWindow : public ZrNativeMainWindow
{
    Q_OBJECT

public:
    explicit NativeWindow(AppMenus menus = AppMenus::None)
    {
        setCentralWidget(new QLabel(QStringLiteral("content")));
        addApplicationMenus(this, menuBar(), menus);
        appendStandardMenus(menuBar());
        updateWindowTitle();
    }
};

// A content that would like more room than any screen has.
class BigHint : public QWidget
{
public:
    explicit BigHint(QSize hint)
        : m_hint(hint)
    { }
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

// In these layout strings a vertical bar divides the entries and a lone hyphen is a separator.
// Elsewhere in the tests brackets mark a submenu and a star marks the current choice.
const char fullHelp[] =
    "Purchase|-|User Help|Online Help|Support|Update...|-|Home Page|Visit Product|-|About...";

} // namespace

class tst_MainWindowMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestApplication::layOut();
        TestApplication::init();
    }

    void cleanup()
    {
        QSettings().clear();
        Framework::uninit();
        TestApplication::removeProduct();
        // The no-resources row moves the language folder aside. Putting it back here, and not in
        // the test, also covers a run in which a check fails half-way.
        const QString hidden = TestApplication::dir() + QStringLiteral("/language.hidden");
        if (QDir(hidden).exists())
            QDir().rename(hidden, TestApplication::dir() + QStringLiteral("/language"));
    }

    void buildsTheStandardMenus_data()
    {
        QTest::addColumn<int>("appMenus");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("tools");
        QTest::addColumn<QString>("help");
        const QString tools = QStringLiteral("[Skin]|[Language]");
        QTest::newRow("no application menus") << int(AppMenus::None) << ""
                                              << "File|Tools|Help"
                                              << "Exit" << tools << fullHelp;
        // The existing exit action is reused where it stands, so no separator comes before it.
        QTest::newRow("application File menu with its own fileExit") << int(AppMenus::FileWithExit) << ""
                                                                     << "File|Edit|Tools|Help"
                                                                     << "Open|Exit" << tools << fullHelp;
        // Skin and Language go in front of the application's own entries, divided from them by a
        // separator.
        QTest::newRow("Tools menu with entries") << int(AppMenus::ToolsWithEntries) << ""
                                                 << "File|Edit|Tools|Help"
                                                 << "Exit"
                                                 << "[Skin]|[Language]|-|Options" << fullHelp;
        // A free program loses Purchase together with the separator after it.
        QTest::newRow("free program")
            << int(AppMenus::None) << "free"
            << "File|Tools|Help"
            << "Exit" << tools
            << "User Help|Online Help|Support|Update...|-|Home Page|Visit Product|-|About...";
        // Here only the Purchase entry goes: its separator stays, so the expected layout starts
        // with a hyphen.
        QTest::newRow("purchase hidden") << int(AppMenus::None) << "no-purchase"
                                         << "File|Tools|Help"
                                         << "Exit" << tools
                                         << "-|User Help|Online Help|Support|Update...|-|Home Page|Visit "
                                            "Product|-|About...";
        QTest::newRow("package sub-item")
            << int(AppMenus::None) << "package"
            << "File|Tools|Help"
            << "Exit" << tools << QStringLiteral("Purchase Package|-|") + QLatin1String(fullHelp);
        // Without skins and languages both submenus and their separator drop out, leaving Options
        // alone.
        QTest::newRow("no skins or languages") << int(AppMenus::ToolsWithEntries) << "no-resources"
                                               << "File|Edit|Tools|Help"
                                               << "Exit"
                                               << "Options" << fullHelp;
        QTest::newRow("update not supported")
            << int(AppMenus::None) << "no-update"
            << "File|Tools|Help"
            << "Exit" << tools
            << "Purchase|-|User Help|Online Help|Support|-|Home Page|Visit Product|-|About...";
        // An empty product address removes Visit Product, an empty manual file User Help, and an
        // empty manual address Online Help; the separators stay.
        QTest::newRow("no product page, manual or online help")
            << int(AppMenus::None) << "bare"
            << "File|Tools|Help"
            << "Exit" << tools << "Purchase|-|Support|Update...|-|Home Page|-|About...";
    }

    void buildsTheStandardMenus()
    {
        QFETCH(int, appMenus);
        QFETCH(QString, variant);
        QFETCH(QString, bar);
        QFETCH(QString, file);
        QFETCH(QString, tools);
        QFETCH(QString, help);
        ProductTraits traits;
        traits.free = variant == QLatin1String("free");
        traits.showPurchase = variant != QLatin1String("no-purchase");
        traits.autoUpdate = variant != QLatin1String("no-update");
        if (variant == QLatin1String("bare")) {
            traits.productUrl.clear();
            traits.manualFile.clear();
            traits.manualUrl.clear();
        }
        // init() has already started the framework with the standard product, so that is taken
        // down first and the product laid out again with the row's traits before the framework
        // starts anew.
        Framework::uninit();
        TestApplication::layOut(traits);
        if (variant == QLatin1String("no-resources")) {
            // Both folders are taken away before TestApplication::init() starts the framework. The
            // language folder is renamed, not deleted, so that cleanup() can put it back.
            QDir(TestApplication::dir() + QStringLiteral("/skin")).removeRecursively();
            QVERIFY(QDir().rename(TestApplication::dir() + QStringLiteral("/language"),
                                  TestApplication::dir() + QStringLiteral("/language.hidden")));
        }
        TestApplication::init();
        if (variant == QLatin1String("package"))
            Framework::initPackageInfo(QStringLiteral("https://www.example.com/pack/"),
                                       QStringLiteral("https://store.example.com/pack"));

        // Kind 0 is the framed window and kind 1 the native one; both must match the same expected
        // strings.
        for (int kind = 0; kind < 2; ++kind) {
            // Owns the window for this round, also when a failing check leaves the function early.
            std::unique_ptr<QWidget> window;
            QMenuBar *menuBar = nullptr;
            QMenu *menus[3];
            if (kind == 0) {
                auto *framed = new FramedWindow(AppMenus(appMenus));
                window.reset(framed);
                menuBar = framed->bar;
                menus[0] = framed->menuFile();
                menus[1] = framed->menuTools();
                menus[2] = framed->menuHelp();
            } else {
                auto *native = new NativeWindow(AppMenus(appMenus));
                window.reset(native);
                menuBar = native->menuBar();
                menus[0] = native->menuFile();
                menus[1] = native->menuTools();
                menus[2] = native->menuHelp();
            }
            for (QMenu *menu : menus)
                prepare(menu);
            QCOMPARE(barLayout(menuBar), bar);
            QCOMPARE(menuLayout(menus[0]), file);
            QCOMPARE(menuLayout(menus[1]), tools);
            QCOMPARE(menuLayout(menus[2]), help);
            QCOMPARE(menus[0]->objectName(), QStringLiteral("menuFile"));
            QCOMPARE(menus[1]->objectName(), QStringLiteral("menuTools"));
            QCOMPARE(menus[2]->objectName(), QStringLiteral("menuHelp"));
        }
    }

    void keepsTheApplicationsOwnExit()
    {
        FramedWindow window(AppMenus::FileWithExit);
        QAction *exit = menuEntry(window.menuFile(), QStringLiteral("Exit"));
        QVERIFY(exit);
        QCOMPARE(exit->objectName(), QStringLiteral("fileExit"));
        QVERIFY(exit->shortcut().isEmpty());
        window.show();
        exit->trigger();
        QVERIFY(window.isVisible()); // the framework connected nothing to it

        FramedWindow plain;
        QAction *created = menuEntry(plain.menuFile(), QStringLiteral("Exit"));
        // Only an exit entry the framework creates gets the shortcut and closes the window; the
        // application's own keeps both as the application set them.
        QCOMPARE(created->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
        plain.show();
        created->trigger();
        QVERIFY(!plain.isVisible());
    }

    void helpCommandsReachTheSystemsUrlHandler_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("Purchase") << "Purchase" << QUrl(QStringLiteral("https://store.example.com/buy"));
        QTest::newRow("Online Help") << "Online Help"
                                     << QUrl(QStringLiteral("https://www.example.com/manual/"));
        QTest::newRow("Support") << "Support" << QUrl(QStringLiteral("https://www.example.com/support/"));
        QTest::newRow("Home Page") << "Home Page" << QUrl(QStringLiteral("https://www.example.com/"));
        QTest::newRow("Visit Product")
            << "Visit Product" << QUrl(QStringLiteral("https://www.example.com/product/"));
        QTest::newRow("User Help, manual installed")
            << "User Help" << QUrl::fromLocalFile(TestApplication::dir() + QStringLiteral("/manual.pdf"));
        // The exclamation mark is a note to the test, not part of the entry: the text becomes User
        // Help, and help.CHM is installed in place of manual.pdf. These windows then open help.CHM
        // instead.
        QTest::newRow("User Help, manual missing, help.CHM installed")
            << "User Help!" << QUrl::fromLocalFile(TestApplication::dir() + QStringLiteral("/help.CHM"));
    }

    void helpCommandsReachTheSystemsUrlHandler()
    {
        QFETCH(QString, entry);
        QFETCH(QUrl, url);
        const bool missing = entry.endsWith(QLatin1Char('!'));
        entry.remove(QLatin1Char('!'));
        TestApplication::writeFile(missing ? QStringLiteral("help.CHM") : QStringLiteral("manual.pdf"),
                                   "%PDF");
        UrlRecorder recorder;
        FramedWindow framed;
        NativeWindow native;
        menuEntry(framed.menuHelp(), entry)->trigger();
        menuEntry(native.menuHelp(), entry)->trigger();
        // One address from each window. The outer parentheses keep the commas in the braces from
        // splitting the macro's arguments.
        QCOMPARE(recorder.urls, (QList<QUrl>{url, url}));
    }

    void userHelpSaysWhyNothingOpens_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("opener");
        QTest::addColumn<QString>("message");
        QTest::newRow("neither the manual nor help.CHM")
            << false << true << QStringLiteral("The user help \"manual.pdf\" was not found.");
        QTest::newRow("no program opens the manual")
            << true << false
            << QStringLiteral("No program on this computer can open the user help \"manual.pdf\".");
    }

    void userHelpSaysWhyNothingOpens()
    {
        QFETCH(bool, installed);
        QFETCH(bool, opener);
        QFETCH(QString, message);
        if (installed)
            TestApplication::writeFile(QStringLiteral("manual.pdf"), "%PDF");
        // The offscreen platform opens no documents: only a handler does.
        std::unique_ptr<UrlRecorder> recorder(opener ? new UrlRecorder : nullptr);
        // Each User Help command below ends in a modal box, which the watcher rejects so that
        // trigger() returns.
        ModalWatcher watcher;
        FramedWindow framed;
        NativeWindow native;
        QAction *userHelp = menuEntry(framed.menuHelp(), QStringLiteral("User Help"));
        prepare(framed.menuHelp());
        QVERIFY(userHelp->isVisible()); // the product names a manual
        userHelp->trigger();
        menuEntry(native.menuHelp(), QStringLiteral("User Help"))->trigger();
        QCOMPARE(watcher.classNames(), (QStringList{"ZrMessageBox", "ZrMessageBox"}));
        for (const ModalWatcher::Seen &box : std::as_const(watcher.seen)) {
            QCOMPARE(box.title, QStringLiteral("User Help"));
            QVERIFY2(box.texts.contains(message), qPrintable(box.texts.join(QLatin1Char('|'))));
        }
        if (recorder)
            QCOMPARE(recorder->urls, QList<QUrl>());
    }

    void slotsWithoutAnEntryOpenTheirLinks()
    {
        Framework::initPackageInfo(QStringLiteral("https://www.example.com/pack/"),
                                   QStringLiteral("https://store.example.com/pack"));
        UrlRecorder recorder;
        FramedWindow window;
        window.on_contactus();
        window.on_package();
        window.on_packagePurchase();
        QCOMPARE(recorder.urls,
                 (QList<QUrl>{QUrl(QStringLiteral("mailto:help@example.com")),
                              QUrl(QStringLiteral("https://www.example.com/pack/")),
                              QUrl(QStringLiteral("https://store.example.com/pack"))}));
    }

    void switchesSkinsAndKeepsTheChoice()
    {
        FramedWindow framed;
        NativeWindow native;
        QMenu *skins = menuEntry(framed.menuTools(), QStringLiteral("Skin"))->menu();
        QMenu *nativeSkins = menuEntry(native.menuTools(), QStringLiteral("Skin"))->menu();
        // Sets a known starting skin, so that Alpha carries the star and choosing Beta is a real
        // change.
        ZrResourceMgr::instance()->setCurrentSkin(QStringLiteral("Alpha"));
        prepare(skins);
        QCOMPARE(menuLayout(skins), QStringLiteral("Alpha*|Beta"));
        QSignalSpy changes(ZrResourceMgr::instance(), &ZrResourceMgr::skinChanged);
        menuEntry(skins, QStringLiteral("Beta"))->trigger();
        QCOMPARE(ZrResourceMgr::instance()->currentSkin(), QStringLiteral("Beta"));
        QCOMPARE(menuLayout(skins), QStringLiteral("Alpha|Beta*"));
        // A choice made in one window shows in the menus of the other too.
        QCOMPARE(menuLayout(nativeSkins), QStringLiteral("Alpha|Beta*"));
        QCOMPARE(ZrSettings::instance()->currentSkin(QString()), QStringLiteral("Beta"));
        // Choosing the current skin applies it again.
        menuEntry(skins, QStringLiteral("Beta"))->trigger();
        // One signal for the change to Beta and one for choosing Beta again.
        QCOMPARE(changes.count(), 2);
        QVERIFY(native.mask().isEmpty());

        // The public slots take the choice from the action that sent the signal.
        QAction own(QStringLiteral("Alpha, please"));
        // The slot reads the skin from the action's data; the text is different, so a slot that
        // used it would not find Alpha.
        own.setData(QStringLiteral("Alpha"));
        connect(&own, &QAction::triggered, &framed, &ZrMainWindowBase::on_changeSkin);
        own.trigger();
        QCOMPARE(ZrResourceMgr::instance()->currentSkin(), QStringLiteral("Alpha"));
        framed.on_changeSkin(); // no sender: nothing happens
        QCOMPARE(ZrResourceMgr::instance()->currentSkin(), QStringLiteral("Alpha"));
    }

    void savesAndRestoresTheGeometry()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        {
            // This window is destroyed at the end of the block, so the next one can get its
            // geometry only from the settings.
            FramedWindow window;
            window.setGeometry(40, 50, 500, 400);
            QVERIFY(window.saveWindowPos());
        }
        QVERIFY(!ZrSettings::instance()
                     ->applicationParam(QStringLiteral("Application/geometry"), QVariant())
                     .toByteArray()
                     .isEmpty());
        FramedWindow restored;
        QVERIFY(restored.loadDefaultWindowPos(0, 0));
        QCOMPARE(restored.geometry(), QRect(40, 50, 500, 400));

        // Nothing stored: at most the screen's size, centred.
        QSettings().clear();
        NativeWindow large;
        // The hint is larger than the screen in both directions. On a 1000x800 screen it would be
        // 1300x1000, and the window must come out at 1000x800 or less.
        large.setCentralWidget(new BigHint(screen.size() + QSize(300, 200)));
        large.setMinimumSize(10, 10);
        const QSize minimum = large.minimumSize();
        // A height alone sets no minimum: with a width of 0 the minimum of 10x10 stays. Passing
        // 300 and 200 further down sets both.
        QVERIFY(large.loadDefaultWindowPos(0, 600));
        QCOMPARE(large.minimumSize(), minimum);
        QVERIFY(large.width() <= screen.width());
        QVERIFY(large.height() <= screen.height());
        // One pixel of tolerance, because QRect::center() rounds when a side has an even length: a
        // width of 100 starting at 0 has its centre at 49.
        QVERIFY(qAbs(large.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(large.geometry().center().y() - screen.center().y()) <= 1);

        FramedWindow sized;
        sized.loadDefaultWindowPos(300, 200);
        QCOMPARE(sized.minimumSize(), QSize(300, 200));
    }

    void lockedInteractionGreysExitUpdateAndAbout()
    {
        FramedWindow window;
        QVERIFY(window.enableMainWindowInteraction());
        window.setMainWindowInteractionEnabled(false);
        QVERIFY(!window.enableMainWindowInteraction());
        QStringList disabled;
        // File before Help, so the names are collected in menu order; Tools is not looked at.
        // Separators are left out, and the mnemonic marks are removed before comparing.
        for (QMenu *menu : {window.menuFile(), window.menuHelp()}) {
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator() && !action->isEnabled())
                    disabled << action->text().remove(QLatin1Char('&'));
            }
        }
        QCOMPARE(disabled, (QStringList{"Exit", "Update...", "About..."}));
        window.setMainWindowInteractionEnabled(true);
        QVERIFY(menuEntry(window.menuHelp(), QStringLiteral("About..."))->isEnabled());
    }

    void wrapsWithTheExtendedTitleBarAndItsMenuRow()
    {
        FramedWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("zrMainWindowBase"));
        // Both sides use the same mask, so the check asks that every bit in it is set and ignores
        // all other flags.
        QCOMPARE(window.windowFlags() & 0x0800E801, Qt::WindowFlags(0x0800E801));
        ZrWinTitleBarEx *bar = window.titleBarEx();
        QVERIFY(bar);
        QVERIFY(bar->isAncestorOf(window.bar));
        QMenu menu;
        QVERIFY(window.menuBtnSetMenu(&menu));
        QSignalSpy flags(&window, &ZrMainWindowBase::windowFlagsChanged);
        window.setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint);
        QCOMPARE(flags.count(), 1);
        QCOMPARE(window.property("windowFlags").toInt(), int(window.windowFlags()));
    }

    void linkDefaultColorBecomesTheApplicationsLinkColour()
    {
        FramedWindow window;
        // Invalid until something sets a colour; setting one is expected to write it into the
        // application's palette as well, for all three colour groups.
        QVERIFY(!window.LinkDefaultColor().isValid());
        window.setProperty("LinkDefaultColor", QColor(Qt::red));
        QCOMPARE(window.LinkDefaultColor(), QColor(Qt::red));
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(QApplication::palette().color(group, QPalette::Link), QColor(Qt::red));

        // A skin gives the colour with a qproperty- declaration.
        qApp->setStyleSheet(QStringLiteral("ZrNativeMainWindow { qproperty-LinkDefaultColor: #123456; }"));
        NativeWindow native;
        // Style sheets apply qproperty- values when a widget is polished, which normally waits
        // until it is shown. This does it at once, while the sheet is still set.
        native.ensurePolished();
        qApp->setStyleSheet(QString());
        // The colour stays after the sheet is gone, because a qproperty- declaration sets the
        // property and does not take it back.
        QCOMPARE(native.LinkDefaultColor(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(QApplication::palette().color(QPalette::Link), QColor(0x12, 0x34, 0x56));
    }

    void aboutHookCanTakeOver()
    {
        FramedWindow window;
        window.aboutHookAnswer = true;
        // No ModalWatcher runs here, so nothing would end a dialog; with the hook answering true
        // none may open.
        window.on_about();
        QCOMPARE(window.aboutHookRuns, 1);
        QVERIFY(QApplication::topLevelWidgets().size() >= 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Last: the translators stay installed for the rest of the process.
    void switchesLanguagesAndRetranslates()
    {
        FramedWindow framed;
        NativeWindow native;
        QCOMPARE(framed.windowTitle(), QStringLiteral("Acme Converter"));
        QMenu *languages = menuEntry(framed.menuTools(), QStringLiteral("Language"))->menu();
        // No star yet: none of the languages has been chosen.
        QCOMPARE(menuLayout(languages), QStringLiteral("Deutsch|简体中文"));
        QSignalSpy changes(ZrResourceMgr::instance(), &ZrResourceMgr::languageChanged);
        menuEntry(languages, QStringLiteral("Deutsch"))->trigger();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(ZrSettings::instance()->currentLanguage(QString()), QStringLiteral("de"));
        QCOMPARE(menuLayout(languages), QStringLiteral("Deutsch*|简体中文"));
        // The toolkit posts the language change to every window.
        QTRY_COMPARE(barLayout(framed.bar), QStringLiteral("Datei|Extras|Hilfe"));
        QCOMPARE(barLayout(native.menuBar()), QStringLiteral("Datei|Extras|Hilfe"));
        prepare(framed.menuHelp());
        QCOMPARE(menuLayout(framed.menuHelp()),
                 QStringLiteral("Kaufen|-|Benutzerhandbuch|Online-Hilfe|Support|Aktualisieren...|-|Homepage|"
                                "Produktseite besuchen|-|Über..."));
        QCOMPARE(framed.windowTitle(), QStringLiteral("Acme Konverter"));
        QCOMPARE(native.windowTitle(), QStringLiteral("Acme Konverter"));
        // The shortcut must survive the new texts; the entry is now looked up by its German name.
        QCOMPARE(menuEntry(framed.menuHelp(), QStringLiteral("Benutzerhandbuch"))->shortcut(),
                 QKeySequence(Qt::Key_F1));
        // The current language again: nothing happens.
        menuEntry(languages, QStringLiteral("Deutsch"))->trigger();
        // Unlike a skin, which is applied again, choosing the current language sends no second
        // signal.
        QCOMPARE(changes.count(), 1);
        // The window's own title hook wins over the product name.
        framed.customTitle = QStringLiteral("Custom");
        // Setting customTitle alone changes nothing; the hook is asked again when the language
        // change rebuilds the title, hence the wait.
        menuEntry(languages, QStringLiteral("简体中文"))->trigger();
        QTRY_COMPARE(framed.windowTitle(), QStringLiteral("Custom"));
        QCOMPARE(barLayout(framed.bar), QStringLiteral("文件(F)|工具(T)|帮助(H)"));
    }
};

// Supplies main() with a QApplication. The moc output is included below because the classes with
// Q_OBJECT are declared in this source file.
QTEST_MAIN(tst_MainWindowMenus)
#include "tst_mainwindowmenus.moc"
