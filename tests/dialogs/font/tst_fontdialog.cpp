// The font dialog with the machine's real font database (DejaVu and Noto installed,
// see scripts/setup.sh), in a process running at 144 dpi (zoom factor 1.5).
#include "ZrFontDialog.h"

#include "ZrResourceMgr.h"
#include "fakeplatform.h"
#include "fontlistview_p.h"
#include "fontname_p.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <memory>

namespace {

// Drives the font dialog through its own child widgets and checks how a choice travels from
// writing system to family, style and size, and on to the sample and the current font. Most tests
// build a dialog on the stack, look its widgets up by object name and compare them with what
// QFontDatabase reports, so that few expectations depend on the machine's fonts. The fake platform
// and its dpi have to be set before the first dialog, and no top-level widget may be left over
// when a test ends.
struct Widgets
{
    explicit Widgets(ZrFontDialog &dialog)
        : families(dialog.findChild<ZrFontListView *>(QStringLiteral("familyList")))
        , styles(dialog.findChild<ZrFontListView *>(QStringLiteral("styleList")))
        , sizes(dialog.findChild<ZrFontListView *>(QStringLiteral("sizeList")))
        , familyEdit(dialog.findChild<QLineEdit *>(QStringLiteral("familyEdit")))
        , styleEdit(dialog.findChild<QLineEdit *>(QStringLiteral("styleEdit")))
        , sizeEdit(dialog.findChild<QLineEdit *>(QStringLiteral("sizeEdit")))
        , sample(dialog.findChild<QLineEdit *>(QStringLiteral("sampleEdit")))
        , writingSystems(dialog.findChild<QComboBox *>(QStringLiteral("writingSystemCombo")))
        , underline(dialog.findChild<QCheckBox *>(QStringLiteral("underline")))
    { }

    // findChild() gives null for a name or type that does not match. Checking once here turns a
    // renamed widget into a failed test instead of a crash at its first use.
    bool complete() const
    {
        return families && styles && sizes && familyEdit && styleEdit && sizeEdit && sample && writingSystems
            && underline;
    }

    // The dialog owns the widgets, so these pointers are valid only as long as it lives.
    ZrFontListView *families;
    ZrFontListView *styles;
    ZrFontListView *sizes;
    QLineEdit *familyEdit;
    QLineEdit *styleEdit;
    QLineEdit *sizeEdit;
    QLineEdit *sample;
    QComboBox *writingSystems;
    QCheckBox *underline;
};

// The style is asked for by name alone: setStyleName() leaves weight and slant as they were, so a
// font wanted as "Bold" still says false to bold().
QFont fontWithStyle(const QString &family, const QString &style, int size = 12)
{
    QFont font(family, size);
    font.setStyleName(style);
    return font;
}

// Counts the calls as well as keeping the fonts, since one entry is added per call. It is a
// QObject with a declared slot because open() is given the slot as a SLOT() string.
class Receiver : public QObject
{
    Q_OBJECT

public:
    QList<QFont> fonts;

public Q_SLOTS:
    void onFont(const QFont &font) { fonts.append(font); }
};

} // namespace

