/*
 * Answers the library's questions about the system from plain fields, which a test may change at
 * any time because each query reads them afresh. Calls that would act on the system only leave a
 * trace, in a counter or a list. The base class installs the object on construction and restores
 * the previous platform on destruction, so nested fakes must go in reverse order.
 */
#ifndef FRAMEWORK_TESTS_FAKEPLATFORM_H
#define FRAMEWORK_TESTS_FAKEPLATFORM_H

#include "installedfake.h"
#include "platform_p.h"

#include <QStringList>

// What the system says about itself, as the test sets it.
class FakePlatform : public InstalledFake<ZrPrivate::Platform>
{
public:
    quint16 langId = 0x0409;
    QString platformName = QStringLiteral("win");
    QString version = QStringLiteral("w7");
    QString systemVersionText = QStringLiteral("Windows 7");
    bool windows8 = false;
    int dpi = 96;
    QString diagnostics = QStringLiteral("C:/Brimelate_Test");
    // Goes up and down with the calls, so 0 means they are balanced.
    int comInitialized = 0;
    int doubleClickMs = 400;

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

    // Installers started, in order, and whether starting succeeds.
    QStringList installersStarted;
    bool installerStarts = true;
    bool startInstaller(const QString &path) override
    {
        // Recorded before the answer is given, so a start that reports failure is listed too.
        installersStarted.append(path);
        return installerStarts;
    }
};

#endif
