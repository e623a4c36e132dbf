/*
 * Checks a frameless host dialog that takes one content widget, gives it a frame and a caption,
 * and ends with the content's result. A typical test builds a host on the stack, hands it
 * heap-made content through setContentWindow(), shows or executes it, and then reads state from
 * both sides. The content has to be installed before the host is first shown, because title,
 * buttons and starting size are derived from it. The skin resources are shared between tests and
 * released after each one.
 */
#include "appfixture.h"

#include "ZrDialogEx.h"
#include "ZrResourceMgr.h"
#include "ZrWidgetFrame.h"
#include "ui_settingsdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A dialog made in the designer, as applications have them.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(Qt::WindowFlags flags = {})
        : QDialog(nullptr, flags)
    {
        // Building the form also gives the dialog the title and the 320 x 180 size that the tests
        // below compare against.
        ui.setupUi(this);
    }
    Ui::SettingsDialog ui;
};

// A content that refuses to close while `keepOpen` is set.
class StubbornWidget : public QWidget
{
public:
    bool keepOpen = true;

protected:
    // QWidget::close() returns whether this event was accepted, so ignoring it makes the close
    // fail and leaves the widget as it was.
    void closeEvent(QCloseEvent *event) override
    {
        if (keepOpen)
            event->ignore();
        else
            event->accept();
    }
};

// Gives an empty string when the host has no such label, so a missing caption fails the comparison
// instead of dereferencing null.
QString caption(QWidget *host)
{
    auto *label = host->findChild<QLabel *>(QStringLiteral("lblAppTitle"));
    return label ? label->text() : QString();
}

} // namespace