// The platform is shared by the whole run, while dialogs are local to their tests and leave
// nothing for the next one.
class tst_FontDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_platform = std::make_unique<FakePlatform>();
        // Set before the zoom factor is first read here: 144 dpi over the usual 96 gives the 1.5
        // that the expected dialog size is built on.
        m_platform->dpi = 144;
        QCOMPARE(ZrResourceMgr::getZoomDPI(), 1.5);
        // Several tests name styles of these two families, such as "Book" or "Bold Oblique", so
        // without them a failure would say nothing about the dialog. A skip here skips the whole
        // class.
        for (const char *family : {"DejaVu Sans", "Noto Sans"}) {
            if (!QFontDatabase::hasFamily(QString::fromLatin1(family)))
                QSKIP("the DejaVu and Noto fonts are not installed (scripts/setup.sh installs them)");
        }
    }
    void cleanupTestCase()
    {
        // The resources go first, while the fake platform is still there.
        ZrResourceMgr::release();
        m_platform.reset();
    }
    // Fails a test that leaves a window behind. The check is retried with the event loop running,
    // so widgets waiting for a deferred delete get the chance to go.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void parseFontNameSplitsFoundryAndCapitalises_data();
    void parseFontNameSplitsFoundryAndCapitalises();
    void theDialogHasAFixedZoomedSize();
    void aNewDialogStartsAtTheFirstFamily();
    void theWantedStyleIsFoundUnderItsOtherSlantName_data();
    void theWantedStyleIsFoundUnderItsOtherSlantName();
    void aFontWithoutAStyleNameFindsItsStyle_data();
    void aFontWithoutAStyleNameFindsItsStyle();
    void sizesOutsideTheListKeepTheWantedSize_data();
    void sizesOutsideTheListKeepTheWantedSize();
    void theSizeEditTakesWholeNumbersFromOneTo512();
    void downInTheSizeEditMovesTheSizeList();
    void aPressInTheSizeListFocusesTheSizeEdit();
    void highlightingAFamilyCascadesToTheSample();
    void aWritingSystemRefillsTheFamilies();
    void anUnknownFamilyFallsBackToTheApplicationFont();
    void theSampleShowsTheFontUnderASkinThatNamesFonts();
    void returnInTheFamilyListAccepts();
    void acceptingReportsTheFontAndRejectingClearsIt();
    void theTitleBarsCloseButtonRejects();
    void openCallsTheReceiverForOneShowingOnly();
    void textsFollowTheLanguage();

private:
    std::unique_ptr<FakePlatform> m_platform;
};

void tst_FontDialog::parseFontNameSplitsFoundryAndCapitalises_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("foundry");
    QTest::addColumn<QString>("family");
    QTest::newRow("family and foundry") << "DejaVu Sans [PfEd]"
                                        << "PfEd"
                                        << "DejaVu Sans";
    QTest::newRow("lower-case words are capitalised") << "noto sans mono"
                                                      << ""
                                                      << "Noto Sans Mono";
    QTest::newRow("foundry words too") << "helvetica [adobe systems]"
                                       << "Adobe Systems"
                                       << "Helvetica";
    QTest::newRow("no blank before the bracket") << "Courier[bitstream]"
                                                 << "Bitstream"
                                                 << "Courier";
    // Two blanks stand before the bracket and one is dropped, so the family keeps a blank at its
    // end.
    QTest::newRow("only one blank is dropped") << "Mono  [x]"
                                               << "X"
                                               << "Mono ";
    // The foundry runs from the first [ to the last ], which makes it "b] [c". Only its b becomes
    // a capital, because the c follows a bracket and not a blank.
    QTest::newRow("first [ and last ]") << "a [b] [c]"
                                        << "B] [c"
                                        << "A";
    // Here the last ] comes before the first [, so nothing is enclosed and the whole text is the
    // family. Its words are still capitalised.
    QTest::newRow("] before [ is no foundry") << "odd ] name ["
                                              << ""
                                              << "Odd ] Name [";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("tabs start words") << "a\tb"
                                      << ""
                                      << "A\tB";
}

void tst_FontDialog::parseFontNameSplitsFoundryAndCapitalises()
{
    QFETCH(QString, name);
    QFETCH(QString, foundry);
    QFETCH(QString, family);
    // The fetched variables are reused as output arguments, so the expected values are saved
    // first. Filling them with "stale" then shows that both are overwritten, even where the result
    // is empty.
    const QString expectedFoundry = foundry;
    const QString expectedFamily = family;
    foundry = QStringLiteral("stale");
    family = QStringLiteral("stale");
    ZrPrivate::parseFontName(name, foundry, family);
    QCOMPARE(foundry, expectedFoundry);
    QCOMPARE(family, expectedFamily);
}

void tst_FontDialog::theDialogHasAFixedZoomedSize()
{
    ZrFontDialog dialog;
    // At the zoom factor of 1.5 this stands for 500 x 400 unscaled. Equal minimum and maximum
    // sizes are what make the later resize() have no effect.
    QCOMPARE(dialog.size(), QSize(750, 600));
    QCOMPARE(dialog.minimumSize(), QSize(750, 600));
    QCOMPARE(dialog.maximumSize(), QSize(750, 600));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(750, 600));
    dialog.resize(900, 700);
    QCOMPARE(dialog.size(), QSize(750, 600));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Font"));
    QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("frmFontDialogContent")));
    QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("frmButtonBoxBackGround")));
    dialog.reject();
}

