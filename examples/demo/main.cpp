// The framework's demo application.
//
//   framework-demo            shows the product's identity and every feature in a window
//   framework-demo --print    prints the product's identity (also used when there is no display)
//   framework-demo --help     prints these options (also -h)
//   -l CODE, -s LINK          the framework's options: start in language CODE, package purchase link LINK
//   --skin NAME               start with the installed skin NAME instead of the stored one
//   --scheme light|dark|system  start with that variant choice instead of the stored one
//   --show-dialog             also opens the framed sample dialog beside the window (for screenshots)
//   --page NAME               starts on the page of that object name ("galleryPage", ...)
//   --show-window KIND        also opens the main window of KIND: "hosted" or "native"
//   --no-splash               starts without the start-up picture (so does --exit-on-first-paint)
//   --splash-hold MS          keeps the start-up picture up MS milliseconds longer (for screenshots)
//   --show-pickers            also opens the colour and font dialogs of the Pickers page (for screenshots)
//   --exit-on-first-paint     ends once the main window has been painted, printing the resident
//                             memory then ("rss-kb N") and writing the style sheet in use to the
//                             file given by --dump-style-sheet FILE and its widgets and menus as
//                             plain Qt would build them to --dump-widgets FILE (for bench/bench_startup)
//
// The window runs once per user: a second start hands its arguments and folder to
// the running demo (which shows them on its Files page and prints them), brings its
// window to the front, says so on standard output and ends; a start that may not run
// for another reason (no product name, no answer) says which and ends with status 1.
//   --open-dialog NAME        opens a standard dialog at start: message, about or update (for screenshots)
//   --update-url URL          asks this update server instead of the product's
//   --check-updates           asks the update server at start, from the Updates page

#include "demowindow.h"
#include "dialogspage.h"
#include "filespage.h"
#include "identitypage.h"
#include "pickerspage.h"
#include "residentmemory.h"
#include "splash.h"
#include "updatepage.h"
#include "widgettree.h"

#include <Framework.h>
#include <ZrApplicationUpdate.h>
#include <ZrColorDialog.h>
#include <ZrFontDialog.h>
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>
#include <ZrSettings.h>
#include <ZrSingleInstance.h>

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char usage[] =
    "Usage: framework-demo [options]\n"
    "Shows the product's identity and every feature of the framework in a window.\n"
    "\n"
    "  -h, --help               print these options and end\n"
    "  --print                  print the product's identity and end (also without a display)\n"
    "  -l CODE                  start in the language CODE (en, de, zh_CN)\n"
    "  -s LINK                  the package purchase link\n"
    "  --skin NAME              start with the installed skin NAME instead of the stored one\n"
    "  --page NAME              start on the page of that object name (\"galleryPage\", ...)\n"
    "  --show-dialog            also open the framed sample dialog beside the window\n"
    "  --show-window KIND       also open the main window of KIND: hosted or native\n"
    "  --show-pickers           also open the colour and font dialogs of the Pickers page\n"
    "  --open-dialog NAME       open a standard dialog at start: message, about or update\n"
    "  --update-url URL         ask this update server instead of the product's\n"
    "  --check-updates          ask the update server at start, from the Updates page\n"
    "  --no-splash              start without the start-up picture\n"
    "  --splash-hold MS         keep the start-up picture up MS milliseconds longer\n"
    "  --exit-on-first-paint    end once the main window has been painted, printing the\n"
    "                           resident memory (\"rss-kb N\")\n"
    "  --dump-style-sheet FILE  with --exit-on-first-paint: write the style sheet in use to FILE\n"
    "  --dump-widgets FILE      with --exit-on-first-paint: write the window's widgets and menus to FILE\n"
    "\n"
    "A second start brings the running demo's window to the front and ends.\n";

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

