// The library's windows on a real X server with a window manager and the toolkit's
// AT-SPI bridge switched on: what assistive technology is told as things change,
// and the keyboard's way into the window menu.
#include "showcase.h"

#include "colorluminancepicker_p.h"
#include "wellarray_p.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <vector>

namespace {

// One recorded accessibility update, copied out of the event because the event itself need not
// outlive the handler call.
struct SeenEvent
{
    // Turns null when the object dies, so a record of a deleted widget cannot match a later one
    // created at the same address.
    QPointer<QObject> object;
    QAccessible::Event type;
    // Index of the child the update is about, or -1 when it is about the object itself.
    int child;
};

// Global because the update handler is a plain function pointer and cannot carry a test object
// along.
std::vector<SeenEvent> seenEvents;

void recordEvent(QAccessibleEvent *event)
{
    seenEvents.push_back({event->object(), event->type(), event->child()});
}

// Tells whether an update of this type was recorded for this object since the list was last
// cleared. The child index, the order and the number of matches play no part, so tests clear the
// list right before the step they examine.
bool sawEvent(QObject *object, QAccessible::Event type)
{
    for (const SeenEvent &seen : seenEvents) {
        if (seen.object == object && seen.type == type)
            return true;
    }
    return false;
}

QToolButton *titleButton(QWidget *window, const char *name)
{
    return window->findChild<QToolButton *>(QLatin1String(name));
}

} // namespace

class tst_XAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The bridge switches itself on once it reached the AT-SPI bus, which it
        // looks for when the first window is shown.
        QWidget first;
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        // QAccessible drops updates while it is inactive, so without the bridge the handler below
        // would never be called and each later check would fail for an unclear reason.
        QTRY_VERIFY2(QAccessible::isActive(), "the toolkit's AT-SPI bridge is off");
        QAccessible::installUpdateHandler(recordEvent);
    }
    void init() { seenEvents.clear(); }
    void cleanup()
    {
        // Deleting one window can take others with it. The guarded pointers turn null then, and
        // deleting null does nothing. Windows with a parent are left to that parent.
        QList<QPointer<QWidget>> windows;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->parentWidget())
                windows.append(window);
        }
        for (const QPointer<QWidget> &window : windows)
            delete window.data();
    }

    void title_maximise_progress_and_message_box_are_announced();
    void alt_space_opens_the_window_menu_and_escape_closes_it();
    void escape_closes_a_framed_dialog_but_not_the_waiting_one();
};

void tst_XAccessibility::title_maximise_progress_and_message_box_are_announced()
{
    QWidget *window = Showcase::create(QStringLiteral("window"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Showing the window may send updates of its own; only those caused by the new title should
    // count.
    seenEvents.clear();
    window->setWindowTitle(QStringLiteral("Renamed"));
    QVERIFY(sawEvent(window, QAccessible::NameChanged));
    // The title is announced twice: for the window and for the label that draws it in the title
    // bar.
    QVERIFY(sawEvent(window->findChild<QLabel *>(QStringLiteral("lblAppTitle")), QAccessible::NameChanged));

    window->showMaximized();
    // The window manager maximises asynchronously, so the swap of the two buttons is waited for.
    // Once the restore button has been shown, the maximise button must already be hidden.
    QTRY_VERIFY(sawEvent(titleButton(window, "btnRestore"), QAccessible::ObjectShow));
    QVERIFY(sawEvent(titleButton(window, "btnMaximize"), QAccessible::ObjectHide));

    auto *box = Showcase::create(QStringLiteral("messagebox"));
    box->show();
    QVERIFY(sawEvent(box, QAccessible::Alert));

    auto *dialog = Showcase::create(QStringLiteral("color"));
    dialog->show();
    seenEvents.clear();
    auto *strip = dialog->findChild<ZrColorLuminancePicker *>();
    strip->setValue(12);
    QVERIFY(sawEvent(strip, QAccessible::ValueChanged));
    auto *well = dialog->findChild<ZrWellArray *>();
    well->setFocus();
    QTRY_VERIFY(well->hasFocus());
    seenEvents.clear();
    QTest::keyClick(well, Qt::Key_Right);
    // The arrow key moves between cells inside one widget, so the focus update has to name the
    // well together with a child index of 0 or more. With -1 it would only say that the well as a
    // whole has focus.
    bool focusOnCell = false;
    for (const SeenEvent &seen : seenEvents)
        focusOnCell =
            focusOnCell || (seen.object == well && seen.type == QAccessible::Focus && seen.child >= 0);
    QVERIFY(focusOnCell);

    // The toolkit announces a progress bar's values itself; ours are plain progress bars.
    auto *progress = Showcase::create(QStringLiteral("progress"));
    auto *bar = progress->findChild<QProgressBar *>();
    progress->show();
    // QProgressBar sends its value update only while it is visible.
    bar->show();
    // A value outside the range is ignored, so the range is set first to make 30 acceptable.
    bar->setRange(0, 100);
    seenEvents.clear();
    bar->setValue(30);
    QVERIFY(sawEvent(bar, QAccessible::ValueChanged));
}

void tst_XAccessibility::alt_space_opens_the_window_menu_and_escape_closes_it()
{
    QWidget *window = Showcase::create(QStringLiteral("window"));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *edit = window->findChild<QLineEdit *>();
    edit->setFocus();

    // The menu lives while it runs only: remember its name.
    QString seenMenu;
    // Armed before the key is sent, because the key click may not return until the menu has
    // closed; the timer then fires inside the menu's own event loop. If no menu is open after 300
    // ms, the name stays empty and the comparison below fails.
    QTimer::singleShot(300, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            seenMenu = menu->objectName();
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
    QTest::keyClick(edit, Qt::Key_Space, Qt::AltModifier);
    QTRY_COMPARE(seenMenu, QStringLiteral("zrSystemMenu"));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(window->isVisible());
    // The space must open the menu without also being typed into the field that had the focus.
    QCOMPARE(edit->text(), QString());

    // Through the menu with the keyboard alone: down to Maximize, Enter.
    QTimer::singleShot(300, this, [&] {
        QWidget *menu = QApplication::activePopupWidget();
        if (!menu)
            return;
        auto *actions = qobject_cast<QMenu *>(menu);
        // Picks the entry by its text, so the test does not depend on its position in the menu;
        // Return then triggers the active entry.
        for (QAction *action : actions->actions()) {
            if (action->text() == QLatin1String("Maximize"))
                actions->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(edit, Qt::Key_Space, Qt::AltModifier);
    QTRY_VERIFY(window->isMaximized());
}

void tst_XAccessibility::escape_closes_a_framed_dialog_but_not_the_waiting_one()
{
    // Guarded because closing may also delete the box; either outcome counts as closed below.
    QPointer<QWidget> box = Showcase::create(QStringLiteral("messagebox"));
    box->show();
    QVERIFY(QTest::qWaitForWindowActive(box));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!box || !box->isVisible());

    QPointer<QWidget> waiting = Showcase::create(QStringLiteral("waiting"));
    waiting->show();
    QVERIFY(QTest::qWaitForWindowExposed(waiting));
    QTest::keyClick(waiting, Qt::Key_Escape);
    // Leaves time for a delayed close to happen; checking at once could pass before the window had
    // reacted to Escape.
    QTest::qWait(100);
    QVERIFY(waiting && waiting->isVisible());
}

QTEST_MAIN(tst_XAccessibility)
#include "tst_x_accessibility.moc"
