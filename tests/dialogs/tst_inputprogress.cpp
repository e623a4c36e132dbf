/*
 * Checks ZrInputDialog and ZrProgressDialog: their forms, the result of each way of ending them,
 * the input limit, the skin's animation and the translated button. Modal tests hand an action to
 * m_driver before calling exec(), because exec() returns only once something ends the dialog. The
 * resource manager is shared from initTestCase() to cleanupTestCase(), so a skin or language
 * chosen by one test is still in force for the next. Qt Test runs the functions in the order of
 * their declaration, and the checks of English texts therefore come before the language change.
 */
#include "dialogfixtures.h"
#include "fakeplatform.h"
#include "modaldriver.h"

#include <ZrInputDialog.h>
#include <ZrProgressDialog.h>
#include <ZrResourceMgr.h>
#include <ZrWaitingBar.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class tst_InputProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void inputFormHasTheNamesSkinsAddress();
    void inputResults_data();
    void inputResults();
    void maxInputLengthCutsAndStopsTyping();
    void progressFormHasTheNamesSkinsAddress();
    void progressCancelsEveryWay_data();
    void progressCancelsEveryWay();
    void progressEndsWithAcceptWhenTheJobReportsBack();
    void progressBarTakesTheSkinsAnimation();
    void progressRetranslatesItsButtonOnly();

private:
    // Its timer callback refers to the driver, and cleanup() asks it for a timeout, so it has to
    // outlive the single test function.
    ModalDriver m_driver;
    FakePlatform m_platform;
};

void tst_InputProgress::initTestCase()
{
    QVERIFY(DialogFixtures::layOut());
    ZrResourceMgr::instance();
}

void tst_InputProgress::cleanupTestCase()
{
    ZrResourceMgr::release();
    DialogFixtures::remove();
}

void tst_InputProgress::cleanup()
{
    // Catches a dialog that did not show in time, which the driver then closed with result -2.
    QVERIFY(!m_driver.expired());
    // A window left open here would disturb the next test's search for the active modal dialog.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
}

void tst_InputProgress::inputFormHasTheNamesSkinsAddress()
{
    ZrInputDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("ZrInputDialog"));
    QCOMPARE(dialog.size(), QSize(258, 81));
    QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("zrDialogExClient")));
    QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("frmContent")));
    QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("frmButtonBoxBackGround")));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("lblNotice")));
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("editValue"));
    QVERIFY(edit);
    QCOMPARE(edit->minimumWidth(), 240);
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // 32767 is also QLineEdit's own default limit, so an untouched dialog adds no limit of its
    // own.
    QCOMPARE(dialog.maxInputLength(), 32767);
    dialog.setLabelText(QStringLiteral("Name:"));
    QCOMPARE(dialog.labelText(), QStringLiteral("Name:"));
}

void tst_InputProgress::inputResults_data()
{
    // `how` selects the branch in the action below, `expected` is the value of exec(), and `text`
    // is what the dialog holds afterwards. The rejected rows also expect "preset", because ending
    // the dialog must not clear the field.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("text");
    QTest::newRow("OK without edits keeps the text") << "Ok" << int(QDialog::Accepted) << "preset";
    QTest::newRow("typing, then Enter") << "TypeEnter" << int(QDialog::Accepted) << "preset!";
    QTest::newRow("Cancel") << "Cancel" << int(QDialog::Rejected) << "preset";
    QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected) << "preset";
    QTest::newRow("title bar close") << "Close" << int(QDialog::Rejected) << "preset";
}

void tst_InputProgress::inputResults()
{
    QFETCH(QString, how);
    QFETCH(int, expected);
    QFETCH(QString, text);
    ZrInputDialog dialog;
    dialog.setTextValue(QStringLiteral("preset"));
    // Registered before exec(), which blocks. `how` is captured by value, as the action runs later
    // from a timer.
    m_driver.whenShown<ZrInputDialog>([how](ZrInputDialog *shown) {
        auto *buttons = shown->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (how == QLatin1String("Ok")) {
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        } else if (how == QLatin1String("TypeEnter")) {
            auto *edit = shown->findChild<QLineEdit *>(QStringLiteral("editValue"));
            edit->setFocus();
            // Moves the cursor to the end without selecting, so the typed character is appended
            // and does not replace selected text: "preset" becomes "preset!".
            edit->end(false);
            QTest::keyClicks(edit, QStringLiteral("!"));
            // Sent to the edit field and not to the button, to show that Enter in the field
            // accepts the dialog.
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (how == QLatin1String("Cancel")) {
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        } else if (how == QLatin1String("Escape")) {
            ModalDriver::pressEscape(shown);
        } else {
            // Takes the remaining row, "Close".
            ModalDriver::clickTitleBarClose(shown);
        }
    });
    QCOMPARE(dialog.exec(), expected);
    QCOMPARE(dialog.textValue(), text);
}

void tst_InputProgress::maxInputLengthCutsAndStopsTyping()
{
    ZrInputDialog dialog;
    dialog.setTextValue(QStringLiteral("abcdefgh"));
    // A limit set after the text cuts what is already there: "abcdefgh" becomes "abcde".
    dialog.setMaxInputLength(5);
    QCOMPARE(dialog.maxInputLength(), 5);
    QCOMPARE(dialog.textValue(), QStringLiteral("abcde"));
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("editValue"));
    // The field is full at this point, so it is emptied first. Of the seven keys that follow, five
    // are taken.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1234567"));
    QCOMPARE(dialog.textValue(), QStringLiteral("12345"));
}

