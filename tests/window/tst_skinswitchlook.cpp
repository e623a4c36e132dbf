#include "gallerypage.h"

#include <ZrDialogBase.h>
#include <ZrResourceMgr.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>
#include <memory>

// A skin switch must leave every window looking exactly as the toolkit's own
// qApp->setStyleSheet() of the same sheet leaves it: windows shown during the switch,
// windows and framed dialogs opened after it, pages hidden during it and popups shown
// after it. Each row builds the same windows twice, switches once through the library
// and once through qApp->setStyleSheet() alone, and compares grabs of every window.
// The skins are the demo's: Daylight (a folder) and Midnight (a package holding a
// package), laid out beside the executable by the build.
class tst_SkinSwitchLook : public QObject
{
    Q_OBJECT

public:
    enum class Moment { Shown, OpenedAfter };
    Q_ENUM(Moment)

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void switchLooksAsTheToolkitsSwitch_data();
    void switchLooksAsTheToolkitsSwitch();
    void reapplyingTheSkinKeepsTheLook();
    void eachWidgetHearsOnceOfTheSwitch();
    void widgetsDeletedDuringTheSwitchAreSkipped();
    void theApplicationsOwnStyleStaysUnderTheSkins();

private:
    const QString m_skins[2] = {QStringLiteral("Daylight"), QStringLiteral("Midnight")};
    QString m_sheets[2];
};

namespace {

// The windows of one row and what to do once the switch is over.
struct Scene
{
    std::vector<std::unique_ptr<QWidget>> windows;
    // Run once the windows are shown, before the switch.
    std::function<void()> settle = [] {
    };
    std::function<void()> reveal = [] {
    };
    // Windows that appear only when revealed (popups).
    std::function<QList<QWidget *>()> extraWindows = [] {
        return QList<QWidget *>();
    };
};

class FramedDialog : public ZrDialogBase
{
public:
    explicit FramedDialog(QWidget *parent = nullptr)
        : ZrDialogBase(parent)
    {
        auto *client = new QFrame(this);
        client->setObjectName(QStringLiteral("zrDialogExClient"));
        auto *layout = new QVBoxLayout(client);
        layout->addWidget(new QLabel(QStringLiteral("A framed dialog")));
        layout->addWidget(new QLineEdit(QStringLiteral("Text")));
        layout->addWidget(new QPushButton(QStringLiteral("OK")));
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(client);
        postCreateDerivedDialog(true, false, nullptr);
        resize(360, 240);
    }
};

// A window of every standard widget, plus widgets with a sheet and a style of their own.
std::unique_ptr<QWidget> galleryWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("demoWindow"));
    auto *layout = new QVBoxLayout(window.get());
    layout->addWidget(new GalleryPage);
    auto *ownSheet = new QPushButton(QStringLiteral("Own sheet"));
    ownSheet->setStyleSheet(QStringLiteral("QPushButton { border: 2px solid #c04000; padding: 4px; }"));
    layout->addWidget(ownSheet);
    auto *ownStyle = new QSpinBox;
    // setStyle() does not take the style: the widget keeps it as a child.
    QStyle *windowsStyle = QStyleFactory::create(QStringLiteral("Windows"));
    windowsStyle->setParent(ownStyle);
    ownStyle->setStyle(windowsStyle);
    layout->addWidget(ownStyle);
    window->resize(900, 700);
    return window;
}

QComboBox *comboWithItems()
{
    auto *combo = new QComboBox;
    combo->setObjectName(QStringLiteral("formatCombo"));
    combo->addItems(
        {QStringLiteral("MP4"), QStringLiteral("MKV"), QStringLiteral("AVI"), QStringLiteral("MOV")});
    return combo;
}

QList<QWidget *> toolTips()
{
    QList<QWidget *> tips;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->windowType() == Qt::ToolTip)
            tips.append(window);
    }
    return tips;
}

