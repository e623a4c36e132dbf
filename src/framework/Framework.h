#ifndef FRAMEWORK_H
#define FRAMEWORK_H

#include "framework_export.h"

#include <QString>

class QNetworkAccessManager;
class QWidget;
class ZrApplicationUpdate;
class ZrMainWindow;

/**
 * The static facade an application calls first and last.
 *
 * init() brings the framework's singletons up in a fixed order (resources, product
 * description and its files, custom brand, allowed skins and languages, settings),
 * applies the command line ("-s" package purchase link, "-l" language), and creates,
 * when the product supports it, the update checker. The shared network access
 * manager is made when first asked for (by networkAccessManager() or the checker's
 * first request), so that the network stack stays down until then. startService() starts the timed update
 * check; uninit() takes everything down again. Call init() after creating the QApplication and uninit() after
 * its event loop, both from the GUI thread.
 */
class FRAMEWORK_EXPORT Framework
{
public:
    Framework() = default;
    Framework &operator=(const Framework &) = default;

    static void init(int nMode, int argc, char **argv);
    static void uninit();
    /// One immediate request when bCheckUpdateNow (its outcome arrives through the
    /// checker's signal), and the update timer when the user allows automatic checks.
    static void startService(bool bCheckUpdateNow);

    static int mode();
    /// The one network access manager of the process, made on the first call after
    /// init(); null before init() and after uninit().
    static QNetworkAccessManager *networkAccessManager();
    /// The update checker; null when the product does not support automatic updates.
    static ZrApplicationUpdate *applicationUpdate();
    static ZrMainWindow *zrMainWindow();
    static void setZrMainWindow(ZrMainWindow *window);

    static bool isAboutIcnShow();
    /// Only title bars created afterwards follow the flag.
    static void setAboutIcnShow(bool bShown);
    /// Effective only before init(); false and no change for an empty name.
    static bool setCustomBrandBeforeInit(const QString &strBrandName);
    static void initPackageInfo(const QString &strPackageUrl, const QString &strPackagePurchaseUrl);
    /// Switches off menu, combo box and tooltip animations.
    static void disableUIEffect();
    static void startAppUpdateCheck();
    static void stopAppUpdateCheck();

    /// Gives an item view a style that draws like the platform style captured by
    /// init(), without the dotted focus frame; false, nothing changed, before init().
    static bool customizeWidgetStyle(QWidget *widget);
    /// On Windows 8 and later, draws the widget's disabled text without the etched
    /// shadow; elsewhere the widget is left alone.
    static void customStyleNoEtchWin8(QWidget *widget);
    /// The forced-update gate at start-up: true when the running version may go on.
    /// When the stored rules force an update it returns false, after calling
    /// `callback` when there is one, else after a warning and opening the stored
    /// download link (http and https only) in the browser.
    static bool forceUpdatedCheck(bool (*callback)());

private:
    static void applyCommandLine(int argc, char **argv);
};

#endif
