/*
 * Exercises ZrMainWindow as the outer window around a content window that was built as an ordinary
 * window of its own. Each test starts from a freshly laid out product and an initialised
 * framework, creates a host, hands it a content through setContentWindow() and then looks at what
 * reached the host: menus, caption buttons, title, icon, close requests and device notices.
 * EditorWindow plays the usual content, UrlRecorder and ModalWatcher catch what the help command
 * opens, and FakeDeviceNotices feeds in device changes. Settings, framework and product are
 * cleared away after each test.
 */
#include "appfixture.h"
#include "fakedevicenotices.h"
#include "fakeplatform.h"
#include "modalwatcher.h"

#include <ZrMainWindow.h>
#include <ZrWinMenuBarEx.h>
#include <ZrWinTitleBarEx.h>

#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

// A main window the way a typical Qt application builds it.
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit EditorWindow(Qt::WindowFlags flags = Qt::Window)
        : QMainWindow(nullptr, flags)
    {
        setWindowTitle(QStringLiteral("Editor"));
        setCentralWidget(new QTextEdit);
        auto *file = menuBar()->addMenu(QStringLiteral("&File"));
        // The host is expected to add to this menu instead of creating a second File menu: the bar
        // ends up as File, View, Tools, Help, and this menu as Open..., a separator, Exit.
        file->setObjectName(QStringLiteral("menuFile"));
        file->addAction(QStringLiteral("&Open..."));
        menuBar()->addMenu(QStringLiteral("&View"))->setObjectName(QStringLiteral("menuView"));
        auto *tools = addToolBar(QStringLiteral("Main"));
        tools->addAction(QStringLiteral("Cut"));
        auto *dock = new QDockWidget(QStringLiteral("Outline"), this);
        dock->setWidget(new QLabel(QStringLiteral("outline")));
        addDockWidget(Qt::LeftDockWidgetArea, dock);
        statusBar()->showMessage(QStringLiteral("Ready"));
    }
    // Makes closeEvent() refuse, as an application with unsaved work would.
    bool keepOpen = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (keepOpen)
            event->ignore();
        else
            event->accept();
    }
};

} // namespace

