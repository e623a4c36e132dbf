#include "dialogfixtures.h"
#include "modaldriver.h"

#include <ZrWaitingBar.h>
#include <ZrWaitingWidget.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The macro is pasted to the path at compile time, so the build has to define it as a quoted
// string.
QString waitingGif()
{
    return QStringLiteral(FRAMEWORK_SOURCE_DIR "/examples/demo/skin/Daylight/Framework/images/waiting.gif");
}

// Counts every timer event the application delivers, whoever receives it: the
// movie that plays an animation is no child of the window that shows it.
class TimerEventCounter : public QObject
{
public:
    TimerEventCounter() { qApp->installEventFilter(this); }
    ~TimerEventCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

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
    void backgroundIsTranslucentOnlyWhereWindowsAreComposed_data();
    void backgroundIsTranslucentOnlyWhereWindowsAreComposed();
    void aHiddenBarDoesNotAnimate();
    void theFileIsReadOnce();
};

void tst_Waiting::cleanup()
{
    // Widgets local to a test are already destroyed here, so this catches a window that outlives
    // its test.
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
    // exec() below blocks, so the attempts are queued first and run once its event loop turns.
    QTimer::singleShot(0, &waiting, [&waiting, &stillOpen] {
        QTest::keyClick(&waiting, Qt::Key_Escape);
        waiting.reject();
        waiting.done(3);
        waiting.accept();
        waiting.close();
        // Recorded here and checked after exec(), because a failing QVERIFY would only leave the
        // lambda.
        stillOpen = waiting.isVisible();
        // The delay keeps exec() running past the refused closes. Its Accepted result then shows
        // that done(3) left no trace.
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
    // It plays once it is shown; resize events reach a widget once it is shown too.
    QCOMPARE(label->movie()->state(), QMovie::NotRunning);
    waiting.show();
    QCOMPARE(label->movie()->state(), QMovie::Running);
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
    bar.show();
    bar.setMovieImage(waitingGif());
    QMovie *first = bar.movie();
    QTRY_VERIFY(first->currentFrameNumber() > 0);
    bar.setMovieImage(waitingGif());
    QVERIFY(bar.movie());
    QVERIFY(bar.movie()->currentFrameNumber() <= 0);
    QCOMPARE(bar.movie()->state(), QMovie::Running);
    bar.hide();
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
    // A movie object exists even for a missing file, so callers have to ask isValid() rather than
    // test for null.
    QVERIFY(bar.movie());
    QVERIFY(!bar.movie()->isValid());
    bar.show();
    QApplication::processEvents();
    bar.hide();
}

void tst_Waiting::skinSetsTheAnimation()
{
    // One arg() call fills both %1 places. ensurePolished() then applies the qproperty values
    // without showing the widgets.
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

// The offscreen platform, like an X server without a compositing manager, shows no
// translucent window: a skin's transparent background is painted over opaquely (a
// ring on a black square otherwise), in the parent window's colour or the palette's.
// Qt's windows platform composes every window (the desktop window manager): there the
// widget keeps the skin's background as it stands, transparent pixels included.
void tst_Waiting::backgroundIsTranslucentOnlyWhereWindowsAreComposed_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<QColor>("opaque");
    QTest::addColumn<QColor>("composed");
    const QString transparent = QStringLiteral("ZrWaitingWidget { background: transparent; }");
    QTest::newRow("transparent skin, parent window")
        << transparent << true << QColor(0x33, 0x66, 0x99) << QColor(0, 0, 0, 0);
    QTest::newRow("transparent skin, no parent")
        << transparent << false << QApplication::palette().color(QPalette::Window) << QColor(0, 0, 0, 0);
    QTest::newRow("half-transparent skin, parent window")
        << QStringLiteral("ZrWaitingWidget { background: rgba(255, 0, 0, 80); }") << true
        << QColor(0x33, 0x66, 0x99) << QColor(255, 0, 0, 80);
    QTest::newRow("opaque skin: its own colour")
        << QStringLiteral("ZrWaitingWidget { background: #20a040; }") << true << QColor(0x20, 0xa0, 0x40)
        << QColor(0x20, 0xa0, 0x40);
}

void tst_Waiting::backgroundIsTranslucentOnlyWhereWindowsAreComposed()
{
    QFETCH(QString, sheet);
    QFETCH(bool, withParent);
    QFETCH(QColor, opaque);
    QFETCH(QColor, composed);
    const bool composing = QGuiApplication::platformName() == QLatin1String("windows");
    qApp->setStyleSheet(sheet + QStringLiteral(" #owner { background: #336699; }"));
    QWidget owner;
    owner.setObjectName(QStringLiteral("owner"));
    owner.resize(200, 200);
    if (withParent) {
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
    }
    ZrWaitingWidget waiting(withParent ? &owner : nullptr);
    waiting.setWaitingImage(waitingGif());
    waiting.resize(64, 64);
    waiting.show();
    QVERIFY(QTest::qWaitForWindowExposed(&waiting));
    QCOMPARE(waiting.testAttribute(Qt::WA_TranslucentBackground), composing);
    const QImage shot = waiting.grab().toImage();
    // A corner, outside the ring.
    const QColor corner = shot.pixelColor(1, 1);
    if (composing) {
        // Premultiplied pixels: the colour of a partly transparent one is rounded.
        QCOMPARE(corner.alpha(), composed.alpha());
        if (composed.alpha() > 0)
            QVERIFY2(qAbs(corner.red() - composed.red()) <= 2 && qAbs(corner.green() - composed.green()) <= 2
                         && qAbs(corner.blue() - composed.blue()) <= 2,
                     qPrintable(corner.name(QColor::HexArgb)));
    } else {
        QCOMPARE(corner, opaque);
    }
    waiting.closeDialog();
    owner.hide();
}

// A waiting bar on a page that is not shown (a tab, a stacked page) plays nothing:
// its window, at rest, is woken by no timer at all; shown, it plays; hidden again, it
// pauses.
void tst_Waiting::aHiddenBarDoesNotAnimate()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *pages = new QStackedWidget(&window);
    layout->addWidget(pages);
    pages->addWidget(new QLabel(QStringLiteral("first page"), pages));
    auto *bar = new ZrWaitingBar(pages);
    pages->addWidget(bar);
    bar->setMovieImage(waitingGif());
    window.resize(300, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!bar->isVisible());

    TimerEventCounter counter;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000)
        QTest::qWait(50);
    QCOMPARE(counter.count, 0);
    QCOMPARE(bar->movie()->state(), QMovie::NotRunning);

    pages->setCurrentWidget(bar);
    QCOMPARE(bar->movie()->state(), QMovie::Running);
    QTRY_VERIFY(bar->movie()->currentFrameNumber() > 0);
    pages->setCurrentIndex(0);
    QCOMPARE(bar->movie()->state(), QMovie::Paused);
    counter.count = 0;
    QTest::qWait(500);
    QCOMPARE(counter.count, 0);

    // A minimised window hides its children as well.
    pages->setCurrentWidget(bar);
    QCOMPARE(bar->movie()->state(), QMovie::Running);
    window.hide();
    QCOMPARE(bar->movie()->state(), QMovie::Paused);
}

// The animation is read when it is set: it plays on, loop after loop, even once the
// file is gone (a movie on the file itself would reopen it at every loop).
void tst_Waiting::theFileIsReadOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("waiting.gif"));
    QVERIFY(QFile::copy(waitingGif(), copy));
    ZrWaitingBar bar;
    bar.resize(40, 40);
    bar.show();
    bar.setMovieImage(copy);
    QVERIFY(bar.movie()->isValid());
    const int frames = bar.movie()->frameCount();
    QVERIFY(frames > 1);
    QVERIFY(QFile::remove(copy));

    QSignalSpy changed(bar.movie(), &QMovie::frameChanged);
    // Two whole loops, and it still plays.
    QTRY_VERIFY_WITH_TIMEOUT(changed.count() > 2 * frames, 10000);
    QCOMPARE(bar.movie()->state(), QMovie::Running);
    QCOMPARE(bar.movieImage(), copy);
    bar.hide();
}

QTEST_MAIN(tst_Waiting)
#include "tst_waiting.moc"
