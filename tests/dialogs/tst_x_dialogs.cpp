// The standard dialogs under a real X server and window manager, where a modal
// dialog's window is mapped, stacked and answered as on a desktop. Run through
// scripts/run-with-openbox.sh.

#include "fakeplatform.h"
#include "modaldriver.h"

#include <ZrMessageBox.h>
#include <ZrResourceMgr.h>
#include <ZrWaitingWidget.h>

#include "windowsystem_p.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace {

// The window manager's view of a window's state (_NET_WM_STATE), through xprop.
QString netWmState(const QWidget *window)
{
    // Runs the tool as a separate process on the native window id. If it cannot be started, the
    // output stays empty and the caller's check for the state fails.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_NET_WM_STATE")});
    xprop.waitForFinished(5000);
    return QString::fromLatin1(xprop.readAllStandardOutput());
}

} // namespace

class tst_XDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase() { ZrResourceMgr::release(); }
    void cleanup()
    {
        // Comes first, so a driver that expired is reported before any window it may have left
        // open.
        QVERIFY(!m_driver.expired());
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
    }

    void messageBoxIsMappedAboveAndAnswers_data();
    void messageBoxIsMappedAboveAndAnswers();
    void theWaitingIndicatorIsNoBlackSquare();

private:
    FakePlatform m_platform;
    ModalDriver m_driver;
};

void tst_XDialogs::messageBoxIsMappedAboveAndAnswers_data()
{
    QTest::addColumn<QString>("parentState");
    QTest::newRow("no parent") << "none";
    QTest::newRow("visible parent") << "visible";
    QTest::newRow("minimised parent") << "minimised";
    // This parent is created but never shown, since neither branch in the test matches "hidden".
    QTest::newRow("hidden parent") << "hidden";
}

void tst_XDialogs::messageBoxIsMappedAboveAndAnswers()
{
    QFETCH(QString, parentState);
    std::unique_ptr<QWidget> parent;
    // With "none" the pointer stays null and is passed on as no parent.
    if (parentState != QLatin1String("none")) {
        parent = std::make_unique<QWidget>();
        parent->resize(300, 200);
        if (parentState == QLatin1String("visible")) {
            parent->show();
            QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
        } else if (parentState == QLatin1String("minimised")) {
            parent->show();
            QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
            // The window is exposed before it is minimised. The window manager answers
            // asynchronously, hence the wait.
            parent->showMinimized();
            QTRY_VERIFY(parent->isMinimized());
        }
    }
    bool exposed = false;
    QString state;
    // Registered beforehand, because information() blocks until the box is answered. The callback
    // runs while the box is open.
    m_driver.whenShown<ZrMessageBox>(
        [&exposed, &state](ZrMessageBox *box) {
            // Both findings are stored and checked later: a failing QVERIFY here would leave the
            // callback before the click and the box unanswered.
            exposed = QTest::qWaitForWindowExposed(box);
            state = netWmState(box);
            // The click comes last because it closes the box, and the state has to be read while
            // the window is mapped.
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        },
        10000);
    QCOMPARE(ZrMessageBox::information(parent.get(), QStringLiteral("Under openbox"), QStringLiteral("Text")),
             QDialogButtonBox::Ok);
    QVERIFY(exposed);
    QVERIFY2(state.contains(QLatin1String("_NET_WM_STATE_ABOVE")), qPrintable(state));
}

// An X server without a compositing manager shows a translucent window's clear
// pixels black: the waiting indicator under a skin with a transparent background is
// painted on the palette's colour instead, as the screen shows it.
void tst_XDialogs::theWaitingIndicatorIsNoBlackSquare()
{
    QVERIFY(!ZrPrivate::translucentWindowsShown()); // openbox composes nothing
    qApp->setStyleSheet(QStringLiteral("ZrWaitingWidget { background: transparent; }"));
    ZrWaitingWidget waiting;
    waiting.setWaitingImage(
        QStringLiteral(FRAMEWORK_SOURCE_DIR "/examples/demo/skin/Daylight/Framework/images/waiting.gif"));
    waiting.setGeometry(100, 100, 64, 64);
    waiting.show();
    QVERIFY(QTest::qWaitForWindowExposed(&waiting));
    const QColor expected = QApplication::palette().color(QPalette::Window);
    QTRY_COMPARE(
        waiting.screen()->grabWindow(0, waiting.x() + 1, waiting.y() + 1, 1, 1).toImage().pixelColor(0, 0),
        expected);
    waiting.closeDialog();
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(tst_XDialogs)
#include "tst_x_dialogs.moc"