// Quits after the first paint of `window` (once the event loop is idle again).
class FirstPaintExit : public QObject
{
public:
    FirstPaintExit(QWidget *window, const QString &styleSheetFile, const QString &widgetsFile)
        : m_window(window)
        , m_styleSheetFile(styleSheetFile)
        , m_widgetsFile(widgetsFile)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [this] {
                QTextStream(stdout) << "rss-kb " << residentKilobytes() << Qt::endl;
                if (!m_styleSheetFile.isEmpty()) {
                    QFile file(m_styleSheetFile);
                    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                        file.write(qApp->styleSheet().toUtf8());
                }
                if (!m_widgetsFile.isEmpty())
                    WidgetTree::write(m_window, m_widgetsFile);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    QString m_styleSheetFile;
    QString m_widgetsFile;
    bool m_done = false;
};

// Says why this start ends; the exit status is 0 when the running demo took it.
int reportNotRunnable(ZrSingleInstance::StartState state)
{
    QTextStream out(stdout);
    switch (state) {
    case ZrSingleInstance::HandedOver:
        out << "framework-demo is already running: it took this start's arguments and its window was "
               "brought to the front.\n";
        return 0;
    case ZrSingleInstance::RaisedOnly:
        out << "framework-demo is already running: its window was brought to the front, but this start's "
               "arguments were too long to hand over.\n";
        return 0;
    case ZrSingleInstance::NotAnswered:
        out << "framework-demo is already running but did not answer: nothing was brought to the front.\n";
        return 1;
    case ZrSingleInstance::NoProductName:
        out << "framework-demo cannot run: its product description gives no product name "
               "(is product/product.xml readable?).\n";
        return 1;
    case ZrSingleInstance::Unavailable:
    case ZrSingleInstance::FirstInstance:
        break;
    }
    out << "framework-demo cannot run: the system refused the records that keep it to one instance.\n";
    return 1;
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
    // Before anything needs a display.
    if (hasOption(argc, argv, "--help") || hasOption(argc, argv, "-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    const bool print = wantsPrint(argc, argv);
    if (print)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Reads the product files, creates the settings and applies "-l CODE" and "-s LINK".
    Framework::init(0, argc, argv);
    // Daylight has a dark variant: unless the user chose one, it follows the system.
    ZrResourceMgr::SkinScheme scheme =
        ZrSettings::instance()->skinScheme(ZrResourceMgr::SkinScheme_FollowSystem);
    const QString schemeOption = optionValue(argc, argv, "--scheme");
    if (schemeOption == QLatin1String("light"))
        scheme = ZrResourceMgr::SkinScheme_Light;
    else if (schemeOption == QLatin1String("dark"))
        scheme = ZrResourceMgr::SkinScheme_Dark;
    else if (schemeOption == QLatin1String("system"))
        scheme = ZrResourceMgr::SkinScheme_FollowSystem;
    ZrResourceMgr::instance()->setSkinScheme(scheme);
    ZrResourceMgr::instance()->setCurrentSkin(
        ZrSettings::instance()->currentSkin(ZrProductInfo::instance()->defaultSkin()));
    ZrResourceMgr::instance()->setCurrentLanguage(
        ZrSettings::instance()->currentLanguage(ZrProductInfo::instance()->defaultLanguage()));
    if (const QString skin = optionValue(argc, argv, "--skin"); !skin.isEmpty())
        ZrResourceMgr::instance()->setCurrentSkin(skin);
    if (const QString url = optionValue(argc, argv, "--update-url");
        !url.isEmpty() && Framework::applicationUpdate())
        Framework::applicationUpdate()->setUpdateRequestUrl(url);

    int result = 0;
    if (print) {
        result = printFacts();
    } else if (!ZrSingleInstance::instance()->isAppRunnabled()) {
        result = reportNotRunnable(ZrSingleInstance::instance()->startState());
    } else {
        // The start-up picture, unless the start itself is being timed.
        std::unique_ptr<DemoSplash> splash;
        if (!hasOption(argc, argv, "--no-splash") && !hasOption(argc, argv, "--exit-on-first-paint")) {
            splash = std::make_unique<DemoSplash>();
            splash->step(QT_TRANSLATE_NOOP("DemoSplash", "Loading skins and languages..."), 700);
            splash->step(QT_TRANSLATE_NOOP("DemoSplash", "Building the main window..."),
                         500 + optionValue(argc, argv, "--splash-hold").toInt());
        }
        DemoWindow window;
        const bool showDialog = hasOption(argc, argv, "--show-dialog");
        // The size and place of the last run; the first run starts at the demo's own size, centred.
        const bool stored = !ZrSettings::instance()
                                 ->applicationParam(QStringLiteral("Application/geometry"), QVariant())
                                 .toByteArray()
                                 .isEmpty();
        window.loadDefaultWindowPos(640, 480);
        if (!stored)
            window.resize(780, 640);
        // The page to start on, before the window is sized for it.
        if (const QString page = optionValue(argc, argv, "--page"); !page.isEmpty())
            window.showPage(page);
        // Wider where the language or the skin needs it; beside the sample dialog the
        // window keeps its own width, so that both stay on the screen.
        if (!showDialog)
            window.fitToTexts();
        if (showDialog)
            window.move(24, 24); // room for the dialog at the right
        std::unique_ptr<FirstPaintExit> exitOnPaint;
        if (hasOption(argc, argv, "--exit-on-first-paint"))
            exitOnPaint =
                std::make_unique<FirstPaintExit>(&window, optionValue(argc, argv, "--dump-style-sheet"),
                                                 optionValue(argc, argv, "--dump-widgets"));
        window.show();
        // What a later start hands over shows on the Files page (and on standard output).
        QObject::connect(ZrSingleInstance::instance(), &ZrSingleInstance::messageReceived, &window,
                         [&window](const QStringList &arguments, const QString &folder) {
                             QTextStream(stdout)
                                 << "A later start sent " << arguments.size() << " argument(s) ("
                                 << arguments.join(QLatin1Char(' ')) << ") from " << folder << '\n'
                                 << Qt::flush;
                             const QString files = QStringLiteral("filesPage");
                             if (auto *page = qobject_cast<FilesPage *>(window.page(files))) {
                                 page->showHandOver(arguments, folder);
                                 window.showPage(files);
                             }
                         });
        ZrSingleInstance::instance()->setTopLevelWidget(&window);
        if (splash) {
            splash->finish(&window);
            splash.reset();
        }
        if (showDialog)
            window.openSampleDialog(false);
        if (hasOption(argc, argv, "--show-pickers")) {
            window.showPage(QStringLiteral("pickersPage"));
            auto *page = qobject_cast<PickersPage *>(window.page(QStringLiteral("pickersPage")));
            page->openColorDialog()->move(40, 40);
            page->openFontDialog()->move(660, 120);
        }
        const QString other = optionValue(argc, argv, "--show-window");
        if (other == QLatin1String("hosted"))
            window.openHostedWindow();
        else if (other == QLatin1String("native"))
            window.openNativeWindow();
        if (hasOption(argc, argv, "--check-updates")) {
            QTimer::singleShot(300, &window, [&window] {
                if (auto *page = qobject_cast<UpdatePage *>(window.page(QStringLiteral("updatePage"))))
                    page->checkNow();
            });
        }
        if (const QString dialog = optionValue(argc, argv, "--open-dialog"); !dialog.isEmpty()) {
            QTimer::singleShot(300, &window, [&window, dialog] {
                if (auto *page = qobject_cast<DialogsPage *>(window.page(QStringLiteral("dialogsPage"))))
                    page->open(dialog);
            });
        }
        Framework::startService(false);
        result = app.exec();
    }
    ZrSingleInstance::release();
    Framework::uninit();
    return result;
}
