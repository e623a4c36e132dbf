/*
 * Checks a window title bar made of a caption row above a menu row, with two square overlays that
 * can cover its left corner. A faked platform reports one fixed resolution for the whole run, so
 * the expected icon sizes are already scaled. Most tests build their own bar and read it back
 * through object names, geometry and pixels. Some need a shown window, because style sheets and
 * layouts take effect there; the others inspect a bar that never appears. Style sheets and
 * framework flags outlive a single bar, so the tests that change them put them back.
 */
#include "ZrWinTitleBarEx.h"

#include "Framework.h"
#include "ZrResourceMgr.h"
#include "ZrWinMenuBarEx.h"
#include "ZrWinTitleBar.h"
#include "fakeplatform.h"
#include "flagwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Writes a one-colour image into the temporary directory, its format picked from the file suffix.
// A failed save gives an empty string, which callers must check before they use the path.
QString savedImage(const QTemporaryDir &dir, const QString &name, const QSize &size, const QColor &color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    const QString path = dir.filePath(name);
    return pixmap.save(path) ? path : QString();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself: it fills the table for the slot of the same name, which then runs once for
// each row.
class tst_WinTitleBarEx : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Before anything measures the scale factor: this process runs at 144 dpi.
        m_platform = std::make_unique<FakePlatform>();
        m_platform->dpi = 144;
        // 144 / 96 = 1.5. A failure here makes Qt Test skip the remaining tests, whose expected
        // icon sizes depend on this factor.
        QCOMPARE(ZrResourceMgr::getZoomDPI(), 1.5);
    }

    // The fake has to last until here, since every bar built by the tests is measured under it.
    void cleanupTestCase() { m_platform.reset(); }

    // Style sheets select widgets by object name and class, so a renamed or moved child would
    // silently lose its styling. That makes the names and the nesting part of the interface.
    void treeHasTheNamesSkinsAddress()
    {
        ZrWinTitleBarEx bar(nullptr);
        QCOMPARE(bar.objectName(), QStringLiteral("ZrWinTitleBarEx"));
        QCOMPARE(bar.size(), QSize(256, 36));
        auto *layout = qobject_cast<QVBoxLayout *>(bar.layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("verticalLayout"));
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->count(), 2);
        auto *titleBar = qobject_cast<ZrWinTitleBar *>(layout->itemAt(0)->widget());
        auto *menuBar = qobject_cast<ZrWinMenuBarEx *>(layout->itemAt(1)->widget());
        QVERIFY(titleBar && menuBar);
        QCOMPARE(titleBar->objectName(), QStringLiteral("frmTitleBar"));
        QCOMPARE(menuBar->objectName(), QStringLiteral("frmMenuBar"));
        QCOMPARE(bar.titleBar(), titleBar);
        QCOMPARE(bar.menuBar(), menuBar);

        // The overlays are direct children of the bar but not entries of its layout, which holds
        // just the two rows. This is what lets them lie across both rows without pushing them
        // aside.
        QFrame *large = bar.findChild<QFrame *>(QStringLiteral("zrWinTitleBarExLargeIcon"));
        QFrame *logo = bar.findChild<QFrame *>(QStringLiteral("zrWinTitleBarExUserLogo"));
        QVERIFY(large && logo);
        QCOMPARE(large->parentWidget(), &bar);
        QCOMPARE(logo->parentWidget(), &bar);
        // isHidden() reads the child's own state. isVisible() would be false for any child here,
        // since the bar itself is never shown.
        QVERIFY(large->isHidden() && logo->isHidden());
        QCOMPARE(bar.logoShowMode(), ZrWinTitleBarEx::LogoMode_StandardIcon);

        // Row under the caption: menu bar, free space, user widget.
        QCOMPARE(menuBar->size(), QSize(189, 21));
        QCOMPARE(menuBar->layout()->objectName(), QStringLiteral("horizontalLayout_2"));
        QCOMPARE(menuBar->layout()->count(), 3);
        QCOMPARE(menuBar->layout()->itemAt(0)->widget()->objectName(), QStringLiteral("menuBarContainer"));
        // spacerItem() is null for an entry that holds a widget, so this proves that the middle
        // entry is free space.
        QVERIFY(menuBar->layout()->itemAt(1)->spacerItem());
        QCOMPARE(menuBar->layout()->itemAt(2)->widget()->objectName(), QStringLiteral("userWndContainer"));
    }

    void sizesFollowTheScreenScale()
    {
        ZrWinTitleBarEx bar(nullptr);
        // At the factor 1.5, 72 is 48 unscaled pixels, and the 24 expected of the caption icon
        // below is 16.
        QCOMPARE(bar.largeIconSize(), QSize(72, 72));
        QFrame *large = bar.findChild<QFrame *>(QStringLiteral("zrWinTitleBarExLargeIcon"));
        QCOMPARE(large->findChild<QLabel *>()->size(), QSize(72, 72));

        FlagWindow window(Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
        QPixmap pixmap(64, 64);
        pixmap.fill(Qt::red);
        // The 64 x 64 source differs from the expected 24 x 24, so the caption icon can match only
        // if it was really scaled.
        window.setWindowIcon(QIcon(pixmap));
        QVERIFY(bar.attachWindow(&window));
        // Attaching the same window a second time is refused and reported by the return value.
        QVERIFY(!bar.attachWindow(&window));
        QCOMPARE(bar.titleBar()->findChild<QLabel *>(QStringLiteral("lblAppIcon"))->pixmap().size(),
                 QSize(24, 24));
    }

    // Exactly one of the three flags is true in each row: the two overlays and the caption icon
    // exclude one another.
    void logoModesChooseWhatCoversTheCorner_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("largeIcon");
        QTest::addColumn<bool>("userLogo");
        QTest::addColumn<bool>("captionIcon");
        QTest::newRow("standard icon")
            << int(ZrWinTitleBarEx::LogoMode_StandardIcon) << false << false << true;
        QTest::newRow("large icon") << int(ZrWinTitleBarEx::LogoMode_LargeIcon) << true << false << false;
        QTest::newRow("user logo") << int(ZrWinTitleBarEx::LogoMode_UserDefined) << false << true << false;
    }

    // The large icon row starts from the user logo, the other two from the large icon. For "user
    // logo" the large icon is therefore showing first and must disappear again, so the test also
    // covers the clean-up of the mode being left.
    void logoModesChooseWhatCoversTheCorner()
    {
        QFETCH(int, mode);
        QFETCH(bool, largeIcon);
        QFETCH(bool, userLogo);
        QFETCH(bool, captionIcon);
        ZrWinTitleBarEx bar(nullptr);
        // Start from a mode other than the wanted one, so that the write is a change.
        bar.setLogoShowMode(mode == ZrWinTitleBarEx::LogoMode_LargeIcon
                                ? ZrWinTitleBarEx::LogoMode_UserDefined
                                : ZrWinTitleBarEx::LogoMode_LargeIcon);
        bar.setLogoShowMode(ZrWinTitleBarEx::LogoShowMode(mode));
        QCOMPARE(int(bar.logoShowMode()), mode);
        // isVisibleTo() tells whether the overlay would appear if the bar were shown, so no window
        // is needed.
        QCOMPARE(bar.findChild<QFrame *>(QStringLiteral("zrWinTitleBarExLargeIcon"))->isVisibleTo(&bar),
                 largeIcon);
        QCOMPARE(bar.findChild<QFrame *>(QStringLiteral("zrWinTitleBarExUserLogo"))->isVisibleTo(&bar),
                 userLogo);
        QCOMPARE(bar.titleBar()->showIcon(), captionIcon);
    }

    void backToTheStandardIconShowsTheCaptionIconEvenWhenTheFacadeHidIt()
    {
        const bool before = Framework::isAboutIcnShow();
        Framework::setAboutIcnShow(false);
        ZrWinTitleBarEx bar(nullptr);
        // Restored before the first check, because a failing check returns from the test at once
        // and would leave the flag changed for later tests. The icon still being hidden below
        // shows that the flag was applied during construction.
        Framework::setAboutIcnShow(before);
        QVERIFY(!bar.titleBar()->showIcon());
        bar.setLogoShowMode(ZrWinTitleBarEx::LogoMode_StandardIcon); // unchanged: nothing happens
        QVERIFY(!bar.titleBar()->showIcon());
        // Leaving the standard mode first turns the next write into a real change, and that change
        // shows the icon whatever the flag said at construction.
        bar.setLogoShowMode(ZrWinTitleBarEx::LogoMode_LargeIcon);
        bar.setLogoShowMode(ZrWinTitleBarEx::LogoMode_StandardIcon);
        QVERIFY(bar.titleBar()->showIcon());
        bar.setLogoShowMode(ZrWinTitleBarEx::LogoShowMode(9)); // stored, nothing else
        QCOMPARE(int(bar.logoShowMode()), 9);
        QVERIFY(bar.titleBar()->showIcon());
    }

    void logoModeIsAStyleSheetProperty()
    {
        QWidget window;
        auto *bar = new ZrWinTitleBarEx(&window);
        window.setStyleSheet(
            QStringLiteral("ZrWinTitleBarEx { qproperty-logoShowMode: LogoMode_UserDefined; }"));
        // qproperty- values are written when the style polishes the widget, which showing the
        // window brings about. Reading the mode earlier could still give the default.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(bar->logoShowMode(), ZrWinTitleBarEx::LogoMode_UserDefined);
    }

    void overlaysCoverTheSquareAtTheLeftAcrossBothRows()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *bar = new ZrWinTitleBarEx(&window);
        bar->setFixedHeight(60);
        layout->addWidget(bar);
        layout->addStretch();
        window.resize(500, 200);
        bar->setLogoShowMode(ZrWinTitleBarEx::LogoMode_LargeIcon);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QFrame *large = bar->findChild<QFrame *>(QStringLiteral("zrWinTitleBarExLargeIcon"));
        QFrame *logo = bar->findChild<QFrame *>(QStringLiteral("zrWinTitleBarExUserLogo"));
        // The side of the square is the bar's height: 60 gives 60 x 60, and 44 further down gives
        // 44 x 44. The check is retried because layouts settle through events.
        QTRY_COMPARE(large->geometry(), QRect(0, 0, 60, 60));
        // The logo is hidden in this mode but follows the height as well, so it is already in
        // place when its mode is chosen.
        QCOMPARE(logo->geometry(), QRect(0, 0, 60, 60));
        QVERIFY(large->isVisible());
        // Above the caption row, which was laid out before the overlay was shown.
        QWidget *hit = bar->childAt(30, 10);
        // The point (30, 10) is inside the square and near the top of the bar. childAt() returns
        // the innermost child, which may be the label within the overlay, so a descendant counts
        // too.
        QVERIFY(hit == large || large->isAncestorOf(hit));

        bar->setFixedHeight(44);
        QTRY_COMPARE(large->geometry(), QRect(0, 0, 44, 44));
        QCOMPARE(logo->geometry(), QRect(0, 0, 44, 44));

        bar->setLogoShowMode(ZrWinTitleBarEx::LogoMode_StandardIcon);
        QVERIFY(!large->isVisible());
        QVERIFY(bar->titleBar()->showIcon());
    }

    void largeIconIsScaledAndLoadedOncePerPath()
    {
        QTemporaryDir dir;
        const QString red = savedImage(dir, QStringLiteral("red.png"), QSize(100, 50), Qt::red);
        const QString blue = savedImage(dir, QStringLiteral("blue.png"), QSize(10, 10), Qt::blue);
        QVERIFY(!red.isEmpty() && !blue.isEmpty());

        ZrWinTitleBarEx bar(nullptr);
        auto *label =
            bar.findChild<QFrame *>(QStringLiteral("zrWinTitleBarExLargeIcon"))->findChild<QLabel *>();
        bar.setLargeIcon(red);
        QCOMPARE(label->pixmap().size(), QSize(72, 72)); // aspect ratio ignored
        QCOMPARE(label->pixmap().toImage().pixelColor(36, 36), QColor(Qt::red));

        // The same path again does not reload: what the label shows stays as it is.
        label->clear();
        bar.setLargeIcon(red);
        QVERIFY(label->pixmap().isNull());

        bar.setLargeIcon(blue);
        QCOMPARE(label->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
        // A new size scales the current image again: the 10 x 10 blue file now fills 32 x 20, and
        // (16, 10) is its centre.
        bar.setLargeIconSize(QSize(32, 20));
        QCOMPARE(bar.largeIconSize(), QSize(32, 20));
        QCOMPARE(label->size(), QSize(32, 20));
        QCOMPARE(label->pixmap().size(), QSize(32, 20));
        QCOMPARE(label->pixmap().toImage().pixelColor(16, 10), QColor(Qt::blue));

        // A path that does not load leaves the label empty, without complaint.
        bar.setLargeIcon(dir.filePath(QStringLiteral("missing.png")));
        QVERIFY(label->pixmap().isNull());
        // The 10 x 10 pixmap is a marker set behind the bar's back. If writing the same size
        // rescaled anything, the marker would be replaced.
        label->setPixmap(QPixmap(blue));
        bar.setLargeIconSize(QSize(32, 20)); // unchanged: nothing happens
        QCOMPARE(label->pixmap().size(), QSize(10, 10));
    }

    void menuBarKeepsItsSizeHintAndTheRestStaysFreeUpToTheUserWidget()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *bar = new ZrWinTitleBarEx(&window);
        layout->addWidget(bar);
        layout->addStretch();
        window.resize(600, 120);

        auto *menuBar = new QMenuBar;
        menuBar->addMenu(QStringLiteral("File"));
        menuBar->addMenu(QStringLiteral("Help"));
        // Expanding is set on purpose, so that finding Fixed later proves that handing over the
        // menu bar changed its policy.
        menuBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        bar->setMenuBarWidget(menuBar);
        auto *user = new QToolButton;
        user->setText(QStringLiteral("Account"));
        bar->setUserMenuWidget(user);
        // Null must not remove or replace the widgets already set; the parent and visibility
        // checks below rely on both still being there.
        bar->setMenuBarWidget(nullptr);
        bar->setUserMenuWidget(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(menuBar->parentWidget()->objectName(), QStringLiteral("menuBarContainer"));
        QCOMPARE(user->parentWidget()->objectName(), QStringLiteral("userWndContainer"));
        QCOMPARE(menuBar->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(menuBar->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // Unlike the menu bar, the user widget keeps its horizontal policy, so a fresh button
        // serves as the reference.
        QCOMPARE(user->sizePolicy().horizontalPolicy(),
                 QSizePolicy(QToolButton().sizePolicy()).horizontalPolicy());
        QVERIFY(menuBar->isVisible() && user->isVisible());
        QTRY_COMPARE(menuBar->size(), menuBar->sizeHint());
        ZrWinMenuBarEx *row = bar->menuBar();
        QCOMPARE(menuBar->mapTo(row, QPoint(0, 0)).x(), 0);
        // The x just past the button's right edge, mapped into the row, equals the row's width, so
        // the button sits flush right.
        QCOMPARE(user->mapTo(row, QPoint(user->width(), 0)).x(), row->width());
    }

    // An outside sheet styles every QMenuBar but not the row: the menu bar's
    // background then runs across the row, up to the user widget; a skin that styles
    // the row keeps the menu bar at its size hint.
    void theMenuBarTakesARowTheSheetLeavesAlone_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("across");
        const QString outside = QStringLiteral("QMenuBar { background-color: #202020; color: white; } ");
        QTest::newRow("outside sheet") << outside << true;
        QTest::newRow("skin styling the row")
            << outside + QStringLiteral("#frmMenuBar { background: #202020; }") << false;
    }
    void theMenuBarTakesARowTheSheetLeavesAlone()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, across);
        // The sheet is set on the application before any widget exists, so the bar is built under
        // it.
        qApp->setStyleSheet(sheet);
        FlagWindow window(Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *bar = new ZrWinTitleBarEx(&window);
        layout->addWidget(bar);
        layout->addStretch();
        bar->attachWindow(&window);
        auto *menuBar = new QMenuBar;
        menuBar->addMenu(QStringLiteral("File"));
        menuBar->addMenu(QStringLiteral("Help"));
        bar->setMenuBarWidget(menuBar);
        auto *user = new QToolButton;
        user->setText(QStringLiteral("Account"));
        bar->setUserMenuWidget(user);
        window.resize(600, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ZrWinMenuBarEx *row = bar->menuBar();
        if (across) {
            // The menu bar takes all that the user widget leaves: in a row of 600 with a button of
            // 80 it would be 520 wide.
            QTRY_COMPARE(menuBar->width(), row->width() - user->width());
            const QImage shot = row->grab().toImage();
            // Five pixels inside the menu bar's right end, well past the two short menus, so the
            // sample hits background and not text.
            const QPoint behindTheMenus(menuBar->width() - 5, row->height() / 2);
            QCOMPARE(shot.pixelColor(behindTheMenus), QColor(0x20, 0x20, 0x20));
        } else {
            QTRY_COMPARE(menuBar->size(), menuBar->sizeHint());
        }
        // A switch of skin follows.
        qApp->setStyleSheet(across ? sheet + QStringLiteral("ZrWinMenuBarEx { }")
                                   : QStringLiteral("QMenuBar { }"));
        // The expectations swap. The first row's sheet gains a rule naming the row's class, and
        // even an empty rule brings the menu bar back to its size hint; the second row's sheet
        // loses its rule for the row, so the menu bar spreads out.
        if (across)
            QTRY_COMPARE(menuBar->size(), menuBar->sizeHint());
        else
            QTRY_COMPARE(menuBar->width(), row->width() - user->width());
        // The sheet belongs to the application and would otherwise style the widgets of later
        // tests.
        qApp->setStyleSheet(QString());
    }

    void menuButtonMenuReachesTheInnerTitleBar()
    {
        ZrWinTitleBarEx bar(nullptr);
        QMenu menu;
        menu.addAction(QStringLiteral("Options"));
        bar.setMenuButtonMenu(&menu);
        // The button's own state is asked for, because the bar is never shown and isVisible()
        // would be false even for a button that was switched on.
        QVERIFY(!bar.titleBar()->findChild<QToolButton *>(QStringLiteral("btnMenu"))->isHidden());
    }

private:
    std::unique_ptr<FakePlatform> m_platform;
};

// Supplies a main() with a QApplication, which widgets require. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_WinTitleBarEx)
#include "tst_wintitlebarex.moc"
