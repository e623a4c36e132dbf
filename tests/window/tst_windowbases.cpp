/*
 * Tests the frameless window bases ZrWidgetBase and ZrDialogBase against the running toolkit,
 * covering flags, title bar placement, skin mask, work area, native events and nested modal loops.
 * TestWidget and TestDialog stand in for application windows: their constructors lay out a form
 * with buildForm and only then call the base's post-create step, which wraps that form in a frame
 * with a title bar. The tests then inspect the resulting widget tree, properties and signals.
 * ZrResourceMgr's instance, the application style sheet and the popup dialog count are shared
 * between tests, so cleanup resets the sheet and checks that no dialog count or window is left
 * over.
 */
#include "ZrBackgroundWidget.h"
#include "ZrDialogBase.h"
#include "ZrResourceMgr.h"
#include "ZrWidgetBase.h"
#include "ZrWidgetFrame.h"
#include "ZrWinTitleBar.h"
#include "ZrWinTitleBarEx.h"
#include "fakeplatform.h"
#include "fakewindowsystem.h"
#include "maskimages.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// How a derived window lays out its form before it wraps itself.
enum class Form { Standard, NoClientFrame, GridLayoutInClient, NothingAtAll };

// Nests window, outer layout, client, inner layout and one label, with no margins or spacing. The
// form must exist before the window is wrapped, because the title bar is placed according to what
// is found there. NoClientFrame still creates the client but leaves it without its object name.
template<class Client>
void buildForm(QWidget *window, const QString &clientName, Form form)
{
    // Returning before the outer layout is made leaves the window with neither a layout nor a
    // child from here.
    if (form == Form::NothingAtAll)
        return;
    auto *outer = new QVBoxLayout(window);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *client = new Client(window);
    if (form != Form::NoClientFrame)
        client->setObjectName(clientName);
    outer->addWidget(client);
    // The casts give both branches of the conditional one type, since pointers to the two layout
    // classes do not convert to each other.
    QLayout *inner = form == Form::GridLayoutInClient ? static_cast<QLayout *>(new QGridLayout(client))
                                                      : static_cast<QLayout *>(new QVBoxLayout(client));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(new QLabel(QStringLiteral("content"), client));
}

// Forwards its constructor arguments to the wrapping step, so one class covers windows with a
// plain, an extended or no visible title bar. The using declarations let tests call the wrapping
// step again and feed native events by hand.
class TestWidget : public ZrWidgetBase
{
    Q_OBJECT

public:
    explicit TestWidget(Qt::WindowFlags f = {}, Form form = Form::Standard, bool withTitleBar = true,
                        bool extended = false)
        : ZrWidgetBase(nullptr, f)
    {
        buildForm<QFrame>(this, QStringLiteral("zrWidgetExClient"), form);
        postCreateDerivedWidget(withTitleBar, extended, nullptr);
    }
    using ZrWidgetBase::nativeEvent;
    using ZrWidgetBase::postCreateDerivedWidget;

    int skinChanges = 0;
    QString lastLanguage;

public Q_SLOTS:
    // Declared again as slots, the way applications do: these run, not the base's.
    void on_skinChanged(const QString &name) override
    {
        // The count is taken before forwarding to the base, whose own skin handling must still run
        // for the window.
        ++skinChanges;
        ZrWidgetBase::on_skinChanged(name);
    }
    // Records the code only; the base implementation is not called.
    void on_languageChanged(const QString &code) override { lastLanguage = code; }
};

// Dialog counterpart of TestWidget, fixed to the standard form and the plain title bar.
class TestDialog : public ZrDialogBase
{
    Q_OBJECT

public:
    explicit TestDialog(QWidget *parent = nullptr, Qt::WindowFlags f = {})
        : ZrDialogBase(parent, f)
    {
        buildForm<QFrame>(this, QStringLiteral("zrDialogExClient"), Form::Standard);
        postCreateDerivedDialog(true, false, nullptr);
    }
};

QImage roundedMask()
{
    return roundedMaskImage(6);
}

// Searches nested children too, so buttons inside the title bar are found from the window. Returns
// null when no tool button has that name.
QToolButton *button(QWidget *window, const char *name)
{
    return window->findChild<QToolButton *>(QLatin1String(name));
}

} // namespace