Scene makeScene(const QString &kind)
{
    Scene scene;
    if (kind == QLatin1String("gallery")) {
        scene.windows.push_back(galleryWindow());
    } else if (kind == QLatin1String("hidden tab")) {
        auto window = std::make_unique<QWidget>();
        auto *tabs = new QTabWidget;
        tabs->addTab(new QLabel(QStringLiteral("First page")), QStringLiteral("First"));
        tabs->addTab(new GalleryPage, QStringLiteral("Gallery"));
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(tabs);
        window->resize(900, 700);
        scene.reveal = [tabs] {
            tabs->setCurrentIndex(1);
        };
        scene.windows.push_back(std::move(window));
    } else if (kind == QLatin1String("combo popup")) {
        auto window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        QComboBox *combo = comboWithItems();
        layout->addWidget(combo);
        layout->addStretch();
        window->resize(300, 200);
        scene.reveal = [combo] {
            combo->showPopup();
        };
        scene.extraWindows = [combo] {
            return QList<QWidget *>{combo->view()->window()};
        };
        scene.windows.push_back(std::move(window));
    } else if (kind == QLatin1String("framed dialog")) {
        scene.windows.push_back(std::make_unique<FramedDialog>());
    } else if (kind == QLatin1String("hidden window")) {
        // A window without a parent, hidden during the switch.
        QWidget *window = scene.windows.emplace_back(galleryWindow()).get();
        scene.settle = [window] {
            window->hide();
        };
        scene.reveal = [window] {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        };
    } else if (kind == QLatin1String("dialog of a hidden window")) {
        // The dialog is a window of its own, shown after the switch while its parent
        // stays hidden.
        QWidget *parent = scene.windows.emplace_back(std::make_unique<QWidget>()).get();
        parent->resize(400, 300);
        new QPushButton(QStringLiteral("Parent"), parent);
        auto *dialog = new FramedDialog(parent);
        scene.settle = [parent, dialog] {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            dialog->hide();
            parent->hide();
        };
        scene.reveal = [dialog] {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            // Whether the text comes back selected depends on how focus returned to the
            // dialog, not on the skin.
            auto *edit = dialog->findChild<QLineEdit *>();
            edit->setFocus(Qt::OtherFocusReason);
            edit->deselect();
            edit->end(false);
        };
        scene.extraWindows = [dialog] {
            return QList<QWidget *>{dialog};
        };
    } else if (kind == QLatin1String("menu popup")) {
        // A menu that has been open once, popped up again after the switch.
        QWidget *window = scene.windows.emplace_back(std::make_unique<QWidget>()).get();
        window->resize(300, 200);
        new QPushButton(QStringLiteral("Menu"), window);
        auto *menu = new QMenu(window);
        menu->addAction(QStringLiteral("Open a file..."));
        menu->addAction(QStringLiteral("Disabled"))->setEnabled(false);
        menu->addSeparator();
        QAction *checked = menu->addAction(QStringLiteral("Checked"));
        checked->setCheckable(true);
        checked->setChecked(true);
        menu->addMenu(QStringLiteral("More"))->addAction(QStringLiteral("Inside"));
        const auto popUp = [window, menu] {
            menu->popup(window->mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
        };
        scene.settle = [popUp, menu] {
            popUp();
            menu->hide();
        };
        scene.reveal = popUp;
        scene.extraWindows = [menu] {
            return QList<QWidget *>{menu};
        };
    } else if (kind == QLatin1String("tooltip")) {
        // A tooltip open during the switch.
        QWidget *window = scene.windows.emplace_back(std::make_unique<QWidget>()).get();
        window->resize(300, 200);
        auto *button = new QPushButton(QStringLiteral("Hover"), window);
        scene.settle = [window, button] {
            QToolTip::showText(window->mapToGlobal(QPoint(30, 30)), QStringLiteral("A tip"), button);
        };
        scene.extraWindows = toolTips;
    }
    return scene;
}

void showAll(Scene &scene)
{
    for (const auto &window : scene.windows) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Focus (and with it the text cursor) arrives with activation.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
}

// Every window's picture and mask.
struct Look
{
    QList<QImage> images;
    QList<QRegion> masks;
};

Look lookOf(Scene &scene)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QList<QWidget *> windows;
    for (const auto &window : scene.windows)
        windows.append(window.get());
    windows += scene.extraWindows();
    Look look;
    for (QWidget *window : windows) {
        look.images.append(window->grab().toImage());
        look.masks.append(window->mask());
    }
    return look;
}

class StyleChangeCounter : public QObject
{
public:
    int count = 0;
    QHash<QObject *, int> perWidget;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange) {
            ++count;
            ++perWidget[watched];
        }
        return false;
    }
};

// Deletes its victim when its own widget hears of a changed style or palette.
class DeleteOnChange : public QObject
{
public:
    QPointer<QWidget> victim;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
            delete victim.data();
        return false;
    }
};

// Closes the tooltip and waits until it is gone, so that the next one is made anew.
void closeToolTips()
{
    QToolTip::hideText();
    QTRY_VERIFY(toolTips().isEmpty());
}

// What the library's windows do on skinChanged, for the toolkit's side.
void announce(Scene &scene)
{
    for (const auto &window : scene.windows) {
        if (auto *dialog = qobject_cast<ZrDialogBase *>(window.get()))
            dialog->on_skinChanged(QString());
        const QList<ZrDialogBase *> dialogs = window->findChildren<ZrDialogBase *>();
        for (ZrDialogBase *dialog : dialogs)
            dialog->on_skinChanged(QString());
    }
}

} // namespace

