// What assistive technology reads from the library's windows and dialogs, asked in
// process through the toolkit's accessibility interfaces (offscreen).
#include "fakewindowsystem.h"
#include "showcase.h"

#include "colorluminancepicker_p.h"
#include "colorpicker_p.h"
#include "wellarray_p.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

struct SeenEvent
{
    // Guarded, because a recorded event can outlast the object it was about; the pointer then
    // reads null.
    QPointer<QObject> object;
    QAccessible::Event type;
    int child;
    QVariant value;
};

std::vector<SeenEvent> seenEvents;

// Copies what it needs, as the event object is only valid during the call. The value is read for
// ValueChanged alone, since only that type makes the cast to QAccessibleValueChangeEvent valid.
// Events are not passed on to a previously installed handler.
void recordEvent(QAccessibleEvent *event)
{
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    seenEvents.push_back({event->object(), event->type(), event->child(), value});
}

bool sawEvent(QObject *object, QAccessible::Event type)
{
    for (const SeenEvent &seen : seenEvents) {
        if (seen.object == object && seen.type == type)
            return true;
    }
    return false;
}

// The returned interface belongs to the toolkit's cache, so callers never delete it. A null object
// gives a null interface.
QAccessibleInterface *iface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Searches all descendants by object name, so the button is found however deep the title bar sits;
// null when there is none.
QToolButton *titleButton(QWidget *window, const char *name)
{
    return window->findChild<QToolButton *>(QLatin1String(name));
}

// Every widget the Tab key should reach: shown, enabled, taking Tab focus.
QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // The focus policy is a set of bits: StrongFocus contains the TabFocus bit and passes,
        // ClickFocus does not. A widget with a focus proxy hands the focus on and would never
        // itself be the focus widget, so listing it would leave it missing for good.
        if (widget->isVisibleTo(window) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && !widget->focusProxy())
            stops.append(widget);
    }
    return stops;
}

} // namespace

// Each test gets its windows from Showcase::create() and leaves them to cleanup(). A failed check
// returns from the test function at once, so deleting the windows at the end of a test would be
// skipped on failure, while cleanup() still runs. Functions ending in _data supply the rows for
// the test of the same name.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Events reach the update handler only while accessibility is on.
        QAccessible::installUpdateHandler(recordEvent);
        QAccessible::setActive(true);
    }
    void init() { seenEvents.clear(); }
    void cleanup()
    {
        // Only the windows themselves: their popups go with them.
        QList<QPointer<QWidget>> windows;
        // The windows are collected first and deleted afterwards, so no deletion happens while the
        // list is being built.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->parentWidget())
                windows.append(window);
        }
        // Deleting one window can take another listed one with it; its guarded pointer is then
        // null, and deleting null does nothing.
        for (const QPointer<QWidget> &window : windows)
            delete window.data();
    }

    void every_focusable_control_has_a_name_data();
    void every_focusable_control_has_a_name();
    void title_bar_buttons_are_named_push_buttons_with_their_state();
    void custom_widgets_have_roles_and_values();
    void the_value_strip_takes_a_value_from_assistive_technology();
    void message_box_tells_its_text_and_icon_kind();
    void names_follow_a_live_switch_to_german();
    void escape_closes_the_dialogs_that_may_be_closed_data();
    void escape_closes_the_dialogs_that_may_be_closed();
    void focus_starts_in_place_and_tab_reaches_every_control_data();
    void focus_starts_in_place_and_tab_reaches_every_control();
    void alt_space_opens_the_window_menu();
};