// Qt Test runs initTestCase once at the start and cleanup after each test function, or after each
// data row where a _data slot supplies rows.
class tst_WindowBases : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void constructionMakesTheWindowFrameless_data();
    void constructionMakesTheWindowFrameless();
    void setWindowFlagsRecordsAndSignals_data();
    void setWindowFlagsRecordsAndSignals();
    void windowFlagsExSignalsEveryTimeAndDisablesClose();
    void spaceStyleIsAPropertyOnly();
    void backgroundFillsTheWindowBelowItsSiblings();
    void wrappingPutsTheTitleBarAboveTheContent();
    void wrappingWithoutTitleBarHidesIt();
    void wrappingTwiceKeepsOneFrame();
    void unusualFormsStillGetATitleBar_data();
    void unusualFormsStillGetATitleBar();
    void menuButtonNeedsTheExtendedTitleBar();
    void skinAndLanguageChangesReachTheDerivedSlots();
    void skinMaskIsAppliedAndDroppedWhileMaximized();
    void maximizedWindowIsKeptInTheWorkArea();
    void nativeEventsGoThroughThePlatform();
    void nestedExecCountsEachLevel();
    void singleScreenPlacementLeavesItToTheToolkit();

private:
    // Deletes its directory when the test object is destroyed, so the mask file stays readable for
    // the whole run.
    QTemporaryDir m_dir;
    QString m_maskPath;
};

void tst_WindowBases::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_maskPath = m_dir.filePath(QStringLiteral("mask.png"));
    QVERIFY(roundedMask().save(m_maskPath));
}

// Runs after a test's locals are gone, so a window that outlives its test fails here. Clearing the
// style sheet keeps one test's skin from reaching the next.
void tst_WindowBases::cleanup()
{
    qApp->setStyleSheet(QString());
    QCOMPARE(ZrDialogBase::getPopupDialogCount(), 0);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_WindowBases::constructionMakesTheWindowFrameless_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("expected");

    const int minMax = Qt::WindowMinMaxButtonsHint;
    // 0x800 is the frameless hint and 0x08000000 the close button hint; a dialog adds 0x3. The
    // min/max hints are 0xC000, so the rows with given flags expect 0xC800 and 0xC803, without
    // requiring the close hint.
    QTest::newRow("widget without flags: frameless with a close button") << false << 0 << 0x08000800;
    QTest::newRow("widget with flags: frameless added") << false << minMax << (minMax | 0x800);
    QTest::newRow("dialog without flags: 0x08000803") << true << 0 << 0x08000803;
    QTest::newRow("dialog with flags: dialog and frameless added") << true << minMax << (minMax | 0x803);
}

void tst_WindowBases::constructionMakesTheWindowFrameless()
{
    QFETCH(bool, dialog);
    QFETCH(int, given);
    QFETCH(int, expected);
    std::unique_ptr<QWidget> window;
    if (dialog)
        window = std::make_unique<ZrDialogBase>(nullptr, Qt::WindowFlags(given));
    else
        window = std::make_unique<ZrWidgetBase>(nullptr, Qt::WindowFlags(given));
    const int flags = int(window->windowFlags());
    // Only the expected bits are required, because the toolkit may add others, such as the window
    // bit on a top-level widget. The property must match the full reported value, extra bits
    // included.
    QCOMPARE(flags & expected, expected);
    QCOMPARE(window->property("windowFlags").toInt(), flags);
    QVERIFY(!window->property("windowFlagsEx").isValid());
    QVERIFY(window->findChild<ZrBackgroundWidget *>(QStringLiteral("zrBackgroundFrame")));
    // Construction alone creates the background; the frame appears only with the wrapping step.
    QVERIFY(!window->findChild<ZrWidgetFrame *>());
}

void tst_WindowBases::setWindowFlagsRecordsAndSignals_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("expected");

    QTest::newRow("widget: nothing gives frameless alone") << false << 0 << 0x800;
    // 0x4800 is the minimize hint 0x4000 plus the frameless hint 0x800.
    QTest::newRow("widget: hints are kept") << false << int(Qt::WindowMinimizeButtonHint) << 0x4800;
    QTest::newRow("dialog: nothing gives 0x803") << true << 0 << 0x803;
}