void tst_FontDialog::aNewDialogStartsAtTheFirstFamily()
{
    ZrFontDialog dialog;
    Widgets w(dialog);
    QVERIFY(w.complete());
    // The whole list is compared, so the order has to be the database's too; the first family
    // below relies on that.
    QCOMPARE(w.families->stringList(), QFontDatabase::families());
    QCOMPARE(w.families->currentItem(), 0);
    QCOMPARE(w.familyEdit->text(), QFontDatabase::families().at(0));
    QCOMPARE(w.styles->stringList(), QFontDatabase::styles(QFontDatabase::families().at(0)));
    QVERIFY(w.familyEdit->isReadOnly());
    // The read-only family edit hands its focus to the list, so arrow keys typed after a click on
    // it move the highlight.
    QCOMPARE(w.familyEdit->focusProxy(), w.families);
    QCOMPARE(w.sizeEdit->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(w.sample->text(), QStringLiteral("AaBbYyZz"));
    QCOMPARE(w.sample->alignment(), Qt::AlignCenter);
    QCOMPARE(w.writingSystems->itemText(0), QFontDatabase::writingSystemName(QFontDatabase::Any));
    QCOMPARE(w.writingSystems->itemText(1), QFontDatabase::writingSystemName(QFontDatabase::Latin));
    QVERIFY(w.writingSystems->count() <= 34);
    // A dialog that was not accepted reports a default font, although a family is already
    // highlighted.
    QCOMPARE(dialog.selectedFont(), QFont());
}

void tst_FontDialog::theWantedStyleIsFoundUnderItsOtherSlantName_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("found as it is") << "DejaVu Sans"
                                    << "Bold"
                                    << "Bold";
    // DejaVu Sans calls its slanted styles Oblique and Noto Sans calls them Italic. When the
    // wanted name is missing, the dialog tries it with the other word: "Bold Italic" becomes "Bold
    // Oblique", and the next row goes the other way.
    QTest::newRow("Italic found as Oblique") << "DejaVu Sans"
                                             << "Bold Italic"
                                             << "Bold Oblique";
    QTest::newRow("Oblique found as Italic") << "Noto Sans"
                                             << "Bold Oblique"
                                             << "Bold Italic";
    // Neither name exists, so the first style is taken. It is read from the database because the
    // order of the styles depends on the installed fonts.
    QTest::newRow("neither: the first style")
        << "Noto Sans"
        << "Hairline" << QFontDatabase::styles(QStringLiteral("Noto Sans")).value(0);
    // The lower-case "oblique" is not swapped for "Italic", so the search ends at the first style
    // and not at "Bold Italic".
    QTest::newRow("the retry is case-sensitive")
        << "Noto Sans"
        << "bold oblique" << QFontDatabase::styles(QStringLiteral("Noto Sans")).value(0);
}

void tst_FontDialog::theWantedStyleIsFoundUnderItsOtherSlantName()
{
    QFETCH(QString, family);
    QFETCH(QString, wanted);
    QFETCH(QString, shown);
    // The constructor already fills the lists and edits from the font, so the dialog need not be
    // shown.
    ZrFontDialog dialog(fontWithStyle(family, wanted), nullptr);
    Widgets w(dialog);
    QCOMPARE(w.familyEdit->text(), family);
    QCOMPARE(w.styleEdit->text(), shown);
    QCOMPARE(w.styles->currentText(), shown);
}

void tst_FontDialog::aFontWithoutAStyleNameFindsItsStyle_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("shown");
    // These fonts carry weight and slant but no style name, so the dialog has to find the matching
    // style by those properties.
    QFont bold(QStringLiteral("DejaVu Sans"), 12);
    bold.setBold(true);
    QFont slanted(QStringLiteral("Noto Sans"), 12);
    slanted.setItalic(true);
    QTest::newRow("DejaVu Sans: Book") << QFont(QStringLiteral("DejaVu Sans"), 12) << "Book";
    QTest::newRow("DejaVu Sans bold: Bold") << bold << "Bold";
    QTest::newRow("Noto Sans italic: Italic") << slanted << "Italic";
}

