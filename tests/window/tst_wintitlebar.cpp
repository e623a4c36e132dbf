/*
 * Tests a custom window title bar: its layout, its buttons and skin flags, its menus, and how it
 * follows the title, icon, state and flags of its window. Most window tests build a Framed
 * fixture, set properties or style sheets first where these must be in place early, call
 * attachWindow(), show the window, then send mouse events or change the window and read the result
 * back. Fakes for the platform and the window system replace the double-click time and record
 * system menu runs. Where a real menu opens, a timer has to be armed beforehand, because the call
 * that opens the menu does not return until the menu closes.
 */
#include "ZrWinTitleBar.h"

#include "Framework.h"
#include "ZrResourceMgr.h"
#include "fakeplatform.h"
#include "fakewindowsystem.h"
#include "flagwindow.h"
#include "titlebarsystemmenu_p.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using ZrPrivate::SystemCommand;
using ZrPrivate::SystemMenuState;

namespace {

// Plain ints, not Qt enumerators: combining them gives an int, which is the type of the flag
// columns in the data tables. Combined enumerators would give Qt::WindowFlags, and Qt Test rejects
// a value whose type differs from its column.
constexpr int Min = Qt::WindowMinimizeButtonHint;
constexpr int Max = Qt::WindowMaximizeButtonHint;
constexpr int Close = Qt::WindowCloseButtonHint;
constexpr int SysMenu = Qt::WindowSystemMenuHint;
constexpr int Frameless = Qt::FramelessWindowHint;

// The menu state as six letters, upper case when enabled: "RMSNXC" is all enabled.
QString describe(const SystemMenuState &s)
{
    // Lower case marks a greyed entry: a normal window with all three buttons gives "rMSNXC",
    // since only restore is disabled.
    const auto letter = [](bool enabled, char c) {
        return enabled ? QChar(QLatin1Char(c)) : QChar(QLatin1Char(c)).toLower();
    };
    // The empty QString at the front makes every + a string concatenation, as the lambda returns
    // single QChars.
    return QString() + letter(s.restore, 'R') + letter(s.move, 'M') + letter(s.size, 'S')
        + letter(s.minimize, 'N') + letter(s.maximize, 'X') + letter(s.close, 'C');
}

// Items of a box layout by object name, "spacer" for spacers.
QString arrangement(const QLayout *layout)
{
    // A title bar in its initial state reads "lblAppIcon lblAppTitle spacer sysBtnVLayout": two
    // widgets, a spacer and a nested layout. Nested layouts show up under their own name and are
    // not descended into.
    QStringList names;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->spacerItem())
            names << QStringLiteral("spacer");
        else if (item->widget())
            names << item->widget()->objectName();
        else if (item->layout())
            names << item->layout()->objectName();
    }
    return names.join(QLatin1Char(' '));
}

// One plain colour at one size, so a test can recognise the icon by the size or by a single pixel
// of what the label shows.
QIcon squareIcon(int side, const QColor &color)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// A translator that answers every title-bar text with a marked copy.
class MarkingTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would report itself empty.
    // installTranslator() would then return false and send no LanguageChange event.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "ZrWinTitleBar") == 0)
            return QStringLiteral("~") + QString::fromUtf8(sourceText);
        // A null string means "no translation here", so Qt goes on to the next translator and at
        // last to the source text. Texts of other contexts stay unmarked.
        return QString();
    }
};

// A window holding a title bar at its top, the way the framework frames one.
struct Framed
{
    // Leaves attachWindow() to the test, so that flags, properties, icons and style sheets can be
    // set before the bar first reads them. The zero margins and the stretch below keep the bar at
    // the top edge over the full width.
    explicit Framed(int flags)
        : window(flags)
    {
        bar = new ZrWinTitleBar(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bar);
        layout->addStretch();
        window.resize(400, 200);
    }

    // Finds a button at whatever depth below the bar. The result is null when no button has that
    // object name, and the callers use it without a check, so the names here must match those of
    // the form.
    QToolButton *button(const char *name) const { return bar->findChild<QToolButton *>(QLatin1String(name)); }
    QLabel *label(const char *name) const { return bar->findChild<QLabel *>(QLatin1String(name)); }
    // Meant for events sent to the bar itself, not to the label. It is right only after the layout
    // has run, which is why the tests call it after show().
    QPoint iconCentre() const { return label("lblAppIcon")->geometry().center(); }

    // Returns false when the window is not exposed within Qt's default timeout, so callers wrap it
    // in QVERIFY. Geometry and mouse positions are read only after it.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Held by value, while the bar is a child of it: destroying the window deletes the bar, so
    // nothing here deletes the bar by hand. Timers owned by the window end with it as well.
    FlagWindow window;
    ZrWinTitleBar *bar = nullptr;
};

// The event sequence Qt 6 delivers for a real double click.
void doubleClick(QWidget *widget, const QPoint &pos)
{
    // The second press comes before the double-click event, so a receiver sees two presses, one
    // double click and two releases. Tests rely on those numbers, for example pressesSeen == 2 for
    // a double click on the caption.
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

#ifdef Q_OS_WIN
// The entries of a native menu as a person reads them: without the mnemonic's "&"
// and the shortcut after the tab, "(grey)" after a greyed one.
QStringList nativeMenuEntries(HMENU menu)
{
    // Walks the menu by position, since separators have no useful command id. Skipping them means
    // that the first six results are the six commands, wherever the separators stand.
    QStringList entries;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        const UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
        if (state & MF_SEPARATOR)
            continue;
        wchar_t text[128] = {};
        GetMenuStringW(menu, UINT(i), text, 128, MF_BYPOSITION);
        // An entry stored as "&Close", a tab and "Alt+F4" comes out as "Close": section 0 ends at
        // the tab, then the ampersand is removed.
        QString entry =
            QString::fromWCharArray(text).section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        if (state & (MF_GRAYED | MF_DISABLED))
            entry += QStringLiteral("(grey)");
        entries << entry;
    }
    return entries;
}

