/*
 * Runs update checks from three kinds of main window against a local HTTP server and compares the
 * dialogs that appear, by class name and in order, with the expected list. A test first sets the
 * server's answer and tells a ModalWatcher what to do with a dialog class, because the dialogs
 * turn up while the check is under way. It then starts the check, either through a window's
 * on_update() or, as a timed check would, through sendCheckUpdateRequest() on the shared
 * Framework::applicationUpdate(). init() and cleanup() rebuild the server and the application
 * around each data row, and the server has to listen first because its address goes into the
 * product traits.
 */
#include "appfixture.h"
#include "fakeplatform.h"
#include "fileserver.h"
#include "modalwatcher.h"
#include "testhttpserver.h"

#include <ZrAboutDlg.h>
#include <ZrApplicationUpdate.h>
#include <ZrDialogBase.h>
#include <ZrMainWindow.h>
#include <ZrMainWindowBase.h>
#include <ZrNativeMainWindow.h>
#include <ZrProgressDialog.h>
#include <ZrSettings.h>
#include <ZrUpdateDialog.h>

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// The link is pasted into the attribute as it is, so it must already be valid there: an ampersand
// or a double quote would break the XML. The history is escaped HTML, which the XML parser hands
// on as plain text. Keep the closing update tag literal and single, because
// updateNowRunsOnlyAVerifiedInstaller() replaces it to add an installer element.
QByteArray positiveAnswer(const QByteArray &downloadUrl = "https://example.com/acme-3.0.0.exe")
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<update available="1">
  <version head="3.0.0"/>
  <download url=")"
        + downloadUrl + R"("/>
  <history>&lt;h3&gt;3.0.0&lt;/h3&gt;</history>
</update>)";
}

// The three main windows behind one face.
class AnyWindow
{
public:
    // Tests hold the windows through unique_ptr<AnyWindow>, so the destructor must be virtual for
    // the real window to be destroyed.
    virtual ~AnyWindow() = default;
    virtual QWidget *widget() = 0;
    virtual void update() = 0;
    virtual void about() = 0;
    // The sense is the reverse of setMainWindowInteractionEnabled(): locked true passes false on.
    virtual void setLocked(bool locked) = 0;
};

// The frameless window puts its own parts together: client frame, layouts and menu bar all exist
// before postCreateDerivedMainWindow() receives the bar. The two public members let a test steer
// and count the prompt hook.
class FramedWindow : public ZrMainWindowBase
{
    Q_OBJECT

public:
    FramedWindow()
    {
        auto *outer = new QVBoxLayout(this);
        auto *client = new QFrame(this);
        client->setObjectName(QStringLiteral("zrMainWindowClient"));
        outer->addWidget(client);
        new QVBoxLayout(client);
        auto *bar = new QMenuBar(this);
        appendStandardMenus(bar);
        postCreateDerivedMainWindow(true, true, bar);
    }
    // What the hook returns. False leaves the prompt to the base class, so ZrUpdateDialog still
    // appears after the hook has run; true means the window deals with it and no dialog may
    // follow.
    bool takeOverPrompt = false;
    // Counts just the calls that came with an updater, so a count of 1 also shows that the pointer
    // was not null.
    int promptHookRuns = 0;

protected:
    bool derivedProcShowUpdateDialog(ZrApplicationUpdate *updater) override
    {
        if (updater)
            ++promptHookRuns;
        return takeOverPrompt;
    }
};

// Works for a window class that is a QWidget, can be built without arguments and has on_update(),
// on_about() and setMainWindowInteractionEnabled(). The window is a plain member and dies with the
// wrapper.
template<class Window>
class Wrapped : public AnyWindow
{
public:
    Window window;
    QWidget *widget() override { return &window; }
    void update() override { window.on_update(); }
    void about() override { window.on_about(); }
    void setLocked(bool locked) override { window.setMainWindowInteractionEnabled(!locked); }
};

class HostedWindow : public AnyWindow
{
public:
    // The host is declared below but is already built here, since members are constructed before
    // the constructor body runs. This extra step is why the hosted kind does not use Wrapped.
    HostedWindow() { host.setContentWindow(new QMainWindow, true); }
    ZrMainWindow host;
    QWidget *widget() override { return &host; }
    void update() override { host.on_update(); }
    void about() override { host.on_about(); }
    void setLocked(bool locked) override { host.setMainWindowInteractionEnabled(!locked); }
};

