#ifndef FRAMEWORK_TESTS_DIALOGFIXTURES_H
#define FRAMEWORK_TESTS_DIALOGFIXTURES_H

#include "fixturefiles.h"

#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>

// What an installed application has beside its executable, for the dialogs: the
// demo's real folder skins Daylight and Compact, and the library's own German and
// Chinese translations as folder languages.
namespace DialogFixtures {

inline QString appDir()
{
    return QCoreApplication::applicationDirPath();
}

inline bool layOut()
{
    const QString skins = QStringLiteral(FRAMEWORK_SOURCE_DIR "/examples/demo/skin");
    bool ok = true;
    for (const char *skin : {"Daylight", "Compact"}) {
        const QString name = QLatin1String(skin);
        ok = copyFixtureTree(skins + QLatin1Char('/') + name, appDir() + QStringLiteral("/skin/") + name)
            && ok;
    }
    for (const char *code : {"de", "zh_CN"}) {
        const QString file = QStringLiteral("framework_%1.qm").arg(QLatin1String(code));
        ok = copyFixture(QStringLiteral(FRAMEWORK_QM_DIR "/") + file,
                         appDir() + QStringLiteral("/language/%1/").arg(QLatin1String(code)) + file)
            && ok;
    }
    return ok;
}

inline void remove()
{
    QDir(appDir() + QStringLiteral("/skin")).removeRecursively();
    QDir(appDir() + QStringLiteral("/language")).removeRecursively();
}

// A product with the links, names and years the about box shows.
inline bool
describeProduct(const QString &homePage = QStringLiteral("https://www.example.com/"),
                const QString &years = QStringLiteral("<FoundYear>2008</FoundYear><ToYear>2026</ToYear>"))
{
    return ZrProductInfo::instance()->parseProductInfoContent(
        QStringLiteral(
            "<ProductInfo><Company><FullName>Lumen Softworks Ltd.</FullName>%2</Company>"
            "<Product><Name>Lumen Converter</Name><LocaleType>en</LocaleType><Version>2.5.1</Version>"
            "<Language lang=\"en\"><Name>Lumen Converter</Name><HomePage>%1</HomePage>"
            "<SupportUrl>https://www.example.com/support/</SupportUrl></Language>"
            "</Product></ProductInfo>")
            .arg(homePage, years));
}

} // namespace DialogFixtures

#endif
