// The family program of bench_startup: the start of an application of the family
// (Framework::init with the demo's product files, the stored or default skin and
// language applied, a ZrMainWindowBase with the standard menus around the start-up
// content) to the first paint of its main window. It lives in the demo's build
// folder, beside the demo's product, skin and language folders.
//
//   bench_startup_family [--dump-style-sheet FILE]

#include "startupcontent.h"

#include <Framework.h>
#include <ZrMainWindowBase.h>
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>
#include <ZrSettings.h>

#include <QFile>
#include <QFrame>

#include <cstring>

namespace {

class MainWindow : public ZrMainWindowBase
{
public:
    MainWindow()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *client = new QFrame(this);
        client->setObjectName(QStringLiteral("zrMainWindowClient"));
        layout->addWidget(client);
        auto *clientLayout = new QVBoxLayout(client);
        clientLayout->setContentsMargins(0, 0, 0, 0);
        clientLayout->addWidget(buildStartupContent());
        auto *bar = new QMenuBar(this);
        addApplicationMenus(bar);
        appendStandardMenus(bar);
        postCreateDerivedMainWindow(true, true, bar);
        resize(780, 640);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Framework::init(0, argc, argv);
    ZrResourceMgr::instance()->setCurrentSkin(
        ZrSettings::instance()->currentSkin(ZrProductInfo::instance()->defaultSkin()));
    ZrResourceMgr::instance()->setCurrentLanguage(
        ZrSettings::instance()->currentLanguage(ZrProductInfo::instance()->defaultLanguage()));
    if (argc > 2 && std::strcmp(argv[1], "--dump-style-sheet") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(qApp->styleSheet().toUtf8());
    }
    int result = 0;
    {
        MainWindow window;
        ExitOnFirstPaint exit(&window);
        window.show();
        Framework::startService(false);
        result = app.exec();
    }
    Framework::uninit();
    return result;
}
