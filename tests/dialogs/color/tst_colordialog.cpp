/*
 * Drives the colour dialog through its real child widgets and checks that the colour wells, field,
 * strip and number editors agree on one current colour. Most tests build a dialog, find its parts
 * through Widgets, send mouse or key events or call the dialog, and compare the parts with each
 * other and with the static colour tables. Those tables and the settings store outlive a dialog:
 * creating one loads the custom colours and destroying it saves them. Hence cleanup() resets both
 * between tests, and the test that switches loading and saving off for the process has to run
 * last.
 */
#include "ZrColorDialog.h"

#include "ZrResourceMgr.h"
#include "colorluminancepicker_p.h"
#include "colorpicker_p.h"
#include "colorshower_p.h"
#include "colorshowlabel_p.h"
#include "colortables_p.h"
#include "colorwell_p.h"
#include "colspinbox_p.h"
#include "fakeplatform.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

using ZrPrivate::ColorTables;

namespace {

// Pointers to the dialog's own children, looked up once. The dialog owns them, so a Widgets object
// must not be used after its dialog is gone.
struct Widgets
{
    explicit Widgets(ZrColorDialog &dialog)
        : basic(dialog.findChild<ZrColorWell *>(QStringLiteral("zrBasicColorWell")))
        , custom(dialog.findChild<ZrColorWell *>(QStringLiteral("zrCustomColorWell")))
        , picker(dialog.findChild<ZrColorPicker *>())
        , luminance(dialog.findChild<ZrColorLuminancePicker *>())
        , shower(dialog.findChild<ZrColorShower *>())
        , add(dialog.findChild<QPushButton *>(QStringLiteral("btnAddCustomColor")))
    { }

    // A lookup that finds nothing gives null; checking here makes a renamed or missing child fail
    // plainly instead of crashing a later line.
    bool complete() const { return basic && custom && picker && luminance && shower && add; }

    // The centre of a well's cell, in the well's coordinates.
    static QPoint cellCentre(ZrWellArray *well, int row, int col)
    {
        return well->cellGeometry(row, col).center();
    }

