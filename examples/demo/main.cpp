// The framework's demo application.
//
//   framework-demo            shows the product's identity and every feature in a window
//   framework-demo --print    prints the product's identity (also used when there is no display)
//   -l CODE, -s LINK          the framework's options: start in language CODE, package purchase link LINK

#include "demowindow.h"
#include "identitypage.h"

#include <Framework.h>
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>
#include <ZrSettings.h>

#include <QApplication>
#include <QTextStream>

#include <cstring>

namespace {

bool wantsPrint(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--print") == 0)
            return true;
    }
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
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

    int result = 0;
    if (print) {
        result = printFacts();
    } else {
        DemoWindow window;
        window.show();
        Framework::startService(false);
        result = app.exec();
    }
    Framework::uninit();
    return result;
}
