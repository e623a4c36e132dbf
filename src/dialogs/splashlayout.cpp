#include "splashlayout_p.h"

#include "xmlreader_p.h"

#include <QDomDocument>

#include <cmath>

namespace ZrPrivate {

namespace {

// The largest widget size: no coordinate or size of the splash lies beyond it.
constexpr int coordinateLimit = (1 << 24) - 1;

int number(const QString &text)
{
    return text.toInt(); // 0 when missing or not a number, as the format says
}

// A line's position or size, kept where a widget coordinate can be, so that the
// rectangle's far edge (x + width - 1) can never leave int.
int coordinate(const QString &text)
{
    return qBound(-coordinateLimit, number(text), coordinateLimit);
}

SplashLine readLine(const QDomElement &layout, const QString &tag)
{
    const QDomElement element = layout.firstChildElement(tag);
    SplashLine line;
    line.rect = QRect(coordinate(element.attribute(QStringLiteral("x"))),
                      coordinate(element.attribute(QStringLiteral("y"))),
                      coordinate(element.attribute(QStringLiteral("width"))),
                      coordinate(element.attribute(QStringLiteral("height"))));
    line.color = element.attribute(QStringLiteral("color"));
    line.alignment = splashHAlign(element.attribute(QStringLiteral("halign")))
        | splashVAlign(element.attribute(QStringLiteral("valign")));
    return line;
}

// z * v truncated toward zero, kept where a widget coordinate can be.
int scaled(double zoom, int v)
{
    const double limit = coordinateLimit;
    return int(std::trunc(qBound(-limit, zoom * v, limit)));
}

QRect scaledLine(double zoom, const QRect &rect)
{
    return QRect(scaled(zoom, rect.x()), scaled(zoom, rect.y()), qMax(0, scaled(zoom, rect.width())),
                 qMax(0, scaled(zoom, rect.height())));
}

} // namespace

Qt::Alignment splashHAlign(const QString &word)
{
    if (word == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (word == QLatin1String("right"))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

Qt::Alignment splashVAlign(const QString &word)
{
    if (word == QLatin1String("top"))
        return Qt::AlignTop;
    if (word == QLatin1String("bottom"))
        return Qt::AlignBottom;
    return Qt::AlignVCenter;
}

bool parseSplashLayout(const QString &text, SplashLayout &layout)
{
    QDomDocument document;
    if (!Xml::parse(text, document))
        return false;
    // The layout is the root's first child node; anything but an element there (a
    // comment, text) leaves every value missing.
    const QDomElement element = document.documentElement().firstChild().toElement();
    SplashLayout result;
    result.size = QSize(number(Xml::childText(element, QStringLiteral("Width"))),
                        number(Xml::childText(element, QStringLiteral("Height"))));
    result.message = readLine(element, QStringLiteral("Message"));
    result.version = readLine(element, QStringLiteral("Version"));
    result.copyright = readLine(element, QStringLiteral("CopyRight"));
    layout = result;
    return true;
}

SplashGeometry splashGeometry(const SplashLayout &layout, const QRect &screen, double zoom)
{
    const int designWidth = layout.size.width() > 0 ? layout.size.width() : splashDesignWidth;
    const int designHeight = layout.size.height() > 0 ? layout.size.height() : splashDesignHeight;
    // Centre of the screen from its inclusive corners, in integer arithmetic.
    const int cx = (screen.left() + screen.right()) / 2;
    const int cy = (screen.top() + screen.bottom()) / 2;
    const double width = qMin(zoom * designWidth, double(screen.width()));
    const double height = qMin(zoom * designHeight, double(screen.height()));

    SplashGeometry geometry;
    geometry.splash = QRect(int(std::trunc(cx - width / 2)), int(std::trunc(cy - height / 2)),
                            int(std::trunc(width)), int(std::trunc(height)));
    if (geometry.splash.left() < screen.left())
        geometry.splash.moveLeft(screen.left());
    if (geometry.splash.top() < screen.top())
        geometry.splash.moveTop(screen.top());
    geometry.message = scaledLine(zoom, layout.message.rect);
    geometry.version = scaledLine(zoom, layout.version.rect);
    geometry.copyright = scaledLine(zoom, layout.copyright.rect);
    return geometry;
}

} // namespace ZrPrivate