    ZrColorWell *basic;
    ZrColorWell *custom;
    ZrColorPicker *picker;
    ZrColorLuminancePicker *luminance;
    ZrColorShower *shower;
    QPushButton *add;
};

// The order is hue, saturation, value, red, green, blue; callers compare whole lists and take the
// last three with mid(3).
QList<int> editorValues(ZrColorShower *shower)
{
    return {shower->hueEditor()->value(), shower->saturationEditor()->value(), shower->valueEditor()->value(),
            shower->redEditor()->value(), shower->greenEditor()->value(),      shower->blueEditor()->value()};
}

// Types `value` into a spin box as a user would: select all, type, Enter.
void typeInto(QSpinBox *box, int value)
{
    box->setFocus();
    QLineEdit *edit = box->findChild<QLineEdit *>();
    // With the old number selected, the typed digits replace it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(value));
    QTest::keyClick(edit, Qt::Key_Enter);
}

// Each helper opens the store anew and closes it on return, which writes pending changes out for
// the next reader, be it the dialog or another process.
void storeCustomColor(int index, const QVariant &value)
{
    QSettings store(QSettings::UserScope, QStringLiteral("QtProject"));
    store.setValue(ColorTables::settingsKey(index), value);
}

QVariant storedCustomColor(int index)
{
    QSettings store(QSettings::UserScope, QStringLiteral("QtProject"));
    return store.value(ColorTables::settingsKey(index));
}

void clearStore()
{
    QSettings store(QSettings::UserScope, QStringLiteral("QtProject"));
    store.clear();
    store.sync();
}

// What the toolkit's own colour dialog reads from the store, in a process of its own.
QStringList peerCustomColors()
{
    QProcess peer;
    peer.start(QStringLiteral(COLOR_PEER), {});
    // An empty list stands for a peer that hung or failed, so callers check the size before they
    // index into it.
    if (!peer.waitForFinished(30000) || peer.exitCode() != 0)
        return {};
    // Its output's lines end in CRLF on Windows.
    return QString::fromLatin1(peer.readAllStandardOutput())
        .remove(QLatin1Char('\r'))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Stands in for a program's object given to open(). The slot is named through SLOT(), which needs
// the Q_OBJECT data that the moc include at the end supplies.
class Receiver : public QObject
{
    Q_OBJECT

public:
    QList<QColor> colors;

public Q_SLOTS:
    void onColor(const QColor &color) { colors.append(color); }
};

} // namespace

// Qt Test runs the slots in the order they are declared, which the last test below relies on.
class tst_ColorDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_platform = std::make_unique<FakePlatform>();
        // The pixel sizes compared later, such as 224 x 144 for the basic well, are written for a
        // zoom of 1.0.
        QCOMPARE(ZrResourceMgr::getZoomDPI(), 1.0);
        // Colours left by an earlier run would otherwise be loaded by the first dialog.
        clearStore();
    }
    void cleanupTestCase()
    {
        // The resource manager is released while the fake platform still exists.
        ZrResourceMgr::release();
        m_platform.reset();
    }
    void cleanup()
    {
        // Runs after each test, failed ones included. A dialog that stays behind is reported here,
        // before it can save its colours over the cleared store.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
        // Written straight into the table: setCustomColor() would mark the colours as set by the
        // program and end loading and saving for the tests that follow.
        for (int i = 0; i < ColorTables::customCount; ++i)
            ColorTables::custom()[i] = 0xffffffff;
        clearStore();
    }

    void tablesHoldTheBasicColoursAndWhiteCustomColours();
    void aNewDialogShowsWhiteInTheLastBasicCell();
    void aColourOutsideTheTablesSelectsNoCellButShowsEverywhere();
    void anAlphaColourComesBackOpaque();
    void staticAccessorsIgnoreIndexesOutOfRange();
    void addingSeventeenTimesWrapsToTheFirstSlot();
    void clickingACustomCellChoosesTheNextSlot();
    void rgbAndHsvEditorsRoundTrip_data();
    void rgbAndHsvEditorsRoundTrip();
    void theFieldAndTheStripPickHueSaturationAndValue();
    void keyboardMovesAndSelectsInAWell();
    void dataWithoutAColourIsRefused();
    void acceptingEmitsOnceAndRejectingClears();
    void openCallsTheReceiverForOneShowingOnly();
    void textsFollowTheLanguage();
    void customColoursAreLoadedAndSavedInTheToolkitsStore();
    void garbageInTheStoreReadsAsWhite();
    // Last: once the program sets a custom colour, nothing is loaded or saved for
    // the rest of the process.
    void aProgramSetColourStopsLoadingAndSaving();

private:
    std::unique_ptr<FakePlatform> m_platform;
};

// The samples fit an index of 12 * green + 3 * red + blue, with four levels of green and red in
// steps of 85 and three of blue. White is 12 * 3 + 3 * 3 + 2 = 47, the last of 48.
void tst_ColorDialog::tablesHoldTheBasicColoursAndWhiteCustomColours()
{
    const QRgb *basic = ColorTables::basic();
    QCOMPARE(basic[0], qRgb(0, 0, 0));
    QCOMPARE(basic[1], qRgb(0, 0, 127));
    QCOMPARE(basic[2], qRgb(0, 0, 255));
    QCOMPARE(basic[3], qRgb(85, 0, 0)); // g 0, r 1, b 0
    QCOMPARE(basic[12], qRgb(0, 85, 0)); // g 1, r 0, b 0
    QCOMPARE(basic[47], qRgb(255, 255, 255));
    for (int i = 0; i < ZrColorDialog::customCount(); ++i)
        QCOMPARE(ZrColorDialog::customColor(i), QRgb(0xffffffff));
    QCOMPARE(ZrColorDialog::customCount(), 16);
}

