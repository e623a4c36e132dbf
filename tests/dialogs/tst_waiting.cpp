#include "dialogfixtures.h"
#include "modaldriver.h"

#include <ZrWaitingBar.h>
#include <ZrWaitingWidget.h>

#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

QString waitingGif()
{
    return QStringLiteral(FRAMEWORK_SOURCE_DIR "/examples/demo/skin/Daylight/Framework/images/waiting.gif");
}

} // namespace

class tst_Waiting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void waitingWidgetRefusesEveryCloseButItsOwn();
    void waitingWidgetFillsItselfWithTheAnimation();
    void barScalesTheAnimationToItsSize();
    void settingTheSamePathRestartsTheAnimation();
    void withoutAnImageResizesDoNothing();
    void unreadableFileShowsNothing();
    void skinSetsTheAnimation();
};

void tst_Waiting::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
    qApp->setStyleSheet(QString());
}

void tst_Waiting::waitingWidgetRefusesEveryCloseButItsOwn()
{
    ZrWaitingWidget waiting;
    QCOMPARE(waiting.objectName(), QStringLiteral("ZrWaitingWidget"));
    QVERIFY(waiting.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(waiting.size(), QSize(100, 100));
    bool stillOpen = false;
    QTimer::singleShot(0, &waiting, [&waiting, &stillOpen] {
        QTest::keyClick(&waiting, Qt::Key_Escape);
        waiting.reject();
        waiting.done(3);
        waiting.accept();
        waiting.close();
        stillOpen = waiting.isVisible();
        QTimer::singleShot(20, &waiting, [&waiting] { waiting.closeDialog(); });
    });
    QCOMPARE(waiting.exec(), int(QDialog::Accepted));
    QVERIFY(stillOpen);
    // Closing stays allowed once it was.
    waiting.show();
    waiting.reject();
    QVERIFY(!waiting.isVisible());
}

void tst_Waiting::waitingWidgetFillsItselfWithTheAnimation()
{
    ZrWaitingWidget waiting;
    auto *label = waiting.findChild<QLabel *>(QStringLiteral("labelMovie"));
    QVERIFY(label);
    QVERIFY(!label->movie());
    waiting.setWaitingImage(waitingGif());
    QCOMPARE(waiting.waitingImage(), waitingGif());
    QVERIFY(label->movie());
    QCOMPARE(label->movie()->scaledSize(), QSize(100, 100));
    QCOMPARE(label->movie()->state(), QMovie::Running);
    // Resize events reach a widget once it is shown.
    waiting.show();
    waiting.resize(160, 120);
    QCOMPARE(label->geometry(), QRect(0, 0, 160, 120));
    QCOMPARE(label->movie()->scaledSize(), QSize(160, 120));
    waiting.closeDialog();
}

void tst_Waiting::barScalesTheAnimationToItsSize()
{
    // A bar lives in a window: a top-level one of 50 pixels would be widened to the
    // system's smallest window (Windows).
    QWidget window;
    window.resize(300, 100);
    ZrWaitingBar bar(&window);
    QVERIFY(bar.objectName().isEmpty());
    bar.resize(50, 10);
    window.show();
    bar.setMovieImage(waitingGif());
    QCOMPARE(bar.movie()->scaledSize(), QSize(50, 10));
    bar.resize(200, 20);
    // Stretched, not kept in proportion.
    QCOMPARE(bar.movie()->scaledSize(), QSize(200, 20));
    QCOMPARE(bar.movie()->state(), QMovie::Running);
    QTRY_VERIFY(!bar.movie()->currentPixmap().isNull());
    QCOMPARE(bar.movie()->currentPixmap().size(), QSize(200, 20));
    window.hide();
}

void tst_Waiting::settingTheSamePathRestartsTheAnimation()
{
    ZrWaitingBar bar;
    bar.resize(32, 32);
    bar.setMovieImage(waitingGif());
    QMovie *first = bar.movie();
    QTRY_VERIFY(first->currentFrameNumber() > 0);
    bar.setMovieImage(waitingGif());
    QVERIFY(bar.movie());
    QVERIFY(bar.movie()->currentFrameNumber() <= 0);
    QCOMPARE(bar.movie()->state(), QMovie::Running);
}

void tst_Waiting::withoutAnImageResizesDoNothing()
{
    ZrWaitingBar bar;
    bar.resize(80, 20);
    QVERIFY(!bar.movie());
    ZrWaitingWidget waiting;
    waiting.resize(50, 50);
    QVERIFY(!waiting.findChild<QLabel *>(QStringLiteral("labelMovie"))->movie());
}

void tst_Waiting::unreadableFileShowsNothing()
{
    ZrWaitingBar bar;
    bar.resize(40, 10);
    bar.setMovieImage(QStringLiteral("/nonexistent/waiting.gif"));
    QVERIFY(bar.movie());
    QVERIFY(!bar.movie()->isValid());
    bar.show();
    QApplication::processEvents();
    bar.hide();
}

void tst_Waiting::skinSetsTheAnimation()
{
    qApp->setStyleSheet(QStringLiteral("ZrWaitingBar { qproperty-movieImage: \"%1\"; }"
                                       "ZrWaitingWidget { qproperty-waitingImage: \"%1\"; }")
                            .arg(waitingGif()));
    ZrWaitingBar bar;
    bar.ensurePolished();
    QCOMPARE(bar.movieImage(), waitingGif());
    ZrWaitingWidget waiting;
    waiting.ensurePolished();
    QCOMPARE(waiting.waitingImage(), waitingGif());
}

QTEST_MAIN(tst_Waiting)
#include "tst_waiting.moc"