void tst_WindowBases::setWindowFlagsRecordsAndSignals()
{
    QFETCH(bool, dialog);
    QFETCH(int, given);
    QFETCH(int, expected);
    std::unique_ptr<QWidget> window;
    // Stays -1 if the signal never arrives, which makes the later comparison fail. That check is
    // needed because a QCOMPARE failing inside the lambda returns only from the lambda.
    int seenInSlot = -1;
    auto check = [&](int flag) {
        // The toolkit has the flags and the property holds them before the signal.
        seenInSlot = window->property("windowFlags").toInt();
        QCOMPARE(flag, seenInSlot);
    };
    // The calls go through the concrete types because QWidget's setWindowFlags is not virtual, so
    // a base pointer would bypass the recording and the signal. The window pointer is set before
    // the flags change, since the lambda reads it.
    if (dialog) {
        auto *d = new ZrDialogBase;
        window.reset(d);
        connect(d, &ZrDialogBase::windowFlagsChanged, this, check);
        d->setWindowFlags(Qt::WindowFlags(given));
    } else {
        auto *w = new ZrWidgetBase;
        window.reset(w);
        connect(w, &ZrWidgetBase::windowFlagsChanged, this, check);
        w->setWindowFlags(Qt::WindowFlags(given));
    }
    QCOMPARE(seenInSlot, expected);
    // The window bit is masked out on both sides because the toolkit may set it itself: 0x803 is
    // compared as 0x802. The value seen in the slot was compared exactly.
    QCOMPARE(int(window->windowFlags()) & ~int(Qt::Window), expected & ~int(Qt::Window));
}

void tst_WindowBases::windowFlagsExSignalsEveryTimeAndDisablesClose()
{
    TestWidget window;
    QSignalSpy spy(&window, &ZrWidgetBase::windowFlagsExChanged);
    QCOMPARE(window.windowFlagsEx(), 0);
    QToolButton *close = button(&window, "btnClose");
    QVERIFY(close);
    QVERIFY(close->isEnabled());

    // Bit 0x1 disables the close button, and 0x10, which lacks that bit, enables it again. Setting
    // 0x1 twice still signals twice, so three calls give three signals.
    window.setWindowFlagsEx(0x1);
    QCOMPARE(window.windowFlagsEx(), 1);
    QVERIFY(!close->isEnabled());
    window.setWindowFlagsEx(0x1);
    window.setWindowFlagsEx(0x10);
    QVERIFY(close->isEnabled());
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.at(2).at(0).toInt(), 0x10);
}

void tst_WindowBases::spaceStyleIsAPropertyOnly()
{
    ZrDialogBase dialog;
    // The property is invalid until first set. The dialog is not wrapped here, so setting it must
    // work without a title bar.
    QVERIFY(!dialog.property("SysBtnSpaceStyle").isValid());
    dialog.setSysBtnSpaceStyle(true);
    QCOMPARE(dialog.property("SysBtnSpaceStyle"), QVariant(true));
}

void tst_WindowBases::backgroundFillsTheWindowBelowItsSiblings()
{
    TestWidget window;
    window.show();
    // Resizing after the show delivers the resize event at once; a hidden widget would get it only
    // when shown.
    window.resize(320, 240);
    ZrBackgroundWidget *background = window.backgroundWidget();
    QCOMPARE(background->geometry(), QRect(0, 0, 320, 240));
    // Siblings are stacked in child order, so a lower index means the background is painted
    // beneath the frame.
    QCOMPARE(window.children().indexOf(background) < window.children().indexOf(window.widgetFrame()), true);

    ZrBackgroundWidget loose(nullptr);
    QCOMPARE(loose.objectName(), QStringLiteral("zrBackgroundFrame"));
    loose.updateOnParentSize(QRect(5, 6, 70, 80));
    QCOMPARE(loose.geometry(), QRect(5, 6, 70, 80));
}

