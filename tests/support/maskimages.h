#ifndef FRAMEWORK_TESTS_MASKIMAGES_H
#define FRAMEWORK_TESTS_MASKIMAGES_H

#include <QImage>
#include <QPainter>

// A typical skin mask image: 24 x 24, opaque with antialiased rounded corners.
inline QImage roundedMaskImage(qreal radius)
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0, 0, 24, 24), radius, radius);
    return image;
}

#endif