class tst_HostedMainWindow : public QObject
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
    }

    void hostsATypicalMainWindow()
    {
        ZrMainWindow host;
        QCOMPARE(host.objectName(), QStringLiteral("zrMainWindow"));
        QCOMPARE(Framework::zrMainWindow(), &host);
        // Not deleted here: hosting gives the editor a parent widget, and Qt deletes children with
        // their parent.
        auto *editor = new EditorWindow;
        // Fetched before hosting, because QMainWindow::menuBar() creates a new, empty bar once the
        // window no longer has one.
        QMenuBar *menuBar = editor->menuBar();
        // The three steps go in this order, each reporting success. The other tests call only
        // setContentWindow(), which is enough to host a content.
        QVERIFY(host.prevSetContentWindow(editor));
        QVERIFY(host.setContentWindow(editor, true));
        QVERIFY(host.postSetContentWindow(editor));
        QCOMPARE(host.contentWindow(), editor);
        QVERIFY(!editor->isWindow());
        QCOMPARE(editor->parentWidget()->objectName(), QStringLiteral("zrMainWindowClient"));

        // The content's menu bar sits in the title bar's menu row, with the standard menus.
        auto *titleBar = host.findChild<ZrWinTitleBarEx *>();
        QVERIFY(titleBar);
        QVERIFY(titleBar->menuBar()->isAncestorOf(menuBar));
        QCOMPARE(barLayout(menuBar), QStringLiteral("File|View|Tools|Help"));
        QCOMPARE(menuLayout(host.menuFile()), QStringLiteral("Open...|-|Exit"));
        QCOMPARE(host.windowTitle(), QStringLiteral("Editor"));

        host.resize(700, 500);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(editor->centralWidget()->isVisible());
        QVERIFY(editor->statusBar()->isVisible());
        QVERIFY(editor->findChild<QToolBar *>()->isVisible());
        QVERIFY(editor->findChild<QDockWidget *>()->isVisible());
        // Below the title bar, the content fills the window.
        QVERIFY(editor->geometry().top() >= titleBar->geometry().bottom());
        QCOMPARE(editor->width(), host.width());
    }

    void takesTheCaptionButtonsOfTheContent_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("standard flags")
            << int(Qt::Window) << QStringList{"btnMinimize", "btnMaximize", "btnClose"};
        // Qt::CustomizeWindowHint switches off the default caption hints, leaving only those
        // named, here minimise and maximise. Plain Qt::Window in the row above keeps the defaults
        // and so yields all three buttons.
        QTest::newRow("no close button")
            << int(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowMinMaxButtonsHint)
            << QStringList{"btnMinimize", "btnMaximize"};
    }

    void takesTheCaptionButtonsOfTheContent()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, buttons);
        ZrMainWindow host;
        QVERIFY(host.setContentWindow(new EditorWindow(Qt::WindowFlags(flags)), true));
        QCOMPARE(shownButtons(&host), buttons);
        QVERIFY(!(host.windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(host.property("windowFlags").toInt(), int(host.windowFlags()));
    }

    void startsWithTheContentsTitle_data()
    {
        QTest::addColumn<QString>("contentTitle");
        QTest::addColumn<QString>("title");
        QTest::newRow("titled content") << "untitled - Editor"
                                        << "untitled - Editor";
        // An empty content title makes the host fall back to the product's title.
        QTest::newRow("untitled content") << ""
                                          << "Acme Converter";
    }

    void startsWithTheContentsTitle()
    {
        QFETCH(QString, contentTitle);
        QFETCH(QString, title);
        ZrMainWindow host;
        auto *editor = new EditorWindow;
        editor->setWindowTitle(contentTitle);
        // Connected before hosting, as the signal comes from within setContentWindow(); it must
        // come once, in the fallback case too.
        QSignalSpy titles(&host, &ZrMainWindow::internalWindowTitleChanged);
        QVERIFY(host.setContentWindow(editor, true));
        QCOMPARE(host.windowTitle(), title);
        QCOMPARE(titles.count(), 1);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(host.findChild<QLabel *>(QStringLiteral("lblAppTitle"))->text(), title);
    }

    void userHelpHasNoFallbackToTellAbout()
    {
        // help.CHM is no user help for the host: it says what is missing.
        TestApplication::writeFile(QStringLiteral("help.CHM"), "ITSF");
        UrlRecorder recorder;
        // Has to exist before on_manual(), which shows a modal box here; the watcher records the
        // box and rejects it, so that the call returns.
        ModalWatcher watcher;
        ZrMainWindow host;
        QVERIFY(host.setContentWindow(new EditorWindow, true));
        host.on_manual();
        QCOMPARE(watcher.classNames(), QStringList{"ZrMessageBox"});
        QCOMPARE(watcher.seen.first().title, QStringLiteral("User Help"));
        QVERIFY(watcher.seen.first().texts.contains(
            QStringLiteral("The user help \"manual.pdf\" was not found.")));
        QCOMPARE(recorder.urls, QList<QUrl>());
        // With the file now in place the same host opens it, so the check is made on each call and
        // no earlier result is kept.
        TestApplication::writeFile(QStringLiteral("manual.pdf"), "%PDF");
        host.on_manual();
        QCOMPARE(recorder.urls,
                 QList<QUrl>{QUrl::fromLocalFile(TestApplication::dir() + QStringLiteral("/manual.pdf"))});
    }

    void followsTheContentsTitleUntilTheLanguageChanges()
    {
        ZrMainWindow host;
        auto *editor = new EditorWindow;
        QSignalSpy titles(&host, &ZrMainWindow::internalWindowTitleChanged);
        QVERIFY(host.setContentWindow(editor, true));
        QCOMPARE(titles.count(), 1);
        editor->setWindowTitle(QStringLiteral("report.txt - Editor"));
        QCOMPARE(host.windowTitle(), QStringLiteral("report.txt - Editor"));
        const QIcon icon(QPixmap(16, 16));
        editor->setWindowIcon(icon);
        // Copies of a QIcon share the cache key, so equal keys mean the same icon was handed on.
        QCOMPARE(host.windowIcon().cacheKey(), editor->windowIcon().cacheKey());
        ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
        // The language change arrives through the event loop. It puts the translated product title
        // in place of the content's, although the test has not touched the editor's own title
        // again.
        QTRY_COMPARE(host.windowTitle(), QStringLiteral("Acme Konverter"));
        QVERIFY(titles.count() >= 2);
        ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("zh_CN"));
    }

    void closesThroughTheContent()
    {
        ZrMainWindow host;
        auto *editor = new EditorWindow;
        QVERIFY(host.setContentWindow(editor, true));
        host.show();
        // The host puts the close request to the content: an ignored closeEvent() makes close()
        // return false and leaves both windows visible.
        editor->keepOpen = true;
        QVERIFY(!host.close());
        QVERIFY(host.isVisible());
        QVERIFY(editor->isVisible());
        editor->keepOpen = false;
        QVERIFY(host.close());
        QVERIFY(!host.isVisible());
    }

    void refusesASecondOrMissingContent()
    {
        ZrMainWindow host;
        QVERIFY(!host.prevSetContentWindow(nullptr));
        QVERIFY(!host.setContentWindow(nullptr, true));
        // Before the content exists there is no title bar to give an icon to.
        host.setLargeIcon(QStringLiteral(":/nothing.png"));
        QVERIFY(!host.findChild<ZrWinTitleBarEx *>());
        QVERIFY(host.setContentWindow(new QLabel(QStringLiteral("plain")), false));
        // Not a QMainWindow: framed, without standard menus.
        QVERIFY(!host.menuFile());
        QLabel other;
        // Must be refused without taking the label over, since this label lives on the stack.
        QVERIFY(!host.setContentWindow(&other, true));
        // The host is never shown here, so isVisible() would be false either way; isVisibleTo()
        // tells whether the title bar itself is hidden.
        QVERIFY(!host.findChild<ZrWinTitleBarEx *>()->isVisibleTo(&host));
    }

    void passesDeviceNotificationsOn()
    {
        FakeDeviceNotices platform;
        ZrMainWindow host;
        QVERIFY(host.setContentWindow(new EditorWindow, true));
        // Nothing is watched until something listens for devices.
        QSignalSpy title(&host, &ZrMainWindow::internalWindowTitleChanged);
        QCOMPARE(platform.deviceWatchers.size(), 0);
        // A QSignalSpy connects to the signal and so counts as a listener. The first one on a
        // device signal starts the single watcher, and the second below shares it.
        QSignalSpy removed(&host, &ZrMainWindow::DVDMoveComplete);
        QCOMPARE(platform.deviceWatchers.size(), 1);
        QSignalSpy arrived(&host, &ZrMainWindow::DeviecArriveal);
        QCOMPARE(platform.deviceWatchers.size(), 1);
        ZrPrivate::DeviceWatcher *watcher = platform.deviceWatchers.first();

        // Through a watcher, where the system tells no window.
        Q_EMIT watcher->changed({ZrPrivate::DeviceChange::MediaRemoved, 0x2});
        Q_EMIT watcher->changed({ZrPrivate::DeviceChange::DeviceArrived, 0});
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().toUInt(), 0x2u);
        QCOMPARE(arrived.count(), 1);

        // Through the window's native messages (WM_DEVICECHANGE on Windows): a medium
        // removed is handled, a device arrival passes on to the toolkit as well.
        qintptr result = 7;
        platform.deviceChange = {ZrPrivate::DeviceChange::MediaRemoved, 0x10};
        QVERIFY(NativeAccess::call(host, &result));
        QCOMPARE(removed.count(), 2);
        QCOMPARE(removed.last().first().toUInt(), 0x10u);
        // The 7 set above is a marker: finding 0 proves that the host wrote the result itself.
        QCOMPARE(result, qintptr(0));
        platform.deviceChange = {ZrPrivate::DeviceChange::DeviceArrived, 0};
        QVERIFY(!NativeAccess::call(host, &result));
        QCOMPARE(arrived.count(), 2);
        platform.deviceChange = {};
        // An empty change is not handled and sends neither signal, so both counts stay at 2.
        QVERIFY(!NativeAccess::call(host, &result));
        QCOMPARE(removed.count(), 2);
        QCOMPARE(arrived.count(), 2);
    }

private:
    // nativeEvent() is protected. Naming it through a derived class satisfies the access rules,
    // and the member pointer obtained that way can still be applied to a plain ZrMainWindow, so no
    // NativeAccess object is ever created. The message pointer stays null because the change comes
    // from the fake platform.
    struct NativeAccess : ZrMainWindow
    {
        static bool call(ZrMainWindow &host, qintptr *result)
        {
            return (host.*(&NativeAccess::nativeEvent))(QByteArrayLiteral("windows_generic_MSG"), nullptr,
                                                        result);
        }
    };
};

QTEST_MAIN(tst_HostedMainWindow)
#include "tst_hostedmainwindow.moc"
