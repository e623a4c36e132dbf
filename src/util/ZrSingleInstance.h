#ifndef ZRSINGLEINSTANCE_H
#define ZRSINGLEINSTANCE_H

#include "framework_export.h"

#include <QObject>

#include <memory>

class QWidget;

/**
 * Lets an application run once per user. The first instance() call decides: the
 * first process of a product (ZrProductInfo::productNativeName()) may go on; a later
 * start brings the first process's published window to the front and learns from
 * isAppRunnabled() that it should end.
 *
 * Create the guard before building the main window, end at once when
 * isAppRunnabled() is false, and publish the main window with setTopLevelWidget()
 * once it exists. A start before the first process has published its window brings
 * nothing to the front but still ends.
 *
 * A later start hands its arguments and working folder to the first process, which
 * receives them as messageReceived() once its window is published; startState()
 * tells the later start whether they were taken, or why it may not run:
 *
 *     ZrSingleInstance *guard = ZrSingleInstance::instance();
 *     if (!guard->isAppRunnabled()) return 0;   // handed over (or see startState())
 *     connect(guard, &ZrSingleInstance::messageReceived, &window, &MyWindow::openFiles);
 *
 * A later start waits up to five seconds for the first process to take its request
 * (a first process still starting has that long to publish its window). It passes
 * on its activation: its startup-notification id on X11, its activation token on
 * Wayland (where the compositor has no activation, the window asks for attention
 * instead), and the right to take the foreground on Windows.
 *
 * On Windows the first process holds a named mutex and publishes its window handle
 * in a shared memory segment, both named after the product, and takes requests
 * through a named pipe of the user's session. Elsewhere it holds an advisory lock on
 * a file in the user's private runtime folder (XDG_RUNTIME_DIR, else
 * "framework-<uid>" under the temporary folder) and takes requests through a local
 * socket there; so two starts in one sandbox with a private runtime folder meet, and
 * a start outside does not see one inside. The system drops the lock when the
 * process ends or dies, so a crash leaves nothing that blocks the next start: a
 * later start whose first process goes away meanwhile becomes first itself. A
 * runtime folder that is not the user's own (another owner, group or other access,
 * a symbolic link) is never used; without a private folder every start may run. A
 * product without a native name is never runnable.
 */
class FRAMEWORK_EXPORT ZrSingleInstance : public QObject
{
    Q_OBJECT

public:
    /// How the detection ended for this start.
    enum StartState {
        FirstInstance, ///< the first instance: isAppRunnabled() is true
        HandedOver, ///< another instance took this start's arguments and came to the front
        RaisedOnly, ///< another instance came to the front, but the arguments were too long to hand over
        NotAnswered, ///< another instance runs but took nothing in time (no window published, busy or hung)
        NoProductName, ///< the product has no native name (e.g. its description could not be read)
        Unavailable, ///< the system refused the records the instances meet through
    };
    Q_ENUM(StartState)

    static ZrSingleInstance *instance();
    /// Deletes the guard; the next start, or the next instance(), is first again.
    static void release();

    /// True when this process is the first instance and may go on.
    bool isAppRunnabled() const;
    /// Why this process may go on or not: FirstInstance exactly when isAppRunnabled().
    StartState startState() const;

    /// Publishes the top-level window of `widget` for later starts and remembers
    /// `widget`.
    void setTopLevelWidget(QWidget *widget);
    /// The widget last given to setTopLevelWidget(), null when none (or deleted).
    QWidget *topLevelWidget() const;

    /// Brings the stored widget's window to the front as a later start does:
    /// restored when minimised, shown, raised, activated, repainted and flashed.
    void bringTopLevelWidgetToFront() const;

    ~ZrSingleInstance() override;

Q_SIGNALS:
    /// In the first instance: a later start handed over its `arguments` (without the
    /// program) and the folder it was started in. Emitted from the event loop, once
    /// per later start, in the order they came, one at a time (never while a slot of
    /// the last one still runs, e.g. a dialog), and only once a window has been
    /// published with setTopLevelWidget(); that window has been brought to the front
    /// for it. Requests arriving earlier wait (as long as their start waits, five
    /// seconds at most). The later start learns that its request was taken once the
    /// slots have returned or run an event loop of their own.
    void messageReceived(const QStringList &arguments, const QString &workingDirectory);

private:
    explicit ZrSingleInstance(QObject *parent);
    Q_DISABLE_COPY(ZrSingleInstance)

    std::unique_ptr<class ZrSingleInstancePrivate> const d;
};

#endif
