#ifndef FRAMEWORK_TESTS_FAKEPLATFORM_H
#define FRAMEWORK_TESTS_FAKEPLATFORM_H

#include "platform_p.h"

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

    quint16 userDefaultLangId() const override { return langId; }
    QString name() const override { return platformName; }
    QString versionString() const override { return version; }
    QString systemVersion() const override { return systemVersionText; }
    bool isWindows8() const override { return windows8; }
    void initializeCom() override { ++comInitialized; }
    void uninitializeCom() override { --comInitialized; }
    int logicalDpiX() const override { return dpi; }
    QString diagnosticRoot() const override { return diagnostics; }

private:
    ZrPrivate::Platform *m_previous = nullptr;
};

#endif