void tst_FontDialog::aFontWithoutAStyleNameFindsItsStyle()
{
    QFETCH(QFont, font);
    QFETCH(QString, shown);
    ZrFontDialog dialog(font, nullptr);
    Widgets w(dialog);
    QCOMPARE(w.styleEdit->text(), shown);
    QCOMPARE(dialog.currentFont().bold(), font.bold());
    QCOMPARE(dialog.currentFont().italic(), font.italic());
}

void tst_FontDialog::sizesOutsideTheListKeepTheWantedSize_data()
{
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QString>("listed");
    const QList<int> sizes = QFontDatabase::pointSizes(QStringLiteral("DejaVu Sans"), QStringLiteral("Book"));
    // Guards first() and last() below, which must not be called on an empty list.
    QVERIFY(!sizes.isEmpty());
    QTest::newRow("above every size: the last") << 100 << QString::number(sizes.last());
    QTest::newRow("below every size: the first") << 1 << QString::number(sizes.first());
    // The next size is the first one not below 13: in a list with 12 followed by 14 it is 14.
    QTest::newRow("between two sizes: the next")
        << 13 << QString::number(*std::find_if(sizes.begin(), sizes.end(), [](int s) { return s >= 13; }));
}

void tst_FontDialog::sizesOutsideTheListKeepTheWantedSize()
{
    QFETCH(int, wanted);
    QFETCH(QString, listed);
    ZrFontDialog dialog(QFont(QStringLiteral("DejaVu Sans"), wanted), nullptr);
    Widgets w(dialog);
    // Keeping an unlisted size depends on the font being smoothly scalable, so this is checked
    // before the sizes are compared.
    QVERIFY(QFontDatabase::isSmoothlyScalable(QStringLiteral("DejaVu Sans"), w.styleEdit->text()));
    // List and edit may differ: for a wanted 13 the list can stand at 14 while the edit and the
    // current font stay at 13.
    QCOMPARE(w.sizes->currentText(), listed);
    // A smoothly scalable font shows the wanted size, and the sample has it.
    QCOMPARE(w.sizeEdit->text(), QString::number(wanted));
    QCOMPARE(dialog.currentFont().pointSize(), wanted);
}

