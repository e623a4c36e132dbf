// The colour dialog on a desktop of 800 x 300 pixels (offscreen screen configuration).
#include "ZrColorDialog.h"

#include "ZrResourceMgr.h"
#include "colorpicker_p.h"
#include "colorshower_p.h"
#include "colorwell_p.h"
#include "fakeplatform.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// Builds the colour dialog on a screen too small for its full layout and checks what is left out,
// how small the picker becomes, and that showing, setting and accepting a colour still work. The
// screen size is asserted first, because the expected sizes hold for that desktop.
class tst_ColorDialogSmall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->virtualSize(), QSize(800, 300)); }
    void cleanupTestCase() { ZrResourceMgr::release(); }

    void aSmallDesktopGetsNoWellsAndASmallField()
    {
        FakePlatform platform;
        ZrColorDialog dialog(QColor(Qt::white), nullptr);
        QVERIFY(dialog.findChildren<ZrColorWell *>().isEmpty());
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("btnAddCustomColor")));
        auto *picker = dialog.findChild<ZrColorPicker *>();
        QVERIFY(picker);
        // The frame width counts once for either side, so a width of 1 makes the hint 152 x 102,
        // with 150 x 100 left inside it.
        const int frame = 2 * picker->frameWidth();
        QCOMPARE(picker->sizeHint(), QSize(150 + frame, 100 + frame));

        // Everything else works as on a large desktop.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(picker->contentsRect().size(), QSize(150, 100));
        QSignalSpy selected(&dialog, &ZrColorDialog::colorSelected);
        dialog.setCurrentColor(QColor(0, 0, 255));
        QCOMPARE(dialog.currentColor(), QColor(0, 0, 255));
        // Accepting turns the current colour into the selected one, with a single signal.
        dialog.accept();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(dialog.selectedColor(), QColor(0, 0, 255));
    }
};

QTEST_MAIN(tst_ColorDialogSmall)
#include "tst_colordialogsmall.moc"