// Clicks the left button at a point of the screen, in the screen's pixels, through
// the system's input queue, as the mouse would.
void clickScreenAt(const POINT &point)
{
    // The button events carry no position and act where the cursor is, so the cursor has to be
    // moved first. Sending press and release in one SendInput() call keeps other input from
    // getting in between.
    SetCursorPos(point.x, point.y);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// Runs `inspect` on the next native popup menu (the window class "#32768") that
// opens while the menu's own loop runs; `inspect` ends the menu (EndMenu(), or a
// click on an entry). A menu it leaves open is ended, so that the test fails
// instead of hanging; the watch ends with `owner`.
void whenNativeMenuOpens(QObject *owner, std::function<void(HWND, HMENU)> inspect)
{
    // Must be armed before the menu opens, because the opening call blocks. The timer still fires
    // then, as the menu's own loop dispatches timer messages.
    auto *timer = new QTimer(owner);
    timer->setInterval(50);
    // The lambda is mutable because clearing `inspect` records that it has run. The first tick
    // that finds a visible menu calls it and returns, which gives a simulated click 50 ms to take
    // effect. If a later tick still finds a menu, or the menu handle cannot be read, the menu is
    // ended and the timer stops.
    QObject::connect(timer, &QTimer::timeout, timer, [inspect, timer]() mutable {
        const HWND window = FindWindowW(L"#32768", nullptr);
        if (!window || !IsWindowVisible(window))
            return;
        const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
        if (inspect && menu) {
            inspect(window, menu);
            inspect = nullptr;
            return;
        }
        EndMenu();
        timer->stop();
    });
    timer->start();
}

// False on Windows too when the tests run with another platform plugin, such as offscreen. There
// the windows have no native handle that could own a system menu.
bool onWindowsPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("windows");
}
#endif

