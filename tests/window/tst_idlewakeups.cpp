#include "ZrWidgetBase.h"
#include "ZrWidgetFrame.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A framed window as an application builds it: frame, title bar, background, mask.
class FramedWidget : public ZrWidgetBase
{
    Q_OBJECT

public:
    FramedWidget()
        : ZrWidgetBase(nullptr, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    {
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        auto *client = new QFrame(this);
        client->setObjectName(QStringLiteral("zrWidgetExClient"));
        auto *inner = new QVBoxLayout(client);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(new QLabel(QStringLiteral("content"), client));
        outer->addWidget(client);
        postCreateDerivedWidget(true, false, nullptr);
    }
};

// Counts the timer events delivered to a window and everything it owns.
class TimerEventCounter : public QObject
{
public:
    explicit TimerEventCounter(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~TimerEventCounter() override { qApp->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            for (QObject *o = watched; o; o = o->parent()) {
                if (o == m_window) {
                    ++count;
                    break;
                }
            }
        }
        return false;
    }

private:
    QWidget *const m_window;
};

void pointerEnters(QWidget *window, const QPoint &pos)
{
    QCursor::setPos(window->screen(), window->mapToGlobal(pos));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window, &enter);
}

void pointerLeaves(QWidget *window)
{
    QCursor::setPos(window->screen(), window->mapToGlobal(QPoint(-200, -200)));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window, &leave);
}

} // namespace

class tst_IdleWakeups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void idleFramedWindowHasNoTimerEvents_data();
    void idleFramedWindowHasNoTimerEvents();
    void restoredUnderARestingPointerShowsTheZoneCursor();
};

void tst_IdleWakeups::idleFramedWindowHasNoTimerEvents_data()
{
    QTest::addColumn<QString>("history");
    QTest::newRow("never hovered") << QStringLiteral("none");
    QTest::newRow("hovered at an edge, then left") << QStringLiteral("edge");
    QTest::newRow("maximised under the pointer") << QStringLiteral("maximised");
}

void tst_IdleWakeups::idleFramedWindowHasNoTimerEvents()
{
    QFETCH(QString, history);
    FramedWidget window;
    window.setGeometry(300, 300, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (history == QLatin1String("edge")) {
        pointerEnters(&window, QPoint(0, 100));
        QTRY_COMPARE(window.cursor().shape(), Qt::SizeHorCursor);
        pointerLeaves(&window);
        // The poll takes the resize cursor back, then stops.
        QTRY_COMPARE(window.cursor().shape(), Qt::ArrowCursor);
    } else if (history == QLatin1String("maximised")) {
        pointerEnters(&window, QPoint(150, 100));
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
    }

    // Whatever was under way settles (the last poll, a deferred work-area check).
    QTest::qWait(1000);
    TimerEventCounter counter(&window);
    QTest::qWait(3000);
    QCOMPARE(counter.count, 0);
}

// A maximised window stops the poll; restored under a pointer that does not move, it
// polls again, so the edge under the pointer still shows its cursor.
void tst_IdleWakeups::restoredUnderARestingPointerShowsTheZoneCursor()
{
    FramedWidget window;
    window.setGeometry(300, 300, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(&window, QPoint(150, 100));
    QTRY_VERIFY(window.underMouse());
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.geometry(), QRect(300, 300, 300, 200));
    QCursor::setPos(window.screen(), window.mapToGlobal(QPoint(299, 100)));
    QTRY_COMPARE(window.cursor().shape(), Qt::SizeHorCursor);
}

QTEST_MAIN(tst_IdleWakeups)
#include "tst_idlewakeups.moc"