void tst_WindowBases::wrappingPutsTheTitleBarAboveTheContent()
{
    TestWidget window(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    ZrWidgetFrame *frame = window.widgetFrame();
    QVERIFY(frame);
    auto *client = window.findChild<QFrame *>(QStringLiteral("zrWidgetExClient"));
    auto *layout = qobject_cast<QVBoxLayout *>(client->layout());
    QCOMPARE(layout->itemAt(0)->widget(), frame->titleBar());
    QCOMPARE(frame->titleBar()->parentWidget(), client);
    QVERIFY(qobject_cast<ZrWinTitleBar *>(frame->titleBar()));
    // isHidden reads the explicit hidden state. The window was never shown, so isVisible would be
    // false even for a bar that is meant to appear.
    QVERIFY(!frame->titleBar()->isHidden());
    QVERIFY(window.hasMouseTracking());

    TestDialog dialog;
    auto *dialogClient = dialog.findChild<QFrame *>(QStringLiteral("zrDialogExClient"));
    QCOMPARE(dialogClient->layout()->itemAt(0)->widget(), dialog.widgetFrame()->titleBar());
}

void tst_WindowBases::wrappingWithoutTitleBarHidesIt()
{
    TestWidget window({}, Form::Standard, false);
    QWidget *bar = window.widgetFrame()->titleBar();
    QVERIFY(bar->isHidden());
    auto *client = window.findChild<QFrame *>(QStringLiteral("zrWidgetExClient"));
    // The bar still exists, but being outside the layout it takes no space above the content.
    QCOMPARE(client->layout()->indexOf(bar), -1);
}

void tst_WindowBases::wrappingTwiceKeepsOneFrame()
{
    TestWidget window;
    ZrWidgetFrame *frame = window.widgetFrame();
    // The constructor has already wrapped the window. Asking for the extended bar this time must
    // neither replace the first frame nor add a second one.
    window.postCreateDerivedWidget(true, true, nullptr);
    QCOMPARE(window.widgetFrame(), frame);
    QCOMPARE(window.findChildren<ZrWidgetFrame *>().size(), 1);
    QCOMPARE(window.findChildren<ZrWinTitleBar *>().size(), 1);
}

void tst_WindowBases::unusualFormsStillGetATitleBar_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("inWindowLayout");

    // Without a named client holding a vertical layout, the bar falls back to the first place in
    // the window's own layout; without that layout it is positioned directly.
    QTest::newRow("no client frame: top of the window's layout") << int(Form::NoClientFrame) << true;
    QTest::newRow("client with a grid: top of the window's layout") << int(Form::GridLayoutInClient) << true;
    QTest::newRow("no layout at all: across the top edge") << int(Form::NothingAtAll) << false;
}

void tst_WindowBases::unusualFormsStillGetATitleBar()
{
    QFETCH(int, form);
    QFETCH(bool, inWindowLayout);
    TestWidget window({}, Form(form));
    QWidget *bar = window.widgetFrame()->titleBar();
    QVERIFY(!bar->isHidden());
    if (inWindowLayout) {
        QCOMPARE(window.layout()->itemAt(0)->widget(), bar);
    } else {
        window.show();
        window.resize(400, 300);
        // With no layout to size it, the bar must follow the window's width of 400 and keep its
        // preferred height.
        QCOMPARE(bar->geometry(), QRect(0, 0, 400, bar->sizeHint().height()));
    }
}

void tst_WindowBases::menuButtonNeedsTheExtendedTitleBar()
{
    // Declared before the windows, so it is destroyed after those it was handed to.
    QMenu menu;
    menu.addAction(QStringLiteral("Settings"));

    ZrWidgetBase unwrapped;
    QCOMPARE(unwrapped.menuBtnSetMenu(&menu), false);
    TestWidget plain;
    QCOMPARE(plain.menuBtnSetMenu(&menu), false);
    TestWidget extended({}, Form::Standard, true, true);
    QVERIFY(qobject_cast<ZrWinTitleBarEx *>(extended.widgetFrame()->titleBar()));
    QCOMPARE(extended.menuBtnSetMenu(&menu), true);
    QVERIFY(!button(&extended, "btnMenu")->isHidden());
}

void tst_WindowBases::skinAndLanguageChangesReachTheDerivedSlots()
{
    TestWidget window;
    Q_EMIT ZrResourceMgr::instance()->skinChanged(QStringLiteral("Daylight"));
    // Exactly one call is expected, so a slot connected twice would fail too.
    QCOMPARE(window.skinChanges, 1);
    Q_EMIT ZrResourceMgr::instance()->languageChanged(QStringLiteral("de"));
    QCOMPARE(window.lastLanguage, QStringLiteral("de"));
}

