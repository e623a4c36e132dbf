/*
 * Puts three text lines on a frameless window and places them by an XML file next to the
 * executable. The constructor first gives the window and the lines built-in geometry, then calls
 * Init(), which replaces it only if the file opens and parses. setBackgroundImage() takes the
 * window's size at the moment of the call, so any further Init() belongs before it. finish() hands
 * the screen over to the main window.
 */
#include "ZrSplashScreen.h"

#include "ZrResourceMgr.h"
#include "splashlayout_p.h"
#include "windowsystem_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QScreen>

#include <cmath>

// The colours stay empty until Init() has parsed a layout; the labels, the movie and the
// background are children of the splash.
class ZrSplashScreenPrivate
{
public:
    QLabel *lblMessage = nullptr;
    QLabel *lblCopyRight = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *background = nullptr;
    QMovie *movie = nullptr;
    QString messageColor;
    QString versionColor;
    QString copyrightColor;

    void retranslate()
    {
        // The context is spelled out because this class has no tr() of its own. These defaults
        // overwrite texts set through showMessage() and its siblings, so after a language change
        // the application has to set its own again.
        lblMessage->setText(QCoreApplication::translate("ZrSplashScreen", "Load..."));
        lblCopyRight->setText(QCoreApplication::translate("ZrSplashScreen", "Copyright"));
        lblVersion->setText(QCoreApplication::translate("ZrSplashScreen", "Version"));
    }
};

namespace {

QLabel *line(QWidget *parent, const QString &name, const QRect &geometry, int indent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setIndent(indent);
    return label;
}

} // namespace

ZrSplashScreen::ZrSplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , d(new ZrSplashScreenPrivate)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZrSplashScreen"));
    resize(ZrPrivate::splashDesignWidth, ZrPrivate::splashDesignHeight);
    d->lblMessage = line(this, QStringLiteral("lblMessage"), QRect(20, 250, 250, 16), 5);
    d->lblCopyRight = line(this, QStringLiteral("lblCopyRight"), QRect(15, 269, 500, 20), 5);
    d->lblVersion = line(this, QStringLiteral("lblVersion"), QRect(350, 220, 131, 20), 3);
    d->lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->retranslate();
    QMetaObject::connectSlotsByName(this);

    const double zoom = ZrResourceMgr::getZoomDPI();
    // Rounded to the nearest pixel: a design size of 513 x 288 at zoom 1.25 becomes 641 x 360.
    resize(int(std::lround(width() * zoom)), int(std::lround(height() * zoom)));
    // Comes after the labels are made, because Init() moves them.
    Init();
}

ZrSplashScreen::~ZrSplashScreen() = default;

void ZrSplashScreen::Init()
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/splashscreen.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    ZrPrivate::SplashLayout layout;
    // The bytes are decoded as UTF-8 before parsing, whatever encoding the file declares. A
    // failure returns before anything is changed, so the earlier geometry and colours stand.
    if (!ZrPrivate::parseSplashLayout(QString::fromUtf8(file.readAll()), layout))
        return;
    d->messageColor = layout.message.color;
    d->versionColor = layout.version.color;
    d->copyrightColor = layout.copyright.color;

    const QScreen *screen = this->screen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 0, 0);
    const ZrPrivate::SplashGeometry geometry =
        ZrPrivate::splashGeometry(layout, area, ZrResourceMgr::getZoomDPI());
    setGeometry(geometry.splash);
    d->lblVersion->setGeometry(geometry.version);
    d->lblVersion->setAlignment(layout.version.alignment);
    d->lblCopyRight->setGeometry(geometry.copyright);
    d->lblCopyRight->setAlignment(layout.copyright.alignment);
    d->lblMessage->setGeometry(geometry.message);
    d->lblMessage->setAlignment(layout.message.alignment);
}

void ZrSplashScreen::setBackgroundImage(const QString &path)
{
    // A second picture replaces the first.
    delete d->background;
    delete d->movie;
    d->background = new QLabel(this);
    d->background->setObjectName(QStringLiteral("lblBackground"));
    // A new child is stacked above its siblings; without this the picture would cover the lines.
    d->background->lower();
    d->background->setGeometry(rect());
    d->movie = new QMovie(path, QByteArray(), this);
    if (!d->movie->isValid())
        return;
    // Set before start(), so that the first frame is already scaled.
    d->movie->setScaledSize(size());
    d->background->setMovie(d->movie);
    d->movie->start();
}

// The label repaints when events are next processed, so a startup step that blocks must let them
// run first for the text to appear.
void ZrSplashScreen::showMessage(const QString &message)
{
    d->lblMessage->setText(message);
}

void ZrSplashScreen::showCopyRigth(const QString &copyright)
{
    d->lblCopyRight->setText(copyright);
}

void ZrSplashScreen::showVersion(const QString &version)
{
    d->lblVersion->setText(version);
}

QString ZrSplashScreen::MessageColor() const
{
    return d->messageColor;
}

QString ZrSplashScreen::VersionColor() const
{
    return d->versionColor;
}

QString ZrSplashScreen::CopyRightColor() const
{
    return d->copyrightColor;
}

Qt::Alignment ZrSplashScreen::parseHAlign(const QString &word)
{
    return ZrPrivate::splashHAlign(word);
}

Qt::Alignment ZrSplashScreen::parseVAlign(const QString &word)
{
    return ZrPrivate::splashVAlign(word);
}

void ZrSplashScreen::finish(QWidget *mainWindow)
{
    // window() finds the top-level window, so a child widget may be passed too. With null the
    // splash only closes.
    if (mainWindow)
        ZrPrivate::windowSystem().raiseWindow(mainWindow->window());
    // Closing hides the splash; this class does not set WA_DeleteOnClose, so deleting it is left
    // to its owner.
    close();
}

void ZrSplashScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}