// Runs `inspect` on the next popup menu that opens, then closes it. Popups that
// open after it are closed unseen, so that a menu run twice by mistake fails the
// test instead of hanging it; the watch ends with `owner`.
void whenMenuOpens(QObject *owner, std::function<void(QMenu *)> inspect)
{
    // Must be armed before the menu is opened, since running a menu blocks the caller. The timer
    // keeps firing within the menu's nested event loop.
    auto *timer = new QTimer(owner);
    timer->setInterval(10);
    // Popups that are not menus are ignored. `inspect` runs once and is then cleared, so later
    // menus go straight to the close.
    QObject::connect(timer, &QTimer::timeout, timer, [inspect]() mutable {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (inspect) {
            inspect(menu);
            inspect = nullptr;
        }
        // `inspect` may have closed the menu already by clicking an entry, hence the check. The
        // menu object itself must still exist at this point, so `inspect` must not delete it.
        if (menu->isVisible())
            menu->close();
    });
    timer->start();
}

} // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data fills the
// table for the slot of the same name. Tests that use the fakes declare them before the Framed
// object, so the fakes are still there while the window is destroyed.
class tst_WinTitleBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The scale factor is measured once per process: at 96 dpi it is 1.
        FakePlatform fake;
        FakeWindowSystem windows;
        // Has to be set before the first getZoomDPI() call, which fixes the factor for the whole
        // run. The pixel sizes expected further down, such as 263 by 26, are written for a factor
        // of 1.
        fake.dpi = 96;
        QCOMPARE(ZrResourceMgr::getZoomDPI(), 1.0);
    }

    // Runs after every test function and every data row, so a window or menu left open is reported
    // against the test that left it and cannot disturb the next one.
    void cleanup()
    {
        // Polls instead of checking once, because a window may need a few turns of the event loop
        // to go away.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty() || allHidden());
        QVERIFY(!QApplication::activePopupWidget());
    }

    void formHasTheNamesAndOrderSkinsAddress()
    {
        // Built without a parent or an attached window, so the checks see the state that the
        // constructor alone leaves.
        ZrWinTitleBar bar(nullptr);
        QCOMPARE(bar.objectName(), QStringLiteral("ZrWinTitleBar"));
        QCOMPARE(bar.size(), QSize(263, 26));
        const QLayout *title = bar.layout();
        QCOMPARE(title->objectName(), QStringLiteral("titleHLayout"));
        QCOMPARE(title->contentsMargins(), QMargins());
        // TitleAlign_Left took the left spacer out.
        QCOMPARE(arrangement(title), QStringLiteral("lblAppIcon lblAppTitle spacer sysBtnVLayout"));
        const auto *sysBtn = bar.findChild<QVBoxLayout *>(QStringLiteral("sysBtnVLayout"));
        QCOMPARE(arrangement(sysBtn), QStringLiteral("spacer horizontalLayout spacer"));
        QCOMPARE(sysBtn->spacing(), 0);
        const auto *buttons = bar.findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout"));
        QCOMPARE(arrangement(buttons), QStringLiteral("btnMenu btnMinimize btnRestore btnMaximize btnClose"));
        QCOMPARE(buttons->spacing(), 0);

        QCOMPARE(bar.title(), QStringLiteral("Application Caption"));
        QCOMPARE(bar.titleAlign(), ZrWinTitleBar::TitleAlign_Left);
        QCOMPARE(bar.sysBtnAlign(), ZrWinTitleBar::SysBtnAlign_Middle);
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // all the buttons here, since the bar is not shown.
        const auto *menu = bar.findChild<QToolButton *>(QStringLiteral("btnMenu"));
        QVERIFY(menu->isCheckable());
        QVERIFY(menu->isHidden());
        QVERIFY(menu->toolTip().isEmpty());
        // Pairs by index with the names below, so both lists must keep the same order. The
        // expected texts are the untranslated ones, as no translator is installed here.
        const QStringList tips = {QStringLiteral("Minimize"), QStringLiteral("Restore"),
                                  QStringLiteral("Maximize"), QStringLiteral("Close")};
        const char *names[] = {"btnMinimize", "btnRestore", "btnMaximize", "btnClose"};
        for (int i = 0; i < 4; ++i) {
            const auto *button = bar.findChild<QToolButton *>(QLatin1String(names[i]));
            QCOMPARE(button->toolTip(), tips.at(i));
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(button->text().isEmpty());
        }
    }

    void aboutIconFlagDecidesWhetherTheIconShows()
    {
        // The flag is static and shared by the whole process. It is put back before the first
        // QVERIFY, because a failing check returns from the function and would leave the changed
        // value to later tests.
        const bool before = Framework::isAboutIcnShow();
        Framework::setAboutIcnShow(false);
        // Built while the flag is false, and still without an icon after the flag changes: the bar
        // takes the value when it is constructed. Later only setShowIcon() changes it.
        ZrWinTitleBar hidden(nullptr);
        Framework::setAboutIcnShow(true);
        ZrWinTitleBar shown(nullptr);
        Framework::setAboutIcnShow(before);
        QVERIFY(!hidden.showIcon());
        QVERIFY(shown.showIcon());
        hidden.setShowIcon(true);
        QVERIFY(hidden.showIcon());
    }

    void buttonsAndSkinFlagsFollowTheWindowFlags_data()
    {
        // The value -1 means that the window has `flags` from the start. Otherwise it is attached
        // with these flags and switched to `flags` afterwards, which tests the update and not just
        // the first reading.
        QTest::addColumn<int>("earlierFlags");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("spaceStyle");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("toolButtonMenu");
        // Names in the order in which the test visits the buttons: menu, minimise, maximise,
        // restore, close. btnRestore appears in no row, as the window is not maximised.
        QTest::addColumn<QString>("visible");
        // ButtonSkinFlag of menu, minimise, maximise, restore, close ("-" for empty), then singleButton.
        QTest::addColumn<QString>("skinFlags");

        // In the rows below, the leftmost button of a group has 2, the rightmost 1, one in between
        // 0, and one standing alone 3. Maximise and restore have the same value in every row,
        // since one takes the other's place. The singleButton value is 1 in just the rows whose
        // final flags hold neither minimise nor maximise.
        const int all = Min | Max | Close;
        QTest::newRow("min, max and close form a group of three")
            << -1 << all << false << false << false << "btnMinimize btnMaximize btnClose"
            << "- 2 0 0 1 -";
        QTest::newRow("close alone is a single button")
            << -1 << Close << false << false << false << "btnClose"
            << "- - - - 3 1";
        QTest::newRow("min and close skip the hidden maximise")
            << -1 << (Min | Close) << false << false << false << "btnMinimize btnClose"
            << "- 2 0 0 1 -";
        QTest::newRow("min and max without close")
            << -1 << (Min | Max) << false << false << false << "btnMinimize btnMaximize"
            << "- 2 1 1 - -";
        QTest::newRow("min alone") << -1 << Min << false << false << false << "btnMinimize"
                                   << "- 3 - - - -";
        QTest::newRow("max and close")
            << -1 << (Max | Close) << false << false << false << "btnMaximize btnClose"
            << "- - 2 2 1 -";
        QTest::newRow("max alone") << -1 << Max << false << false << false << "btnMaximize"
                                   << "- - 3 3 - -";
        // Attaching with all three buttons sets 2 0 0 1. Switching to no flags hides them but
        // writes no new skin flags, and only singleButton becomes 1.
        QTest::newRow("no buttons leave the earlier skin flags") << all << 0 << false << false << false << ""
                                                                 << "- 2 0 0 1 1";
        QTest::newRow("the framework's menu stands apart from the group")
            << -1 << all << false << true << false << "btnMenu btnMinimize btnMaximize btnClose"
            << "- 2 0 0 1 -";
        QTest::newRow("space style keeps the framework's menu apart")
            << -1 << all << true << true << false << "btnMenu btnMinimize btnMaximize btnClose"
            << "- 2 0 0 1 -";
        QTest::newRow("a tool-button menu leads the group")
            << -1 << all << false << true << true << "btnMenu btnMinimize btnMaximize btnClose"
            << "2 0 0 0 1 -";
        QTest::newRow("a tool-button menu before maximise")
            << -1 << Max << false << true << true << "btnMenu btnMaximize"
            << "2 0 1 1 - -";
        QTest::newRow("a tool-button menu before minimise")
            << -1 << Min << false << true << true << "btnMenu btnMinimize"
            << "2 1 - - - -";
        QTest::newRow("a tool-button menu alone") << -1 << 0 << false << true << true << "btnMenu"
                                                  << "3 - - - - 1";
        // With the space style the menu counts as a group of its own and gets 3, and minimise
        // leads the remaining group with 2. Without it, the menu has the 2 and minimise gets 0.
        QTest::newRow("space style sets a tool-button menu apart")
            << -1 << all << true << true << true << "btnMenu btnMinimize btnMaximize btnClose"
            << "3 2 0 0 1 -";
    }

    void buttonsAndSkinFlagsFollowTheWindowFlags()
    {
        QFETCH(int, earlierFlags);
        QFETCH(int, flags);
        QFETCH(bool, spaceStyle);
        QFETCH(bool, menu);
        QFETCH(bool, toolButtonMenu);
        QFETCH(QString, visible);
        QFETCH(QString, skinFlags);

        Framed framed(Frameless | (earlierFlags >= 0 ? earlierFlags : flags));
        // Set before attachWindow(), so that the first pass over the buttons already sees it.
        framed.window.setProperty("SysBtnSpaceStyle", spaceStyle);
        // Needs an entry, because setMenuButtonMenu() hides the button when the menu is empty.
        QMenu popup;
        popup.addAction(QStringLiteral("Item"));
        // Two separate routes: a menu set on the tool button itself makes the button part of the
        // group, while setMenuButtonMenu() alone shows it but leaves its skin flag unset.
        if (toolButtonMenu)
            framed.button("btnMenu")->setMenu(&popup);
        if (menu)
            framed.bar->setMenuButtonMenu(&popup);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        if (earlierFlags >= 0)
            framed.window.applyFlags(Frameless | flags);

        QStringList shown;
        QStringList skin;
        for (const char *name : {"btnMenu", "btnMinimize", "btnMaximize", "btnRestore", "btnClose"}) {
            QToolButton *button = framed.button(name);
            // The window is not shown in this test, so isVisible() would be false throughout.
            // isVisibleTo() asks whether the button would show if the bar did.
            if (button->isVisibleTo(framed.bar))
                shown << button->objectName();
            // A property that was not set gives an empty string, written as "-" so that the six
            // positions stay aligned in the comparison.
            const QString flag = button->property("ButtonSkinFlag").toString();
            skin << (flag.isEmpty() ? QStringLiteral("-") : flag);
        }
        const QString single = framed.button("btnClose")->property("singleButton").toString();
        skin << (single.isEmpty() ? QStringLiteral("-") : single);
        QCOMPARE(shown.join(QLatin1Char(' ')), visible);
        QCOMPARE(skin.join(QLatin1Char(' ')), skinFlags);
    }

    // The sheet's rules on the skin flags style the buttons whether the flags are
    // set before the bar is first shown or change while it shows.
    void skinFlagRulesOfTheSheetReachTheButtons_data()
    {
        QTest::addColumn<bool>("changeBeforeShow");
        QTest::newRow("flags changed before the first show") << true;
        QTest::newRow("flags changed while shown") << false;
    }

    void skinFlagRulesOfTheSheetReachTheButtons()
    {
        QFETCH(bool, changeBeforeShow);
        Framed framed(Frameless | Min | Max | Close);
        // The two widths serve only to tell which rule applies: 41 for flag 1, where close ends a
        // group, and 29 for flag 3, where it stands alone. Qt does not re-evaluate property
        // selectors by itself when a dynamic property changes, so a new width shows that the
        // button's style was refreshed too.
        framed.window.setStyleSheet(
            QStringLiteral("#btnClose { padding: 0; border: none; }"
                           "#btnClose[ButtonSkinFlag=\"1\"] { min-width: 41px; max-width: 41px; }"
                           "#btnClose[ButtonSkinFlag=\"3\"] { min-width: 29px; max-width: 29px; }"));
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QToolButton *close = framed.button("btnClose");
        if (changeBeforeShow) {
            framed.window.applyFlags(Frameless | Close);
            QVERIFY(framed.show());
            // Restyling and layout may finish on a later turn of the event loop, so the width is
            // polled.
            QTRY_COMPARE(close->width(), 29);
        } else {
            QVERIFY(framed.show());
            QTRY_COMPARE(close->width(), 41);
            framed.window.applyFlags(Frameless | Close);
            QTRY_COMPARE(close->width(), 29);
        }
        // And back.
        framed.window.applyFlags(Frameless | Min | Close);
        // With minimise back, close is again the right end of a group, so its flag returns to 1.
        QTRY_COMPARE(close->width(), 41);
    }

    void attachingTwiceOrToNothingIsRefused()
    {
        Framed framed(Frameless | Close);
        // A refused null window does not use up the single attachment: the real window is accepted
        // right after it.
        QVERIFY(!framed.bar->attachWindow(nullptr));
        QVERIFY(framed.bar->attachWindow(&framed.window));
        // Differs from the first window by its minimise hint, so btnMinimize would appear if the
        // refused call had any effect on the buttons.
        FlagWindow other(Frameless | Min);
        QVERIFY(!framed.bar->attachWindow(&other));
        QVERIFY(framed.button("btnMinimize")->isHidden());
    }

    void maximisingSwapsMaximiseForRestore()
    {
        Framed framed(Frameless | Min | Max | Close);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        QToolButton *maximize = framed.button("btnMaximize");
        QToolButton *restore = framed.button("btnRestore");
        QVERIFY(maximize->isVisible() && !restore->isVisible());

        // A double click on the caption maximises, the next one restores.
        const QPoint caption = framed.label("lblAppTitle")->geometry().center();
        doubleClick(framed.bar, caption);
        // The window system may change the state asynchronously, so the tests poll for it before
        // they check the buttons.
        QTRY_VERIFY(framed.window.isMaximized());
        QTRY_VERIFY(restore->isVisible() && !maximize->isVisible());
        // The bar acts on the double click and still lets it through to the window, which counts
        // it.
        QCOMPARE(framed.window.doubleClicksSeen, 1);
        doubleClick(framed.bar, caption);
        QTRY_VERIFY(!framed.window.isMaximized());
        QTRY_VERIFY(maximize->isVisible() && !restore->isVisible());

        // The buttons do the same.
        QTest::mouseClick(maximize, Qt::LeftButton);
        QTRY_VERIFY(framed.window.isMaximized());
        QVERIFY(restore->isVisible() && !maximize->isVisible());
        QTest::mouseClick(restore, Qt::LeftButton);
        QTRY_VERIFY(!framed.window.isMaximized());
        QVERIFY(maximize->isVisible());
    }

    void doubleClickingTheCaptionOfAFixedWindowDoesNothing()
    {
        Framed framed(Frameless | Close);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        // The window has no maximise hint, so the bar must not maximise it.
        doubleClick(framed.bar, framed.label("lblAppTitle")->geometry().center());
        QVERIFY(!framed.window.isMaximized());
        // Presses on the caption are left to the window, whose frame drags it.
        QCOMPARE(framed.window.pressesSeen, 2);
        QCOMPARE(framed.window.doubleClicksSeen, 1);
    }

    void titleAlignmentMovesTheSpacers_data()
    {
        // The values are written one after another to a new bar, which starts aligned left. Rows
        // that end on the left go elsewhere first, because a write of the current value changes
        // nothing.
        QTest::addColumn<QList<int>>("writes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("right puts the caption next to the buttons")
            << QList<int>{ZrWinTitleBar::TitleAlign_Right} << "spacer lblAppIcon lblAppTitle sysBtnVLayout";
        QTest::newRow("centre keeps both spacers") << QList<int>{ZrWinTitleBar::TitleAlign_Center}
                                                   << "spacer lblAppIcon lblAppTitle spacer sysBtnVLayout";
        QTest::newRow("right then left restores the initial arrangement")
            << QList<int>{ZrWinTitleBar::TitleAlign_Right, ZrWinTitleBar::TitleAlign_Left}
            << "lblAppIcon lblAppTitle spacer sysBtnVLayout";
        QTest::newRow("undefined aligns left")
            << QList<int>{ZrWinTitleBar::TitleAlign_Center, ZrWinTitleBar::TitleAlign_Undef}
            << "lblAppIcon lblAppTitle spacer sysBtnVLayout";
        // The value 7 is outside the enumeration. The getter still returns it as written, while
        // the layout falls back to the left arrangement.
        QTest::newRow("an unknown value aligns left") << QList<int>{ZrWinTitleBar::TitleAlign_Right, 7}
                                                      << "lblAppIcon lblAppTitle spacer sysBtnVLayout";
    }

    void titleAlignmentMovesTheSpacers()
    {
        QFETCH(QList<int>, writes);
        QFETCH(QString, expected);
        ZrWinTitleBar bar(nullptr);
        for (int value : writes)
            bar.setTitleAlign(ZrWinTitleBar::TitleAlign(value));
        QCOMPARE(int(bar.titleAlign()), writes.last());
        QCOMPARE(arrangement(bar.layout()), expected);
    }

    void titleAlignmentIsAStyleSheetProperty()
    {
        Framed framed(Frameless | Close);
        // A qproperty- value is written when the style polishes the widget, so it is read only
        // after the window has been shown.
        framed.bar->setStyleSheet(
            QStringLiteral("ZrWinTitleBar { qproperty-titleAlign: TitleAlign_Center; }"));
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        QCOMPARE(framed.bar->titleAlign(), ZrWinTitleBar::TitleAlign_Center);
        // Either label will do, because the icon may be hidden. With the left spacer in place, at
        // least one of them starts away from the left edge.
        QVERIFY(framed.label("lblAppIcon")->x() > 0 || framed.label("lblAppTitle")->x() > 0);
    }

    void writingTheCurrentAlignmentChangesNothing()
    {
        ZrWinTitleBar bar(nullptr);
        // Take the right spacer out by hand: a write of the current value leaves
        // it out, a real change puts it back.
        QLayoutItem *right = bar.layout()->takeAt(2);
        QVERIFY(right->spacerItem());
        bar.setTitleAlign(ZrWinTitleBar::TitleAlign_Left);
        QCOMPARE(arrangement(bar.layout()), QStringLiteral("lblAppIcon lblAppTitle sysBtnVLayout"));
        bar.setTitleAlign(ZrWinTitleBar::TitleAlign_Center);
        QCOMPARE(arrangement(bar.layout()),
                 QStringLiteral("spacer lblAppIcon lblAppTitle spacer sysBtnVLayout"));

        auto *sysBtn = bar.findChild<QVBoxLayout *>(QStringLiteral("sysBtnVLayout"));
        // Index 2 of "spacer horizontalLayout spacer", the lower one.
        QLayoutItem *bottom = sysBtn->takeAt(2);
        QVERIFY(bottom->spacerItem());
        bar.setSysBtnAlign(ZrWinTitleBar::SysBtnAlign_Middle);
        QCOMPARE(arrangement(sysBtn), QStringLiteral("spacer horizontalLayout"));
        // Undef lays the buttons out like Middle but is a different value, so it counts as a
        // change and brings the lower spacer back.
        bar.setSysBtnAlign(ZrWinTitleBar::SysBtnAlign_Undef);
        QCOMPARE(arrangement(sysBtn), QStringLiteral("spacer horizontalLayout spacer"));
    }

    void buttonAlignmentMovesTheButtons_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("expected");
        QTest::newRow("top") << int(ZrWinTitleBar::SysBtnAlign_Top) << "horizontalLayout spacer";
        QTest::newRow("bottom") << int(ZrWinTitleBar::SysBtnAlign_Bottom) << "spacer horizontalLayout";
        QTest::newRow("undefined stays in the middle")
            << int(ZrWinTitleBar::SysBtnAlign_Undef) << "spacer horizontalLayout spacer";
    }

    void buttonAlignmentMovesTheButtons()
    {
        QFETCH(int, align);
        QFETCH(QString, expected);
        Framed framed(Frameless | Close);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        // Higher than the initial 26 pixels, so that there is room above and below the buttons and
        // the three positions can be told apart.
        framed.bar->setMinimumHeight(40);
        QVERIFY(framed.show());
        // Goes through Top and back to Middle first, to show that spacers taken out earlier
        // return. The values in the table all differ from Middle, so the last write is a real
        // change in every row.
        framed.bar->setSysBtnAlign(ZrWinTitleBar::SysBtnAlign_Top);
        framed.bar->setSysBtnAlign(ZrWinTitleBar::SysBtnAlign_Middle);
        framed.bar->setSysBtnAlign(ZrWinTitleBar::SysBtnAlign(align));
        QCOMPARE(arrangement(framed.bar->findChild<QVBoxLayout *>(QStringLiteral("sysBtnVLayout"))),
                 expected);
        const QToolButton *close = framed.button("btnClose");
        QTRY_VERIFY(!framed.bar->layout()->geometry().isEmpty());
        const int y = close->mapTo(framed.bar, QPoint(0, 0)).y();
        if (align == ZrWinTitleBar::SysBtnAlign_Top)
            QTRY_COMPARE(close->mapTo(framed.bar, QPoint(0, 0)).y(), 0);
        else if (align == ZrWinTitleBar::SysBtnAlign_Bottom)
            QTRY_COMPARE(close->mapTo(framed.bar, QPoint(0, close->height())).y(), framed.bar->height());
        else
            QVERIFY(y > 0 && y + close->height() < framed.bar->height());
    }

    void clickingTheIconOpensTheSystemMenuAfterTheDoubleClickTime()
    {
        FakePlatform fake;
        FakeWindowSystem windows;
        // Set before the bar exists, and short, so that the test need not wait for the system's
        // own double-click time.
        fake.doubleClickMs = 120;
        Framed framed(Frameless | SysMenu | Min | Max | Close);
        // Set explicitly, because the default depends on the process-wide flag in Framework.
        framed.bar->setShowIcon(true);
        framed.window.setWindowIcon(squareIcon(32, Qt::red));
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        auto *timer = framed.bar->findChild<QTimer *>(QStringLiteral("zrIconClickTimer"));
        QVERIFY(timer);

        QTest::mouseClick(framed.bar, Qt::LeftButton, {}, framed.iconCentre());
        // The menu must wait: on the first click the bar cannot know yet whether a second one will
        // turn it into a double click.
        QCOMPARE(windows.systemMenuRuns, 0);
        QVERIFY(timer->isActive());
        // 100 ms more than the faked double-click time of 120 ms.
        QCOMPARE(timer->interval(), 220);
        QCOMPARE(framed.window.pressesSeen, 0); // the icon keeps its press
        QTRY_COMPARE(windows.systemMenuRuns, 1);
        QCOMPARE(windows.systemMenuWindow, &framed.window);
        // From the icon, the menu opens at the lower left corner of the bar and not at the click.
        QCOMPARE(windows.systemMenuPos, framed.bar->mapToGlobal(QPoint(0, framed.bar->height())));
        QCOMPARE(describe(windows.systemMenuState), QStringLiteral("rMSNXC"));
    }

    void doubleClickingTheIconClosesTheWindowWithoutAMenu()
    {
        FakePlatform fake;
        FakeWindowSystem windows;
        fake.doubleClickMs = 50;
        Framed framed(Frameless | SysMenu | Min | Max | Close);
        framed.bar->setShowIcon(true);
        framed.window.setWindowIcon(squareIcon(16, Qt::blue));
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        QSignalSpy closing(framed.bar, &ZrWinTitleBar::sig_windowClose);
        auto *timer = framed.bar->findChild<QTimer *>(QStringLiteral("zrIconClickTimer"));

        // The first click starts the timer and the double click then closes the window. The timer
        // may still run out, but it must not open a menu.
        doubleClick(framed.bar, framed.iconCentre());
        QCOMPARE(closing.count(), 1);
        QVERIFY(!framed.window.isVisible());
        QTRY_VERIFY(!timer->isActive());
        // Gives a menu that was wrongly started time to be counted before the check for zero.
        QTest::qWait(50);
        QCOMPARE(windows.systemMenuRuns, 0);

        // The flag is used up: the next single click opens the menu again.
        QVERIFY(framed.show());
        QTest::mouseClick(framed.bar, Qt::LeftButton, {}, framed.iconCentre());
        QTRY_COMPARE(windows.systemMenuRuns, 1);
    }

    void doubleClickingTheIconOfAWindowWithoutCloseOnlyOpensTheMenu()
    {
        FakePlatform fake;
        FakeWindowSystem windows;
        fake.doubleClickMs = 50;
        Framed framed(Frameless | SysMenu | Min);
        framed.bar->setShowIcon(true);
        framed.window.setWindowIcon(squareIcon(16, Qt::blue));
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        QSignalSpy closing(framed.bar, &ZrWinTitleBar::sig_windowClose);

        // Without a close hint the double click has nothing to close, so the pending click still
        // leads to the menu and the window stays open.
        doubleClick(framed.bar, framed.iconCentre());
        QTRY_COMPARE(windows.systemMenuRuns, 1);
        // Leaves time for a second run of the timer, so that a menu opened for the second press
        // would be counted.
        QTest::qWait(200);
        QCOMPARE(windows.systemMenuRuns, 1); // once, not once per press
        QCOMPARE(closing.count(), 0);
        QVERIFY(framed.window.isVisible());
    }

    void systemMenuGreysEntriesByStateAndFlags_data()
    {
        QTest::addColumn<int>("states");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("expected");
        // The letters stand for restore, move, size, minimise, maximise and close. The system menu
        // hint is left out: it decides whether the menu opens, not which entries are enabled.
        const int all = Min | Max | Close;
        QTest::newRow("normal: everything but restore") << int(Qt::WindowNoState) << all << "rMSNXC";
        QTest::newRow("maximised: restore, minimise, close") << int(Qt::WindowMaximized) << all << "RmsNxC";
        QTest::newRow("minimised: restore, maximise, close") << int(Qt::WindowMinimized) << all << "RmsnXC";
        // Minimised wins over maximised: the result equals that of a window that is only
        // minimised, so maximise stays available.
        QTest::newRow("minimised from maximised")
            << int(Qt::WindowMinimized | Qt::WindowMaximized) << all << "RmsnXC";
        // Only sizing is lost. A missing maximise hint, in the next row, greys both size and
        // maximise.
        QTest::newRow("fixed-size dialog cannot be sized")
            << int(Qt::WindowNoState) << (all | int(Qt::MSWindowsFixedSizeDialogHint)) << "rMsNXC";
        QTest::newRow("no maximise hint: no size, no maximise")
            << int(Qt::WindowNoState) << (Min | Close) << "rMsNxC";
        QTest::newRow("no minimise hint") << int(Qt::WindowNoState) << (Max | Close) << "rMSnXC";
        QTest::newRow("no close hint") << int(Qt::WindowNoState) << (Min | Max) << "rMSNXc";
    }

    void systemMenuGreysEntriesByStateAndFlags()
    {
        QFETCH(int, states);
        QFETCH(int, flags);
        QFETCH(QString, expected);
        // Calls the function that computes the table directly, so no window is needed and
        // minimised states can be tested without a window system.
        QCOMPARE(describe(ZrPrivate::systemMenuStateFor(Qt::WindowStates(states), Qt::WindowFlags(flags))),
                 expected);
    }

    void rightButtonReleaseOpensTheSystemMenuAtTheCursor()
    {
        FakePlatform fake;
        FakeWindowSystem windows;
        Framed framed(Frameless | SysMenu | Min | Max | Close);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        framed.window.showMaximized();
        QTRY_VERIFY(framed.window.isMaximized());

        const QPoint at(framed.bar->width() / 3, 5);
        // A release without a press is enough, because the bar opens the menu on the release, and
        // at once: there is no double click to wait for.
        QTest::mouseRelease(framed.bar, Qt::RightButton, {}, at);
        QCOMPARE(windows.systemMenuRuns, 1);
        QCOMPARE(windows.systemMenuPos, framed.bar->mapToGlobal(at));
        QCOMPARE(describe(windows.systemMenuState), QStringLiteral("RmsNxC"));

        // Over a button too, and negative positions are clamped to the bar.
        QTest::mouseRelease(framed.button("btnClose"), Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(windows.systemMenuRuns, 2);
        // Positions are in the bar's own coordinates, so (-20, -4) becomes (0, 0) before it is
        // mapped to the screen.
        framed.bar->showSystemMenu(QPoint(-20, -4));
        QCOMPARE(windows.systemMenuPos, framed.bar->mapToGlobal(QPoint(0, 0)));
    }

    void noSystemMenuWithoutTheHintOrAWindow()
    {
        FakePlatform fake;
        FakeWindowSystem windows;
        Framed framed(Frameless | Min | Max | Close);
        // Called before a window is attached, so there is nothing the menu could belong to. The
        // count at the end covers this call as well as the release on a window without the hint.
        framed.bar->showSystemMenu(QPoint(1, 1));
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        QTest::mouseRelease(framed.bar, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(windows.systemMenuRuns, 0);
    }

#ifdef Q_OS_WIN
    // Windows shows the window's own system menu (GetSystemMenu, TrackPopupMenu),
    // greyed by the same table, and carries out the command chosen (WM_SYSCOMMAND).
    void nativeSystemMenuListsTheSixCommandsGreyedByTheTable()
    {
        if (!onWindowsPlatform())
            QSKIP(
                "the native menu belongs to a real window: run on the windows platform (the _windows test)");
        Framed framed(Frameless | SysMenu | Min | Max | Close);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        // Maximised gives a mix of enabled and greyed entries, "RmsNxC" in the table above, so the
        // greying is tested both ways.
        framed.window.showMaximized();
        QTRY_VERIFY(framed.window.isMaximized());

        QStringList entries;
        // The lambda writes to locals of this test. That works because showSystemMenu() returns
        // only after the menu has ended, by which time `entries` is filled.
        whenNativeMenuOpens(&framed.window, [&](HWND, HMENU menu) {
            // The system may add entries of its own after them (Wine: "About Wine").
            entries = nativeMenuEntries(menu).mid(0, 6);
            EndMenu();
        });
        framed.bar->showSystemMenu(QPoint(10, 4));
        QCOMPARE(entries.join(QLatin1Char(' ')),
                 QStringLiteral("Restore Move(grey) Size(grey) Minimize Maximize(grey) Close"));
        // Ending the menu without choosing an entry must carry out no command.
        QVERIFY(framed.window.isMaximized());
    }

    void nativeSystemMenuRunsTheChosenCommand()
    {
        if (!onWindowsPlatform())
            QSKIP(
                "the native menu belongs to a real window: run on the windows platform (the _windows test)");
        Framed framed(Frameless | SysMenu | Min | Max | Close);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        bool clicked = false;
        whenNativeMenuOpens(&framed.window, [&](HWND, HMENU menu) {
            for (int i = 0; i < GetMenuItemCount(menu); ++i) {
                RECT item = {};
                // Looks for the command id and not the text, which depends on the system's
                // language. The rectangle comes in screen pixels, as clickScreenAt() needs it.
                if (GetMenuItemID(menu, i) == SC_MAXIMIZE
                    && GetMenuItemRect(HWND(framed.window.winId()), menu, UINT(i), &item)) {
                    clickScreenAt({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
                    clicked = true;
                }
            }
        });
        framed.bar->showSystemMenu(QPoint(10, 4));
        // Checked first, so that an entry that was not found is told apart from a command that was
        // not carried out.
        QVERIFY(clicked);
        QTRY_VERIFY(framed.window.isMaximized());
        QTRY_VERIFY(framed.button("btnRestore")->isVisible());
    }
#else
    void unixSystemMenuListsTheSixCommandsGreyedByTheTable()
    {
        Framed framed(Frameless | SysMenu | Min | Max | Close);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        framed.window.showMaximized();
        QTRY_VERIFY(framed.window.isMaximized());

        QStringList entries;
        QPoint shownAt;
        // The watch closes the menu after this has read it, so no entry is chosen and the window
        // must still be maximised at the end.
        whenMenuOpens(&framed.window, [&](QMenu *menu) {
            shownAt = menu->pos();
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    entries << action->text() + (action->isEnabled() ? QString() : QStringLiteral("(grey)"));
            }
        });
        framed.bar->showSystemMenu(QPoint(10, 4));
        QCOMPARE(entries.join(QLatin1Char(' ')),
                 QStringLiteral("Restore Move(grey) Size(grey) Minimize Maximize(grey) Close"));
        QCOMPARE(shownAt, framed.bar->mapToGlobal(QPoint(10, 4)));
        QVERIFY(framed.window.isMaximized());
    }

    void unixSystemMenuRunsTheChosenCommand()
    {
        Framed framed(Frameless | SysMenu | Min | Max | Close);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        whenMenuOpens(&framed.window, [](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                // Clicks the entry at its place in the menu instead of triggering the action, so
                // the way from the mouse to the command is tested too. The click also closes the
                // menu, which whenMenuOpens() allows for.
                if (action->text() == QLatin1String("Maximize"))
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
        });
        framed.bar->showSystemMenu(QPoint(10, 4));
        QTRY_VERIFY(framed.window.isMaximized());
        QTRY_VERIFY(framed.button("btnRestore")->isVisible());
    }
#endif

    void disablingCloseGreysOnlyTheButton()
    {
        FakePlatform fake;
        FakeWindowSystem windows;
        Framed framed(Frameless | SysMenu | Min | Max | Close);
        // Set before attaching, so the bar has to read it then. The later applyFlagsEx() calls
        // test that it follows changes: 0x1 greys the button alone or together with 0x40, and 0
        // enables it again.
        framed.window.setProperty("windowFlagsEx", 0x1);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QToolButton *close = framed.button("btnClose");
        QVERIFY(!close->isEnabled());
        framed.window.applyFlagsEx(0);
        QVERIFY(close->isEnabled());
        framed.window.applyFlagsEx(0x1 | 0x40);
        QVERIFY(!close->isEnabled());
        QVERIFY(framed.show());
        QTest::mouseRelease(framed.bar, Qt::RightButton, {}, QPoint(5, 5));
        // The system menu takes its close entry from the window flags, which still have the close
        // hint, so it stays enabled while the button is grey.
        QVERIFY(windows.systemMenuState.close);
    }

    void menuButtonRunsItsMenuBelowTheButton()
    {
        Framed framed(Frameless | Min | Max | Close);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QMenu menu;
        menu.addAction(QStringLiteral("Settings"));
        framed.bar->setMenuButtonMenu(&menu);
        framed.bar->setMenuButtonMenu(&menu); // a repeated call must not run it twice
        QToolButton *button = framed.button("btnMenu");
        QVERIFY(framed.show());
        QVERIFY(button->isVisible());

        int opened = 0;
        bool checkedWhileOpen = false;
        QPoint shownAt;
        // aboutToShow counts every opening of this very menu, so a second run by mistake gives 2
        // instead of 1.
        QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&] { ++opened; });
        whenMenuOpens(&framed.window, [&](QMenu *popup) {
            // The button is checked just while its menu is open, which can be seen only from
            // inside the menu's loop. After the click returns it must be unchecked again.
            checkedWhileOpen = button->isChecked();
            shownAt = popup->pos();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(opened, 1);
        QVERIFY(checkedWhileOpen);
        QVERIFY(!button->isChecked());
        QCOMPARE(shownAt, button->mapToGlobal(QPoint(0, button->height())));

        // An empty menu hides the button and keeps the earlier one.
        QMenu empty;
        framed.bar->setMenuButtonMenu(&empty);
        QVERIFY(button->isHidden());
        whenMenuOpens(&framed.window, [](QMenu *) {});
        // A hidden button cannot be clicked, so the slot is called directly. The counter belongs
        // to the first menu, and its rise to 2 shows that the empty one did not replace it.
        framed.bar->onSysMenuShow();
        QCOMPARE(opened, 2);
        framed.bar->setMenuButtonMenu(nullptr);
        QVERIFY(button->isHidden());
    }

    void menuButtonOutlivesItsMenu()
    {
        Framed framed(Frameless | Min | Max | Close);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        auto *menu = new QMenu;
        menu->addAction(QStringLiteral("Settings"));
        framed.bar->setMenuButtonMenu(menu);
        QToolButton *button = framed.button("btnMenu");
        QVERIFY(framed.show());
        // The bar does not own the menu, so the menu may be deleted while the button still shows.
        // A click must then open nothing and leave the button unchecked.
        delete menu;

        bool opened = false;
        whenMenuOpens(&framed.window, [&](QMenu *) { opened = true; });
        QTest::mouseClick(button, Qt::LeftButton);
        // Several ticks of the 10 ms watch, enough to notice a menu that opened after all.
        QTest::qWait(50);
        QVERIFY(!opened);
        QVERIFY(!button->isChecked());
    }

    void titleAndIconFollowTheWindow()
    {
        Framed framed(Frameless | Close);
        // Title and icon are set before attaching, so the bar must fetch them then. Later changes
        // have to reach it by themselves.
        framed.window.setWindowTitle(QStringLiteral("First"));
        framed.window.setWindowIcon(squareIcon(64, Qt::green));
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QLabel *icon = framed.label("lblAppIcon");
        QCOMPARE(framed.bar->title(), QStringLiteral("First"));
        // The 64 pixel icon is scaled down to 16 by 16, at the scale factor of 1 fixed in
        // initTestCase().
        QCOMPARE(icon->pixmap().size(), QSize(16, 16));

        // A title set by hand does not change the window's own, and it lasts only until the
        // window's title changes next.
        framed.bar->setTitle(QStringLiteral("Set by hand"));
        QCOMPARE(framed.label("lblAppTitle")->text(), QStringLiteral("Set by hand"));
        framed.window.setWindowTitle(QStringLiteral("Second"));
        QCOMPARE(framed.bar->title(), QStringLiteral("Second"));

        framed.window.setWindowIcon(squareIcon(8, Qt::yellow));
        // Pixel (4, 4) lies inside the image whether the 8 pixel icon was kept at its size or
        // enlarged to 16.
        QCOMPARE(icon->pixmap().toImage().pixelColor(4, 4), QColor(Qt::yellow));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("icon.png"));
        // Neither square nor 16 pixels high, so scaling in either direction would show in the
        // size.
        QPixmap image(40, 30);
        image.fill(Qt::magenta);
        QVERIFY(image.save(path));
        framed.bar->setIconPath(path);
        QCOMPARE(framed.bar->iconPath(), path);
        QCOMPARE(icon->pixmap().size(), QSize(40, 30)); // unscaled
    }

    void languageChangeRetranslatesTheToolTipsAndTheMenu()
    {
        Framed framed(Frameless | SysMenu | Min | Max | Close);
        QVERIFY(framed.bar->attachWindow(&framed.window));
        QVERIFY(framed.show());
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Qt posts the language change to the widgets, so the first tool tip is polled. Once it
        // has changed, the others can be checked directly.
        QTRY_COMPARE(framed.button("btnClose")->toolTip(), QStringLiteral("~Close"));
        QCOMPARE(framed.button("btnMinimize")->toolTip(), QStringLiteral("~Minimize"));
        QStringList entries;
#ifdef Q_OS_WIN
        // The native menu speaks the system's language; only the buttons follow ours.
        if (onWindowsPlatform()) {
            whenNativeMenuOpens(&framed.window, [&](HWND, HMENU menu) {
                // Only the names matter here, so the marks for greyed entries are removed.
                entries =
                    nativeMenuEntries(menu).mid(0, 6).replaceInStrings(QStringLiteral("(grey)"), QString());
                EndMenu();
            });
            framed.bar->showSystemMenu(QPoint(1, 1));
            QCOMPARE(entries.join(QLatin1Char(' ')),
                     QStringLiteral("Restore Move Size Minimize Maximize Close"));
        }
        QCoreApplication::removeTranslator(&translator);
#else
        whenMenuOpens(&framed.window, [&](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    entries << action->text();
            }
        });
        framed.bar->showSystemMenu(QPoint(1, 1));
        // The texts are already copied into `entries`, so the translator can go before the
        // comparison. Its removal sends another language change, which must bring the plain tool
        // tips back.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(entries.join(QLatin1Char(' ')),
                 QStringLiteral("~Restore ~Move ~Size ~Minimize ~Maximize ~Close"));
#endif
        QTRY_COMPARE(framed.button("btnClose")->toolTip(), QStringLiteral("Close"));
    }

private:
    static bool allHidden()
    {
        // Goes through hidden windows too, as Qt lists every top-level widget that exists. An
        // empty list gives true.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                return false;
        }
        return true;
    }
};

// Creates the QApplication that widgets and pixmaps need, then runs the slots. The .moc file is
// included because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_WinTitleBar)
#include "tst_wintitlebar.moc"
