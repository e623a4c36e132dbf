#ifndef FRAMEWORK_TESTS_FAKEWINDOWSYSTEM_H
#define FRAMEWORK_TESTS_FAKEWINDOWSYSTEM_H

#include "installedfake.h"
#include "windowsystem_p.h"

#include <QList>
#include <QPoint>

class QWidget;

// A window system that records what the library asked of it.
class FakeWindowSystem : public InstalledFake<ZrPrivate::WindowSystem>
{
public:
    // What the last system menu was shown with, and the command it answers.
    int systemMenuRuns = 0;
    QWidget *systemMenuWindow = nullptr;
    QPoint systemMenuPos;
    ZrPrivate::SystemMenuState systemMenuState;
    ZrPrivate::SystemCommand systemMenuAnswer = ZrPrivate::SystemCommand::None;
    ZrPrivate::SystemCommand runSystemMenu(QWidget *window, const QPoint &globalPos,
                                           const ZrPrivate::SystemMenuState &state) override
    {
        ++systemMenuRuns;
        systemMenuWindow = window;
        systemMenuPos = globalPos;
        systemMenuState = state;
        return systemMenuAnswer;
    }

    bool moveNeedsButton = false;
    bool systemMoveNeedsButton() const override { return moveNeedsButton; }

    // Native messages the window framing passed on, and whether to claim them.
    int workAreaRequests = 0;
    bool workAreaAnswer = false;
    bool fitMaximizedToWorkArea(QWidget *, const QByteArray &, void *) override
    {
        ++workAreaRequests;
        return workAreaAnswer;
    }

    // Windows brought to the front and raised, in order.
    QList<QWidget *> windowsBroughtToFront;
    QList<QWidget *> windowsRaised;
    bool bringWindowToFront(QWidget *window) override
    {
        if (!window)
            return false;
        windowsBroughtToFront.append(window);
        return true;
    }
    bool raiseWindow(QWidget *window) override
    {
        if (!window)
            return false;
        windowsRaised.append(window);
        return true;
    }
};

#endif
