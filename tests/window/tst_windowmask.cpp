/*
 * Checks that NineSliceMask gives the same outline in two ways: region() computes it directly,
 * while render() paints a pixmap whose mask is turned into a region for comparison. Nine-slice
 * scaling keeps the corners inside the margins at their size and stretches the edges and centre
 * between them. Small generated images serve as input, and the main test takes each through a list
 * of target sizes. ZrWidgetFrame is then tested on top of this, with its image path, margins and
 * results kept per size.
 */
#include "ZrWidgetFrame.h"
#include "nineslicemask_p.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTest>

using namespace ZrPrivate;

namespace {

using Margins = NineSliceMask::Margins;

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without the fill, leftover memory could show up as
    // part of the outline.
    image.fill(Qt::transparent);
    return image;
}

// Rounded corners, drawn antialiased so that the corners carry faint alpha.
QImage roundedMask(int size, qreal radius, int inset = 0)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // An inset leaves a transparent ring around the shape: size 30 with inset 3 draws a square of
    // 24 that starts at 3.
    p.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), radius, radius);
    return image;
}

// Corners cut off at 45 degrees.
QImage bevelMask(int size, int cut)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    // Alpha 200 of 255: pixels that are partly transparent still have to count as inside the
    // outline.
    p.setBrush(QColor(0, 0, 0, 200));
    const QPolygon polygon({QPoint(cut, 0), QPoint(size - cut, 0), QPoint(size, cut),
                            QPoint(size, size - cut), QPoint(size - cut, size), QPoint(cut, size),
                            QPoint(0, size - cut), QPoint(0, cut)});
    p.drawPolygon(polygon);
    return image;
}

// An edge with notches: its opacity changes along the stretched direction.
QImage raggedMask(int size)
{
    QImage image = roundedMask(size, 4);
    // For size 28 the loops clear x 6, 8 and so on to 20 in the top row and y 6, 9 and so on to 21
    // in the right column. With the margins of 6 used below, that touches the stretched edges but
    // not the corners.
    for (int x = 6; x < size - 6; x += 2)
        image.setPixelColor(x, 0, Qt::transparent);
    for (int y = 6; y < size - 6; y += 3)
        image.setPixelColor(size - 1, y, Qt::transparent);
    return image;
}

// A centre with a hole in it.
QImage holedMask(int size)
{
    QImage image = roundedMask(size, 5);
    QPainter p(&image);
    // Clear mode sets the alpha to zero. Painting a transparent colour in the default mode would
    // leave the pixels as they are. For size 24 the hole covers 10 to 13 in both directions.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRect(size / 2 - 2, size / 2 - 2, 4, 4), Qt::transparent);
    return image;
}

// RGB32 has no alpha channel, so the whole square counts as opaque.
QImage opaqueMask(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

// Gives the reference that region() is measured against. A rendering that fails or yields a null
// pixmap counts as an empty region, so region() must be empty in those cases too.
QRegion renderedOutline(const NineSliceMask &mask, const QSize &size)
{
    QPixmap target;
    if (!mask.render(target, size) || target.isNull())
        return QRegion();
    return QRegion(target.mask());
}

} // namespace

// Makes Margins usable as a column type in the test tables. The macro has to stand outside any
// namespace and before the first use.
Q_DECLARE_METATYPE(NineSliceMask::Margins)

class tst_WindowMask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void regionEqualsThePixmapRendering_data();
    void regionEqualsThePixmapRendering();
    void cornersOnlyMaskFillsTheEdgesAndCentre();
    void roundedCornersCutTheWindow();
    void frameLoadsTheImageAndCachesPerSize();
    void frameWithAnUnloadableImageCutsNothing();
};

void tst_WindowMask::regionEqualsThePixmapRendering_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<Margins>("margins");

    QTest::newRow("rounded corners, radius 6") << roundedMask(24, 6) << Margins{8, 8, 8, 8};
    QTest::newRow("rounded corners with a transparent shadow ring")
        << roundedMask(30, 6, 3) << Margins{10, 10, 10, 10};
    QTest::newRow("bevelled corners, half-transparent") << bevelMask(20, 5) << Margins{6, 6, 6, 6};
    QTest::newRow("asymmetric margins") << roundedMask(32, 7) << Margins{3, 10, 7, 2};
    QTest::newRow("margins wider than the corners' rounding")
        << roundedMask(40, 4) << Margins{12, 12, 12, 12};
    QTest::newRow("image without alpha") << opaqueMask(16) << Margins{4, 4, 4, 4};
    QTest::newRow("the initial margins -1 count as 0") << roundedMask(24, 6) << Margins{0, 0, -1, -1};
    QTest::newRow("notched edges (painted slice by slice)") << raggedMask(28) << Margins{6, 6, 6, 6};
    QTest::newRow("centre with a hole (painted)") << holedMask(24) << Margins{6, 6, 6, 6};
    // The margins of 8 on both sides use up all 16 pixels, so nothing is left to stretch. In the
    // next row opposite margins even add up to more than the image has.
    QTest::newRow("margins that leave no centre") << roundedMask(16, 6) << Margins{8, 8, 8, 8};
    QTest::newRow("margins wider than the image") << roundedMask(16, 6) << Margins{10, 9, 10, 9};
}

