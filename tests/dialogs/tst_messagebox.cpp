/*
 * Checks ZrMessageBox through its static functions and as an object: the returned button, the
 * choice of the default button, icons by kind and by skin, and the behaviour with unusual parents.
 * Modal tests first give m_driver an action that presses a button or ends the box, then make the
 * blocking call and compare its result. Icon tests turn both the shown and the expected picture
 * into images of one format and compare them pixel by pixel. The resource manager and its current
 * skin are shared by the tests, while cleanup() checks that no wait ran out and no window stayed
 * open.
 */
#include "dialogfixtures.h"
#include "fakeplatform.h"
#include "modaldriver.h"

#include <ZrMessageBox.h>
#include <ZrResourceMgr.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

using Button = QDialogButtonBox::StandardButton;
using Buttons = QDialogButtonBox::StandardButtons;

namespace {

// Images of different formats do not compare as equal, so both overloads convert to the same one.
// A label without a picture gives a null image.
QImage imageOf(const QLabel *label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The picture the box shows for `icon` at 96 dpi: 32 pixels square, scaled up from a
// smaller picture.
QImage imageOf(const QIcon &icon)
{
    // QIcon does not enlarge a picture beyond its own size: a 16 x 16 source comes back as 16 x
    // 16, and the next step scales it to 32 x 32.
    QPixmap pixmap = icon.pixmap(QSize(32, 32));
    if (pixmap.size() != QSize(32, 32))
        pixmap = pixmap.scaled(QSize(32, 32), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_MessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void formHasTheNamesSkinsAddress();
    void staticFunctionsReturnThePressedButton_data();
    void staticFunctionsReturnThePressedButton();
    void defaultButtonRule_data();
    void defaultButtonRule();
    void explicitDefaultMustBeInTheBox();
    void customTextKeepsTheButtonsResult();
    void iconKinds_data();
    void iconKinds();
    void skinGivesTheOwnIconsAndFollowsSkinChanges();
    void awkwardParentsAndTexts_data();
    void awkwardParentsAndTexts();
    void destroyedParentGivesTheFallback();
    void countsAsAPopupWhileItRuns();

private:
    ModalDriver m_driver;
    FakePlatform m_platform;
};

void tst_MessageBox::initTestCase()
{
    QVERIFY(DialogFixtures::layOut());
    // Sets up the manager once for all tests; cleanupTestCase() releases it.
    ZrResourceMgr::instance();
}

void tst_MessageBox::cleanupTestCase()
{
    ZrResourceMgr::release();
    DialogFixtures::remove();
}

void tst_MessageBox::cleanup()
{
    // Checked first, because a timeout closes the visible dialogs and the window check below would
    // then find nothing.
    QVERIFY(!m_driver.expired());
    const QWidgetList left = QApplication::topLevelWidgets();
    for (QWidget *widget : left) {
        if (widget->isVisible())
            QFAIL(qPrintable(QStringLiteral("a window was left open: ") + widget->objectName()));
    }
}

void tst_MessageBox::formHasTheNamesSkinsAddress()
{
    ZrMessageBox box;
    QCOMPARE(box.objectName(), QStringLiteral("ZrMessageBox"));
    QCOMPARE(box.size(), QSize(350, 81));
    QVERIFY(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    for (const char *name :
         {"zrDialogExClient", "frmContent", "frmContentContainer", "frmButtonBoxBackGround"})
        QVERIFY2(box.findChild<QFrame *>(QLatin1String(name)), name);
    auto *info = box.findChild<QLabel *>(QStringLiteral("labelinfo"));
    QVERIFY(info);
    QVERIFY(info->wordWrap());
    QVERIFY(info->openExternalLinks());
    QCOMPARE(info->minimumSize(), QSize(320, 40));
    QVERIFY(box.findChild<QLabel *>(QStringLiteral("labelicon")));
    auto *buttons = box.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    // A box on which no buttons were set has a lone Ok.
    QCOMPARE(buttons->standardButtons(), Buttons(QDialogButtonBox::Ok));
    // The framework's title bar sits at the top of the client frame.
    QCOMPARE(box.findChild<QFrame *>(QStringLiteral("zrDialogExClient"))
                 ->layout()
                 ->itemAt(0)
                 ->widget()
                 ->objectName(),
             QStringLiteral("ZrWinTitleBar"));
    // Without a skin there is no picture of its own for this kind; the skin test below expects
    // one.
    QCOMPARE(box.iconOK().isNull(), true);
    ZrMessageBox named;
    // The name given by the constructor is a default that the caller can replace.
    named.setObjectName(QStringLiteral("custom"));
    QCOMPARE(named.objectName(), QStringLiteral("custom"));
}

void tst_MessageBox::staticFunctionsReturnThePressedButton_data()
{
    // The columns are the buttons offered, the way the box is ended, and the button the call must
    // return.
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<QString>("how");
    QTest::addColumn<Button>("expected");

    const Buttons okCancel = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    // A data row must match the column's type exactly, so a single button is wrapped in Buttons();
    // joining two with | already gives that type.
    QTest::newRow("Ok pressed") << Buttons(QDialogButtonBox::Ok) << "Ok" << QDialogButtonBox::Ok;
    QTest::newRow("Cancel pressed") << okCancel << "Cancel" << QDialogButtonBox::Cancel;
    QTest::newRow("Yes pressed") << (QDialogButtonBox::Yes | QDialogButtonBox::No) << "Yes"
                                 << QDialogButtonBox::Yes;
    QTest::newRow("No pressed") << (QDialogButtonBox::Yes | QDialogButtonBox::No) << "No"
                                << QDialogButtonBox::No;
    QTest::newRow("Enter takes the default Ok") << okCancel << "Enter" << QDialogButtonBox::Ok;
    // Rejecting gives NoButton even though the box has a Cancel button; Cancel is returned only
    // when it is pressed itself.
    QTest::newRow("Escape rejects") << okCancel << "Escape" << QDialogButtonBox::NoButton;
    QTest::newRow("title bar close rejects") << okCancel << "Close" << QDialogButtonBox::NoButton;
}

void tst_MessageBox::staticFunctionsReturnThePressedButton()
{
    QFETCH(Buttons, buttons);
    QFETCH(QString, how);
    QFETCH(Button, expected);

    // Registered before the static function is called, since that function creates the box, runs
    // it and returns after it has ended. `how` is copied because the action runs later.
    m_driver.whenShown<ZrMessageBox>([how](ZrMessageBox *box) {
        if (how == QLatin1String("Enter"))
            ModalDriver::pressEnter(box);
        else if (how == QLatin1String("Escape"))
            ModalDriver::pressEscape(box);
        else if (how == QLatin1String("Close"))
            ModalDriver::clickTitleBarClose(box);
        else {
            // The last branch stands for "No", the one row left at this point.
            const Button which = how == QLatin1String("Ok") ? QDialogButtonBox::Ok
                : how == QLatin1String("Cancel")            ? QDialogButtonBox::Cancel
                : how == QLatin1String("Yes")               ? QDialogButtonBox::Yes
                                                            : QDialogButtonBox::No;
            QTest::mouseClick(box->button(which), Qt::LeftButton);
        }
    });
    // The last argument is the value for a box whose parent is destroyed. No row expects Retry, so
    // returning it by mistake would show up.
    const Button result =
        ZrMessageBox::information(nullptr, QStringLiteral("Title"), QStringLiteral("Text"), buttons,
                                  QDialogButtonBox::NoButton, QDialogButtonBox::Retry);
    QCOMPARE(result, expected);
}

void tst_MessageBox::defaultButtonRule_data()
{
    // `requested` goes to setDefaultButton(), where NoButton asks for the automatic choice.
    // `expected` is the button marked as default afterwards, or NoButton for none.
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Button>("requested");
    QTest::addColumn<Button>("expected");

    QTest::newRow("lone Ok is the default")
        << Buttons(QDialogButtonBox::Ok) << QDialogButtonBox::NoButton << QDialogButtonBox::Ok;
    // "First" goes by the numeric value in Qt's enumeration, not by the order written here: Save
    // is 0x800 and Open is 0x2000.
    QTest::newRow("Save|Open|Cancel: Save, the first accepting button")
        << (QDialogButtonBox::Save | QDialogButtonBox::Open | QDialogButtonBox::Cancel)
        << QDialogButtonBox::NoButton << QDialogButtonBox::Save;
    // In Qt, Yes has the yes role and No the no role, so the automatic choice finds no accepting
    // button and Enter has no default to press.
    QTest::newRow("Yes|No: none, neither has the accept role")
        << (QDialogButtonBox::Yes | QDialogButtonBox::No) << QDialogButtonBox::NoButton
        << QDialogButtonBox::NoButton;
    QTest::newRow("Cancel|Close: none") << (QDialogButtonBox::Cancel | QDialogButtonBox::Close)
                                        << QDialogButtonBox::NoButton << QDialogButtonBox::NoButton;
    // SaveAll is 0x1000 and Open is 0x2000. Open is written first in this row to show that the
    // order does not count.
    QTest::newRow("Open|SaveAll: SaveAll, the lower value")
        << (QDialogButtonBox::Open | QDialogButtonBox::SaveAll) << QDialogButtonBox::NoButton
        << QDialogButtonBox::SaveAll;
    QTest::newRow("explicit Cancel") << (QDialogButtonBox::Ok | QDialogButtonBox::Cancel)
                                     << QDialogButtonBox::Cancel << QDialogButtonBox::Cancel;
    // An explicit button that is absent does not fall back to the automatic choice: Ok would
    // qualify, yet nothing is marked.
    QTest::newRow("explicit button not in the box is ignored")
        << (QDialogButtonBox::Ok | QDialogButtonBox::Cancel) << QDialogButtonBox::Retry
        << QDialogButtonBox::NoButton;
}

void tst_MessageBox::defaultButtonRule()
{
    QFETCH(Buttons, buttons);
    QFETCH(Button, requested);
    QFETCH(Button, expected);

    ZrMessageBox box;
    // The buttons come first, because the default is chosen among those already in the box.
    box.setButtons(buttons);
    box.setDefaultButton(requested);
    auto *buttonBox = box.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    Button actual = QDialogButtonBox::NoButton;
    for (QAbstractButton *button : buttonBox->buttons()) {
        // The cast holds because QDialogButtonBox creates its standard buttons as QPushButton.
        if (static_cast<QPushButton *>(button)->isDefault()) {
            // `actual` is still NoButton at the first default button; a second one fails here, so
            // at most one default is accepted.
            QCOMPARE(actual, QDialogButtonBox::NoButton);
            actual = buttonBox->standardButton(button);
        }
    }
    QCOMPARE(actual, expected);
}

void tst_MessageBox::explicitDefaultMustBeInTheBox()
{
    ZrMessageBox box;
    // A button that belongs to no box. Passing it must leave its default flag alone.
    QPushButton stranger;
    box.setDefaultButton(&stranger);
    QVERIFY(!stranger.isDefault());
    // The same overload with one of the box's own buttons, which does become the default.
    box.setDefaultButton(static_cast<QPushButton *>(box.button(QDialogButtonBox::Ok)));
    QVERIFY(static_cast<QPushButton *>(box.button(QDialogButtonBox::Ok))->isDefault());
    // A null button has to be tolerated, and getting past this call is the whole check. The cast
    // selects the pointer overload over the one taking a standard button.
    box.setDefaultButton(static_cast<QPushButton *>(nullptr));
}

void tst_MessageBox::customTextKeepsTheButtonsResult()
{
    ZrMessageBox box;
    // Replaces the caption but keeps the identity: the button is still found as Retry and still
    // gives Retry as its result.
    QPushButton *retry = box.addButton(QStringLiteral("Try once more"), QDialogButtonBox::Retry);
    QVERIFY(retry);
    QCOMPARE(retry->text(), QStringLiteral("Try once more"));
    QCOMPARE(box.button(QDialogButtonBox::Retry), retry);
    QVERIFY(box.addButton(QDialogButtonBox::Ignore));
    // A standard button that was not added is reported as null, not created on demand.
    QVERIFY(!box.button(QDialogButtonBox::Abort));
    m_driver.whenShown<ZrMessageBox>([](ZrMessageBox *shown) {
        QTest::mouseClick(shown->button(QDialogButtonBox::Retry), Qt::LeftButton);
    });
    // exec() returns the pressed standard button's value, not QDialog::Accepted or Rejected.
    QCOMPARE(box.exec(), int(QDialogButtonBox::Retry));
}

void tst_MessageBox::iconKinds_data()
{
    QTest::addColumn<int>("kind");
    // -1 marks the rows that must give a null icon.
    QTest::addColumn<int>("standardPixmap");
    QTest::newRow("Information") << int(ZrMessageBox::Information) << int(QStyle::SP_MessageBoxInformation);
    QTest::newRow("Warning") << int(ZrMessageBox::Warning) << int(QStyle::SP_MessageBoxWarning);
    QTest::newRow("Critical") << int(ZrMessageBox::Critical) << int(QStyle::SP_MessageBoxCritical);
    QTest::newRow("Question") << int(ZrMessageBox::Question) << int(QStyle::SP_MessageBoxQuestion);
    QTest::newRow("NoIcon") << int(ZrMessageBox::NoIcon) << -1;
    // A number that belongs to no kind has to be treated like NoIcon.
    QTest::newRow("out of range") << 42 << -1;
}

void tst_MessageBox::iconKinds()
{
    QFETCH(int, kind);
    QFETCH(int, standardPixmap);
    ZrMessageBox box;
    // The number is cast back to the enumeration, which also lets the value 42 through to the
    // function.
    const QIcon icon = box.messageBoxIcon(ZrMessageBox::Icon(kind));
    if (standardPixmap < 0) {
        QVERIFY(icon.isNull());
        return;
    }
    // Both icons go through the same helper, so any scaling affects them alike and the pixels stay
    // comparable.
    QCOMPARE(imageOf(icon),
             imageOf(QApplication::style()->standardIcon(QStyle::StandardPixmap(standardPixmap))));
    box.setIcon(ZrMessageBox::Icon(kind));
    // Reads what the label really shows; here its size is checked, while the pixels were compared
    // above.
    const QImage shown = imageOf(box.findChild<QLabel *>(QStringLiteral("labelicon")));
    QCOMPARE(shown.size(), QSize(32, 32));
}

void tst_MessageBox::skinGivesTheOwnIconsAndFollowsSkinChanges()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // Fails early if the skin folder was not laid out, before any picture is compared.
    QVERIFY(resources->isSkinInstalled(QStringLiteral("Daylight")));
    resources->setCurrentSkin(QStringLiteral("Daylight"));
    const QString daylight = DialogFixtures::appDir() + QStringLiteral("/skin/Daylight/Framework/images/");
    const QString compact = DialogFixtures::appDir() + QStringLiteral("/skin/Compact/Framework/images/");

    ZrMessageBox box;
    // Set before the box is shown, so the picture has to arrive later, when the skin supplies it.
    box.setIcon(ZrMessageBox::OK);
    box.show();
    // The skin's properties are applied when the window is shown, so the icons are read after
    // that.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *label = box.findChild<QLabel *>(QStringLiteral("labelicon"));
    QVERIFY(!box.iconOK().isNull());
    QVERIFY(!box.iconWrong().isNull());
    // The expected picture is read straight from the skin's folder, without going through the box.
    const QImage daylightOk = imageOf(QIcon(daylight + QStringLiteral("ok.png")));
    QCOMPARE(imageOf(label), daylightOk);

    // A skin switch while the box shows the kind replaces the picture at once.
    resources->setCurrentSkin(QStringLiteral("Compact"));
    QApplication::processEvents();
    const QImage compactOk = imageOf(QIcon(compact + QStringLiteral("ok.png")));
    // If both skins had the same picture, the next comparison would pass without any switch having
    // taken effect.
    QVERIFY(compactOk != daylightOk);
    QCOMPARE(imageOf(label), compactOk);

    // Showing another kind, a new iconOK changes nothing visible.
    box.setIcon(ZrMessageBox::Warning);
    const QImage warning = imageOf(label);
    // Gives Daylight's picture while Compact is the current skin. The box shows the warning at
    // this moment, so its label must stay as it was.
    box.setIconOK(QIcon(daylight + QStringLiteral("ok.png")));
    QCOMPARE(imageOf(label), warning);
    // The picture for this kind still comes from Compact, so replacing iconOK did not affect it.
    box.setIcon(ZrMessageBox::Wrong);
    QCOMPARE(imageOf(label), imageOf(QIcon(compact + QStringLiteral("wrong.png"))));
    box.hide();
    // The application's style sheet would otherwise stay for the tests that follow, as cleanup()
    // does not reset it.
    qApp->setStyleSheet(QString());
}

void tst_MessageBox::awkwardParentsAndTexts_data()
{
    QTest::addColumn<QString>("parentState");
    QTest::addColumn<QString>("text");
    QTest::newRow("no parent, empty texts") << "none" << QString();
    QTest::newRow("hidden parent") << "hidden" << QStringLiteral("text");
    QTest::newRow("minimised parent") << "minimised" << QStringLiteral("text");
    // About 2400 characters of markup, to see that a long text still gives a box that can be used
    // and closed.
    QTest::newRow("visible parent, long rich text")
        << "visible" << QStringLiteral("<b>bold</b> ").repeated(200);
}

void tst_MessageBox::awkwardParentsAndTexts()
{
    QFETCH(QString, parentState);
    QFETCH(QString, text);
    // The parent belongs to the test and is still alive after the call returns, so its children
    // can be inspected then.
    std::unique_ptr<QWidget> parent;
    // For "hidden" the parent is created but not shown; for "none" the pointer stays empty and the
    // call gets null.
    if (parentState != QLatin1String("none")) {
        parent = std::make_unique<QWidget>();
        if (parentState == QLatin1String("visible"))
            parent->show();
        else if (parentState == QLatin1String("minimised"))
            parent->showMinimized();
    }
    // Recorded inside the action, because the box made by the static function is out of reach once
    // the call returns.
    QSize shownSize;
    m_driver.whenShown<ZrMessageBox>([&shownSize](ZrMessageBox *box) {
        shownSize = box->size();
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // The same string is used as title and as text, so both are empty in the first row. The call
    // names no buttons and relies on the default Ok.
    QCOMPARE(ZrMessageBox::warning(parent.get(), text, text), QDialogButtonBox::Ok);
    // 320 is the minimum width of the text label, which the box cannot go below even with an empty
    // text.
    QVERIFY(shownSize.width() >= 320);
    // The box must be gone when the call returns, not kept as a child until the parent is
    // destroyed.
    if (parent)
        QVERIFY(parent->findChildren<ZrMessageBox *>().isEmpty());
}

void tst_MessageBox::destroyedParentGivesTheFallback()
{
    // A raw pointer, because the parent is deleted by the timer below while the static function is
    // still running.
    auto *parent = new QWidget;
    parent->show();
    // Turns null when the box is destroyed, so the last check can ask about the box without
    // touching freed memory.
    QPointer<ZrMessageBox> seen;
    m_driver.whenShown<ZrMessageBox>([&seen, parent](ZrMessageBox *box) {
        seen = box;
        // As a network reply or a timer would, while the box waits for the user.
        QTimer::singleShot(0, parent, [parent] { delete parent; });
    });
    // The call must notice, after its event loop ends, that the box is gone, and return without
    // using it.
    const Button result = ZrMessageBox::question(parent, QStringLiteral("Question"), QStringLiteral("Go on?"),
                                                 QDialogButtonBox::Yes | QDialogButtonBox::No,
                                                 QDialogButtonBox::NoButton, QDialogButtonBox::Abort);
    // Abort is neither offered as a button nor the result of a rejection, so it can only be the
    // fallback argument.
    QCOMPARE(result, QDialogButtonBox::Abort);
    QVERIFY(!seen);
}

void tst_MessageBox::countsAsAPopupWhileItRuns()
{
    // -1 would remain if the action did not run, and the comparison with before + 1 would then
    // fail.
    int during = -1;
    m_driver.whenShown<ZrMessageBox>([&during](ZrMessageBox *box) {
        during = ZrDialogBase::getPopupDialogCount();
        box->reject();
    });
    // Read after the action is registered but before the box opens, so it is the count without
    // this box. Comparing with it avoids relying on the count being 0.
    const int before = ZrDialogBase::getPopupDialogCount();
    QCOMPARE(ZrMessageBox::message(nullptr, QString(), QString(), QIcon()), QDialogButtonBox::NoButton);
    QCOMPARE(during, before + 1);
    // The count must drop back after a rejection too, otherwise it would grow with each box.
    QCOMPARE(ZrDialogBase::getPopupDialogCount(), before);
}

QTEST_MAIN(tst_MessageBox)
#include "tst_messagebox.moc"