void tst_ColorDialog::aNewDialogShowsWhiteInTheLastBasicCell()
{
    ZrColorDialog dialog;
    Widgets w(dialog);
    QVERIFY(w.complete());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Color"));
    QCOMPARE(dialog.currentColor(), QColor(Qt::white));
    // The wells count down the columns: row 5, column 7 of six rows is 5 + 7 * 6 = 47, the table's
    // white.
    QCOMPARE(w.basic->currentRow(), 5);
    QCOMPARE(w.basic->currentColumn(), 7);
    QCOMPARE(w.basic->selectedRow(), 5);
    QCOMPARE(w.basic->selectedColumn(), 7);
    // The custom colours are white too, yet the basic well alone gets the selection.
    QCOMPARE(w.custom->selectedRow(), -1);
    // White has no hue, and the hue editor shows 0 for that.
    QCOMPARE(editorValues(w.shower), (QList<int>{0, 0, 255, 255, 255, 255}));
    QCOMPARE(w.luminance->value(), 255);
    QCOMPARE(w.picker->saturation(), 0);
    // The current colour is what the dialog shows; the selected colour stays invalid until the
    // dialog is accepted.
    QVERIFY(!dialog.selectedColor().isValid());

    // The form skins address and its fixed sizes.
    QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("zrDialogExClient")));
    QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("frmFontDialogContent")));
    QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("frmButtonBoxBackGround")));
    QCOMPARE(dialog.layout()->objectName(), QStringLiteral("topVerticalLayout"));
    QCOMPARE(dialog.findChild<QFrame *>(QStringLiteral("zrDialogExClient"))->layout()->objectName(),
             QStringLiteral("clientVerticalLayout"));
    // Eight columns by six rows here and eight by two below: both come to 28 x 24 pixels a cell.
    QCOMPARE(w.basic->sizeHint(), QSize(224, 144));
    QCOMPARE(w.custom->sizeHint(), QSize(224, 48));
    // The field itself is 220 x 200; the frame adds its width on both sides.
    QCOMPARE(w.picker->sizeHint(),
             QSize(220, 200) + 2 * QSize(w.picker->frameWidth(), w.picker->frameWidth()));
    QCOMPARE(w.luminance->width(), 20);
    QVERIFY(w.custom->acceptDrops());
    QVERIFY(!w.basic->acceptDrops());
}

void tst_ColorDialog::aColourOutsideTheTablesSelectsNoCellButShowsEverywhere()
{
    // Red 10 lies between the basic table's steps of 85, and the custom colours are white, so
    // neither well can hold this colour.
    const QColor color(10, 20, 200);
    ZrColorDialog dialog(color, nullptr);
    Widgets w(dialog);
    QCOMPARE(w.basic->selectedRow(), -1);
    QCOMPARE(w.custom->selectedRow(), -1);
    int h, s, v;
    color.getHsv(&h, &s, &v);
    QCOMPARE(editorValues(w.shower), (QList<int>{h, s, v, 10, 20, 200}));
    QCOMPARE(w.picker->hue(), h);
    QCOMPARE(w.picker->saturation(), s);
    QCOMPARE(w.luminance->value(), v);
    QCOMPARE(w.shower->swatch()->color(), color);

    // A basic colour is found and selected, and the signal tells of the change.
    QSignalSpy changed(&dialog, &ZrColorDialog::currentColorChanged);
    dialog.setCurrentColor(QColor(0, 0, 255));
    // Blue is index 2 of the table, which is 2 + 0 * 6: row 2, column 0.
    QCOMPARE(w.basic->selectedRow(), 2);
    QCOMPARE(w.basic->selectedColumn(), 0);
    // One change gives one signal, although it updates both wells, the field, the strip and the
    // editors.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(0, 0, 255));
}

void tst_ColorDialog::anAlphaColourComesBackOpaque()
{
    ZrColorDialog dialog;
    dialog.setCurrentColor(QColor(200, 100, 50, 128));
    QCOMPARE(dialog.currentColor(), QColor(200, 100, 50));
    QCOMPARE(dialog.currentColor().alpha(), 255);
    Widgets w(dialog);
    // The alpha editor keeps the 128 it was given, but while alpha is hidden the dialog hands out
    // the colour as opaque.
    QCOMPARE(w.shower->alphaEditor()->value(), 128);
    QVERIFY(!w.shower->isAlphaVisible());
    dialog.accept();
    QCOMPARE(dialog.selectedColor(), QColor(200, 100, 50));
    QCOMPARE(dialog.selectedColor().alpha(), 255);
}

