// The bare Qt program of bench_startup: the start-up content with plain Qt, a menu
// bar with the same entries the family's main window ends up with, the style sheet
// the family program composed, set with qApp->setStyleSheet(); shown, and ended after
// its first paint.
//
//   bench_startup_bare STYLE_SHEET_FILE

#include "startupcontent.h"

#include <QFile>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1) {
        QFile sheet(QString::fromLocal8Bit(argv[1]));
        if (sheet.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QMenuBar;
    addApplicationMenus(bar);
    bar->actions().first()->menu()->addSeparator();
    bar->actions().first()->menu()->addAction(QStringLiteral("E&xit"));
    QMenu *tools = bar->addMenu(QStringLiteral("&Tools"));
    QMenu *skins = tools->addMenu(QStringLiteral("S&kin"));
    for (const char *name : {"Compact", "Daylight", "Midnight", "Plain"})
        skins->addAction(QLatin1String(name))->setCheckable(true);
    QMenu *languages = tools->addMenu(QStringLiteral("&Language"));
    for (const char *name : {"Deutsch", "English", "简体中文"})
        languages->addAction(QString::fromUtf8(name))->setCheckable(true);
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    for (const char *entry : {"&Purchase", "", "&User Help", "&Online Help", "&Support", "Up&date...", "",
                              "&Home Page", "&Visit Product", "", "&About..."}) {
        if (*entry)
            help->addAction(QLatin1String(entry));
        else
            help->addSeparator();
    }
    layout->addWidget(bar);
    layout->addWidget(buildStartupContent());
    window.setWindowTitle(QStringLiteral("Lumen Video Converter"));
    window.resize(780, 640);
    ExitOnFirstPaint exit(&window);
    window.show();
    return app.exec();
}
