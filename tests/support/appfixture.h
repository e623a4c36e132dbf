/*
 * Builds a small installed application on disk for tests and reads back what its windows show. The
 * caller's ProductTraits are turned into two XML files and two skins beside the test executable,
 * and the same helper class starts the framework with a chosen command line and deletes the
 * product again. UrlRecorder stands in for the system's URL opening while it exists. The free
 * functions flatten menus, menu bars and caption buttons into strings, so that a test can compare
 * a whole layout at once.
 */
#ifndef FRAMEWORK_TESTS_APPFIXTURE_H
#define FRAMEWORK_TESTS_APPFIXTURE_H

#include "fixturefiles.h"

#include <Framework.h>
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <vector>

// What the product of a test application says about itself.
struct ProductTraits
{
    bool free = false;
    bool showPurchase = true;
    bool autoUpdate = true;
    // A loopback address keeps an update check made by a test on this machine.
    QString updateUrl = QStringLiteral("http://127.0.0.1:1/update");
    QString productUrl = QStringLiteral("https://www.example.com/product/");
    QString manualFile = QStringLiteral("manual.pdf");
    QString manualUrl = QStringLiteral("https://www.example.com/manual/");
};

// An installed application beside the test executable: its product files, two
// folder skins and two language packages (set up by the suite's CMakeLists.txt).
class TestApplication
{
public:
    // Qt knows this folder only while an application object exists, so create one before calling
    // layOut() or removeProduct().
    static QString dir() { return QCoreApplication::applicationDirPath(); }

    static void writeFile(const QString &relative, const QByteArray &content)
    {
        const QString path = dir() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
    }

    static void layOut(const ProductTraits &traits = {})
    {
        // The four strings go in through a single arg() call, so a sequence such as %20 inside a
        // URL is not taken for a placeholder by a later call. They are inserted as they stand and
        // must already be valid XML text.
        writeFile(QStringLiteral("product/product.xml"),
                  QStringLiteral(R"(<ProductInfo>
  <Company><Title>Acme</Title><FullName>Acme Main Window Tests</FullName></Company>
  <Program><Name>acme</Name><Free>%1</Free><Version>1.0</Version></Program>
  <Product><Name>Acme Converter</Name><ProductID>acme-1</ProductID><Version>1.0.0</Version>
    <LocaleType>en</LocaleType>
    <PurchaseUrl>https://store.example.com/buy</PurchaseUrl>
    <UpdateUrl>%2</UpdateUrl>
    <Language lang="en"><Name>Acme Converter</Name>
      <HomePage>https://www.example.com/</HomePage><ProductUrl>%3</ProductUrl>
      <SupportUrl>https://www.example.com/support/</SupportUrl><SupportEMail>help@example.com</SupportEMail>
      <OnlineManual enable="1">%4</OnlineManual><LocaleManual enable="1">%5</LocaleManual></Language>
    <Language lang="de"><Name>Acme Konverter</Name></Language>
  </Product>
</ProductInfo>)")
                      .arg(traits.free ? 1 : 0)
                      .arg(traits.updateUrl, traits.productUrl, traits.manualUrl, traits.manualFile)
                      .toUtf8());
        writeFile(QStringLiteral("product/product_extend.xml"),
                  QStringLiteral(R"(<ProductExtend>
  <Param name="isSupportAutoUpdate" value="%1"/><Param name="isShowPurchaseUIs" value="%2"/>
</ProductExtend>)")
                      .arg(traits.autoUpdate ? 1 : 0)
                      .arg(traits.showPurchase ? 1 : 0)
                      .toUtf8());
        for (const char *skin : {"Alpha", "Beta"})
            writeFile(QStringLiteral("skin/%1/skin.css").arg(QLatin1String(skin)), "QWidget { }\n");
    }

    static void init(const QStringList &arguments = {})
    {
        std::vector<QByteArray> storage{QByteArray("app")};
        for (const QString &argument : arguments)
            storage.push_back(argument.toLocal8Bit());
        std::vector<char *> argv;
        // Pointers are taken only once storage has stopped growing, since growth moves its
        // elements.
        for (QByteArray &argument : storage)
            argv.push_back(argument.data());
        // The closing null is not counted: one extra argument gives a count of 2 and an array of 3
        // pointers.
        argv.push_back(nullptr);
        Framework::init(0, int(storage.size()), argv.data());
    }

    static void removeProduct()
    {
        QDir(dir() + QStringLiteral("/product")).removeRecursively();
        QDir(dir() + QStringLiteral("/skin")).removeRecursively();
        // layOut() does not write these two; they are cleared for tests that add them. A manual
        // under another name is the test's own to remove.
        QFile::remove(dir() + QStringLiteral("/manual.pdf"));
        QFile::remove(dir() + QStringLiteral("/help.CHM"));
    }
};

// Receives every URL the library hands to the system while it lives.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder()
    {
        // Qt calls the handler by its name, so open() must remain a slot. There is one handler per
        // scheme in the process, so recorders must not overlap: the first to go would unregister
        // the other's schemes too.
        for (const char *scheme : {"http", "https", "file", "mailto", "ftp", "javascript"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~UrlRecorder() override
    {
        for (const char *scheme : {"http", "https", "file", "mailto", "ftp", "javascript"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

// The menu's entries as text: titles without their mnemonic marks, "-" for a
// separator, "[Name]" for a submenu, "*" after a checked entry; hidden entries left out.
inline QString menuLayout(const QMenu *menu)
{
    // A menu might read "Open|-|[Skins]|Wide*". Removing the marks takes out every ampersand, so
    // "A&&B" becomes "AB".
    QStringList entries;
    for (QAction *action : menu->actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (action->menu())
            entries << QLatin1Char('[') + action->text().remove(QLatin1Char('&')) + QLatin1Char(']');
        else
            entries << action->text().remove(QLatin1Char('&'))
                    + (action->isChecked() ? QStringLiteral("*") : QString());
    }
    return entries.join(QLatin1Char('|'));
}

// The menu bar's titles without their mnemonic marks.
inline QString barLayout(const QMenuBar *bar)
{
    // Unlike menuLayout(), this lists hidden entries too.
    QStringList titles;
    for (QAction *action : bar->actions())
        titles << action->text().remove(QLatin1Char('&'));
    return titles.join(QLatin1Char('|'));
}

// The caption buttons a framed window's title bar shows.
inline QStringList shownButtons(QWidget *window)
{
    QStringList shown;
    for (const char *name : {"btnMinimize", "btnMaximize", "btnClose"}) {
        auto *button = window->findChild<QToolButton *>(QLatin1String(name));
        // Visibility is asked relative to the parent, so the answer holds even while the window
        // itself is not shown.
        if (button && button->isVisibleTo(button->parentWidget()))
            shown << QLatin1String(name);
    }
    return shown;
}

// Expects the text without ampersands and returns the first match, hidden or not, or null;
// submenus are not searched.
inline QAction *menuEntry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text().remove(QLatin1Char('&')) == text)
            return action;
    }
    return nullptr;
}

// Shows a menu's aboutToShow() effects without opening it.
inline void prepare(QMenu *menu)
{
    // The signal is emitted by name and, within one thread, directly, so directly connected slots
    // have finished on return.
    QMetaObject::invokeMethod(menu, "aboutToShow");
}

#endif