void tst_ColorDialog::staticAccessorsIgnoreIndexesOutOfRange()
{
    // Reading outside 0 to 15 gives opaque white.
    QCOMPARE(ZrColorDialog::customColor(16), QRgb(0xffffffff));
    QCOMPARE(ZrColorDialog::customColor(-1), QRgb(0xffffffff));
    const QRgb before = ColorTables::basic()[47];
    ZrColorDialog::setStandardColor(48, qRgb(1, 2, 3));
    ZrColorDialog::setStandardColor(-1, qRgb(1, 2, 3));
    QCOMPARE(ColorTables::basic()[47], before);
    ZrColorDialog::setCustomColor(16, qRgb(1, 2, 3));
    ZrColorDialog::setCustomColor(-1, qRgb(1, 2, 3));
    // A refused index must not count as a colour set by the program either, since that would stop
    // loading and saving.
    QVERIFY(!ColorTables::customSetByProgram());

    ZrColorDialog::setStandardColor(0, qRgb(1, 2, 3));
    QCOMPARE(ColorTables::basic()[0], qRgb(1, 2, 3));
    // Put back by hand, because cleanup() resets the custom colours but not the basic ones.
    ZrColorDialog::setStandardColor(0, qRgb(0, 0, 0));
}

void tst_ColorDialog::addingSeventeenTimesWrapsToTheFirstSlot()
{
    ZrColorDialog dialog;
    Widgets w(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int i = 0; i < 17; ++i) {
        // Red carries the round number, so each slot shows which click filled it. The seventeenth,
        // with red 16, replaces red 0 in slot 0.
        dialog.setCurrentColor(QColor(i, 100, 200));
        QTest::mouseClick(w.add, Qt::LeftButton);
    }
    QCOMPARE(ZrColorDialog::customColor(0), qRgb(16, 100, 200));
    for (int i = 1; i < 16; ++i)
        QCOMPARE(ZrColorDialog::customColor(i), qRgb(i, 100, 200));
    dialog.reject();
}

void tst_ColorDialog::clickingACustomCellChoosesTheNextSlot()
{
    // Placed before the dialog exists; with an empty store, loading leaves the table as it is.
    ColorTables::custom()[7] = qRgb(7, 7, 7);
    ZrColorDialog dialog;
    Widgets w(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The custom well has two rows, so row 1, column 3 is slot 1 + 3 * 2 = 7.
    QTest::mouseClick(w.custom, Qt::LeftButton, {}, Widgets::cellCentre(w.custom, 1, 3));
    QCOMPARE(w.custom->selectedRow(), 1);
    QCOMPARE(w.custom->selectedColumn(), 3);
    QCOMPARE(w.basic->selectedRow(), -1); // the basic well lets go of white
    QCOMPARE(dialog.currentColor(), QColor(7, 7, 7));

    // Changing the colour from the program does not move the chosen slot: the next added colour
    // still goes to 7, not to 0.
    dialog.setCurrentColor(QColor(1, 2, 3));
    QTest::mouseClick(w.add, Qt::LeftButton);
    QCOMPARE(ZrColorDialog::customColor(7), qRgb(1, 2, 3));
    QCOMPARE(ZrColorDialog::customColor(0), QRgb(0xffffffff));
    dialog.reject();
}

void tst_ColorDialog::rgbAndHsvEditorsRoundTrip_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("pure red") << QColor(255, 0, 0);
    QTest::newRow("teal") << QColor(0, 128, 128);
    QTest::newRow("orange") << QColor(255, 153, 0);
    // Grey and black have no hue, for which QColor reports -1.
    QTest::newRow("grey: no hue") << QColor(128, 128, 128);
    QTest::newRow("black") << QColor(0, 0, 0);
}

