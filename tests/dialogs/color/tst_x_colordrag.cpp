// Dragging colours in the colour dialog under Xvfb and openbox: the pointer is driven
// with xdotool, so the drags are the window system's own, from press to drop.
#include "ZrColorDialog.h"

#include "ZrResourceMgr.h"
#include "colorshower_p.h"
#include "colorshowlabel_p.h"
#include "colortables_p.h"
#include "colorwell_p.h"
#include "fakeplatform.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using ZrPrivate::ColorTables;

namespace {

// Drags colours between the dialog's wells and its swatch with a real pointer and checks the
// colour tables and the current colour afterwards. A drag runs in a separate xdotool process while
// the test polls for its end, and the polling keeps the event loop running so that the dialog can
// take part. The custom colour table outlives a dialog, so it is whitened and a new dialog is
// built before each test. Screen positions are read only after the window is active and has
// reached its place.
QString coordinates(const QPoint &p)
{
    return QString::number(p.x()) + QLatin1Char(' ') + QString::number(p.y());
}

// Presses at `from`, moves in steps to `to` and lets go there. It runs beside the
// test, because the drag's own loop holds the test's thread until the drop.
std::unique_ptr<QProcess> startDrag(const QPoint &from, const QPoint &to)
{
    // The pauses around the button press give the window time to see the pointer arrive and the
    // button go down before the movement starts.
    QStringList script{QStringLiteral("mousemove ") + coordinates(from), QStringLiteral("sleep 0.2"),
                       QStringLiteral("mousedown 1"), QStringLiteral("sleep 0.2")};
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // Multiplies before dividing, so the path ends exactly at the target: over 80 pixels the
        // steps are 10, 20 and so on up to 80.
        script << QStringLiteral("mousemove ") + coordinates(from + (to - from) * i / steps)
               << QStringLiteral("sleep 0.1");
    }
    // One more pixel gives the target a further move event before the release. The drop therefore
    // lands one pixel right of `to`, which must not be the last pixel column of a cell.
    script << QStringLiteral("mousemove ") + coordinates(to + QPoint(1, 0)) << QStringLiteral("sleep 0.3")
           << QStringLiteral("mouseup 1");
    auto process = std::make_unique<QProcess>();
    // xdotool takes a chain of commands as separate arguments, so the script is joined and split
    // again at the blanks; no argument may contain a blank itself.
    process->start(QStringLiteral("xdotool"), script.join(QLatin1Char(' ')).split(QLatin1Char(' ')));
    return process;
}

bool finished(QProcess *process)
{
    return process->state() == QProcess::NotRunning;
}

} // namespace

class tst_XColorDrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        m_platform = std::make_unique<FakePlatform>();
    }
    void cleanupTestCase()
    {
        // Releases the resources while the fake platform still exists; keep this order.
        ZrResourceMgr::release();
        m_platform.reset();
    }
    void init()
    {
        // The tests count on white cells, and a colour dropped by an earlier test would still be
        // in this table.
        for (int i = 0; i < ColorTables::customCount; ++i)
            ColorTables::custom()[i] = 0xffffffff;
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).clear();
        m_dialog = std::make_unique<ZrColorDialog>();
        m_dialog->show();
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        // Placed where the test wants it, and known to be there, before reading positions.
        m_dialog->move(100, 100);
        QTRY_COMPARE(m_dialog->geometry().topLeft(), QPoint(100, 100));
        QTest::qWait(200);
        m_basic = m_dialog->findChild<ZrColorWell *>(QStringLiteral("zrBasicColorWell"));
        m_custom = m_dialog->findChild<ZrColorWell *>(QStringLiteral("zrCustomColorWell"));
        m_swatch = m_dialog->findChild<ZrColorShowLabel *>();
        QVERIFY(m_basic && m_custom && m_swatch);
    }
    void cleanup() { m_dialog.reset(); }

    void aBasicColourDraggedOntoTheCustomWellFillsTheCellUnderThePointer()
    {
        const QRgb blue = ColorTables::basic()[2];
        auto drag = startDrag(cell(m_basic, 2, 0), cell(m_custom, 1, 5));
        QTRY_VERIFY_WITH_TIMEOUT(finished(drag.get()), 15000);
        // Cells are numbered down the columns: with two rows, row 1 of column 5 is 1 + 5 * 2 = 11,
        // the one index the loop below leaves out.
        QTRY_COMPARE(ZrColorDialog::customColor(1 + 5 * 2), blue);
        for (int i = 0; i < ColorTables::customCount; ++i) {
            if (i != 11)
                QCOMPARE(ZrColorDialog::customColor(i), QRgb(0xffffffff));
        }
        // Dragging chose nothing: white stays the basic well's choice and the colour.
        QCOMPARE(m_basic->selectedRow(), 5);
        QCOMPARE(m_basic->selectedColumn(), 7);
        QCOMPARE(m_dialog->currentColor(), QColor(Qt::white));
    }

    void theBasicWellRefusesDrops()
    {
        ColorTables::custom()[0] = qRgb(9, 9, 9);
        m_custom->update();
        // A copy, because a drop that was accepted would change the table in place.
        QRgb before[ColorTables::basicCount];
        std::copy(ColorTables::basic(), ColorTables::basic() + ColorTables::basicCount, before);
        auto drag = startDrag(cell(m_custom, 0, 0), cell(m_basic, 1, 1));
        QTRY_VERIFY_WITH_TIMEOUT(finished(drag.get()), 15000);
        // A refused drop leaves no change to poll for, so a fixed wait gives a late one time to
        // show.
        QTest::qWait(200);
        QVERIFY(std::equal(before, before + ColorTables::basicCount, ColorTables::basic()));
    }

    void aColourDroppedOnTheSwatchBecomesTheCurrentColour()
    {
        // Index 2 is row 0 of column 1, the cell the drag starts from. The table is written
        // directly, so the well has to be told to repaint.
        ColorTables::custom()[2] = qRgb(12, 34, 56);
        m_custom->update();
        auto drag = startDrag(cell(m_custom, 0, 1), m_swatch->mapToGlobal(m_swatch->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(finished(drag.get()), 15000);
        QTRY_COMPARE(m_dialog->currentColor(), QColor(12, 34, 56));
        QCOMPARE(m_swatch->color(), QColor(12, 34, 56));

        // And the swatch's colour drags back into the custom well.
        drag = startDrag(m_swatch->mapToGlobal(m_swatch->rect().center()), cell(m_custom, 1, 7));
        QTRY_VERIFY_WITH_TIMEOUT(finished(drag.get()), 15000);
        QTRY_COMPARE(ZrColorDialog::customColor(1 + 7 * 2), qRgb(12, 34, 56));
    }

private:
    static QPoint cell(ZrWellArray *well, int row, int col)
    {
        return well->mapToGlobal(well->cellGeometry(row, col).center());
    }

    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<ZrColorDialog> m_dialog;
    // These three belong to the dialog; init() looks them up anew, and they dangle once cleanup()
    // has destroyed it.
    ZrColorWell *m_basic = nullptr;
    ZrColorWell *m_custom = nullptr;
    ZrColorShowLabel *m_swatch = nullptr;
};

QTEST_MAIN(tst_XColorDrag)
#include "tst_x_colordrag.moc"