void tst_SkinSwitchLook::initTestCase()
{
    // A blinking text cursor would make two grabs of one look differ.
    QApplication::setCursorFlashTime(0);
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    for (int i = 0; i < 2; ++i) {
        QVERIFY2(resources->isSkinInstalled(m_skins[i]), qPrintable(m_skins[i]));
        resources->setCurrentSkin(m_skins[i]);
        m_sheets[i] = qApp->styleSheet();
        QVERIFY(!m_sheets[i].isEmpty());
    }
    QVERIFY(m_sheets[0] != m_sheets[1]);
    // Midnight's packages stay mounted while the toolkit's side applies its sheet, as
    // the library has them mounted while it applies it.
    QVERIFY(QResource::registerResource(resources->skinDir() + QStringLiteral("/Midnight.rcc"),
                                        QStringLiteral(":/skin/Midnight")));
    QVERIFY(QResource::registerResource(QStringLiteral(":/skin/Midnight/titlebuttons.rcc"),
                                        QStringLiteral(":/skin/Midnight")));
}

void tst_SkinSwitchLook::cleanupTestCase()
{
    ZrResourceMgr::release();
}

void tst_SkinSwitchLook::switchLooksAsTheToolkitsSwitch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<int>("from");

    for (int from = 0; from < 2; ++from) {
        const QByteArray direction = from ? " to Daylight" : " to Midnight";
        QTest::newRow(("shown window" + direction).constData())
            << QStringLiteral("gallery") << Moment::Shown << from;
        QTest::newRow(("window opened after the switch" + direction).constData())
            << QStringLiteral("gallery") << Moment::OpenedAfter << from;
        QTest::newRow(("hidden tab shown after the switch" + direction).constData())
            << QStringLiteral("hidden tab") << Moment::Shown << from;
        QTest::newRow(("combo popup shown after the switch" + direction).constData())
            << QStringLiteral("combo popup") << Moment::Shown << from;
        QTest::newRow(("shown framed dialog" + direction).constData())
            << QStringLiteral("framed dialog") << Moment::Shown << from;
        QTest::newRow(("framed dialog opened after the switch" + direction).constData())
            << QStringLiteral("framed dialog") << Moment::OpenedAfter << from;
        QTest::newRow(("hidden window shown after the switch" + direction).constData())
            << QStringLiteral("hidden window") << Moment::Shown << from;
        QTest::newRow(("dialog of a hidden window shown after the switch" + direction).constData())
            << QStringLiteral("dialog of a hidden window") << Moment::Shown << from;
        QTest::newRow(("menu popped up after the switch" + direction).constData())
            << QStringLiteral("menu popup") << Moment::Shown << from;
        QTest::newRow(("tooltip open during the switch" + direction).constData())
            << QStringLiteral("tooltip") << Moment::Shown << from;
        QTest::newRow(("tooltip opened after the switch" + direction).constData())
            << QStringLiteral("tooltip") << Moment::OpenedAfter << from;
    }
}

void tst_SkinSwitchLook::switchLooksAsTheToolkitsSwitch()
{
    QFETCH(QString, kind);
    QFETCH(Moment, moment);
    QFETCH(int, from);
    const int to = 1 - from;
    ZrResourceMgr *resources = ZrResourceMgr::instance();

    // The library's switch.
    resources->setCurrentSkin(m_skins[from]);
    Scene ours;
    if (moment == Moment::Shown) {
        ours = makeScene(kind);
        showAll(ours);
    }
    if (moment == Moment::Shown)
        ours.settle();
    const Look before = moment == Moment::Shown ? lookOf(ours) : Look();
    resources->setCurrentSkin(m_skins[to]);
    QCOMPARE(qApp->styleSheet(), m_sheets[to]);
    if (moment == Moment::OpenedAfter) {
        ours = makeScene(kind);
        showAll(ours);
        ours.settle();
    }
    ours.reveal();
    const Look oursLook = lookOf(ours);
    closeToolTips();
    ours = Scene();

    // The toolkit's switch of the same sheets.
    qApp->setStyleSheet(m_sheets[from]);
    Scene theirs;
    if (moment == Moment::Shown) {
        theirs = makeScene(kind);
        showAll(theirs);
        announce(theirs);
        theirs.settle();
    }
    qApp->setStyleSheet(m_sheets[to]);
    if (moment == Moment::OpenedAfter) {
        theirs = makeScene(kind);
        showAll(theirs);
        theirs.settle();
    }
    announce(theirs);
    theirs.reveal();
    const Look theirsLook = lookOf(theirs);
    closeToolTips();
    theirs = Scene();

    QCOMPARE(oursLook.images.size(), theirsLook.images.size());
    for (qsizetype i = 0; i < oursLook.images.size(); ++i) {
        QCOMPARE(oursLook.images.at(i).size(), theirsLook.images.at(i).size());
        QVERIFY2(oursLook.images.at(i) == theirsLook.images.at(i),
                 qPrintable(QStringLiteral("window %1").arg(i)));
        QCOMPARE(oursLook.masks.at(i), theirsLook.masks.at(i));
        // The skins differ where it shows: the switch did change the picture.
        if (!before.images.isEmpty() && i < before.images.size() && kind != QLatin1String("hidden tab"))
            QVERIFY(before.images.at(i) != oursLook.images.at(i));
    }
}