void tst_InputProgress::progressFormHasTheNamesSkinsAddress()
{
    ZrProgressDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("ZrProgressDialog"));
    QCOMPARE(dialog.size(), QSize(418, 107));
    for (const char *name :
         {"zrDialogExClient", "frmContent", "frmContentContainer", "frmButtonBoxBackGround"})
        QVERIFY2(dialog.findChild<QFrame *>(QLatin1String(name)), name);
    auto *message = dialog.findChild<QLabel *>(QStringLiteral("labelMessage"));
    QVERIFY(message);
    QVERIFY(message->text().isEmpty());
    auto *bar = dialog.findChild<ZrWaitingBar *>(QStringLiteral("labelScan"));
    QVERIFY(bar);
    QCOMPARE(bar->minimumSize(), QSize(400, 20));
    QVERIFY(bar->text().isEmpty());
    auto *progress = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QVERIFY(progress);
    // With the minimum at its default of 0, a maximum of 0 puts QProgressBar into its busy state,
    // which has no percentage to show.
    QCOMPARE(progress->maximum(), 0);
    QVERIFY(!progress->isTextVisible());
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"));
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    dialog.setMessageText(QStringLiteral("Checking for updates..."));
    QCOMPARE(message->text(), QStringLiteral("Checking for updates..."));
    dialog.show();
    // Showing a window shows its children except those hidden explicitly, so a bar that is still
    // hidden now was hidden on purpose. The waiting bar found above is a separate widget.
    QVERIFY(progress->isHidden());
    dialog.hide();
}

void tst_InputProgress::progressCancelsEveryWay_data()
{
    QTest::addColumn<QString>("how");
    // The value is passed to ModalDriver::end(), which takes an unknown word as the object name of
    // a button to click. "close()" is the exception and is handled in the test itself.
    QTest::newRow("Cancel") << "btnCancel";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("title bar close") << "Close";
    QTest::newRow("close()") << "close()";
}

void tst_InputProgress::progressCancelsEveryWay()
{
    QFETCH(QString, how);
    ZrProgressDialog dialog;
    // Counts the signal as well as checking the result: a way of closing that rejected twice would
    // return the same code but give a count of 2.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    m_driver.whenShown<ZrProgressDialog>([how](ZrProgressDialog *shown) {
        if (how == QLatin1String("close()"))
            shown->close();
        else
            ModalDriver::end(shown, how);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(rejected.count(), 1);
}

void tst_InputProgress::progressEndsWithAcceptWhenTheJobReportsBack()
{
    ZrProgressDialog dialog;
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // Stands for the job's own code ending the dialog, with no user input involved.
    m_driver.whenShown<ZrProgressDialog>([](ZrProgressDialog *shown) { shown->accept(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(rejected.count(), 0);
}

void tst_InputProgress::progressBarTakesTheSkinsAnimation()
{
    // Chosen before the dialog is built; the animation's path is then expected from the skin once
    // the window is shown.
    ZrResourceMgr::instance()->setCurrentSkin(QStringLiteral("Daylight"));
    ZrProgressDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *bar = dialog.findChild<ZrWaitingBar *>(QStringLiteral("labelScan"));
    // The expected path is absolute and leads into the skin folder laid out beside the executable.
    QCOMPARE(bar->movieImage(),
             DialogFixtures::appDir() + QStringLiteral("/skin/Daylight/Framework/images/waiting.gif"));
    QVERIFY(bar->movie() && bar->movie()->isValid());
    // The animation is stretched to the bar, whatever the size of the file's own frames.
    QCOMPARE(bar->movie()->scaledSize(), bar->size());
    dialog.hide();
    // cleanup() in this class does not clear the application's style sheet, so the test does it
    // before the next one runs.
    qApp->setStyleSheet(QString());
}

void tst_InputProgress::progressRetranslatesItsButtonOnly()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // Fails here if the translation is not found, which is clearer than a wrong button text
    // further down.
    QVERIFY(resources->isLanguageInstalled(QStringLiteral("de")));
    ZrProgressDialog dialog;
    dialog.setMessageText(QStringLiteral("Working"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"));
    dialog.show();
    resources->setCurrentLanguage(QStringLiteral("de"));
    // Language change events are posted to the widgets, so they must be processed before the text
    // is read.
    QApplication::processEvents();
    QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
    // The message was set by the caller, so the dialog has no translation for it and must leave it
    // alone.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelMessage"))->text(), QStringLiteral("Working"));
    resources->setCurrentLanguage(QStringLiteral("zh_CN"));
    QApplication::processEvents();
    QCOMPARE(cancel->text(), QStringLiteral("取消"));
    dialog.hide();
}

QTEST_MAIN(tst_InputProgress)
#include "tst_inputprogress.moc"
