#include "ZrMainWindowBase.h"
#include "ZrWidgetBase.h"
#include "ZrWidgetFrame.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The form of a framed window: its client frame `clientName` holding some content.
void buildForm(QWidget *window, const QString &clientName)
{
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *client = new QFrame(window);
    client->setObjectName(clientName);
    auto *inner = new QVBoxLayout(client);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(new QLabel(QStringLiteral("content"), client));
    outer->addWidget(client);
}

// A framed window as an application builds it: frame, title bar, background, mask.
class FramedWidget : public ZrWidgetBase
{
    Q_OBJECT

public:
    FramedWidget()
        : ZrWidgetBase(nullptr, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    {
        buildForm(this, QStringLiteral("zrWidgetExClient"));
        postCreateDerivedWidget(true, false, nullptr);
    }
};

// A main window with the standard menus in its extended title bar.
class FramedMainWindow : public ZrMainWindowBase
{
    Q_OBJECT

public:
    FramedMainWindow()
    {
        buildForm(this, QStringLiteral("zrMainWindowClient"));
        auto *bar = new QMenuBar(this);
        appendStandardMenus(bar);
        postCreateDerivedMainWindow(true, true, bar);
    }
};

std::unique_ptr<QWidget> createWindow(const QString &kind)
{
    if (kind == QLatin1String("main window"))
        return std::make_unique<FramedMainWindow>();
    return std::make_unique<FramedWidget>();
}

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
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("history");
    for (const QString kind : {QStringLiteral("widget"), QStringLiteral("main window")}) {
        QTest::addRow("%s: never hovered", qPrintable(kind)) << kind << QStringLiteral("none");
        QTest::addRow("%s: hovered at an edge, then left", qPrintable(kind))
            << kind << QStringLiteral("edge");
        QTest::addRow("%s: maximised under the pointer", qPrintable(kind))
            << kind << QStringLiteral("maximised");
    }
}

void tst_IdleWakeups::idleFramedWindowHasNoTimerEvents()
{
    QFETCH(QString, kind);
    QFETCH(QString, history);
    // A pointer resting over the window is polled, as it should be: keep it away.
    QCursor::setPos(QGuiApplication::primaryScreen(), QPoint(10, 10));
    const std::unique_ptr<QWidget> window = createWindow(kind);
    window->setGeometry(300, 300, 300, 200);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    if (history == QLatin1String("edge")) {
        pointerEnters(window.get(), QPoint(0, 100));
        QTRY_COMPARE(window->cursor().shape(), Qt::SizeHorCursor);
        pointerLeaves(window.get());
        // The poll takes the resize cursor back, then stops.
        QTRY_COMPARE(window->cursor().shape(), Qt::ArrowCursor);
    } else if (history == QLatin1String("maximised")) {
        pointerEnters(window.get(), QPoint(150, 100));
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
    }

    // Whatever was under way settles (the last poll, a deferred work-area check).
    QTest::qWait(1000);
    TimerEventCounter counter(window.get());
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
