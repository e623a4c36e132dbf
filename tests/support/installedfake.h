#ifndef FRAMEWORK_TESTS_INSTALLEDFAKE_H
#define FRAMEWORK_TESTS_INSTALLEDFAKE_H

#include "platform_p.h"

// A fake of one platform interface, installed in place of the system's for the
// lifetime of the object; the previous one comes back when it goes.
template<class Interface>
class InstalledFake : public Interface
{
public:
    InstalledFake() { m_previous = ZrPrivate::PlatformPart<Interface>::setForTesting(this); }
    ~InstalledFake() override { ZrPrivate::PlatformPart<Interface>::setForTesting(m_previous); }
    InstalledFake(const InstalledFake &) = delete;
    InstalledFake &operator=(const InstalledFake &) = delete;

private:
    Interface *m_previous = nullptr;
};

#endif
