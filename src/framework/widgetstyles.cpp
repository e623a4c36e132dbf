#include "widgetstyles_p.h"

#include <QApplication>
#include <QCommonStyle>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace ZrPrivate {

namespace {

// Draws everything as its base style except the focus frame of the current item.
class ItemViewCustomStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameFocusRect)
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// Disabled text is etched with the Light colour; a transparent Light drops the
// shadow while the text keeps its disabled colour.
class CustomStyleNoEtch : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        if (!enabled && !text.isEmpty()
            && (textRole == QPalette::WindowText || textRole == QPalette::Text
                || textRole == QPalette::ButtonText)) {
            QPalette flat = pal;
            flat.setBrush(QPalette::All, QPalette::Light, QBrush(QColor(0, 0, 0, 0)));
            QProxyStyle::drawItemText(painter, rect, flags, flat, false, text, textRole);
            return;
        }
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
    }
};

} // namespace

bool applyItemViewStyle(QWidget *widget, QStyle *platformStyle)
{
    if (!widget || !qobject_cast<QCommonStyle *>(platformStyle))
        return false;
    // A fresh instance of the platform's own style (by name: its classes are not
    // public), falling back to the common style for a style the factory cannot make.
    QStyle *base = QStyleFactory::create(platformStyle->name());
    if (!base)
        base = new QCommonStyle;
    // The widget does not own its style: the style follows the widget out.
    auto *style = new ItemViewCustomStyle(base);
    QObject::connect(widget, &QObject::destroyed, style, &QObject::deleteLater);
    widget->setStyle(style);
    return true;
}

QStyle *noEtchStyle(QStyle *platformStyle)
{
    // Kept for the life of the process, like the widgets that use it.
    static QPointer<QStyle> style;
    if (!style) {
        // A proxy without a base would draw with the desktop's default style: give it a
        // fresh instance of the platform style (a skin's sheet wraps the application's
        // style, which the factory cannot make again).
        QStyle *reference = platformStyle ? platformStyle : QApplication::style();
        QStyle *base = reference ? QStyleFactory::create(reference->name()) : nullptr;
        style = new CustomStyleNoEtch(base);
    }
    return style;
}

} // namespace ZrPrivate