void tst_FontDialog::theSizeEditTakesWholeNumbersFromOneTo512()
{
    ZrFontDialog dialog(QFont(QStringLiteral("DejaVu Sans"), 12), nullptr);
    Widgets w(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The edit takes focus by a click and not by Tab, so the test clicks it before typing.
    QTest::mouseClick(w.sizeEdit, Qt::LeftButton);
    QVERIFY(w.sizeEdit->hasFocus());
    w.sizeEdit->selectAll();
    // Typed key by key: 6 and 60 are within the range, 600 is above 512, so the last 0 is refused
    // and the font stays at 60 points.
    QTest::keyClicks(w.sizeEdit, QStringLiteral("600"));
    QCOMPARE(w.sizeEdit->text(), QStringLiteral("60")); // the third digit is refused
    QCOMPARE(dialog.currentFont().pointSize(), 60);
    w.sizeEdit->selectAll();
    QTest::keyClicks(w.sizeEdit, QStringLiteral("512"));
    QCOMPARE(w.sizeEdit->text(), QStringLiteral("512"));
    QCOMPARE(dialog.currentFont().pointSize(), 512);
    w.sizeEdit->selectAll();
    // The refused minus leaves the old text selected, so the 3 replaces 512; the x is then refused
    // as well.
    QTest::keyClicks(w.sizeEdit, QStringLiteral("-3x"));
    QCOMPARE(w.sizeEdit->text(), QStringLiteral("3"));
    dialog.reject();
}

void tst_FontDialog::downInTheSizeEditMovesTheSizeList()
{
    ZrFontDialog dialog(QFont(QStringLiteral("DejaVu Sans"), 12), nullptr);
    Widgets w(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(w.sizeEdit, Qt::LeftButton);
    const int row = w.sizes->currentItem();
    // A row has to exist below the current one, or the Down key would have nowhere to go.
    QVERIFY(row >= 0 && row + 1 < w.sizes->count());
    // Attached after the dialog is set up, so that it counts the key's change and none from the
    // construction.
    QSignalSpy changed(&dialog, &ZrFontDialog::currentFontChanged);
    QTest::keyClick(w.sizeEdit, Qt::Key_Down);
    QCOMPARE(w.sizes->currentItem(), row + 1);
    const QString next = w.sizes->text(row + 1);
    QCOMPARE(w.sizeEdit->text(), next);
    QCOMPARE(dialog.currentFont().pointSize(), next.toInt());
    // The list, the edit and the font all change, but the step is reported once.
    QCOMPARE(changed.size(), 1);
    QVERIFY(w.sizeEdit->hasFocus()); // the key went on to the list, the focus stayed
    QTest::keyClick(w.sizeEdit, Qt::Key_Up);
    QCOMPARE(w.sizes->currentItem(), row);
    dialog.reject();
}

void tst_FontDialog::aPressInTheSizeListFocusesTheSizeEdit()
{
    ZrFontDialog dialog(QFont(QStringLiteral("DejaVu Sans"), 12), nullptr);
    Widgets w(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The focus starts in the family list. Waiting for it makes sure that the focus seen later
    // came from the press.
    QTRY_VERIFY(w.families->hasFocus());
    // visualRect() is in the coordinates of the viewport, so the click has to go there and not to
    // the list itself.
    const QRect second = w.sizes->visualRect(w.sizes->model()->index(1, 0));
    QTest::mouseClick(w.sizes->viewport(), Qt::LeftButton, {}, second.center());
    QVERIFY(w.sizeEdit->hasFocus());
    QCOMPARE(w.sizes->currentItem(), 1);
    QCOMPARE(w.sizeEdit->text(), w.sizes->text(1));
    dialog.reject();
}

void tst_FontDialog::highlightingAFamilyCascadesToTheSample()
{
    ZrFontDialog dialog(QFont(QStringLiteral("DejaVu Sans"), 20), nullptr);
    Widgets w(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Looked up by name, because the row depends on the fonts installed.
    const int noto = w.families->stringList().indexOf(QStringLiteral("Noto Sans"));
    QVERIFY(noto >= 0);
    QSignalSpy changed(&dialog, &ZrFontDialog::currentFontChanged);
    w.families->setFocus();
    w.families->setCurrentItem(noto); // as the arrow keys or a click would
    QCOMPARE(w.familyEdit->text(), QStringLiteral("Noto Sans"));
    QCOMPARE(w.styles->stringList(), QFontDatabase::styles(QStringLiteral("Noto Sans")));
    QCOMPARE(dialog.currentFont().family(), QStringLiteral("Noto Sans"));
    QCOMPARE(dialog.currentFont().pointSize(), 20); // the wanted size carries over
    // Changing the family refills the styles and sizes as well, yet all of it ends in one signal.
    QCOMPARE(changed.size(), 1);

    // The style list, then an effect.
    const int bold = w.styles->stringList().indexOf(QStringLiteral("Bold"));
    QVERIFY(bold >= 0);
    w.styles->setCurrentItem(bold);
    QCOMPARE(w.styleEdit->text(), QStringLiteral("Bold"));
    QVERIFY(dialog.currentFont().bold());
    // The check box may be wider than its text, and a click in the empty part does not toggle it.
    // Eight pixels from the left, at half height, is within the part that reacts.
    QTest::mouseClick(w.underline, Qt::LeftButton, {}, QPoint(8, w.underline->height() / 2));
    QVERIFY(dialog.currentFont().underline());
    // One signal for the family, one for the style and one for the underline.
    QCOMPARE(changed.size(), 3);
    dialog.reject();
}

void tst_FontDialog::aWritingSystemRefillsTheFamilies()
{
    ZrFontDialog dialog(QFont(QStringLiteral("DejaVu Sans"), 12), nullptr);
    Widgets w(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Keys are used because a combo box emits activated() for a user's choice but not for
    // setCurrentIndex().
    w.writingSystems->setFocus();
    // Down moves the combo by one entry and activates it: Any -> Latin -> Greek.
    QTest::keyClick(w.writingSystems, Qt::Key_Down);
    QTest::keyClick(w.writingSystems, Qt::Key_Down);
    // The entries follow the enum here: Any is 0, Latin 1 and Greek 2, so two steps down reach
    // Greek.
    QCOMPARE(w.writingSystems->currentIndex(), int(QFontDatabase::Greek));
    QCOMPARE(w.sample->text(), QFontDatabase::writingSystemSample(QFontDatabase::Greek));
    QCOMPARE(w.families->stringList(), QFontDatabase::families(QFontDatabase::Greek));
    QCOMPARE(w.familyEdit->text(), QStringLiteral("DejaVu Sans")); // still wanted, and it writes Greek

    // A system DejaVu Sans does not write: the wanted family is kept for later.
    w.writingSystems->setCurrentIndex(int(QFontDatabase::SimplifiedChinese) - 1);
    // The line above puts the combo one entry short of the target from code, and this key makes
    // the last step as a user would. It counts on the index being equal to the enum value.
    QTest::keyClick(w.writingSystems, Qt::Key_Down);
    QCOMPARE(w.families->stringList(), QFontDatabase::families(QFontDatabase::SimplifiedChinese));
    QVERIFY(!w.families->stringList().contains(QStringLiteral("DejaVu Sans")));
    QVERIFY(!w.familyEdit->text().isEmpty());
    // Home goes back to Any, where DejaVu Sans is on offer again. It returns although another
    // family was shown in between, so a fallback does not replace the wanted family.
    QTest::keyClick(w.writingSystems, Qt::Key_Home);
    QCOMPARE(w.familyEdit->text(), QStringLiteral("DejaVu Sans"));
    dialog.reject();
}

void tst_FontDialog::anUnknownFamilyFallsBackToTheApplicationFont()
{
    const QString application = QFont().family();
    // The fallback can be seen only if the application font's family is listed; on some machines
    // it is an alias that is not.
    if (!QFontDatabase::families().contains(application))
        QSKIP("the application font is not a family of the database here");
    ZrFontDialog dialog(QFont(QStringLiteral("No Such Family Anywhere"), 12), nullptr);
    Widgets w(dialog);
    QCOMPARE(w.familyEdit->text(), application);
}

void tst_FontDialog::theSampleShowsTheFontUnderASkinThatNamesFonts()
{
    // As the demo's skins do: one family for every widget.
    qApp->setStyleSheet(QStringLiteral("QWidget { font-family: \"Noto Sans\"; font-size: 9pt; }"));
    // The style sheet is set for the whole application, so it is cleared even when a check fails
    // and returns early. Being declared before the dialog, the guard runs after the dialog is
    // gone.
    auto reset = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    QFont wanted(QStringLiteral("DejaVu Sans"), 20);
    wanted.setItalic(true);
    wanted.setUnderline(true);
    ZrFontDialog dialog(wanted, nullptr);
    Widgets w(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.currentFont().family(), QStringLiteral("DejaVu Sans"));
    // This is the font after the style sheet has been applied, so it shows whether the sample
    // holds out against the 9pt Noto Sans rule.
    const QFont shown = w.sample->font();
    QCOMPARE(shown.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(shown.pointSize(), 20);
    QVERIFY(shown.italic());
    QVERIFY(shown.underline());
    QCOMPARE(w.familyEdit->font().family(), QStringLiteral("Noto Sans")); // the rest keeps the skin's
    dialog.reject();
}

void tst_FontDialog::returnInTheFamilyListAccepts()
{
    ZrFontDialog dialog(QFont(QStringLiteral("Noto Sans"), 14), nullptr);
    Widgets w(dialog);
    QSignalSpy selected(&dialog, &ZrFontDialog::fontSelected);
    // exec() blocks, so the key press is queued beforehand and delivered once the dialog's own
    // event loop runs.
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(w.families, Qt::Key_Return); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(selected.size(), 1);
    QCOMPARE(dialog.selectedFont().family(), QStringLiteral("Noto Sans"));
    QCOMPARE(dialog.selectedFont().pointSize(), 14);
}

void tst_FontDialog::acceptingReportsTheFontAndRejectingClearsIt()
{
    ZrFontDialog dialog(QFont(QStringLiteral("DejaVu Sans"), 16), nullptr);
    QSignalSpy changed(&dialog, &ZrFontDialog::currentFontChanged);
    QSignalSpy selected(&dialog, &ZrFontDialog::fontSelected);
    dialog.accept();
    // The first acceptance changes the selected font: currentFontChanged comes first.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(selected.size(), 1);
    // The first index picks the emission, the second its argument.
    const QFont font = selected.at(0).at(0).value<QFont>();
    QCOMPARE(font, dialog.currentFont());
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(font.pointSize(), 16);
    QCOMPARE(dialog.selectedFont(), font);

    dialog.accept(); // the same font again: no change to tell
    QCOMPARE(changed.size(), 1);
    QCOMPARE(selected.size(), 2);

    // Rejecting emits no further signal and puts the selected font back to the default, even after
    // two acceptances.
    dialog.reject();
    QCOMPARE(selected.size(), 2);
    QCOMPARE(dialog.selectedFont(), QFont());
}

// Like the colour dialog, the font dialog's title bar has a close button, which
// rejects it.
void tst_FontDialog::theTitleBarsCloseButtonRejects()
{
    ZrFontDialog dialog(QFont(QStringLiteral("DejaVu Sans"), 12), nullptr);
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QSignalSpy selected(&dialog, &ZrFontDialog::fontSelected);
    // Neither Accepted nor Rejected, so a result that was not set by exec() cannot pass the
    // comparison.
    int result = -1;
    QTimer::singleShot(0, &dialog, [&dialog] {
        auto *close = dialog.findChild<QToolButton *>(QStringLiteral("btnClose"));
        QVERIFY(close);
        QVERIFY(close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        // Without this a button that does nothing would leave exec() waiting for good. The 42 is
        // neither result code, so the comparison after exec() fails instead.
        if (dialog.isVisible())
            static_cast<QDialog &>(dialog).done(42); // the button did nothing: end the loop all the same
    });
    result = dialog.exec();
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(selected.size(), 0);
}

void tst_FontDialog::openCallsTheReceiverForOneShowingOnly()
{
    ZrFontDialog dialog(QFont(QStringLiteral("Noto Sans"), 11), nullptr);
    Receiver receiver;
    // The slot is connected for this showing: the first acceptance calls it, and the second
    // open(), which names no receiver, must not.
    dialog.open(&receiver, SLOT(onFont(QFont)));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    dialog.accept();
    QCOMPARE(receiver.fonts.size(), 1);
    QCOMPARE(receiver.fonts.at(0).family(), QStringLiteral("Noto Sans"));
    dialog.open();
    dialog.accept();
    QCOMPARE(receiver.fonts.size(), 1);
}

void tst_FontDialog::textsFollowTheLanguage()
{
    ZrFontDialog dialog;
    // Reads the texts afresh at each call, so the same lambda serves before and after the language
    // changes.
    const auto texts = [&dialog] {
        QStringList all;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            all << label->text();
        for (const QGroupBox *box : dialog.findChildren<QGroupBox *>())
            all << box->title();
        for (const QCheckBox *box : dialog.findChildren<QCheckBox *>())
            all << box->text();
        return all;
    };
    // Makes sure the English text was there, so that the German one later proves a change.
    QVERIFY(texts().contains(QStringLiteral("Font st&yle")));

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(FRAMEWORK_QM_DIR "/framework_de.qm")));
    QCoreApplication::installTranslator(&german);
    // Runs on a failed check too, and before the translator it refers to is destroyed.
    auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    // The language change reaches the widgets through posted events, so the texts are polled until
    // one has changed.
    QTRY_VERIFY(texts().contains(QStringLiteral("Schrifts&til")));
    const QStringList german_texts = texts();
    // The ampersands mark the shortcut letters and are part of the compared text. The literals
    // hold UTF-8, which is why they go through fromUtf8(), and the message names the text that is
    // absent.
    for (const char *text : {"&Schriftart", "&Größe", "Effekte", "&Durchgestrichen", "&Unterstrichen",
                             "Beispiel", "Schrifts&ystem"})
        QVERIFY2(german_texts.contains(QString::fromUtf8(text)), text);
}

QTEST_MAIN(tst_FontDialog)
#include "tst_fontdialog.moc"
