#ifndef FRAMEWORK_TESTS_FAKEPLATFORM_H
#define FRAMEWORK_TESTS_FAKEPLATFORM_H

#include "devicewatch_p.h"
#include "platform_p.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QStringList>

// The instance lock the fake hands out: first or not as the fake says, recording
// what was published.
class FakeInstanceLock : public ZrPrivate::InstanceLock
{
public:
    FakeInstanceLock(bool first, const bool *publishes, QWidget **published)
        : m_first(first)
        , m_publishes(publishes)
        , m_published(published)
    { }
    bool isFirst() const override { return m_first; }
    bool publishWindow(QWidget *window) override
    {
        if (!*m_publishes)
            return false;
        *m_published = window;
        return true;
    }

private:
    bool m_first;
    const bool *m_publishes;
    QWidget **m_published;
};

// A platform whose answers the test sets; installed for the lifetime of the object.
class FakePlatform : public ZrPrivate::Platform
{
public:
    FakePlatform() { m_previous = ZrPrivate::setPlatformForTesting(this); }
    ~FakePlatform() override { ZrPrivate::setPlatformForTesting(m_previous); }

    quint16 langId = 0x0409;
    QString platformName = QStringLiteral("win");
    QString version = QStringLiteral("w7");
    QString systemVersionText = QStringLiteral("Windows 7");
    bool windows8 = false;
    int dpi = 96;
    QString diagnostics = QStringLiteral("C:/Brimelate_Test");
    int comInitialized = 0;
    int doubleClickMs = 400;
    // What the last system menu was shown with, and the command it answers.
    int systemMenuRuns = 0;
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

    // The single-instance lock: whether a new lock is first, whether publishing
    // succeeds (read at each publishing), the names asked for and the window last
    // published. The locks must not outlive the fake.
    bool instanceFirst = true;
    bool instancePublishes = true;
    QStringList instanceLockNames;
    QWidget *publishedWindow = nullptr;
    std::unique_ptr<ZrPrivate::InstanceLock> acquireInstanceLock(const QString &name) override
    {
        instanceLockNames.append(name);
        return std::make_unique<FakeInstanceLock>(instanceFirst, &instancePublishes, &publishedWindow);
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

    // Optical drives and the UDF volume names of their discs, by root; the drive
    // rule of Windows (letter and colon) or of mount points.
    QStringList opticalDrives;
    bool opticalDrivesListed = true;
    bool windowsDriveRule = true;
    QHash<QString, QString> udfVolumeNames;
    bool opticalDriveRoots(QStringList &roots) const override
    {
        roots = opticalDrivesListed ? opticalDrives : QStringList();
        return opticalDrivesListed;
    }
    bool isPathOnDrive(const QString &path, const QString &root) const override
    {
        return windowsDriveRule ? ZrPrivate::isPathOnWindowsDrive(path, root)
                                : ZrPrivate::isPathOnMountedDrive(path, root);
    }
    QString udfVolumeName(const QString &root) const override { return udfVolumeNames.value(root); }

    // The device notification every native event reads as.
    ZrPrivate::DeviceChange deviceChange;
    ZrPrivate::DeviceChange deviceChangeFromNativeEvent(const QByteArray &, void *) const override
    {
        return deviceChange;
    }

    // The device watchers handed out; a test feeds them with their changed() signal.
    QList<QPointer<ZrPrivate::DeviceWatcher>> deviceWatchers;
    ZrPrivate::DeviceWatcher *createDeviceWatcher(QObject *parent) override
    {
        auto *watcher = new ZrPrivate::DeviceWatcher(parent);
        deviceWatchers.append(watcher);
        return watcher;
    }

private:
    ZrPrivate::Platform *m_previous = nullptr;
};

#endif