void tst_ColorDialog::rgbAndHsvEditorsRoundTrip()
{
    QFETCH(QColor, color);
    // No row below shares a red, green or blue value with this start colour, so each typed number
    // is a real change.
    ZrColorDialog dialog(QColor(1, 2, 3), nullptr);
    Widgets w(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Typed into the red, green and blue editors: hue, saturation and value follow.
    typeInto(w.shower->redEditor(), color.red());
    typeInto(w.shower->greenEditor(), color.green());
    typeInto(w.shower->blueEditor(), color.blue());
    int h, s, v;
    color.getHsv(&h, &s, &v);
    // The editors and the field cannot show a hue of -1 and hold 0 instead, hence the qMax.
    QCOMPARE(editorValues(w.shower),
             (QList<int>{qMax(h, 0), s, v, color.red(), color.green(), color.blue()}));
    QCOMPARE(dialog.currentColor(), color);
    QCOMPARE(w.picker->hue(), qMax(h, 0));
    QCOMPARE(w.picker->saturation(), s);
    QCOMPARE(w.luminance->value(), v);

    // Typed back into hue, saturation and value: the same colour again.
    typeInto(w.shower->hueEditor(), 0);
    typeInto(w.shower->hueEditor(), qMax(h, 0));
    typeInto(w.shower->saturationEditor(), s);
    typeInto(w.shower->valueEditor(), v);
    QCOMPARE(dialog.currentColor(), color);
    QCOMPARE(editorValues(w.shower).mid(3), (QList<int>{color.red(), color.green(), color.blue()}));
    dialog.reject();
}

void tst_ColorDialog::theFieldAndTheStripPickHueSaturationAndValue()
{
    ZrColorDialog dialog(QColor(0, 0, 255), nullptr);
    Widgets w(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The frame is left out, so positions in the formulas below count from the field's own corner.
    const QRect field = w.picker->contentsRect();
    QCOMPARE(field.size(), QSize(220, 200));
    // The field's middle: hue 360 - 110 * 360 / 219, saturation 255 - 100 * 255 / 199.
    const QPoint middle = field.topLeft() + QPoint(110, 100);
    QSignalSpy picked(w.picker, &ZrColorPicker::newCol);
    QTest::mouseClick(w.picker, Qt::LeftButton, {}, middle);
    // A click may report its colour more than once, so the count has just a lower bound.
    QVERIFY(picked.size() >= 1);
    // In whole numbers 110 * 360 / 219 is 180, giving hue 180; 100 * 255 / 199 is 128, giving
    // saturation 127.
    const int hue = 360 - 110 * 360 / 219;
    const int sat = 255 - 100 * 255 / 199;
    QCOMPARE(w.picker->hue(), hue);
    QCOMPARE(w.picker->saturation(), sat);
    QCOMPARE(w.shower->hueEditor()->value(), hue);
    QCOMPARE(w.shower->saturationEditor()->value(), sat);
    QCOMPARE(w.shower->valueEditor()->value(), 255); // the strip keeps its value
    // Compared through rgb(), because QColor's own comparison also tells an HSV colour from an RGB
    // one.
    QCOMPARE(dialog.currentColor().rgb(), QColor::fromHsv(hue, sat, 255).rgb());

    // The strip's top is value 255, its bottom value 0.
    QTest::mouseClick(w.luminance, Qt::LeftButton, {}, QPoint(5, w.luminance->val2y(100)));
    // The strip works in whole pixels, so the expected value is what the clicked row maps back to,
    // at most 2 away from 100.
    const int value = w.luminance->y2val(w.luminance->val2y(100)); // 100 within a pixel
    QVERIFY(qAbs(value - 100) <= 2);
    QCOMPARE(w.luminance->value(), value);
    QCOMPARE(w.shower->valueEditor()->value(), value);
    QCOMPARE(dialog.currentColor().rgb(), QColor::fromHsv(hue, sat, value).rgb());
    // A position 50 pixels below the strip is held to its lower end and gives value 0.
    QTest::mouseClick(w.luminance, Qt::LeftButton, {}, QPoint(5, w.luminance->height() + 50));
    QCOMPARE(w.luminance->value(), 0);
    dialog.reject();
}

void tst_ColorDialog::keyboardMovesAndSelectsInAWell()
{
    ZrColorDialog dialog;
    Widgets w(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Focus comes with window activation, which may arrive after the window is exposed.
    QTRY_VERIFY(w.basic->hasFocus());
    // The keys start from white at row 5, column 7. Right stops at the edge instead of wrapping,
    // then Up and Left lead to row 4, column 6.
    QTest::keyClick(w.basic, Qt::Key_Right); // already in the last column
    QCOMPARE(w.basic->currentColumn(), 7);
    QTest::keyClick(w.basic, Qt::Key_Up);
    QTest::keyClick(w.basic, Qt::Key_Left);
    QCOMPARE(w.basic->currentRow(), 4);
    QCOMPARE(w.basic->currentColumn(), 6);
    QCOMPARE(dialog.currentColor(), QColor(Qt::white)); // moving chooses nothing
    // Space selects the cell the keys moved to, and the dialog takes its colour: entry 4 + 6 * 6 =
    // 40.
    QTest::keyClick(w.basic, Qt::Key_Space);
    QCOMPARE(w.basic->selectedRow(), 4);
    QCOMPARE(w.basic->selectedColumn(), 6);
    QCOMPARE(dialog.currentColor().rgb(), ColorTables::basic()[4 + 6 * 6]);
    dialog.reject();
}

void tst_ColorDialog::dataWithoutAColourIsRefused()
{
    ZrColorDialog dialog;
    Widgets w(dialog);
    QMimeData text;
    // The text names a colour, but plain text is not colour data and must be refused all the same.
    text.setText(QStringLiteral("#ff0000"));
    // Both places that take dropped colours are tried, the custom well and the swatch. The event
    // is sent straight to the widget, so no real drag is needed.
    for (QWidget *target : {static_cast<QWidget *>(w.custom), static_cast<QWidget *>(w.shower->swatch())}) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &enter);
        QVERIFY(!enter.isAccepted());
    }
}

void tst_ColorDialog::acceptingEmitsOnceAndRejectingClears()
{
    ZrColorDialog dialog(QColor(0, 0, 127), nullptr);
    QSignalSpy selected(&dialog, &ZrColorDialog::colorSelected);
    // exec() blocks until the dialog closes, so the input is queued first and runs inside its
    // event loop.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnAddCustomColor")),
                          Qt::LeftButton);
        // Return in an editor presses OK, the default button. (In an active window the
        // click left the focus on the button, which Return would press again.)
        QLineEdit *editor = dialog.findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Adding a custom colour on the way does not count as choosing one: the single signal comes
    // from OK.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor(0, 0, 127));
    QCOMPARE(dialog.selectedColor(), QColor(0, 0, 127));

    // The same dialog is shown again, so the colour accepted before has to be cleared by the
    // rejection, without another signal.
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(selected.size(), 1);
    QVERIFY(!dialog.selectedColor().isValid());
}

