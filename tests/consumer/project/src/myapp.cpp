// An application with a language package built by the README's recipe against the
// installed package: its own translation and the library's, in one package beside
// the executable.
#include <Framework.h>
#include <ZrResourceMgr.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Framework::init(0, argc, argv);
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    const bool installed = resources->isLanguageInstalled(QStringLiteral("de"));
    resources->setCurrentLanguage(QStringLiteral("de"));
    const QString own = QCoreApplication::translate("MyApp", "Open a file");
    const QString library = QCoreApplication::translate("ZrWinTitleBar", "Close");
    const bool ok = installed && resources->currentLanguage() == QLatin1String("de")
        && own == QStringLiteral("Eine Datei öffnen") && library == QStringLiteral("Schließen");
    Framework::uninit();
    QTextStream(stdout) << (ok ? "myapp: language package works\n"
                               : QStringLiteral("myapp: FAILED (installed %1, \"%2\", \"%3\")\n")
                                     .arg(installed)
                                     .arg(own, library));
    return ok ? 0 : 1;
}

// The text lupdate extracts from this file into i18n/myapp_*.ts.
[[maybe_unused]] static const char *const texts[] = {QT_TRANSLATE_NOOP("MyApp", "Open a file")};
