// A framed dialog shown without a modal loop, dragged by its title bar under a
// real X server and window manager (run through scripts/run-with-openbox.sh). A
// fresh window's position reaches the toolkit only some time after it is mapped,
// so every round uses a new dialog and drags it at once.

#include "ZrDialogBase.h"
#include "ZrWidgetBase.h"
#include "ZrWidgetFrame.h"
#include "xpointer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A client frame with some content, as applications build their windows.
void addClient(QWidget *window, const QString &clientName)
{
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *client = new QFrame(window);
    client->setObjectName(clientName);
    outer->addWidget(client);
    auto *inner = new QVBoxLayout(client);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    auto *label = new QLabel(QStringLiteral("content"), client);
    label->setMinimumSize(240, 140);
    inner->addWidget(label);
}

class MainWindow : public ZrWidgetBase
{
    Q_OBJECT

public:
    MainWindow()
        : ZrWidgetBase(nullptr, Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    {
        addClient(this, QStringLiteral("zrWidgetExClient"));
        postCreateDerivedWidget(true, false, nullptr);
    }
};

class FindDialog : public ZrDialogBase
{
    Q_OBJECT

public:
    explicit FindDialog(QWidget *parent)
        : ZrDialogBase(parent)
    {
        addClient(this, QStringLiteral("zrDialogExClient"));
        postCreateDerivedDialog(true, false, nullptr);
    }
};

} // namespace

class tst_XDialogDrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void aFreshNonModalDialogMovesByTheDragOnly_data();
    void aFreshNonModalDialogMovesByTheDragOnly();
};

void tst_XDialogDrag::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the xcb platform (run through scripts/run-with-openbox.sh)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
}

void tst_XDialogDrag::cleanup()
{
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void tst_XDialogDrag::aFreshNonModalDialogMovesByTheDragOnly_data()
{
    QTest::addColumn<int>("waitBeforeDrag");
    QTest::newRow("dragged at once") << 0;
    QTest::newRow("dragged after 50 ms") << 50;
    QTest::newRow("dragged after 300 ms") << 300;
}

void tst_XDialogDrag::aFreshNonModalDialogMovesByTheDragOnly()
{
    QFETCH(int, waitBeforeDrag);
    MainWindow window;
    window.setGeometry(300, 200, 600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint drag(90, 60);
    const int rounds = 6;
    for (int round = 0; round < rounds; ++round) {
        FindDialog dialog(&window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(waitBeforeDrag);
        // The user grabs the title bar where the screen shows it, whatever the
        // toolkit believes at that moment.
        const QPoint start = serverPosition(dialog);
        QWidget *bar = dialog.widgetFrame()->titleBar();
        const QPoint grip = start + bar->mapTo(&dialog, QPoint(bar->width() / 3, bar->height() / 2));
        QVERIFY(dragPointer(grip, grip + drag));

        const QPoint moved = serverPosition(dialog) - start;
        QVERIFY2(qAbs(moved.x() - drag.x()) <= 1 && qAbs(moved.y() - drag.y()) <= 1,
                 qPrintable(QStringLiteral("round %1: from %2,%3 moved by %4,%5")
                                .arg(round)
                                .arg(start.x())
                                .arg(start.y())
                                .arg(moved.x())
                                .arg(moved.y())));
        // The toolkit knows where the window went.
        QTRY_COMPARE(dialog.pos(), start + moved);
        QCOMPARE(dialog.widgetFrame()->dragMode(), ZrWidgetFrame::DragNone);
    }
}

QTEST_MAIN(tst_XDialogDrag)
#include "tst_x_dialogdrag.moc"