// Any text other than "native" and "hosted" gives the frameless window, so a further kind needs
// its own branch here before a data row names it.
std::unique_ptr<AnyWindow> makeWindow(const QString &kind)
{
    if (kind == QLatin1String("native"))
        return std::make_unique<Wrapped<ZrNativeMainWindow>>();
    if (kind == QLatin1String("hosted"))
        return std::make_unique<HostedWindow>();
    return std::make_unique<Wrapped<FramedWindow>>();
}

// The row label and the value differ: the row "native frame" carries "native", which is the text
// makeWindow() compares.
void addKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("frameless") << "framed";
    QTest::newRow("native frame") << "native";
    QTest::newRow("hosted") << "hosted";
}

// The slot is called by name through the meta-object, so it need not be public and the compiler
// does not check the name. A renamed slot shows up as a run-time warning from Qt.
void pressUpdateNow(QDialog *dialog)
{
    QMetaObject::invokeMethod(dialog, "onBtnUpdateNowClicked");
}

} // namespace

// Qt Test runs the private slots as tests and takes a test's rows from the slot of the same name
// ending in _data.
class tst_MainWindowUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // When a check fails here, Qt Test does not run the test function, so the tests may use
    // m_server and applicationUpdate() without checking them again.
    void init()
    {
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->listen());
        ProductTraits traits;
        traits.updateUrl = m_server->url();
        TestApplication::layOut(traits);
        TestApplication::init();
        QVERIFY(Framework::applicationUpdate());
    }

    // The server goes after Framework::uninit(), so it outlives the update object that talks to
    // it. The popup count comes last because a failed QCOMPARE returns at once and would otherwise
    // skip the teardown; it fails a test that leaves a popup dialog counted.
    void cleanup()
    {
        QSettings().clear();
        Framework::uninit();
        TestApplication::removeProduct();
        m_server.reset();
        QCOMPARE(ZrDialogBase::getPopupDialogCount(), 0);
    }

    void manualCheckFindsANewVersion_data() { addKinds(); }
    void manualCheckFindsANewVersion()
    {
        QFETCH(QString, kind);
        m_server->response = TestHttpServer::ok(positiveAnswer());
        UrlRecorder recorder;
        ModalWatcher watcher;
        // The progress dialog stays until the result closes it.
        watcher.actions.insert(QStringLiteral("ZrProgressDialog"), [](QDialog *) {});
        watcher.actions.insert(QStringLiteral("ZrUpdateDialog"), pressUpdateNow);
        auto window = makeWindow(kind);
        window->widget()->show();
        window->update();
        QTRY_COMPARE_WITH_TIMEOUT(watcher.classNames(), (QStringList{"ZrProgressDialog", "ZrUpdateDialog"}),
                                  5000);
        QCOMPARE(watcher.seen.first().title, QStringLiteral("Check for Updates"));
        QVERIFY(watcher.seen.first().texts.contains(QStringLiteral("Checking for updates...")));
        // One check must cost exactly one request, whichever kind of window asked.
        QCOMPARE(m_server->requests.size(), 1);
        // The link is polled for, since the watcher can list the update dialog before the button
        // press has reached the recorder.
        QTRY_COMPARE(recorder.urls,
                     (QList<QUrl>{QUrl(QStringLiteral("https://example.com/acme-3.0.0.exe"))}));
    }

    void manualCheckWithoutANewVersionTellsWhy_data() { addKinds(); }
    void manualCheckWithoutANewVersionTellsWhy()
    {
        QFETCH(QString, kind);
        m_server->response = TestHttpServer::ok("<update available='0'/>");
        ModalWatcher watcher;
        watcher.actions.insert(QStringLiteral("ZrProgressDialog"), [](QDialog *) {});
        auto window = makeWindow(kind);
        // The window is not shown here, so a manual check has to report its outcome even from a
        // hidden window.
        window->update();
        QTRY_COMPARE_WITH_TIMEOUT(watcher.classNames(), (QStringList{"ZrProgressDialog", "ZrMessageBox"}),
                                  5000);
        QCOMPARE(watcher.seen.last().title, QStringLiteral("Update Check"));
        QVERIFY(!watcher.seen.last().texts.isEmpty());
    }

    void aFailedManualCheckEndsInTheInformationBox()
    {
        // Nothing listens there: the request fails at once or soon.
        Framework::applicationUpdate()->setUpdateRequestUrl(QStringLiteral("ftp://127.0.0.1:1/update"));
        ModalWatcher watcher;
        watcher.actions.insert(QStringLiteral("ZrProgressDialog"), [](QDialog *) {});
        FramedWindow window;
        window.on_update();
        // Looks for the message box alone, not the whole list, so the test passes whether or not a
        // progress dialog came up before the request failed.
        QTRY_VERIFY_WITH_TIMEOUT(watcher.classNames().contains(QStringLiteral("ZrMessageBox")), 5000);
        QCOMPARE(watcher.seen.last().title, QStringLiteral("Update Check"));
    }

    void automaticChecksAreSilentWithoutANewVersion_data() { addKinds(); }
    void automaticChecksAreSilentWithoutANewVersion()
    {
        QFETCH(QString, kind);
        m_server->response = TestHttpServer::ok("<update available='0'/>");
        ModalWatcher watcher;
        auto window = makeWindow(kind);
        // The spy has to be connected before the request goes out, or it could miss the result.
        QSignalSpy results(Framework::applicationUpdate(), &ZrApplicationUpdate::appUpdateCheckResult);
        QString reason;
        QVERIFY(Framework::applicationUpdate()->sendCheckUpdateRequest(reason));
        // wait() reacts to signals that arrive while it runs, so the result must come through the
        // event loop, after sendCheckUpdateRequest() has returned.
        QVERIFY(results.wait(5000));
        // The signal alone does not prove silence: a dialog could still follow it, so the event
        // loop runs a little longer before the list is compared.
        QTest::qWait(100);
        QCOMPARE(watcher.classNames(), QStringList());
    }

    // Both numbers are positions in the window list that aCheckAnswersOnce() builds: 0 is the
    // frameless, 1 the native and 2 the hosting window. Changing that order changes the meaning of
    // the rows. In the manual rows the asker is deliberately not the active window, so the two
    // possible owners can be told apart.
    void aCheckAnswersOnce_data()
    {
        QTest::addColumn<int>("asker"); // the window that asked, -1 for a timed check
        QTest::addColumn<int>("active");
        QTest::addColumn<bool>("newVersion");
        QTest::addColumn<QStringList>("dialogs");
        const QStringList prompt{"ZrUpdateDialog"};
        const QStringList told{"ZrProgressDialog", "ZrMessageBox"};
        QTest::newRow("timed, frameless window active") << -1 << 0 << true << prompt;
        QTest::newRow("timed, native window active") << -1 << 1 << true << prompt;
        QTest::newRow("timed, hosting window active") << -1 << 2 << true << prompt;
        QTest::newRow("manual from the native window")
            << 1 << 2 << true << QStringList{"ZrProgressDialog", "ZrUpdateDialog"};
        QTest::newRow("manual from the hosting window, nothing new") << 2 << 0 << false << told;
        QTest::newRow("manual from the frameless window, nothing new") << 0 << 1 << false << told;
    }

    // All three windows are alive and receive the same result, yet one dialog may tell the user
    // about it. The test checks both that there is a single answer and which window owns it.
    void aCheckAnswersOnce()
    {
        QFETCH(int, asker);
        QFETCH(int, active);
        QFETCH(bool, newVersion);
        QFETCH(QStringList, dialogs);
        m_server->response =
            TestHttpServer::ok(newVersion ? positiveAnswer() : QByteArray("<update available='0'/>"));
        UrlRecorder recorder;
        ModalWatcher watcher;
        QList<QWidget *> owners;
        // Reads the parent before rejecting, while the dialog is certain to exist. It is
        // registered for the two answering dialogs but not for the progress dialog, so owners gets
        // one entry per answer.
        const auto recordOwner = [&owners](QDialog *dialog) {
            owners << dialog->parentWidget();
            dialog->reject();
        };
        watcher.actions.insert(QStringLiteral("ZrProgressDialog"), [](QDialog *) {});
        watcher.actions.insert(QStringLiteral("ZrUpdateDialog"), recordOwner);
        watcher.actions.insert(QStringLiteral("ZrMessageBox"), recordOwner);
        std::vector<std::unique_ptr<AnyWindow>> windows;
        for (const char *kind : {"framed", "native", "hosted"}) {
            windows.push_back(makeWindow(QLatin1String(kind)));
            windows.back()->widget()->show();
            QVERIFY(QTest::qWaitForWindowExposed(windows.back()->widget()));
        }
        QWidget *activeWindow = windows[active]->widget();
        activeWindow->activateWindow();
        // Activation takes effect later, through the window system. It must have settled before
        // the check starts, because the timed rows expect the active window to own the prompt.
        QTRY_COMPARE(QApplication::activeWindow(), activeWindow);
        if (asker >= 0) {
            windows[asker]->update();
        } else {
            QString reason;
            QVERIFY(Framework::applicationUpdate()->sendCheckUpdateRequest(reason));
        }
        QTRY_COMPARE_WITH_TIMEOUT(watcher.classNames(), dialogs, 5000);
        QTest::qWait(1200); // a prompt waiting for another dialog would be here by now
        QCOMPARE(watcher.classNames(), dialogs);
        // With asker 1 and active 2 the owner must be windows[1]; with asker -1 and active 0 it
        // must be windows[0]. A second answer would make the list longer and fail as well.
        QCOMPARE(owners, QList<QWidget *>{windows[asker >= 0 ? asker : active]->widget()});
    }

    void aPromptWaitsForTheAboutDialog()
    {
        m_server->response = TestHttpServer::ok(positiveAnswer());
        ModalWatcher watcher;
        qint64 aboutClosedAt = -1;
        QSignalSpy results(Framework::applicationUpdate(), &ZrApplicationUpdate::appUpdateCheckResult);
        // The about box stays until the automatic check has reported, and a moment more.
        watcher.actions.insert(QStringLiteral("ZrAboutDlg"), [&](QDialog *about) {
            QString reason;
            Framework::applicationUpdate()->sendCheckUpdateRequest(reason);
            // The zero timer lets the watcher's action return before the waiting starts. The
            // dialog pointer is copied because the parameter is gone when the timer fires, and the
            // dialog is also the context object, so the timer is dropped if the dialog is
            // destroyed first.
            QTimer::singleShot(0, about, [&, about] {
                QTRY_VERIFY_WITH_TIMEOUT(results.count() == 1, 5000);
                QTest::qWait(300);
                aboutClosedAt = watcher.elapsedMs();
                about->reject();
            });
        });
        FramedWindow window;
        window.show();
        window.on_about();
        QTRY_COMPARE_WITH_TIMEOUT(watcher.classNames(), (QStringList{"ZrAboutDlg", "ZrUpdateDialog"}), 5000);
        // A prompt shown 800 ms after the about box closed gives 800 and passes; one shown while
        // the box was still open gives a negative number and fails. The upper limit makes sure the
        // waiting prompt comes soon.
        const qint64 delay = watcher.seen.last().shownAtMs - aboutClosedAt;
        QVERIFY2(delay >= 0 && delay <= 1500, qPrintable(QString::number(delay)));
        // The hook runs once in total, so waiting for the other dialog must not call it again and
        // again.
        QCOMPARE(window.promptHookRuns, 1);
    }

    void lockedWindowsIgnoreResults_data() { addKinds(); }
    void lockedWindowsIgnoreResults()
    {
        QFETCH(QString, kind);
        m_server->response = TestHttpServer::ok(positiveAnswer());
        ModalWatcher watcher;
        auto window = makeWindow(kind);
        window->setLocked(true);
        QSignalSpy results(Framework::applicationUpdate(), &ZrApplicationUpdate::appUpdateCheckResult);
        QString reason;
        QVERIFY(Framework::applicationUpdate()->sendCheckUpdateRequest(reason));
        // The check itself still runs and emits its result while the window is locked. It is the
        // dialog that has to stay away.
        QVERIFY(results.wait(5000));
        QTest::qWait(1200);
        QCOMPARE(watcher.classNames(), QStringList());
    }

    void cancellingDropsTheRequest()
    {
        m_server->behaviour = TestHttpServer::Behaviour::NeverAnswer;
        ModalWatcher watcher;
        watcher.actions.insert(QStringLiteral("ZrProgressDialog"), [](QDialog *progress) {
            QTimer::singleShot(100, progress, [progress] {
                progress->findChild<QAbstractButton *>(QStringLiteral("btnCancel"))->click();
            });
        });
        QSignalSpy results(Framework::applicationUpdate(), &ZrApplicationUpdate::appUpdateCheckResult);
        FramedWindow window;
        window.on_update();
        // A plain comparison without polling: the progress dialog must have been listed by the
        // time on_update() returns.
        QCOMPARE(watcher.classNames(), QStringList{"ZrProgressDialog"});
        QTRY_COMPARE(m_server->requests.size(), 1);
        QTest::qWait(200);
        // Cancelling counts neither as a result nor as a failure, so no signal is emitted and no
        // message box follows during the wait.
        QCOMPARE(results.count(), 0);
        QCOMPARE(watcher.classNames(), QStringList{"ZrProgressDialog"});
    }

    void aWindowClosedWhileItChecksIsNoCrash()
    {
        m_server->behaviour = TestHttpServer::Behaviour::NeverAnswer;
        ModalWatcher watcher;
        QPointer<FramedWindow> window = new FramedWindow;
        // The lambda copies the QPointer, so the window must be created before this line. The copy
        // turns null when the window is destroyed, which guards against a second deletion request.
        watcher.actions.insert(QStringLiteral("ZrProgressDialog"), [window](QDialog *) {
            if (window)
                window->deleteLater();
        });
        window->on_update();
        // The window may be destroyed while its own on_update() is still running, so from here on
        // just the QPointer is looked at. The test needs no delete of its own.
        QTRY_VERIFY(!window);
        QCOMPARE(watcher.classNames(), QStringList{"ZrProgressDialog"});
    }

    void promptsCanBeHeldBackOrTakenOver()
    {
        m_server->response = TestHttpServer::ok(positiveAnswer());
        ModalWatcher watcher;
        FramedWindow window;
        window.setNeedCheckWhenClose(false);
        QVERIFY(!window.isNeedCheckWhenClose());
        // The result is handed to the window directly, without a request. With the setting off, it
        // must not lead to a prompt.
        window.onAppUpdateCheckResult(true, QString());
        QTest::qWait(50);
        QCOMPARE(watcher.classNames(), QStringList());
        window.setNeedCheckWhenClose(true);
        window.takeOverPrompt = true;
        window.showUpdateDialog();
        // The count covers both halves of the test: 1 means that the held-back result did not
        // reach the hook and that showUpdateDialog() ran it once.
        QCOMPARE(window.promptHookRuns, 1);
        QTest::qWait(50);
        QCOMPARE(watcher.classNames(), QStringList());
    }

    void opensOnlyWebDownloadLinks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<bool>("opened");
        for (const char *kind : {"framed", "hosted"}) {
            QTest::addRow("%s: https", kind) << kind << QByteArray("https://example.com/a.exe") << true;
            QTest::addRow("%s: http", kind) << kind << QByteArray("http://example.com/a.exe") << true;
            QTest::addRow("%s: file", kind) << kind << QByteArray("file:///etc/passwd") << false;
            QTest::addRow("%s: javascript", kind) << kind << QByteArray("javascript:alert(1)") << false;
        }
    }

    // The prompt appears and its button is pressed in every row; the scheme decides just whether
    // the link is opened. An https link must be recorded once and unchanged, a file link not at
    // all.
    void opensOnlyWebDownloadLinks()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, link);
        QFETCH(bool, opened);
        m_server->response = TestHttpServer::ok(positiveAnswer(link));
        UrlRecorder recorder;
        ModalWatcher watcher;
        watcher.actions.insert(QStringLiteral("ZrUpdateDialog"), pressUpdateNow);
        auto window = makeWindow(kind);
        // The user is in the application: a timed check's prompt would otherwise wait
        // until the application is active again (on a window system that says so).
        window->widget()->show();
        window->widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window->widget()));
        QString reason;
        QVERIFY(Framework::applicationUpdate()->sendCheckUpdateRequest(reason));
        QTRY_COMPARE_WITH_TIMEOUT(watcher.classNames(), QStringList{"ZrUpdateDialog"}, 5000);
        // Gives a link that should stay closed time to reach the recorder, so that a count of 0
        // means something.
        QTest::qWait(50);
        QCOMPARE(recorder.urls.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(recorder.urls.first(), QUrl(QString::fromLatin1(link)));
    }

    // "starts" is what the fake platform is told about launching, "started" is whether the
    // installer is expected to be handed to it at all. The third row has started true and starts
    // false: the file passes the digest check, is handed over, and the launch then fails.
    void updateNowRunsOnlyAVerifiedInstaller_data()
    {
        QTest::addColumn<bool>("rightDigest");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("started");
        QTest::newRow("verified and started") << true << true << true;
        QTest::newRow("wrong digest: deleted, never started") << false << true << false;
        QTest::newRow("verified, but the system cannot start it") << true << false << true;
    }

    void updateNowRunsOnlyAVerifiedInstaller()
    {
        QFETCH(bool, rightDigest);
        QFETCH(bool, starts);
        QFETCH(bool, started);
        FakePlatform platform;
        platform.platformName = QStringLiteral("linux");
        platform.installerStarts = starts;
        FileServer files;
        QVERIFY(files.listen());
        files.content = QByteArray(300000, 'i');
        QByteArray digest = QCryptographicHash::hash(files.content, QCryptographicHash::Sha256);
        if (!rightDigest)
            digest[3] = char(digest.at(3) ^ 0x40);
        // Puts the installer element just before the closing tag. Its size must equal the length
        // of the served content, 300000 bytes, so that the digest is the one thing that differs
        // between the good and the bad rows.
        m_server->response = TestHttpServer::ok(QByteArray(positiveAnswer())
                                                    .replace("</update>", "<installer url='" + files.url().toLatin1()
                                                                              + "' size='300000' sha256='" + digest.toHex()
                                                                              + "' quit='0'/></update>"));
        UrlRecorder recorder;
        ModalWatcher watcher;
        watcher.actions.insert(QStringLiteral("ZrProgressDialog"), [](QDialog *) {});
        watcher.actions.insert(QStringLiteral("ZrUpdateDialog"), pressUpdateNow);
        // The download window ends by itself when the download does.
        watcher.actions.insert(QStringLiteral("ZrPrivate::DownloadDialog"), [](QDialog *) {});
        auto window = makeWindow(QStringLiteral("framed"));
        window->widget()->show();
        window->update();
        // The message box is expected unless the installer was both handed over and launched: a
        // wrong digest leads to it through started, a failed launch through starts.
        const QStringList expected = started && starts
            ? QStringList{"ZrProgressDialog", "ZrUpdateDialog", "ZrPrivate::DownloadDialog"}
            : QStringList{"ZrProgressDialog", "ZrUpdateDialog", "ZrPrivate::DownloadDialog", "ZrMessageBox"};
        QTRY_COMPARE_WITH_TIMEOUT(watcher.classNames(), expected, 10000);
        QTest::qWait(50);
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/updates");
        if (started) {
            QCOMPARE(platform.installersStarted, QStringList{folder + QStringLiteral("/setup.run")});
            // Also runs for the row whose launch fails, so a verified file has to remain on disk,
            // complete, even then.
            QFile installer(platform.installersStarted.first());
            QVERIFY(installer.open(QIODevice::ReadOnly));
            QCOMPARE(installer.readAll(), files.content);
        } else {
            QVERIFY(platform.installersStarted.isEmpty());
            // After a wrong digest nothing may have been handed to the platform, no file may be
            // left in the folder, and the user must be told why.
            QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
            QVERIFY(watcher.seen.last().texts.contains(
                QStringLiteral("The downloaded file is damaged or not the announced one. It was deleted.")));
        }
        // The installer replaces the browser link.
        QVERIFY(recorder.urls.isEmpty());
        QDir(folder).removeRecursively();
    }

private:
    // Created by init() and released by cleanup(), so each data row starts with an empty request
    // list and default behaviour.
    std::unique_ptr<TestHttpServer> m_server;
};

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT classes are defined in a source file, not in a header.
QTEST_MAIN(tst_MainWindowUpdate)
#include "tst_mainwindowupdate.moc"
