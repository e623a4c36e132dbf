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
 * On Windows the first process holds a named mutex and publishes its window handle
 * in a shared memory segment, both named after the product. Elsewhere it holds an
 * advisory lock on a file in the user's private runtime folder (XDG_RUNTIME_DIR, else
 * "framework-<uid>" under the temporary folder), and later starts ask it through a
 * local socket there to restore, raise and activate its window. The system drops
 * the lock when the process ends or dies, so a crash leaves nothing that blocks the
 * next start. A runtime folder that is not the user's own (another owner, group or
 * other access, a symbolic link) is never used; without a private folder every start
 * may run. A product without a native name is never runnable.
 */
class FRAMEWORK_EXPORT ZrSingleInstance : public QObject
{
    Q_OBJECT

public:
    static ZrSingleInstance *instance();
    /// Deletes the guard; the next start, or the next instance(), is first again.
    static void release();

    /// True when this process is the first instance and may go on.
    bool isAppRunnabled() const;

    /// Publishes the top-level window of `widget` for later starts and remembers
    /// `widget`.
    void setTopLevelWidget(QWidget *widget);
    /// The widget last given to setTopLevelWidget(), null when none (or deleted).
    QWidget *topLevelWidget() const;

    /// Brings the stored widget's window to the front as a later start does:
    /// restored when minimised, shown, raised, activated, repainted and flashed.
    void bringTopLevelWidgetToFront() const;

    ~ZrSingleInstance() override;

private:
    explicit ZrSingleInstance(QObject *parent);
    Q_DISABLE_COPY(ZrSingleInstance)

    std::unique_ptr<class ZrSingleInstancePrivate> const d;
};

#endif
