/*
 * Feeds margins at the limits of int to the hit test and to the mask code. The hit test gets its
 * FrameMargins directly, while mask margins reach a ZrWidgetFrame as text, the form a style sheet
 * gives them. The frame then produces its mask twice for one size, as a pixmap and as a region,
 * and both have to cover the same pixels. Each _data slot fills the rows that its test fetches by
 * column name.
 */
#include "ZrWidgetFrame.h"
#include "framegeometry_p.h"
#include "maskimages.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

using namespace ZrPrivate;

// QTest keeps the cells of a data column as metatype values, so a struct used as a column type
// needs this.
Q_DECLARE_METATYPE(FrameMargins)

// Margin values a skin may set through qproperty-frameResizeMargin and
// qproperty-maskMargin, at the ends of int: they must neither overflow nor make the
// mask builder allocate or paint beyond the mask image and the window.
class tst_SkinValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hitTestTakesAnyReach_data();
    void hitTestTakesAnyReach();
    void extremeMaskMarginsCutAsTheRenderingDoes_data();
    void extremeMaskMarginsCutAsTheRenderingDoes();
};

void tst_SkinValues::hitTestTakesAnyReach_data()
{
    QTest::addColumn<FrameMargins>("margins");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("mode");

    // FrameMargins lists top, right, bottom, left.
    QTest::newRow("the whole window is near a right edge of reach INT_MAX")
        << FrameMargins{0, INT_MAX, 0, 0} << QPoint(50, 50) << int(ZrWidgetFrame::DragRight);
    QTest::newRow("reach INT_MAX on the left and top makes a corner")
        << FrameMargins{INT_MAX, 0, 0, INT_MAX} << QPoint(50, 50) << int(ZrWidgetFrame::DragTopLeft);
    QTest::newRow("a reach of INT_MIN reaches nothing")
        << FrameMargins{INT_MIN, INT_MIN, INT_MIN, INT_MIN} << QPoint(0, 0) << int(ZrWidgetFrame::DragMove);
    QTest::newRow("a zone reaches outside the window too")
        << FrameMargins{0, INT_MAX, 0, 0} << QPoint(-1, 50) << int(ZrWidgetFrame::DragRight);
}

void tst_SkinValues::hitTestTakesAnyReach()
{
    QFETCH(FrameMargins, margins);
    QFETCH(QPoint, pos);
    // QTEST compares with the column "mode" by itself, which is why that column is not fetched.
    // The cast matches the column's type, int.
    QTEST(int(frameHitTest(QSize(100, 100), pos, margins, true)), "mode");
}

void tst_SkinValues::extremeMaskMarginsCutAsTheRenderingDoes_data()
{
    QTest::addColumn<QString>("margins");
    QTest::addColumn<QSize>("size");

    // Empty parts count as 0, so this is top 0, right 3, bottom 0, left INT_MAX.
    QTest::newRow("left INT_MAX") << QStringLiteral(",3,,2147483647") << QSize(300, 200);
    QTest::newRow("right INT_MAX") << QStringLiteral("2,2147483647,1,4") << QSize(300, 200);
    QTest::newRow("all INT_MAX") << QStringLiteral("2147483647,2147483647,2147483647,2147483647")
                                 << QSize(64, 48);
    QTest::newRow("all INT_MIN") << QStringLiteral("-2147483648,-2147483648,-2147483648,-2147483648")
                                 << QSize(64, 48);
    // These asked for an image of about 100 GB, and for seconds of painting.
    QTest::newRow("top 74836472") << QStringLiteral("74836472,,,") << QSize(300, 200);
    QTest::newRow("top 2214836") << QStringLiteral("2214836,,,") << QSize(1920, 1080);
}

void tst_SkinValues::extremeMaskMarginsCutAsTheRenderingDoes()
{
    QFETCH(QString, margins);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mask.png"));
    // The frame takes its mask by path, so the image has to be on disk first.
    QVERIFY(roundedMaskImage(6).save(path));

    ZrWidgetFrame frame(nullptr);
    frame.setMaskImage(path);
    frame.setMaskMargin(margins);
    QCOMPARE(frame.maskMargin().split(QLatin1Char(',')).size(), 4);
    QPixmap rendered;
    QVERIFY(frame.renderMask(rendered, size));
    const QRegion region = frame.maskRegion(size);
    QVERIFY(region.boundingRect().width() <= size.width() && region.boundingRect().height() <= size.height());
    // The exclusive-or keeps the pixels that only one of the two regions covers, so an empty
    // result means they are equal.
    QVERIFY((region ^ QRegion(rendered.mask())).isEmpty());
}

QTEST_MAIN(tst_SkinValues)
#include "tst_skinvalues.moc"
