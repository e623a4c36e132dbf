/*
 * Keeps a main window's title, place and link colour. The title is asked of the window's kind
 * first and of the product information second. Geometry travels as one opaque byte array between
 * the widget and the application settings, under a single key shared by saving and loading. The
 * window and its kind are only referred to here, so both must outlive the calls.
 */
#include "windowstate_p.h"

#include "ZrProductInfo.h"
#include "ZrResourceMgr.h"
#include "ZrSettings.h"
#include "mainwindowkind_p.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace ZrPrivate {

namespace {

const char geometryKey[] = "Application/geometry";

} // namespace

WindowState::WindowState(QWidget *window, MainWindowKind &kind)
    : m_window(window)
    , m_kind(kind)
{ }

QString WindowState::productTitle() const
{
    QString title;
    if (m_kind.ownTitle(title))
        return title;
    return ZrProductInfo::instance()->productName();
}

void WindowState::updateWindowTitle()
{
    m_window->setWindowTitle(productTitle());
    m_kind.titleChanged();
}

void WindowState::loadDefaultWindowPos(int minWidth, int minHeight)
{
    // A zero in either argument leaves the window's minimum size as it was.
    if (minWidth != 0 && minHeight != 0) {
        const double zoom = ZrResourceMgr::getZoomDPI();
        // The casts drop the fraction: 801 at a zoom of 1.25 becomes 1001.
        m_window->setMinimumSize(int(minWidth * zoom), int(minHeight * zoom));
    }
    const QByteArray geometry =
        ZrSettings::instance()->applicationParam(QLatin1String(geometryKey), QByteArray()).toByteArray();
    if (!geometry.isEmpty() && m_window->restoreGeometry(geometry))
        return;
    // Nothing stored, or bytes that are no geometry: the natural size, centred.
    m_window->adjustSize();
    QScreen *screen = m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const int w = qMin(m_window->width(), s.width());
    const int h = qMin(m_window->height(), s.height());
    // QRect::right() is left + width - 1, so on a 1920 wide screen starting at 0 a window 800 wide
    // gets (0 + 1919) / 2 - 400 = 559 as its left edge. Adding the screen's own edges keeps this
    // right for a screen that does not start at 0.
    m_window->setGeometry((s.left() + s.right()) / 2 - w / 2, (s.top() + s.bottom()) / 2 - h / 2, w, h);
}

void WindowState::saveWindowPos()
{
    ZrSettings::instance()->setApplicationParam(QLatin1String(geometryKey), m_window->saveGeometry());
}

void WindowState::setLinkDefaultColor(const QColor &color)
{
    m_linkDefaultColor = color;
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::All, QPalette::Link, QBrush(color, Qt::SolidPattern));
    QApplication::setPalette(palette);
}

} // namespace ZrPrivate
