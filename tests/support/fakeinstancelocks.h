#ifndef FRAMEWORK_TESTS_FAKEINSTANCELOCKS_H
#define FRAMEWORK_TESTS_FAKEINSTANCELOCKS_H

#include "installedfake.h"
#include "instancelock_p.h"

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
    Outcome outcome() const override { return m_first ? Outcome::First : Outcome::HandedOver; }
    void setRequestHandler(std::function<void(const ZrPrivate::InstanceRequest &)>) override { }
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

// Whether a new lock is first, whether publishing succeeds (read at each
// publishing), the names asked for and the window last published. The locks must
// not outlive the fake.
class FakeInstanceLocks : public InstalledFake<ZrPrivate::InstanceLocks>
{
public:
    bool instanceFirst = true;
    bool instancePublishes = true;
    QStringList instanceLockNames;
    QWidget *publishedWindow = nullptr;

    std::unique_ptr<ZrPrivate::InstanceLock> acquireInstanceLock(const QString &name,
                                                                 const ZrPrivate::InstanceRequest &) override
    {
        instanceLockNames.append(name);
        return std::make_unique<FakeInstanceLock>(instanceFirst, &instancePublishes, &publishedWindow);
    }
};

#endif