void tst_ColorDialog::openCallsTheReceiverForOneShowingOnly()
{
    ZrColorDialog dialog(QColor(255, 0, 0), nullptr);
    Receiver receiver;
    dialog.open(&receiver, SLOT(onColor(QColor)));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    dialog.accept();
    QCOMPARE(receiver.colors, QList<QColor>{QColor(255, 0, 0)});

    // Opened again without a receiver: the connection made for the first showing must be gone, so
    // the count stays at 1.
    dialog.open();
    dialog.accept();
    QCOMPARE(receiver.colors.size(), 1);

    // A receiver that went away before the end is simply forgotten.
    auto gone = std::make_unique<Receiver>();
    dialog.open(gone.get(), SLOT(onColor(QColor)));
    // The receiver is destroyed while the dialog is still open. Accepting must neither call it nor
    // lose the chosen colour.
    gone.reset();
    dialog.accept();
    QCOMPARE(dialog.selectedColor(), QColor(255, 0, 0));
}

void tst_ColorDialog::textsFollowTheLanguage()
{
    ZrColorDialog dialog;
    Widgets w(dialog);
    QCOMPARE(w.add->text(), QStringLiteral("&Add to Custom Colors"));

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(FRAMEWORK_QM_DIR "/framework_de.qm")));
    QCoreApplication::installTranslator(&german);
    // Declared after the translator, so it runs first on every way out, including a failed check,
    // and the German texts do not reach later tests.
    auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    // The language change reaches the widgets through the event loop, hence the wait.
    QTRY_COMPARE(w.add->text(), QStringLiteral("Zu benutzerdefinierten Farben hinzu&fügen"));
    QList<QString> labels;
    for (const QLabel *label : w.shower->findChildren<QLabel *>())
        labels.append(label->text());
    QVERIFY(labels.contains(QStringLiteral("Farb&ton:")));
    QVERIFY(labels.contains(QStringLiteral("A&lphakanal:")));
    bool basicLabel = false;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        basicLabel = basicLabel || label->text() == QStringLiteral("&Grundfarben");
    QVERIFY(basicLabel);
}

