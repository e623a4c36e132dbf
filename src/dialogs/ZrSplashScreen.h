#ifndef ZRSPLASHSCREEN_H
#define ZRSPLASHSCREEN_H

#include "framework_export.h"

#include <QWidget>

#include <memory>

/**
 * The picture an application shows while it starts: frameless and always on top,
 * with a progress message, the version and the copyright line. The splash's size
 * and the place, size, alignment and colour of each line come from
 * splashscreen.xml beside the executable, scaled by the screen's zoom factor:
 *
 * \code
 * <SplashScreen>
 *   <Layout>
 *     <Width>513</Width><Height>288</Height>
 *     <Message x="20" y="250" width="250" height="16" color="#ffffff" halign="left" valign="center"/>
 *     <Version x="350" y="220" width="131" height="20" color="#c0c0c0"/>
 *     <CopyRight x="15" y="269" width="500" height="20"/>
 *   </Layout>
 * </SplashScreen>
 * \endcode
 *
 * halign is "left", "center" or "right", valign "top", "center" or "bottom"
 * (left and centred otherwise). The colours are kept for the application to style
 * the lines with (MessageColor() and so on); the splash does not apply them.
 *
 * A file that is missing or not XML leaves the design layout (513 x 288, scaled);
 * a size that is missing, negative or not a number gives the design size, and a
 * splash larger than its screen is fitted to it.
 */
class FRAMEWORK_EXPORT ZrSplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ZrSplashScreen(QWidget *parent = nullptr);
    ~ZrSplashScreen() override;

    /// Reads splashscreen.xml and lays the splash out by it on the splash's screen.
    void Init();
    /// Plays the picture (animated or still) at `path` behind the lines, scaled to the
    /// splash; a file that is missing or not a picture leaves the splash plain.
    void setBackgroundImage(const QString &path);

    void showMessage(const QString &message);
    void showCopyRigth(const QString &copyright);
    void showVersion(const QString &version);

    QString MessageColor() const;
    QString VersionColor() const;
    QString CopyRightColor() const;

    /// Brings the top-level window of `mainWindow` to the front and closes the splash.
    void finish(QWidget *mainWindow);

protected:
    Qt::Alignment parseHAlign(const QString &word);
    Qt::Alignment parseVAlign(const QString &word);
    /// A language change puts the lines' translated default texts back.
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(ZrSplashScreen)
    std::unique_ptr<class ZrSplashScreenPrivate> const d;
};

#endif
