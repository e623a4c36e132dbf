/*
 * A local HTTP server offers version 3.0.0 to an update check while no window is shown yet, and a
 * modal watcher records the dialogs that open. The case first lets the check run with the
 * application inactive and expects no dialog, then shows and activates the main window and expects
 * the update dialog.
 */
#include "appfixture.h"
#include "modalwatcher.h"
#include "testhttpserver.h"

#include <ZrApplicationUpdate.h>
#include <ZrDialogBase.h>
#include <ZrMainWindowBase.h>

#include <QApplication>
#include <QFrame>
#include <QMenuBar>
#include <QSettings>

// A timed check's prompt does not take the focus from another application: it waits
// until the user comes back. A suite of its own, because the application is
// inactive only until its first window was active.
class tst_UpdateFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timedPromptWaitsUntilTheApplicationIsActive()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        server.response = TestHttpServer::ok("<update available='1'><version head='3.0.0'/>"
                                             "<download url='https://example.com/acme-3.0.0.exe'/>"
                                             "<history>notes</history></update>");
        ProductTraits traits;
        traits.updateUrl = server.url();
        TestApplication::layOut(traits);
        TestApplication::init();
        QVERIFY(Framework::applicationUpdate());

        ModalWatcher watcher;
        ZrMainWindowBase window;
        auto *client = new QFrame(&window);
        client->setObjectName(QStringLiteral("zrMainWindowClient"));
        auto *bar = new QMenuBar(client);
        window.appendStandardMenus(bar);
        window.postCreateDerivedMainWindow(true, true, bar);
        // The premise of the case: in an application that is already active, the quiet phase below
        // would prove nothing.
        QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);

        QString reason;
        QVERIFY(Framework::applicationUpdate()->sendCheckUpdateRequest(reason));
        // The pause starts only once the request has reached the server. Otherwise an empty list
        // could just mean that the check had not gone out yet.
        QTRY_COMPARE(server.requests.size(), 1);
        QTest::qWait(1500);
        QVERIFY2(watcher.seen.isEmpty(), "no prompt while another application has the focus");

        window.show();
        window.activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(watcher.classNames(), QStringList{"ZrUpdateDialog"}, 5000);

        QSettings().clear();
        Framework::uninit();
        TestApplication::removeProduct();
        QCOMPARE(ZrDialogBase::getPopupDialogCount(), 0);
    }
};

QTEST_MAIN(tst_UpdateFocus)
#include "tst_updatefocus.moc"
