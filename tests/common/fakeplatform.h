/*
 * Stands in for the platform layer in tests: the constructor installs the object through
 * setPlatformForTesting and the destructor puts the former platform back. A test writes the public
 * fields to choose what the overridden queries answer, then reads the counters and the recorded
 * menu arguments to see what was asked of it. The fields are read at each call, so an answer can
 * be changed while the object is installed.
 */
#ifndef FRAMEWORK_TESTS_FAKEPLATFORM_H
#define FRAMEWORK_TESTS_FAKEPLATFORM_H

#include "platform_p.h"

#include <QPoint>

// A platform whose answers the test sets; installed for the lifetime of the object.
class FakePlatform : public ZrPrivate::Platform
{
public:
    // Keeps the platform that was active, so fakes can be nested; they must be destroyed in
    // reverse order of creation for the right one to return.
    FakePlatform() { m_previous = ZrPrivate::setPlatformForTesting(this); }
    ~FakePlatform() override { ZrPrivate::setPlatformForTesting(m_previous); }

    quint16 langId = 0x0409;
    QString platformName = QStringLiteral("win");
    QString version = QStringLiteral("w7");
    QString systemVersionText = QStringLiteral("Windows 7");
    bool windows8 = false;
    int dpi = 96;
    QString diagnostics = QStringLiteral("C:/Brimelate_Test");
    // Initialisations minus uninitialisations: 0 when the calls are balanced, negative when there
    // were too many uninitialisations.
    int comInitialized = 0;
    int doubleClickMs = 400;
    // What the last system menu was shown with, and the command it answers.
    int systemMenuRuns = 0;
    // Not owned and not cleared when the window dies; compare it, but do not use it after the
    // window is gone.
    QWidget *systemMenuWindow = nullptr;
    QPoint systemMenuPos;
    ZrPrivate::SystemMenuState systemMenuState;
    ZrPrivate::SystemCommand systemMenuAnswer = ZrPrivate::SystemCommand::None;

    quint16 userDefaultLangId() const override { return langId; }
    QString name() const override { return platformName; }
    QString versionString() const override { return version; }
    QString systemVersion() const override { return systemVersionText; }
    bool isWindows8() const override { return windows8; }
    void initializeCom() override { ++comInitialized; }
    void uninitializeCom() override { --comInitialized; }
    int logicalDpiX() const override { return dpi; }
    QString diagnosticRoot() const override { return diagnostics; }
    int doubleClickInterval() const override { return doubleClickMs; }
    ZrPrivate::SystemCommand runSystemMenu(QWidget *window, const QPoint &globalPos,
                                           const ZrPrivate::SystemMenuState &state) override
    {
        // The count covers all runs, while the fields below keep only the arguments of the latest
        // one. No menu is opened; the prepared answer is returned at once.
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
        // Counted whether or not the message is claimed; its contents are ignored.
        ++workAreaRequests;
        return workAreaAnswer;
    }

private:
    ZrPrivate::Platform *m_previous = nullptr;
};

#endif