void tst_WindowBases::skinMaskIsAppliedAndDroppedWhileMaximized()
{
    // The skin's sheet configures the frame; wrapping and resizing give the window its outline.
    qApp->setStyleSheet(
        QStringLiteral("ZrWidgetFrame { qproperty-maskImage: \"%1\"; qproperty-maskMargin: \"8,8,8,8\"; }")
            .arg(m_maskPath));
    TestWidget window(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ZrWidgetFrame *frame = window.widgetFrame();
    QCOMPARE(frame->maskImage(), m_maskPath);
    QPixmap rendered;
    QVERIFY(frame->renderMask(rendered, QSize(300, 200)));
    // An empty exclusive-or means the two regions are identical. The corner check that follows
    // rules out a mask that simply covers the whole window.
    QVERIFY((window.mask() ^ QRegion(rendered.mask())).isEmpty());
    QVERIFY(!window.mask().contains(QPoint(0, 0)));

    window.resize(400, 250);
    QVERIFY(frame->renderMask(rendered, QSize(400, 250)));
    QVERIFY((window.mask() ^ QRegion(rendered.mask())).isEmpty());

    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    // An empty region means no mask is set, so the maximized window keeps its square corners.
    // State changes may arrive later, hence the retrying checks.
    QTRY_VERIFY(window.mask().isEmpty());
    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_VERIFY(!window.mask().isEmpty());
    QVERIFY(!window.mask().contains(QPoint(0, 0)));

    // A skin without the mask image leaves the outline as it is.
    qApp->setStyleSheet(QString());
    Q_EMIT ZrResourceMgr::instance()->skinChanged(QStringLiteral("Plain"));
    QVERIFY(!window.mask().isEmpty());
}

void tst_WindowBases::maximizedWindowIsKeptInTheWorkArea()
{
    TestWidget window(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    const QRect area = window.screen()->availableGeometry();
    QTRY_COMPARE(window.geometry(), area);

    // Something (a window manager that ignores the task bar) makes it larger.
    window.windowHandle()->setGeometry(area.adjusted(-20, -20, 40, 60));
    // The request enlarged the area by 60 in width and 80 in height, so 800 by 600 would become
    // 860 by 680. The window must return to the work area without losing its maximized state.
    QTRY_COMPARE(window.geometry(), area);
    QVERIFY(window.isMaximized());
}

void tst_WindowBases::nativeEventsGoThroughThePlatform()
{
    FakeWindowSystem platform;
    TestWidget window;
    // The 42 is a marker: an unanswered request must leave the result untouched, while an answered
    // one sets it to 0.
    qintptr result = 42;
    QByteArray type("windows_generic_MSG");
    QCOMPARE(window.nativeEvent(type, nullptr, &result), false);
    QCOMPARE(platform.workAreaRequests, 1);
    QCOMPARE(result, qintptr(42));

    platform.workAreaAnswer = true;
    // Answered, but the window system's own handling must still run.
    QCOMPARE(window.nativeEvent(type, nullptr, &result), false);
    QCOMPARE(result, qintptr(0));
}

// The zero timers fire only once exec runs its event loop, so each count is read while that dialog
// is open. The list grows as 1 in the outer loop, 2 in the inner, then 1 and Accepted after the
// inner returns. The inner dialog is a local of the lambda and is destroyed before its parent.
void tst_WindowBases::nestedExecCountsEachLevel()
{
    TestDialog outer;
    QList<int> counts;
    QTimer::singleShot(0, &outer, [&] {
        counts << ZrDialogBase::getPopupDialogCount();
        TestDialog inner(&outer);
        QTimer::singleShot(0, &inner, [&] {
            counts << ZrDialogBase::g_nPopupDialogCount;
            inner.accept();
        });
        const int innerResult = inner.exec();
        counts << ZrDialogBase::getPopupDialogCount() << innerResult;
        outer.reject();
    });
    const int outerResult = outer.exec();
    QCOMPARE(counts, (QList<int>{1, 2, 1, int(QDialog::Accepted)}));
    QCOMPARE(outerResult, int(QDialog::Rejected));
    QCOMPARE(ZrDialogBase::getPopupDialogCount(), 0);

    // Through a QDialog pointer, too: exec() overrides the toolkit's.
    TestDialog viaBase;
    int seen = -1;
    QTimer::singleShot(0, &viaBase, [&] {
        seen = ZrDialogBase::getPopupDialogCount();
        viaBase.accept();
    });
    static_cast<QDialog &>(viaBase).exec();
    QCOMPARE(seen, 1);
}

void tst_WindowBases::singleScreenPlacementLeavesItToTheToolkit()
{
    // The placement checked below is for a single screen, so the test insists on that setup first.
    QCOMPARE(QGuiApplication::screens().size(), 1);
    QWidget parent;
    parent.setGeometry(50, 60, 500, 400);
    TestDialog dialog(&parent);
    dialog.adjuestDlgSizeAndShow(nullptr);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isModal());
    // The exact position is left open; the dialog must only not be far off to the left and must
    // overlap its screen.
    QVERIFY(dialog.x() > -10000);
    QVERIFY(dialog.screen()->geometry().intersects(dialog.geometry()));
    dialog.hide();
}

// The moc output is included after this because the Q_OBJECT classes are declared in this source
// and not in a header.
QTEST_MAIN(tst_WindowBases)
#include "tst_windowbases.moc"