void tst_SkinSwitchLook::reapplyingTheSkinKeepsTheLook()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(m_skins[1]);
    Scene scene = makeScene(QStringLiteral("gallery"));
    showAll(scene);
    const Look first = lookOf(scene);

    // The same sheet is not applied again: no widget is restyled.
    StyleChangeCounter counter;
    const QList<QWidget *> widgets = scene.windows.front()->findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        widget->installEventFilter(&counter);
    QSignalSpy changed(resources, &ZrResourceMgr::skinChanged);
    resources->setCurrentSkin(m_skins[1]);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(qApp->styleSheet(), m_sheets[1]);
    QCOMPARE(counter.count, 0);
    const Look again = lookOf(scene);
    QCOMPARE(again.images, first.images);

    // A different sheet does reach them.
    resources->setCurrentSkin(m_skins[0]);
    QVERIFY(counter.count >= widgets.size());
}

// The toolkit restyles a widget once for each styled widget above it; the switch tells
// each widget once, after the new sheet has reached every widget.
void tst_SkinSwitchLook::eachWidgetHearsOnceOfTheSwitch()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(m_skins[0]);
    Scene scene = makeScene(QStringLiteral("gallery"));
    showAll(scene);
    QWidget *window = scene.windows.front().get();
    StyleChangeCounter counter;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.append(window);
    for (QWidget *widget : std::as_const(widgets))
        widget->installEventFilter(&counter);

    resources->setCurrentSkin(m_skins[1]);
    QCOMPARE(qApp->styleSheet(), m_sheets[1]);
    // Every widget the sheet styles heard of it, none more than once; the window too.
    QCOMPARE(counter.perWidget.value(window), 1);
    for (auto it = counter.perWidget.cbegin(); it != counter.perWidget.cend(); ++it)
        QCOMPARE(it.value(), 1);
    QVERIFY(counter.perWidget.size() > widgets.size() / 2);
}

// A widget that deletes others when told of the change: the deleted ones are not told.
void tst_SkinSwitchLook::widgetsDeletedDuringTheSwitchAreSkipped()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(m_skins[0]);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLabel(QStringLiteral("First"));
    layout->addWidget(first);
    auto *group = new QFrame;
    auto *inner = new QVBoxLayout(group);
    auto *second = new QPushButton(QStringLiteral("Second"));
    inner->addWidget(second);
    inner->addWidget(new QLineEdit(QStringLiteral("Inside")));
    layout->addWidget(group);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The first label deletes the group (and with it the widgets inside), the window
    // deletes the first label, each on hearing of the switch.
    DeleteOnChange deletesGroup;
    deletesGroup.victim = group;
    first->installEventFilter(&deletesGroup);
    DeleteOnChange deletesFirst;
    deletesFirst.victim = first;
    QPointer<QWidget> firstGuard(first);
    QPointer<QWidget> secondGuard(second);
    resources->setCurrentSkin(m_skins[1]);
    window.installEventFilter(&deletesFirst);
    resources->setCurrentSkin(m_skins[0]);
    QVERIFY(!secondGuard);
    QVERIFY(!firstGuard);
    QCOMPARE(qApp->styleSheet(), m_sheets[0]);
    window.grab();
}

namespace {

// An application's own style: counts the widgets it is asked to polish.
class CountingStyle : public QProxyStyle
{
public:
    CountingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    { }
    void polish(QWidget *widget) override
    {
        ++polished;
        QProxyStyle::polish(widget);
    }
    using QProxyStyle::polish;
    int polished = 0;
};

} // namespace

void tst_SkinSwitchLook::theApplicationsOwnStyleStaysUnderTheSkins()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    QPointer<CountingStyle> own = new CountingStyle;
    QApplication::setStyle(own);
    for (int i = 0; i < 4; ++i) {
        resources->setCurrentSkin(m_skins[i % 2]);
        QCOMPARE(qApp->styleSheet(), m_sheets[i % 2]);
        QVERIFY(own);
        // Widgets made after the switch are drawn by the skin over the application's style.
        const int before = own->polished;
        QPushButton button(QStringLiteral("After"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QVERIFY(own->polished > before);
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

QTEST_MAIN(tst_SkinSwitchLook)
#include "tst_skinswitchlook.moc"
