// A skin's margin strings (qproperty-frameResizeMargin, qproperty-maskMargin), the
// frame's hit test and drag geometry over them, and the mask builder.
// Lines: resize margins, mask margins, "width,height", "x,y".
#include "framegeometry_p.h"
#include "fuzzsupport.h"
#include "maskimages.h"
#include "nineslicemask_p.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

using namespace ZrPrivate;

namespace {

NineSliceMask *roundedMask = nullptr;
NineSliceMask *raggedMask = nullptr;

// A typical mask image, and one whose edges and centre must be painted slice by slice.
QPixmap maskImage(bool ragged)
{
    QImage image = roundedMaskImage(6);
    if (ragged) {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        for (int i = 7; i < 17; i += 3)
            p.fillRect(i, 0, 1, 2, Qt::transparent);
        p.fillRect(10, 10, 3, 3, Qt::transparent);
    }
    return QPixmap::fromImage(image);
}

QPoint point(const QByteArray &line, int limit)
{
    const QList<QByteArray> parts = line.split(',');
    const int x = parts.value(0).toInt();
    const int y = parts.value(1).toInt();
    return limit > 0 ? QPoint(qAbs(x % limit), qAbs(y % limit)) : QPoint(x, y);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::startApplication(argc, argv);
    roundedMask = new NineSliceMask;
    roundedMask->setImage(maskImage(false));
    raggedMask = new NineSliceMask;
    raggedMask->setImage(maskImage(true));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> lines = Fuzz::lines(data, size, 4);
    FrameMargins resize{2, 2, 2, 2};
    parseFrameMargins(QString::fromUtf8(lines.at(0)), resize);
    FrameMargins maskMargins{0, -1, -1, 0};
    parseFrameMargins(QString::fromUtf8(lines.at(1)), maskMargins);
    // Window sizes as a widget can have them.
    const QPoint extent = point(lines.at(2), 1025);
    const QSize window(extent.x(), extent.y());
    const QPoint pos = point(lines.at(3), 0);

    const auto mode = frameHitTest(window, pos, resize, true);
    Qt::CursorShape shape;
    (void)frameDragCursor(mode, &shape);
    (void)frameDragEdges(mode);
    const FrameDragStart start{QPoint(100, 100), QPoint(0, 0), window};
    (void)frameDragGeometry(mode, start, pos, QSize(0, 0), QSize(16777215, 16777215));
    (void)clampDragCursor(mode, pos, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));

    for (NineSliceMask *mask : {roundedMask, raggedMask}) {
        mask->setMargins({maskMargins.left, maskMargins.top, maskMargins.right, maskMargins.bottom});
        (void)mask->region(window);
        if (qint64(window.width()) * window.height() <= 256 * 256) {
            QPixmap target;
            mask->render(target, window);
        }
    }
    return 0;
}