void tst_ColorDialog::customColoursAreLoadedAndSavedInTheToolkitsStore()
{
    // Stored before the dialog is created, because its constructor does the loading. Index 15
    // covers the last slot.
    storeCustomColor(4, uint(qRgb(40, 50, 60)));
    storeCustomColor(15, uint(0xff123456));
    {
        ZrColorDialog dialog;
        QCOMPARE(ZrColorDialog::customColor(4), qRgb(40, 50, 60));
        QCOMPARE(ZrColorDialog::customColor(15), QRgb(0xff123456));
        QCOMPARE(ZrColorDialog::customColor(5), QRgb(0xffffffff)); // nothing stored
        // A stored custom colour is found and selected like a basic one.
        dialog.setCurrentColor(QColor(40, 50, 60));
        Widgets w(dialog);
        // Slot 4 in a well of two rows is 0 + 2 * 2: row 0, column 2.
        QCOMPARE(w.custom->selectedRow(), 0);
        QCOMPARE(w.custom->selectedColumn(), 2);
        // Changed in the table directly, since setCustomColor() would stop the dialog from saving.
        // The end of this block destroys the dialog and so triggers the save.
        ColorTables::custom()[9] = qRgb(90, 91, 92);
    }
    // Destroying the dialog stored all 16, and the toolkit's dialog reads them.
    QCOMPARE(storedCustomColor(9).toUInt(), uint(qRgb(90, 91, 92)));
    QCOMPARE(storedCustomColor(0).toUInt(), 0xffffffffu);
    const QStringList peer = peerCustomColors();
    QCOMPARE(peer.size(), 16);
    // 40, 50 and 60 are 28, 32 and 3c in hexadecimal; 90, 91 and 92 below are 5a, 5b and 5c.
    QCOMPARE(peer.at(4), QStringLiteral("#ff28323c"));
    QCOMPARE(peer.at(9), QStringLiteral("#ff5a5b5c"));
    QCOMPARE(peer.at(15), QStringLiteral("#ff123456"));
    QCOMPARE(peer.at(0), QStringLiteral("#ffffffff"));
}

void tst_ColorDialog::garbageInTheStoreReadsAsWhite()
{
    // Three kinds of bad entry, which are text, a negative number and one too large, stand before
    // a good one in slot 6 that must still load.
    storeCustomColor(1, QStringLiteral("not a colour"));
    storeCustomColor(2, -5);
    storeCustomColor(3, QStringLiteral("4294967296")); // one more than 32 bits hold
    storeCustomColor(6, uint(qRgb(6, 6, 6)));
    ZrColorDialog dialog;
    QCOMPARE(ZrColorDialog::customColor(1), QRgb(0xffffffff));
#ifdef Q_OS_WIN
    // The registry keeps a number as a 32-bit DWORD: -5 is the colour 0xfffffffb there,
    // for the toolkit's own dialog too.
    QCOMPARE(ZrColorDialog::customColor(2), QRgb(0xfffffffb));
#else
    QCOMPARE(ZrColorDialog::customColor(2), QRgb(0xffffffff));
#endif
    QCOMPARE(ZrColorDialog::customColor(3), QRgb(0xffffffff));
    QCOMPARE(ZrColorDialog::customColor(6), qRgb(6, 6, 6));
}

void tst_ColorDialog::aProgramSetColourStopsLoadingAndSaving()
{
    storeCustomColor(0, uint(qRgb(1, 1, 1)));
    storeCustomColor(3, uint(qRgb(3, 3, 3)));
    // Slot 3 has a stored colour as well, so the checks below show which of the two wins.
    ZrColorDialog::setCustomColor(3, qRgb(200, 0, 0));
    QVERIFY(ColorTables::customSetByProgram());
    {
        ZrColorDialog dialog;
        QCOMPARE(ZrColorDialog::customColor(3), qRgb(200, 0, 0));
        QCOMPARE(ZrColorDialog::customColor(0), QRgb(0xffffffff)); // not loaded
        // A change the destructor would normally save, so its absence from the store proves that
        // saving is off.
        ColorTables::custom()[5] = qRgb(5, 5, 5);
    }
    QCOMPARE(storedCustomColor(3).toUInt(), uint(qRgb(3, 3, 3))); // not saved
    QVERIFY(!storedCustomColor(5).isValid());
}

// The dialogs are widgets and need the full QApplication that this macro creates.
QTEST_MAIN(tst_ColorDialog)
#include "tst_colordialog.moc"
