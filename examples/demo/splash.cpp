/*
 * Puts a splash screen up in the constructor, changes its message with step() and closes it with
 * finish(); the destructor deletes it. The application object must exist first, since the splash
 * is a widget and its picture is looked up beside the executable.
 */
#include "splash.h"

#include <ZrProductInfo.h>
#include <ZrSplashScreen.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

DemoSplash::DemoSplash()
    : m_splash(new ZrSplashScreen)
{
    // The picture is an animated GIF beside the executable; the lines take the
    // colours splashscreen.xml gives them.
    m_splash->setBackgroundImage(QCoreApplication::applicationDirPath()
                                 + QStringLiteral("/splashscreen.gif"));
    QString sheet;
    const auto colour = [&sheet](const char *line, const QString &value) {
        // An empty colour adds no rule, so that line keeps its own; "red" for lblMessage adds
        // "#lblMessage { color: red; }".
        if (!value.isEmpty())
            sheet += QStringLiteral("#%1 { color: %2; }\n").arg(QLatin1String(line), value);
    };
    colour("lblMessage", m_splash->MessageColor());
    colour("lblVersion", m_splash->VersionColor());
    colour("lblCopyRight", m_splash->CopyRightColor());
    m_splash->setStyleSheet(sheet);
    const ZrProductInfo *product = ZrProductInfo::instance();
    m_splash->showVersion(
        QCoreApplication::translate("DemoSplash", "Version %1").arg(product->productVersion()));
    m_splash->showCopyRigth(
        QStringLiteral("© %1 %2").arg(product->foundToYear(), product->companyFullName()));
    m_splash->show();
}

DemoSplash::~DemoSplash()
{
    delete m_splash;
}

void DemoSplash::step(const char *message, int milliseconds)
{
    m_splash->showMessage(QCoreApplication::translate("DemoSplash", message));
    // The nested loop holds the caller back while events, the animation's among them, are still
    // handled. The timer needs a running loop to fire, so even 0 milliseconds cannot quit it
    // before exec().
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void DemoSplash::finish(QWidget *window)
{
    m_splash->finish(window);
}
