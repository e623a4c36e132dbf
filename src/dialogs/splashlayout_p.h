#ifndef FRAMEWORK_SPLASHLAYOUT_P_H
#define FRAMEWORK_SPLASHLAYOUT_P_H

#include <QRect>
#include <QString>

namespace ZrPrivate {

/// One text line of the splash as splashscreen.xml describes it, in design pixels.
struct SplashLine
{
    QRect rect;
    QString color;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

/// The splash's size and its three lines as splashscreen.xml describes them.
struct SplashLayout
{
    QSize size;
    SplashLine message;
    SplashLine version;
    SplashLine copyright;
};

/// Where everything lands on the screen once the layout is scaled and centred.
struct SplashGeometry
{
    QRect splash;
    QRect message;
    QRect version;
    QRect copyright;
};

/// The design size of the splash.
constexpr int splashDesignWidth = 513;
constexpr int splashDesignHeight = 288;

/// "left", "center", "right" (exactly); anything else is AlignLeft.
Qt::Alignment splashHAlign(const QString &word);
/// "top", "center", "bottom" (exactly); anything else is AlignVCenter.
Qt::Alignment splashVAlign(const QString &word);

/// Reads a splashscreen.xml text: the layout is the root's first child node, which
/// must be an element. Missing or non-numeric values read as 0, a missing colour as
/// empty. False, and `layout` untouched, when the text is not well-formed XML.
bool parseSplashLayout(const QString &text, SplashLayout &layout);

/*
 * Scales `layout` by `zoom` and centres it on `screen` (truncating toward zero).
 * A size that is not positive falls back to the design size, and a splash larger
 * than the screen is made to fit it, so that the splash always shows and stays
 * inside the screen; lines keep their place, and a line of size 0 stays hidden.
 */
SplashGeometry splashGeometry(const SplashLayout &layout, const QRect &screen, double zoom);

} // namespace ZrPrivate

#endif
