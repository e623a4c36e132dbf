// The framework's demo application.
//
//   framework-demo            shows the product's identity and every feature in a window
//   framework-demo --print    prints the product's identity (also used when there is no display)
//   -l CODE, -s LINK          the framework's options: start in language CODE, package purchase link LINK
//   --skin NAME               start with the installed skin NAME instead of the stored one
//   --show-dialog             also opens the framed sample dialog beside the window (for screenshots)
//   --no-splash               starts without the start-up picture
//   --splash-hold MS          keeps the start-up picture up MS milliseconds longer (for screenshots)
//   --show-pickers            also opens the colour and font dialogs of the Pickers page (for screenshots)
//
// The window runs once per user: a second start brings the running demo's window to
// the front, says so on standard output and ends.

#include "demowindow.h"
#include "identitypage.h"
#include "pickerspage.h"
#include "splash.h"

#include <Framework.h>
#include <ZrColorDialog.h>
#include <ZrFontDialog.h>
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>
#include <ZrSettings.h>
#include <ZrSingleInstance.h>

#include <QApplication>
#include <QTabWidget>
#include <QTextStream>

#include <cstring>
#include <memory>

namespace {

bool hasOption(int argc, char **argv, const char *name)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

bool wantsPrint(int argc, char **argv)
{
    if (hasOption(argc, argv, "--print"))
        return true;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The value after `name` on the command line, or empty.
QString optionValue(int argc, char **argv, const char *name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return QString();
}

int printFacts()
{
    QTextStream out(stdout);
    for (const auto &fact : IdentityPage::facts())
        out << fact.first << ": " << fact.second << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bool print = wantsPrint(argc, argv);
    if (print)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Reads the product files, creates the settings and applies "-l CODE" and "-s LINK".
    Framework::init(0, argc, argv);
    ZrResourceMgr::instance()->setCurrentSkin(
        ZrSettings::instance()->currentSkin(ZrProductInfo::instance()->defaultSkin()));
    ZrResourceMgr::instance()->setCurrentLanguage(
        ZrSettings::instance()->currentLanguage(ZrProductInfo::instance()->defaultLanguage()));
    if (const QString skin = optionValue(argc, argv, "--skin"); !skin.isEmpty())
        ZrResourceMgr::instance()->setCurrentSkin(skin);

    int result = 0;
    if (print) {
        result = printFacts();
    } else if (!ZrSingleInstance::instance()->isAppRunnabled()) {
        QTextStream(stdout) << "framework-demo is already running: its window was brought to the front.\n";
    } else {
        std::unique_ptr<DemoSplash> splash;
        if (!hasOption(argc, argv, "--no-splash")) {
            splash = std::make_unique<DemoSplash>();
            splash->step(QT_TRANSLATE_NOOP("DemoSplash", "Loading skins and languages..."), 700);
            splash->step(QT_TRANSLATE_NOOP("DemoSplash", "Building the main window..."),
                         500 + optionValue(argc, argv, "--splash-hold").toInt());
        }
        DemoWindow window;
        const bool showDialog = hasOption(argc, argv, "--show-dialog");
        if (showDialog)
            window.move(24, 24); // room for the dialog at the right
        window.show();
        ZrSingleInstance::instance()->setTopLevelWidget(&window);
        if (splash) {
            splash->finish(&window);
            splash.reset();
        }
        if (showDialog)
            window.openSampleDialog(false);
        if (hasOption(argc, argv, "--show-pickers")) {
            auto *page = window.findChild<PickersPage *>();
            window.findChild<QTabWidget *>()->setCurrentWidget(page);
            page->openColorDialog()->move(40, 40);
            page->openFontDialog()->move(660, 120);
        }
        Framework::startService(false);
        result = app.exec();
    }
    ZrSingleInstance::release();
    Framework::uninit();
    return result;
}