void tst_Accessibility::every_focusable_control_has_a_name_data()
{
    // One row per kind, so a failure names the window it happened in.
    QTest::addColumn<QString>("kind");
    for (const QString &kind : Showcase::kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// Walks the whole accessible tree from the window down, with an explicit stack instead of
// recursion. Unnamed controls are gathered and reported together at the end, whereas a node
// without a role fails at once.
void tst_Accessibility::every_focusable_control_has_a_name()
{
    QFETCH(QString, kind);
    QWidget *window = Showcase::create(kind);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QStringList unnamed;
    std::vector<QAccessibleInterface *> pending{iface(window)};
    while (!pending.empty()) {
        QAccessibleInterface *node = pending.back();
        pending.pop_back();
        const QAccessible::State state = node->state();
        // Invisible nodes are exempt, and a name made only of spaces counts as empty.
        if (state.focusable && !state.invisible && node->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(node->object()
                               ? QString::fromLatin1(node->object()->metaObject()->className())
                                   + QLatin1Char(' ') + node->object()->objectName()
                               : QStringLiteral("child of ") + node->parent()->text(QAccessible::Name));
        QVERIFY2(node->role() != QAccessible::NoRole, qPrintable(node->text(QAccessible::Name)));
        for (int i = 0; i < node->childCount(); ++i) {
            // An interface may return null for a child index, so only real children are pushed.
            if (QAccessibleInterface *child = node->child(i))
                pending.push_back(child);
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void tst_Accessibility::title_bar_buttons_are_named_push_buttons_with_their_state()
{
    QWidget *window = Showcase::create(QStringLiteral("window"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const struct
    {
        const char *object;
        const char *name;
    } buttons[] = {{"btnMinimize", "Minimize"},
                   {"btnMaximize", "Maximize"},
                   {"btnRestore", "Restore"},
                   {"btnClose", "Close"}};
    for (const auto &button : buttons) {
        // A missing button gives a null interface, which the next check reports before anything is
        // read from it.
        QAccessibleInterface *node = iface(titleButton(window, button.object));
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::Button);
        // No translator is installed here, so the names are the English source texts. Restore is
        // checked too, although it is hidden in a normal window.
        QCOMPARE(node->text(QAccessible::Name), QLatin1String(button.name));
        QVERIFY(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // The menu button stays checked while its menu is open: a toggle.
    QCOMPARE(iface(titleButton(window, "btnMenu"))->text(QAccessible::Name), QStringLiteral("Menu"));
    QVERIFY(iface(titleButton(window, "btnMenu"))->state().checkable);

    // Maximize and Restore take turns: exactly one of the two is visible in each state, and
    // maximising swaps them.
    QVERIFY(!iface(titleButton(window, "btnMaximize"))->state().invisible);
    QVERIFY(iface(titleButton(window, "btnRestore"))->state().invisible);

    // Pressed the way a screen reader does it.
    iface(titleButton(window, "btnMaximize"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The state change may arrive later through the event loop, hence the waiting check; the
    // buttons are read only after it.
    QTRY_VERIFY(window->isMaximized());
    QVERIFY(iface(titleButton(window, "btnMaximize"))->state().invisible);
    QVERIFY(!iface(titleButton(window, "btnRestore"))->state().invisible);

    auto *close = titleButton(window, "btnClose");
    // The cast holds because the "window" kind is a FramedWindow, which derives from ZrWidgetBase.
    // The disabled state is checked without waiting, so the title bar must have reacted by the
    // time the setter returns.
    static_cast<ZrWidgetBase *>(window)->setWindowFlagsEx(0x1);
    QVERIFY(iface(close)->state().disabled);
}

void tst_Accessibility::custom_widgets_have_roles_and_values()
{
    QWidget *dialog = Showcase::create(QStringLiteral("color"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    const QList<ZrWellArray *> wells = dialog->findChildren<ZrWellArray *>();
    QCOMPARE(wells.size(), 2);
    for (ZrWellArray *well : wells) {
        QAccessibleInterface *node = iface(well);
        QCOMPARE(node->role(), QAccessible::List);
        QVERIFY(!node->text(QAccessible::Name).isEmpty());
        // Every cell is an accessible child of its own, although the grid is a single widget.
        QCOMPARE(node->childCount(), well->numRows() * well->numCols());
        QAccessibleInterface *cell = node->child(0);
        QCOMPARE(cell->role(), QAccessible::ListItem);
        QVERIFY(cell->text(QAccessible::Name).startsWith(QLatin1Char('#')));
        // Both directions must agree, and parent() must return the very same interface, so that a
        // client can walk down and up again without losing its place.
        QCOMPARE(node->indexOfChild(cell), 0);
        QCOMPARE(cell->parent(), node);
    }
    // The order in which findChildren() lists the two grids decides which one is at index 0; the
    // steps below rely on it being this one.
    QCOMPARE(iface(wells.at(0))->text(QAccessible::Name), QStringLiteral("Basic colors"));

    // The current cell is the focused child and is named after its colour.
    ZrWellArray *basic = wells.at(0);
    basic->setFocus();
    // Focus is only real once the window is active, which can take a moment, and the focused state
    // read below depends on it.
    QTRY_VERIFY(basic->hasFocus());
    basic->setCurrentCell(1, 2);
    QAccessibleInterface *focused = iface(basic)->focusChild();
    QVERIFY(focused);
    // Children are numbered row by row: in a grid of 8 columns, row 1 and column 2 would be child
    // 1 * 8 + 2 = 10.
    QCOMPARE(iface(basic)->indexOfChild(focused), 1 * basic->numCols() + 2);
    QVERIFY(focused->state().focused);
    // The grid's own value repeats the name of its current cell, so a client that reads only the
    // grid still learns the colour.
    QCOMPARE(iface(basic)->text(QAccessible::Value), focused->text(QAccessible::Name));
    // Choosing a cell through its action picks its colour.
    focused->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(basic->selectedRow(), 1);
    QCOMPARE(basic->selectedColumn(), 2);

    auto *field = dialog->findChild<ZrColorPicker *>();
    QCOMPARE(iface(field)->role(), QAccessible::ColorChooser);
    QCOMPARE(iface(field)->text(QAccessible::Name), QStringLiteral("Hue and saturation"));
    // The expected text is built from the picker's own numbers, so it does not depend on the
    // starting colour; hue 0 and saturation 255 read "Hue 0, saturation 255".
    QCOMPARE(iface(field)->text(QAccessible::Value),
             QStringLiteral("Hue %1, saturation %2").arg(field->hue()).arg(field->saturation()));

    auto *strip = dialog->findChild<ZrColorLuminancePicker *>();
    QAccessibleInterface *stripNode = iface(strip);
    QCOMPARE(stripNode->role(), QAccessible::Slider);
    // Verified first, because the next lines call through this pointer.
    QVERIFY(stripNode->valueInterface());
    QCOMPARE(stripNode->valueInterface()->currentValue().toInt(), strip->value());
    QCOMPARE(stripNode->valueInterface()->maximumValue().toInt(), 255);

    // Editors are spin boxes named by their labels, with their values.
    const QList<QSpinBox *> editors = dialog->findChildren<QSpinBox *>();
    for (QSpinBox *editor : editors) {
        // Editors hidden within the dialog are skipped: a user cannot reach them, so they need no
        // name.
        if (!editor->isVisibleTo(dialog))
            continue;
        QVERIFY(!iface(editor)->text(QAccessible::Name).isEmpty());
        QCOMPARE(iface(editor)->valueInterface()->currentValue().toInt(), editor->value());
    }

    QWidget *progress = Showcase::create(QStringLiteral("progress"));
    progress->show();
    // Looked up as a plain QWidget, since the test cares about the role the widget reports and not
    // about its class.
    auto *bar = progress->findChild<QWidget *>(QStringLiteral("labelScan"));
    QCOMPARE(iface(bar)->role(), QAccessible::ProgressBar);
    QVERIFY(iface(bar)->state().busy);
    QCOMPARE(iface(bar)->text(QAccessible::Name), QStringLiteral("Checking for updates..."));
    // A maximum of 0 is the toolkit's convention for a progress bar without a known end, which
    // matches the busy state above.
    QCOMPARE(iface(bar)->valueInterface()->maximumValue().toInt(), 0);

    QWidget *waiting = Showcase::create(QStringLiteral("waiting"));
    waiting->show();
    // Both the waiting window and the label that plays the movie must report busy, so that either
    // one tells a client that work is going on.
    QVERIFY(iface(waiting)->state().busy);
    QVERIFY(!iface(waiting)->text(QAccessible::Name).isEmpty());
    auto *movie = waiting->findChild<QLabel *>(QStringLiteral("labelMovie"));
    QCOMPARE(iface(movie)->role(), QAccessible::ProgressBar);
    QVERIFY(iface(movie)->state().busy);
}

// Sets the value as a client would, through the value interface, and expects it to arrive in the
// strip and in the dialog's current colour alike.
void tst_Accessibility::the_value_strip_takes_a_value_from_assistive_technology()
{
    auto *dialog = static_cast<ZrColorDialog *>(Showcase::create(QStringLiteral("color")));
    dialog->show();
    auto *strip = dialog->findChild<ZrColorLuminancePicker *>();
    iface(strip)->valueInterface()->setCurrentValue(40);
    QCOMPARE(strip->value(), 40);
    QCOMPARE(dialog->currentColor().value(), 40);
    // A value beyond the range is clamped to the maximum and not refused: 999 becomes 255, where a
    // refusal would leave 40.
    iface(strip)->valueInterface()->setCurrentValue(999);
    QCOMPARE(strip->value(), 255);
}

void tst_Accessibility::message_box_tells_its_text_and_icon_kind()
{
    auto *box = static_cast<ZrMessageBox *>(Showcase::create(QStringLiteral("messagebox")));
    box->show();
    // The alert role lets a screen reader announce the box when it appears; the title serves as
    // its name and the message as its description.
    QCOMPARE(iface(box)->role(), QAccessible::AlertMessage);
    QCOMPARE(iface(box)->text(QAccessible::Name), QStringLiteral("Convert"));
    QCOMPARE(iface(box)->text(QAccessible::Description), QStringLiteral("The disc is full."));
    auto *icon = box->findChild<QLabel *>(QStringLiteral("labelicon"));
    QCOMPARE(iface(icon)->text(QAccessible::Name), QStringLiteral("Warning"));
    // Changed while the box is showing: the icon's name must follow without the box being opened
    // again.
    box->setIcon(ZrMessageBox::Critical);
    QCOMPARE(iface(icon)->text(QAccessible::Name), QStringLiteral("Error"));
    box->setLabelInfo(QStringLiteral("<b>Bold</b> words"));
    // The description is plain text, so the markup of a rich-text message must be gone and only
    // its words left.
    QCOMPARE(iface(box)->text(QAccessible::Description), QStringLiteral("Bold words"));
}

void tst_Accessibility::names_follow_a_live_switch_to_german()
{
    QWidget *window = Showcase::create(QStringLiteral("window"));
    auto *box = static_cast<ZrMessageBox *>(Showcase::create(QStringLiteral("messagebox")));
    window->show();
    box->show();
    // Local to the test, so its destruction uninstalls it even when a check fails early and the
    // explicit removal below is never reached; otherwise later tests would see German names.
    QTranslator german;
    QVERIFY(Showcase::switchToGerman(german));
    // Windows hear of a language change through the event loop, so the first check waits for it;
    // the following ones read at once.
    QTRY_COMPARE(iface(titleButton(window, "btnMinimize"))->text(QAccessible::Name),
                 QStringLiteral("Minimieren"));
    QCOMPARE(iface(titleButton(window, "btnClose"))->text(QAccessible::Name), QStringLiteral("Schließen"));
    QCOMPARE(iface(box->findChild<QLabel *>(QStringLiteral("labelicon")))->text(QAccessible::Name),
             QStringLiteral("Warnung"));
    // Without the translator the lookups fall back to the English source texts, which the open
    // window must pick up as well.
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(iface(titleButton(window, "btnMinimize"))->text(QAccessible::Name),
                 QStringLiteral("Minimize"));
}

void tst_Accessibility::escape_closes_the_dialogs_that_may_be_closed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("closes");
    QTest::newRow("message box") << QStringLiteral("messagebox") << true;
    QTest::newRow("progress") << QStringLiteral("progress") << true;
    QTest::newRow("input") << QStringLiteral("input") << true;
    QTest::newRow("colour") << QStringLiteral("color") << true;
    QTest::newRow("font") << QStringLiteral("font") << true;
    QTest::newRow("about") << QStringLiteral("about") << true;
    QTest::newRow("update prompt") << QStringLiteral("update") << true;
    // The one row where Escape must do nothing.
    QTest::newRow("waiting: stays until the work ends") << QStringLiteral("waiting") << false;
}

void tst_Accessibility::escape_closes_the_dialogs_that_may_be_closed()
{
    QFETCH(QString, kind);
    QFETCH(bool, closes);
    // Guarded, because create() sets WA_DeleteOnClose: a successful close may delete the dialog
    // during the test.
    QPointer<QWidget> dialog = Showcase::create(kind);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Keys go to the focus widget, as they would from a keyboard, so this also covers controls
    // that might swallow Escape; the dialog itself is used when nothing has the focus.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog.data();
    QTest::keyClick(target, Qt::Key_Escape);
    // Closed means either deleted or merely hidden, and deletion comes later through the event
    // loop, hence the wait. The opposite case is checked immediately after the key has been
    // handled.
    if (closes)
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    else
        QVERIFY(dialog && dialog->isVisible());
}

void tst_Accessibility::focus_starts_in_place_and_tab_reaches_every_control_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("firstFocus");
    // "Ok" is a marker and not an object name: the test compares the button's text for this row.
    // Rows that give no name only require that some control has the focus.
    QTest::newRow("message box") << QStringLiteral("messagebox") << QStringLiteral("Ok");
    QTest::newRow("progress") << QStringLiteral("progress") << QStringLiteral("btnCancel");
    QTest::newRow("input") << QStringLiteral("input") << QStringLiteral("editValue");
    QTest::newRow("colour") << QStringLiteral("color") << QString();
    QTest::newRow("font") << QStringLiteral("font") << QString();
    QTest::newRow("about") << QStringLiteral("about") << QString();
    QTest::newRow("update prompt") << QStringLiteral("update") << QStringLiteral("btnUpdateNow");
}

// Checks where the focus starts, then presses Tab repeatedly and strikes off each control that
// receives it. The order of the stops is not checked, only that each one is reached.
void tst_Accessibility::focus_starts_in_place_and_tab_reaches_every_control()
{
    QFETCH(QString, kind);
    QFETCH(QString, firstFocus);
    QWidget *dialog = Showcase::create(kind);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QWidget *first = QApplication::focusWidget();
    QVERIFY2(first, "no control has the focus");
    if (firstFocus == QLatin1String("Ok"))
        QCOMPARE(qobject_cast<QAbstractButton *>(first)->text(), QStringLiteral("OK"));
    else if (!firstFocus.isEmpty())
        QCOMPARE(first->objectName(), firstFocus);

    // Taken once, after showing, so the list holds the controls that are visible and enabled at
    // this moment.
    QList<QWidget *> missing = tabStops(dialog);
    // The limit of 200 presses ends the loop when a control can never be reached, since Tab would
    // otherwise go round the dialog forever.
    for (int i = 0; i < 200 && !missing.isEmpty(); ++i) {
        QWidget *focused = QApplication::focusWidget();
        missing.removeAll(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QStringList names;
    for (QWidget *widget : missing)
        names.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                     + widget->objectName());
    // Whatever is still in the list was never focused; its class and object name go into the
    // failure message.
    QVERIFY2(missing.isEmpty(), qPrintable(names.join(QStringLiteral(", "))));
}

void tst_Accessibility::alt_space_opens_the_window_menu()
{
    // Kept for the whole test, because its counter runs on across the three key presses: 1 after
    // the window, still 1 after the dialog without the hint, 2 after the dialog with it.
    FakeWindowSystem fake;
    QWidget *window = Showcase::create(QStringLiteral("window"));
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Space,
                    Qt::AltModifier);
    QCOMPARE(fake.systemMenuRuns, 1);
    QCOMPARE(fake.systemMenuWindow, window);

    // A dialog's window menu too.
    QWidget *dialog = Showcase::create(QStringLiteral("input"));
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // A dialog without the system-menu hint has no window menu; the key types nothing.
    auto *edit = dialog->findChild<QLineEdit *>();
    // Makes sure that the key really goes to the edit; otherwise its unchanged text below would
    // prove nothing.
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Space, Qt::AltModifier);
    QCOMPARE(fake.systemMenuRuns, 1);
    QCOMPARE(edit->text(), QString());

    // With the hint it has one, whatever control has the focus.
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowSystemMenuHint);
    // Changing the flags of a shown window hides it, so it must be shown and activated again
    // before it can receive keys.
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Focus is put back into the edit on purpose: the menu has to open even from a control that
    // handles typed spaces itself.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Space, Qt::AltModifier);
    QCOMPARE(fake.systemMenuRuns, 2);
    QCOMPARE(fake.systemMenuWindow, dialog);
}

// Supplies main() with an application object, which the widgets need. The test class is declared
// in a source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