void tst_WindowMask::regionEqualsThePixmapRendering()
{
    QFETCH(QImage, image);
    QFETCH(Margins, margins);
    NineSliceMask mask;
    mask.setImage(QPixmap::fromImage(image));
    mask.setMargins(margins);
    // Besides the image's own size, the list has targets too small for both corners, such as 12 by
    // 9 with margins of 8, and a very long, low one.
    const QList<QSize> sizes{image.size(),  QSize(100, 80), QSize(37, 203), QSize(640, 480),
                             QSize(17, 17), QSize(12, 9),   QSize(1, 1),    QSize(1920, 40)};
    for (const QSize &size : sizes) {
        const QRegion expected = renderedOutline(mask, size);
        const QRegion actual = mask.region(size);
        // Compared by area: a region's rectangles may be cut differently.
        if (!(actual ^ expected).isEmpty()) {
            // Logged first, because the failure message alone does not tell which size of the row
            // went wrong, or where.
            qWarning() << "size" << size << "differs in" << (actual ^ expected).boundingRect();
            QFAIL("the region differs from the rendering");
        }
    }
}

void tst_WindowMask::cornersOnlyMaskFillsTheEdgesAndCentre()
{
    // Margins of half the image: nothing between the corners to stretch.
    NineSliceMask mask;
    mask.setImage(QPixmap::fromImage(roundedMask(20, 8)));
    mask.setMargins({10, 10, 10, 10});
    const QRegion region = mask.region(QSize(360, 200));
    QVERIFY(region.contains(QPoint(180, 0)));
    QVERIFY(region.contains(QPoint(180, 100)));
    QVERIFY(region.contains(QPoint(0, 100)));
    // The bottom right corner is 10 pixels high and covers y 190 to 199, so y 189 is the last row
    // of the right edge and must be filled to the border.
    QVERIFY(region.contains(QPoint(359, 189)));
    QVERIFY(!region.contains(QPoint(0, 0)));
    QVERIFY(!region.contains(QPoint(359, 199)));
    QVERIFY((region ^ renderedOutline(mask, QSize(360, 200))).isEmpty());
}

void tst_WindowMask::roundedCornersCutTheWindow()
{
    NineSliceMask mask;
    mask.setImage(QPixmap::fromImage(bevelMask(20, 5)));
    mask.setMargins({6, 6, 6, 6});
    const QRegion region = mask.region(QSize(200, 100));
    // The bevel of 5 is inside the margins of 6, so it keeps its size at any target: the corner
    // pixel stays outside, while (5, 5) is already past the slanted cut.
    QVERIFY(!region.contains(QPoint(0, 0)));
    QVERIFY(!region.contains(QPoint(199, 99)));
    QVERIFY(region.contains(QPoint(5, 5)));
    QVERIFY(region.contains(QPoint(100, 0)));
    QVERIFY(region.contains(QPoint(100, 50)));
    QCOMPARE(region.boundingRect(), QRect(0, 0, 200, 100));
}

void tst_WindowMask::frameLoadsTheImageAndCachesPerSize()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mask.png"));
    QVERIFY(roundedMask(24, 6).save(path));

    ZrWidgetFrame frame(nullptr);
    // An empty path is ignored, so a fresh frame still has no image afterwards.
    frame.setMaskImage(QString());
    QVERIFY(!frame.hasMaskImage());
    frame.setMaskImage(path);
    frame.setMaskMargin(QStringLiteral("8,8,8,8"));
    QCOMPARE(frame.maskImage(), path);
    QVERIFY(frame.hasMaskImage());

    QPixmap target;
    QVERIFY(frame.renderMask(target, QSize(300, 200)));
    QCOMPARE(target.size(), QSize(300, 200));
    const QRegion region = frame.maskRegion(QSize(300, 200));
    QVERIFY((region ^ QRegion(target.mask())).isEmpty());
    QVERIFY(!region.contains(QPoint(0, 0)));
    QVERIFY(region.contains(QPoint(150, 0)));

    // The cache follows the margins: without them the whole image stretches.
    frame.setMaskMargin(QStringLiteral("0,0,0,0"));
    QVERIFY(frame.renderMask(target, QSize(300, 200)));
    QVERIFY((frame.maskRegion(QSize(300, 200)) ^ QRegion(target.mask())).isEmpty());
    QVERIFY(!frame.maskRegion(QSize(300, 200)).contains(QPoint(0, 0)));
    // An empty path keeps the image.
    frame.setMaskImage(QString());
    QCOMPARE(frame.maskImage(), path);
}

void tst_WindowMask::frameWithAnUnloadableImageCutsNothing()
{
    ZrWidgetFrame frame(nullptr);
    frame.setMaskImage(QStringLiteral("/nonexistent/mask.png"));
    // Tells that a path was set, not that the image could be loaded. Rendering still succeeds, but
    // with nothing opaque in it, and the empty region stands for an uncut window.
    QVERIFY(frame.hasMaskImage());
    QPixmap target;
    QVERIFY(frame.renderMask(target, QSize(50, 40)));
    QVERIFY(frame.maskRegion(QSize(50, 40)).isEmpty());
    QVERIFY(QRegion(target.mask()).isEmpty());
}

QTEST_MAIN(tst_WindowMask)
#include "tst_windowmask.moc"