class tst_DialogEx : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and every data row. Windows may still exist as long as they
    // are hidden; the retry gives pending closes time to finish before the shared resources go.
    void cleanup()
    {
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty() || allHidden());
        ZrResourceMgr::release();
    }

    void hostsADesignerDialogWithItsTitleAndFrame()
    {
        ZrDialogEx host;
        QCOMPARE(host.objectName(), QStringLiteral("zrDialogEx"));
        QVERIFY(host.windowFlags() & Qt::FramelessWindowHint);
        auto *content = new SettingsDialog(Qt::Dialog | Qt::WindowCloseButtonHint);
        QVERIFY(host.prevSetContentWindow(content));
        QVERIFY(host.setContentWindow(content, true));
        QVERIFY(host.postSetContentWindow(content));
        QCOMPARE(host.contentWindow(), content);
        QCOMPARE(host.windowTitle(), QStringLiteral("Conversion Settings"));

        auto *client = host.findChild<QFrame *>(QStringLiteral("zrDialogExClient"));
        QVERIFY(client);
        QCOMPARE(content->parentWidget(), client);
        // The content was built with Qt::Dialog, a window flag, so reparenting has to strip it;
        // otherwise the content would stay a separate window despite having a parent.
        QVERIFY(!content->isWindow());
        QVERIFY(host.findChild<ZrWidgetFrame *>());
        // A missing property would convert to 0 and fail here, since the host's flags hold at
        // least the frameless hint.
        QCOMPARE(host.property("windowFlags").toInt(), int(host.windowFlags()));
        // The push buttons take no focus and are no auto-default any more.
        for (QPushButton *button : content->findChildren<QPushButton *>()) {
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(!button->autoDefault());
        }

        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(content->isVisible());
        QCOMPARE(caption(&host), QStringLiteral("Conversion Settings"));
        // Changing the title after the show proves that the host follows the content and did not
        // just read the title once.
        content->setWindowTitle(QStringLiteral("Other Title"));
        QCOMPARE(host.windowTitle(), QStringLiteral("Other Title"));
        QCOMPARE(caption(&host), QStringLiteral("Other Title"));
    }

    void takesTheCaptionButtonsOfTheContent_data()
    {
        // The flags travel as a plain int and are turned back into Qt::WindowFlags when the
        // content is made.
        QTest::addColumn<int>("contentFlags");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("staysOnTop");
        QTest::newRow("close only") << int(Qt::Dialog | Qt::WindowCloseButtonHint) << QStringList{"btnClose"}
                                    << false;
        // The one min/max hint stands for two buttons, and the expected list is compared in order.
        QTest::newRow("minimise, maximise and close")
            << int(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
            << QStringList{"btnMinimize", "btnMaximize", "btnClose"} << false;
        QTest::newRow("on top with close")
            << int(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
            << QStringList{"btnClose"} << true;
    }

    void takesTheCaptionButtonsOfTheContent()
    {
        QFETCH(int, contentFlags);
        QFETCH(QStringList, buttons);
        QFETCH(bool, staysOnTop);
        ZrDialogEx host;
        auto *content = new SettingsDialog(Qt::WindowFlags(contentFlags));
        QVERIFY(host.setContentWindow(content, true));
        QCOMPARE(shownButtons(&host), buttons);
        QCOMPARE(bool(host.windowFlags() & Qt::WindowStaysOnTopHint), staysOnTop);
        QVERIFY(host.windowFlags() & Qt::FramelessWindowHint);
    }

    void aSecondOrAMissingContentIsRefused()
    {
        ZrDialogEx host;
        QVERIFY(!host.prevSetContentWindow(nullptr));
        QVERIFY(!host.setContentWindow(nullptr, true));
        auto *first = new QLabel(QStringLiteral("first"));
        QVERIFY(host.setContentWindow(first, true));
        // This one lives on the stack and must stay without an owner: the refusal has to come
        // before any reparenting, which the null parent below confirms.
        QLabel second(QStringLiteral("second"));
        QVERIFY(!host.setContentWindow(&second, true));
        QCOMPARE(host.contentWindow(), first);
        QCOMPARE(second.parentWidget(), nullptr);
    }

    void endsWithTheContentsResult_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "ok" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
        QTest::newRow("Escape on the content") << "escape-content" << int(QDialog::Rejected);
        QTest::newRow("Escape on the host") << "escape-host" << int(QDialog::Rejected);
        QTest::newRow("closing the host") << "close" << int(QDialog::Rejected);
    }

    void endsWithTheContentsResult()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        ZrDialogEx host;
        auto *content = new SettingsDialog(Qt::Dialog | Qt::WindowCloseButtonHint);
        QVERIFY(host.setContentWindow(content, true));
        QSignalSpy finished(&host, &QDialog::finished);
        // exec() blocks, so the action is queued first and runs once the dialog's event loop
        // turns. The captured locals outlive it because exec() returns within this function.
        QTimer::singleShot(0, content, [&] {
            if (how == QLatin1String("ok"))
                content->ui.buttonBox->button(QDialogButtonBox::Ok)->click();
            else if (how == QLatin1String("cancel"))
                content->ui.buttonBox->button(QDialogButtonBox::Cancel)->click();
            else if (how == QLatin1String("escape-content"))
                QTest::keyClick(content->ui.editName, Qt::Key_Escape);
            else if (how == QLatin1String("escape-host"))
                QTest::keyClick(&host, Qt::Key_Escape);
            else
                host.close();
        });
        QCOMPARE(host.exec(), result);
        // Content and host can both finish for one action; the host must still report it a single
        // time.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!host.isVisible());

        // Shown again, the host shows its content again.
        host.show();
        // A QDialog hides itself when accepted or rejected, and an explicitly hidden child does
        // not reappear with its parent, so the host has to show it again.
        QVERIFY(content->isVisible());
        host.hide();
    }

    void aContentThatRefusesToCloseKeepsTheHostOpen()
    {
        ZrDialogEx host;
        auto *content = new StubbornWidget;
        QVERIFY(host.setContentWindow(content, true));
        host.show();
        QVERIFY(!host.close());
        QVERIFY(host.isVisible());
        // The second close must ask the content afresh instead of remembering the earlier refusal.
        content->keepOpen = false;
        QVERIFY(host.close());
        QVERIFY(!host.isVisible());
    }

    void appliesTheInitialSizeOnce()
    {
        ZrDialogEx host;
        auto *content = new SettingsDialog;
        QVERIFY(host.setContentWindow(content, true));
        host.setInitialSize(QSize(400, 300));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_COMPARE(host.size(), QSize(400, 300));
        // If the initial size were applied on later resizes too, the host would fall back to 400 x
        // 300.
        host.resize(500, 350);
        QTRY_COMPARE(host.size(), QSize(500, 350));
    }

    // The host opens at the size the content was designed at (the form's 320 x 180,
    // larger than its size hint), or at the content's size hint when it was given
    // none; a size of the application's own wins.
    void startsAtTheContentsDesignedSize_data()
    {
        QTest::addColumn<QString>("sizing");
        QTest::addColumn<bool>("withTitleBar");
        // Two sizings for each of the two title bar settings, plus the host row below, make five
        // rows.
        for (const bool titleBar : {true, false}) {
            const char *bar = titleBar ? "with title bar" : "without title bar";
            QTest::addRow("designed size, %s", bar) << "designed" << titleBar;
            QTest::addRow("no size: its hint, %s", bar) << "hint" << titleBar;
        }
        QTest::addRow("host resized by the application") << "host" << true;
    }
    void startsAtTheContentsDesignedSize()
    {
        QFETCH(QString, sizing);
        QFETCH(bool, withTitleBar);
        ZrDialogEx host;
        QWidget *content = nullptr;
        if (sizing == QLatin1String("hint")) {
            content = new QWidget;
            auto *layout = new QVBoxLayout(content);
            layout->addWidget(new QLabel(QStringLiteral("A label of some length for a width"), content));
            layout->addWidget(new QPushButton(QStringLiteral("OK"), content));
        } else {
            content = new SettingsDialog;
            const QSize designed(320, 180);
            // Guards the premise of the test: were the hint as wide as the form, the designed size
            // and the hint could not be told apart by width.
            QCOMPARE(content->size(), designed);
            QVERIFY(content->sizeHint().width() < designed.width());
        }
        QVERIFY(host.setContentWindow(content, withTitleBar));
        if (sizing == QLatin1String("host"))
            host.resize(600, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        if (sizing == QLatin1String("host")) {
            QCOMPARE(host.size(), QSize(600, 400));
            // The host's 600 x 400 includes frame and title bar, so the content is only required
            // to have grown beyond its designed width.
            QVERIFY(content->width() > 320);
            return;
        }
        // The hint of the content as the host lays it out (a child's margins).
        const QSize expected = sizing == QLatin1String("hint") ? content->sizeHint() : QSize(320, 180);
        QTRY_COMPARE(content->size(), expected);
        // Only the first showing: what the user makes of the size stays.
        host.resize(host.width() + 40, host.height() + 30);
        host.hide();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_COMPARE(content->size(), expected + QSize(40, 30));
    }

    void hostsWithoutATitleBar()
    {
        ZrDialogEx host;
        auto *content = new SettingsDialog;
        QVERIFY(host.setContentWindow(content, false));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        ZrWidgetFrame *frame = host.findChild<ZrWidgetFrame *>();
        QVERIFY(frame);
        QVERIFY(frame->titleBar());
        // The title bar still exists but is hidden. The check means something only once the host
        // is on screen, since children of a hidden window always report themselves as not visible.
        QVERIFY(!frame->titleBar()->isVisible());
    }

private:
    // Queries the window list anew on each call, so a retrying caller sees windows disappear; an
    // empty list counts as hidden.
    static bool allHidden()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                return false;
        }
        return true;
    }
};

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// classes are declared in this source and not in a header.
QTEST_MAIN(tst_DialogEx)
#include "tst_dialogex.moc"
