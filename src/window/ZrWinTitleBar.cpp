#include "ZrWinTitleBar.h"
#include "windowsystem_p.h"

#include "Framework.h"
#include "ZrResourceMgr.h"
#include "ZrWidgetFrame.h"
#include "platform_p.h"
#include "stylesheetimages_p.h"
#include "titlebarsystemmenu_p.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

constexpr int minimizeHint = Qt::WindowMinimizeButtonHint;
constexpr int maximizeHint = Qt::WindowMaximizeButtonHint;
constexpr int closeHint = Qt::WindowCloseButtonHint;
constexpr int disableCloseFlagEx = 0x1;

const char skinFlagProperty[] = "ButtonSkinFlag";
const char singleButtonProperty[] = "singleButton";

// Style sheets select on these properties, so a change must re-polish the button.
void setStyleProperty(QWidget *widget, const char *name, const QString &value)
{
    if (widget->property(name).toString() == value && widget->property(name).isValid())
        return;
    widget->setProperty(name, value);
    // A widget not polished yet reads the property when it is (and its followers hear
    // of that polish); restyling it now would be a polish thrown away.
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    // As after any change of the sheet: whoever follows the widget's style (the bar's
    // fallback icons, which the polish may have replaced) hears of it.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &styleChange);
}

// Takes `item` out of `layout` if it sits elsewhere, and puts it at `index`.
void placeSpacer(QBoxLayout *layout, QSpacerItem *item, int index)
{
    const int current = layout->indexOf(item);
    if (current == index)
        return;
    // takeAt() hands the item back without deleting it and shifts later items down by one, so
    // `index` counts positions after the removal.
    if (current >= 0)
        layout->takeAt(current);
    layout->insertItem(index, item);
}

// The item survives outside the layout, which no longer frees it: ZrWinTitleBarPrivate's
// destructor does that for a spacer that is not back in place by then.
void removeSpacer(QBoxLayout *layout, QSpacerItem *item)
{
    const int current = layout->indexOf(item);
    if (current >= 0)
        layout->takeAt(current);
}

const char windowMenuShortcutName[] = "zrWindowMenuShortcut";

bool isWindowMenuKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier;
}

// An editor with the focus claims Alt+Space for its text before shortcuts are
// looked at; in a framed window the key belongs to the window menu. Installed once
// on the application.
class WindowMenuKeyGuard : public QObject
{
public:
    static void install()
    {
        static WindowMenuKeyGuard *guard = nullptr;
        if (!guard && qApp) {
            guard = new WindowMenuKeyGuard(qApp);
            qApp->installEventFilter(guard);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()
            || !isWindowMenuKey(static_cast<QKeyEvent *>(event)))
            return false;
        // Not accepted and not delivered: the window's shortcut runs.
        QWidget *window = static_cast<QWidget *>(watched)->window();
        return window->findChild<QShortcut *>(QLatin1String(windowMenuShortcutName),
                                              Qt::FindDirectChildrenOnly);
    }

private:
    using QObject::QObject;
};

} // namespace

class ZrWinTitleBarPrivate
{
public:
    explicit ZrWinTitleBarPrivate(ZrWinTitleBar *q)
        : q(q)
    { }
    ~ZrWinTitleBarPrivate()
    {
        // Spacers taken out of their layout by the alignments belong to us.
        for (QSpacerItem *spacer : {leftSpacer, rightSpacer, topSpacer, bottomSpacer}) {
            // Spacers still in a layout are freed with it. Both layouts are alive here, because
            // the bar destroys its d member before QWidget's destructor deletes the layouts and
            // children.
            if (titleHLayout->indexOf(spacer) < 0 && sysBtnVLayout->indexOf(spacer) < 0)
                delete spacer;
        }
    }

    struct SheetFacts;

    void setupForm();
    void retranslateUi();
    const SheetFacts &sheetFacts() const;
    QColor textColour() const;
    QColor fallbackBackground() const;
    void updateFallbackIcons();
    bool inAppIcon(const QPoint &pos) const
    {
        return lblAppIcon->isVisibleTo(q) && lblAppIcon->geometry().contains(pos);
    }
    int windowFlags() const { return window ? int(window->windowFlags()) : 0; }
    bool menuButtonJoins() const;

    ZrWinTitleBar *const q;

    QHBoxLayout *titleHLayout = nullptr;
    QSpacerItem *leftSpacer = nullptr;
    QLabel *lblAppIcon = nullptr;
    QLabel *lblAppTitle = nullptr;
    QSpacerItem *rightSpacer = nullptr;
    QVBoxLayout *sysBtnVLayout = nullptr;
    QSpacerItem *topSpacer = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QSpacerItem *bottomSpacer = nullptr;
    QToolButton *btnMenu = nullptr;
    QToolButton *btnMinimize = nullptr;
    QToolButton *btnRestore = nullptr;
    QToolButton *btnMaximize = nullptr;
    QToolButton *btnClose = nullptr;

    // Not ours: the application may delete it while the button stays.
    QPointer<QMenu> menu;
    QWidget *window = nullptr;
    ZrWinTitleBar::TitleAlign titleAlign = ZrWinTitleBar::TitleAlign_Undef;
    ZrWinTitleBar::SysBtnAlign sysBtnAlign = ZrWinTitleBar::SysBtnAlign_Undef;
    QString iconPath;
    QIcon icon;
    bool iconDoubleClicked = false;
    // One timer for the icon's single click: the second press of a double click
    // restarts it instead of queueing a second menu.
    QTimer *iconClickTimer = nullptr;
    // The icons the bar gave its buttons itself, by the buttons' icons' cache keys: a
    // later icon of anyone else's (a sheet's qproperty-icon) is left alone.
    QHash<QToolButton *, qint64> fallbackKeys;
    bool updatingIcons = false;
};

// Fixes the positions the alignment setters count on: the title row is left spacer 0, icon 1,
// title 2, right spacer 3, button column 4, and the column is top spacer 0, button row 1, bottom
// spacer 2. Inserting another item means changing the indexes in setTitleAlign() or
// setSysBtnAlign() too.
void ZrWinTitleBarPrivate::setupForm()
{
    if (q->objectName().isEmpty())
        q->setObjectName(QStringLiteral("ZrWinTitleBar"));
    q->resize(263, 26);

    titleHLayout = new QHBoxLayout(q);
    titleHLayout->setObjectName(QStringLiteral("titleHLayout"));
    titleHLayout->setContentsMargins(0, 0, 0, 0);

    leftSpacer = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    titleHLayout->addItem(leftSpacer);

    lblAppIcon = new QLabel(q);
    lblAppIcon->setObjectName(QStringLiteral("lblAppIcon"));
    titleHLayout->addWidget(lblAppIcon);

    lblAppTitle = new QLabel(q);
    lblAppTitle->setObjectName(QStringLiteral("lblAppTitle"));
    lblAppTitle->setText(QStringLiteral("Application Caption"));
    titleHLayout->addWidget(lblAppTitle);

    rightSpacer = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    titleHLayout->addItem(rightSpacer);

    sysBtnVLayout = new QVBoxLayout();
    sysBtnVLayout->setObjectName(QStringLiteral("sysBtnVLayout"));
    sysBtnVLayout->setSpacing(0);
    topSpacer = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    sysBtnVLayout->addItem(topSpacer);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    sysBtnVLayout->addLayout(horizontalLayout);
    bottomSpacer = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    sysBtnVLayout->addItem(bottomSpacer);
    titleHLayout->addLayout(sysBtnVLayout);

    const auto makeButton = [this](const char *name) {
        auto *button = new QToolButton(q);
        button->setObjectName(QLatin1String(name));
        horizontalLayout->addWidget(button);
        return button;
    };
    btnMenu = makeButton("btnMenu");
    btnMenu->setCheckable(true);
    btnMinimize = makeButton("btnMinimize");
    btnRestore = makeButton("btnRestore");
    btnMaximize = makeButton("btnMaximize");
    btnClose = makeButton("btnClose");
    for (QToolButton *button : {btnMinimize, btnRestore, btnMaximize, btnClose})
        button->setFocusPolicy(Qt::NoFocus);

    retranslateUi();
    // The slots are named in the pattern QMetaObject::connectSlotsByName() looks for. Calling that
    // on the bar as well would make each click arrive twice.
    QObject::connect(btnMinimize, &QToolButton::clicked, q, &ZrWinTitleBar::on_btnMinimize_clicked);
    QObject::connect(btnRestore, &QToolButton::clicked, q, &ZrWinTitleBar::on_btnRestore_clicked);
    QObject::connect(btnMaximize, &QToolButton::clicked, q, &ZrWinTitleBar::on_btnMaximize_clicked);
    QObject::connect(btnClose, &QToolButton::clicked, q, &ZrWinTitleBar::on_btnClose_clicked);
}

void ZrWinTitleBarPrivate::retranslateUi()
{
    btnMenu->setText(QString());
    btnMinimize->setText(QString());
    btnMinimize->setToolTip(ZrWinTitleBar::tr("Minimize"));
    btnRestore->setText(QString());
    btnRestore->setToolTip(ZrWinTitleBar::tr("Restore"));
    btnMaximize->setText(QString());
    btnMaximize->setToolTip(ZrWinTitleBar::tr("Maximize"));
    btnClose->setText(QString());
    btnClose->setToolTip(ZrWinTitleBar::tr("Close"));

    // The buttons show pictures only: screen readers read these names instead.
    q->setAccessibleName(ZrWinTitleBar::tr("Title bar"));
    btnMenu->setAccessibleName(ZrWinTitleBar::tr("Menu"));
    btnMinimize->setAccessibleName(ZrWinTitleBar::tr("Minimize"));
    btnRestore->setAccessibleName(ZrWinTitleBar::tr("Restore"));
    btnMaximize->setAccessibleName(ZrWinTitleBar::tr("Maximize"));
    btnClose->setAccessibleName(ZrWinTitleBar::tr("Close"));
    lblAppIcon->setAccessibleName(ZrWinTitleBar::tr("Window icon"));
}

namespace {

// Relative luminance of a colour, as contrast between text and background is measured.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Text of this contrast against its background reads well enough for a caption.
constexpr double legibleContrast = 3.0;

// `icon` in one colour: its shape, filled with `colour`.
QIcon inColour(const QIcon &icon, const QColor &colour, const QSize &size, qreal ratio)
{
    QImage image = icon.pixmap(size, ratio).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

// Three bars in `colour`: a menu button's glyph where there is no icon to show.
QIcon menuGlyph(const QColor &colour, const QSize &size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const qreal unit = size.height() / 16.0;
    for (int bar = 0; bar < 3; ++bar)
        painter.fillRect(QRectF(3 * unit, (4 + 3.5 * bar) * unit, 10 * unit, 1.5 * unit), colour);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

// What a style sheet says about the bar, worked out once per sheet: every bar asks
// again on each style change, and the answer depends on the sheet only.
struct ZrWinTitleBarPrivate::SheetFacts
{
    QString sheet;
    QSet<QString> imaged;
    QSet<QString> iconed;
    bool barNamed = false;
};

const ZrWinTitleBarPrivate::SheetFacts &ZrWinTitleBarPrivate::sheetFacts() const
{
    const QString sheet = ZrPrivate::sheetReaching(q);
    static SheetFacts facts;
    static bool answered = false;
    if (!answered || sheet != facts.sheet) {
        QStringList names;
        for (QToolButton *button : {btnMenu, btnMinimize, btnRestore, btnMaximize, btnClose})
            names.append(button->objectName());
        facts.imaged = ZrPrivate::objectNamesGivenImages(sheet, names);
        facts.iconed = ZrPrivate::objectNamesGivenIcons(sheet, names);
        facts.barNamed =
            ZrPrivate::sheetNamesAny(sheet,
                                     {QStringLiteral("ZrWinTitleBar"), QStringLiteral("#ZrWinTitleBar"),
                                      QStringLiteral("#frmTitleBar"), QStringLiteral("#") + q->objectName()});
        facts.sheet = sheet;
        answered = true;
    }
    return facts;
}

QColor ZrWinTitleBarPrivate::textColour() const
{
    return lblAppTitle->palette().color(QPalette::Active, lblAppTitle->foregroundRole());
}

// A bar no rule of the sheet names (an outside sheet knows nothing of it) draws a
// background of its own that its caption reads on: the bar's palette colour, else
// the window's, else a grey far from the caption's colour. Invalid when the skin
// styles the bar.
QColor ZrWinTitleBarPrivate::fallbackBackground() const
{
    if (sheetFacts().barNamed)
        return QColor();
    const QColor text = textColour();
    const QColor own = q->palette().color(QPalette::Active, QPalette::Window);
    if (own.alpha() == 255 && contrast(text, own) >= legibleContrast)
        return own;
    if (QWidget *top = q->window(); top != q) {
        const QColor window = top->palette().color(QPalette::Active, QPalette::Window);
        if (window.alpha() == 255 && contrast(text, window) >= legibleContrast)
            return window;
    }
    return luminance(text) > 0.4 ? QColor(0x30, 0x30, 0x30) : QColor(0xf0, 0xf0, 0xf0);
}

// A skin that gives a button no image (an outside sheet knows nothing of the title
// bar) would leave it a blank square: such a button shows the style's own title-bar
// glyph instead, in the caption's colour so that it reads on the bar, and the menu
// button the window's icon. Only rules that name the button count (see
// objectNamesGivenImages). An icon the sheet sets (qproperty-icon) is the button's
// own and stays, unless it could not be read.
void ZrWinTitleBarPrivate::updateFallbackIcons()
{
    struct Fallback
    {
        QToolButton *button;
        QStyle::StandardPixmap icon;
    };
    const Fallback fallbacks[] = {
        {btnMenu, QStyle::SP_TitleBarMenuButton},      {btnMinimize, QStyle::SP_TitleBarMinButton},
        {btnRestore, QStyle::SP_TitleBarNormalButton}, {btnMaximize, QStyle::SP_TitleBarMaxButton},
        {btnClose, QStyle::SP_TitleBarCloseButton},
    };
    const SheetFacts &facts = sheetFacts();
    lblAppTitle->ensurePolished();
    const QColor text = textColour();
    for (const Fallback &fallback : fallbacks) {
        QToolButton *button = fallback.button;
        const QString name = button->objectName();
        const bool ours = fallbackKeys.value(button, -1) == button->icon().cacheKey();
        const bool drawnBySheet = facts.imaged.contains(name);
        const bool iconBySheet = facts.iconed.contains(name);
        // An icon of a file that cannot be read is no null icon, but draws nothing.
        const bool iconShows = !button->icon().pixmap(button->iconSize()).isNull();
        if (drawnBySheet || (iconBySheet && !ours && iconShows)) {
            if (ours)
                button->setIcon(QIcon());
            fallbackKeys.remove(button);
            continue;
        }
        const QSize size = button->iconSize();
        const qreal ratio = button->devicePixelRatioF();
        QIcon icon;
        if (button == btnMenu) {
            const QIcon windowIcon = window ? window->windowIcon() : QApplication::windowIcon();
            icon = !windowIcon.isNull() ? windowIcon : menuGlyph(text, size, ratio);
        } else {
            icon = inColour(q->style()->standardIcon(fallback.icon, nullptr, button), text, size, ratio);
        }
        button->setIcon(icon);
        fallbackKeys.insert(button, button->icon().cacheKey());
    }
    q->update();
}

// The framework itself only ever stores its menu and runs it from onSysMenuShow(),
// and then the menu button stands apart from the group. An application that turns
// the button into a real tool-button menu (QToolButton::setMenu on "btnMenu") makes
// it part of the caption's button row, so it joins the group when shown.
bool ZrWinTitleBarPrivate::menuButtonJoins() const
{
    return btnMenu->menu() && btnMenu->isVisibleTo(q);
}

ZrWinTitleBar::ZrWinTitleBar(QWidget *parent)
    : QFrame(parent)
    , d(new ZrWinTitleBarPrivate(this))
{
    d->setupForm();
    d->iconClickTimer = new QTimer(this);
    d->iconClickTimer->setObjectName(QStringLiteral("zrIconClickTimer"));
    d->iconClickTimer->setSingleShot(true);
    connect(d->iconClickTimer, &QTimer::timeout, this, &ZrWinTitleBar::onAppIconClicked);

    if (!Framework::isAboutIcnShow())
        d->lblAppIcon->hide();
    setTitleAlign(TitleAlign_Left);
    setSysBtnAlign(SysBtnAlign_Middle);
    d->btnMenu->hide();
    // The sheet reaches the buttons and the caption when they are polished, and sets
    // icons and colours then: the fallbacks follow.
    installEventFilter(this);
    d->lblAppTitle->installEventFilter(this);
    for (QToolButton *button : {d->btnMenu, d->btnMinimize, d->btnRestore, d->btnMaximize, d->btnClose})
        button->installEventFilter(this);
    d->updateFallbackIcons();
}

ZrWinTitleBar::~ZrWinTitleBar() = default;

bool ZrWinTitleBar::attachWindow(QWidget *window)
{
    if (d->window || !window)
        return false;
    d->window = window;

    connect(this, &ZrWinTitleBar::sig_windowMinimize, window, &QWidget::showMinimized);
    connect(this, &ZrWinTitleBar::sig_windowRestore, window, &QWidget::showNormal);
    connect(this, &ZrWinTitleBar::sig_windowMaximize, window, &QWidget::showMaximized);
    connect(this, &ZrWinTitleBar::sig_windowClose, window, &QWidget::close);

    // Only the framework's bases declare these signals; other windows never notify.
    const QMetaObject *meta = window->metaObject();
    if (meta->indexOfSignal("windowFlagsChanged(int)") >= 0)
        connect(window, SIGNAL(windowFlagsChanged(int)), this, SLOT(onTopWindowFlagsChanged(int)));
    if (meta->indexOfSignal("windowFlagsExChanged(int)") >= 0)
        connect(window, SIGNAL(windowFlagsExChanged(int)), this, SLOT(onTopWindowFlagsExChanged(int)));

    onTopWindowFlagsChanged(window->property("windowFlags").toInt());
    d->btnClose->setEnabled(!(window->property("windowFlagsEx").toInt() & disableCloseFlagEx));

    window->installEventFilter(this);

    // Alt+Space opens the window menu, as on a native caption.
    auto *menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), window);
    menuKey->setObjectName(QLatin1String(windowMenuShortcutName));
    WindowMenuKeyGuard::install();
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] { showSystemMenu(QPoint(0, height())); });

    d->lblAppTitle->setText(window->windowTitle());
    setTitleIcon(window->windowIcon());
    d->updateFallbackIcons();
    return true;
}

void ZrWinTitleBar::setMenuButtonMenu(QMenu *menu)
{
    // An empty menu counts as none. Hiding the button does not forget a menu stored by an earlier
    // call.
    if (!menu || menu->isEmpty()) {
        d->btnMenu->hide();
    } else {
        d->menu = menu;
        // Unique, so that a repeated call does not run the menu twice per click.
        connect(d->btnMenu, &QToolButton::clicked, this, &ZrWinTitleBar::onSysMenuShow, Qt::UniqueConnection);
        connect(menu, &QMenu::aboutToHide, this, &ZrWinTitleBar::onSysMenuHide, Qt::UniqueConnection);
        d->btnMenu->show();
    }
    // Comes after show() or hide(), because menuButtonJoins() depends on the button's visibility.
    updateButtonSkinFlags();
}

void ZrWinTitleBar::setTitleIcon(const QIcon &icon)
{
    d->icon = icon;
    // The cast truncates: a factor of 1.25 gives 20 pixels, and 1.1 gives 17 rather than 17.6. A
    // null icon yields a null pixmap, which clears the label.
    const int side = int(16 * ZrResourceMgr::getZoomDPI());
    d->lblAppIcon->setPixmap(icon.pixmap(side, side, QIcon::Normal, QIcon::Off));
}

void ZrWinTitleBar::updateButtonSkinFlags()
{
    const int flags = d->window ? d->window->property("windowFlags").toInt() : 0;
    const bool spaceStyle = d->window && d->window->property("SysBtnSpaceStyle").toBool();
    const bool joins = d->menuButtonJoins();
    const bool hasMin = flags & minimizeHint;
    const bool hasMax = flags & maximizeHint;
    const bool hasClose = flags & closeHint;

    const auto write = [this](const char *menu, const char *minimize, const char *maximize,
                              const char *close) {
        if (menu)
            setStyleProperty(d->btnMenu, skinFlagProperty, QLatin1String(menu));
        setStyleProperty(d->btnMinimize, skinFlagProperty, QLatin1String(minimize));
        setStyleProperty(d->btnMaximize, skinFlagProperty, QLatin1String(maximize));
        setStyleProperty(d->btnRestore, skinFlagProperty, QLatin1String(maximize));
        setStyleProperty(d->btnClose, skinFlagProperty, QLatin1String(close));
    };

    // The menu button opens the group here, so the others can only be in the middle or last. With
    // minimise and close but no maximise, the values are 2, 0, 0, 1; the 0 on the hidden maximise
    // button has no visible effect.
    if (joins && !spaceStyle) {
        if (hasClose)
            write("2", "0", "0", "1");
        else if (hasMax)
            write("2", "0", "1", "");
        else if (hasMin)
            write("2", "1", "", "");
        else
            write("3", "", "", "");
        return;
    }

    // The pair with close must be tested before the pair with maximise: with all three hints, the
    // second branch would mark maximise as last and leave close outside the group. As it is,
    // minimise gets 2, maximise 0 and close 1.
    if (hasMin && hasClose)
        write("", "2", "0", "1");
    else if (hasMin && hasMax)
        write("", "2", "1", "");
    else if (hasMin)
        write("", "3", "", "");
    else if (hasMax && hasClose)
        write("", "", "2", "1");
    else if (hasMax)
        write("", "", "3", "");
    else if (hasClose)
        write("", "", "", "3");
    // In the spaced style the menu button stands apart even when it joins, so it is marked alone
    // instead of first.
    if (spaceStyle)
        setStyleProperty(d->btnMenu, skinFlagProperty, joins ? QStringLiteral("3") : QString());
}

void ZrWinTitleBar::showSystemMenu(const QPoint &pos)
{
    if (!d->window)
        return;
    QWidget *top = d->window->window();
    if (!top->windowFlags().testFlag(Qt::WindowSystemMenuHint))
        return;
    const ZrPrivate::SystemMenuState state =
        ZrPrivate::systemMenuStateFor(top->windowState(), top->windowFlags());
    const QPoint globalPos = mapToGlobal(QPoint(qMax(pos.x(), 0), qMax(pos.y(), 0)));
    QPointer<QWidget> guard(top);
    const ZrPrivate::SystemCommand command = ZrPrivate::windowSystem().runSystemMenu(top, globalPos, state);
    const bool moveOrSize =
        command == ZrPrivate::SystemCommand::Move || command == ZrPrivate::SystemCommand::Size;
    if (!guard || !moveOrSize)
        return;
    QPointer<ZrWidgetFrame> frame = top->findChild<ZrWidgetFrame *>(QString(), Qt::FindDirectChildrenOnly);
    if (!frame)
        return;
    const ZrWidgetFrame::DragMode mode =
        command == ZrPrivate::SystemCommand::Move ? ZrWidgetFrame::DragMove : ZrWidgetFrame::DragBottomRight;
    // Where only a held button starts a move, the window's next press does.
    if (ZrPrivate::windowSystem().systemMoveNeedsButton()) {
        frame->armDrag(mode);
        return;
    }
    // Where the window system ignores the request, the frame moves or sizes the
    // window from the keyboard itself.
    ZrPrivate::windowSystem().watchKeyboardMoveResize(top, [frame, mode](bool started) {
        if (!started && frame)
            frame->startKeyboardDrag(mode);
    });
}

ZrWinTitleBar::TitleAlign ZrWinTitleBar::titleAlign() const
{
    return d->titleAlign;
}

void ZrWinTitleBar::setTitleAlign(TitleAlign align)
{
    if (align == d->titleAlign)
        return;
    d->titleAlign = align;
    // Both spacers go back first, left before right, and then the unwanted one is removed. From
    // left-aligned (icon, title, right spacer, buttons), restoring the left spacer moves the right
    // one to index 3, where it belongs. Restoring the right one first would move it from 2 to 3,
    // behind the buttons.
    placeSpacer(d->titleHLayout, d->leftSpacer, 0);
    placeSpacer(d->titleHLayout, d->rightSpacer, 3);
    switch (align) {
    case TitleAlign_Center:
        break;
    case TitleAlign_Right:
        removeSpacer(d->titleHLayout, d->rightSpacer);
        break;
    // Left alignment, and also the fallback for Undef or a number outside the enum.
    default:
        removeSpacer(d->titleHLayout, d->leftSpacer);
        break;
    }
    d->titleHLayout->invalidate();
    d->titleHLayout->update();
}

ZrWinTitleBar::SysBtnAlign ZrWinTitleBar::sysBtnAlign() const
{
    return d->sysBtnAlign;
}

void ZrWinTitleBar::setSysBtnAlign(SysBtnAlign align)
{
    if (align == d->sysBtnAlign)
        return;
    d->sysBtnAlign = align;
    // Same scheme as setTitleAlign(): from bottom-aligned (top spacer, row) to top, the bottom
    // spacer returns at 2 and the top one is taken out, leaving row, bottom spacer. A value other
    // than top or bottom keeps both and centres the row.
    placeSpacer(d->sysBtnVLayout, d->topSpacer, 0);
    placeSpacer(d->sysBtnVLayout, d->bottomSpacer, 2);
    if (align == SysBtnAlign_Top)
        removeSpacer(d->sysBtnVLayout, d->topSpacer);
    else if (align == SysBtnAlign_Bottom)
        removeSpacer(d->sysBtnVLayout, d->bottomSpacer);
    d->sysBtnVLayout->invalidate();
    d->titleHLayout->update();
}

QString ZrWinTitleBar::title() const
{
    return d->lblAppTitle->text();
}

void ZrWinTitleBar::setTitle(const QString &title)
{
    d->lblAppTitle->setText(title);
}

QString ZrWinTitleBar::iconPath() const
{
    return d->iconPath;
}

void ZrWinTitleBar::setIconPath(const QString &path)
{
    d->iconPath = path;
    // Shown at the file's own size, unlike setTitleIcon(), which scales by the screen factor. A
    // path that does not load gives a null pixmap and so an empty label.
    d->lblAppIcon->setPixmap(QPixmap(path));
}

// Whether the icon is shown by the bar, independent of whether the bar itself is
// on screen yet (style sheets set and read this before the window is shown).
bool ZrWinTitleBar::showIcon() const
{
    return d->lblAppIcon->isVisibleTo(this);
}

void ZrWinTitleBar::setShowIcon(bool show)
{
    d->lblAppIcon->setVisible(show);
}

void ZrWinTitleBar::updateButtonsState()
{
    // Without the maximise hint neither button is touched, so a resize cannot bring back what
    // onTopWindowFlagsChanged() hid. An unattached bar also returns here.
    if (!(d->windowFlags() & maximizeHint))
        return;
    const bool maximized = d->window->isMaximized();
    d->btnRestore->setVisible(maximized);
    d->btnMaximize->setVisible(!maximized);
}

void ZrWinTitleBar::onAppIconClicked()
{
    if (d->iconDoubleClicked) {
        d->iconDoubleClicked = false;
        return;
    }
    showSystemMenu(QPoint(0, height()));
}

void ZrWinTitleBar::onSysMenuShow()
{
    if (!d->menu) {
        // The click toggled the checkable button; no menu will hide and uncheck it.
        d->btnMenu->setChecked(false);
        return;
    }
    d->btnMenu->setChecked(true);
    // Just below the button, wherever the bar sits in its window.
    d->menu->exec(d->btnMenu->mapToGlobal(QPoint(0, d->btnMenu->height())));
}

void ZrWinTitleBar::onSysMenuHide()
{
    d->btnMenu->setChecked(false);
}

void ZrWinTitleBar::on_btnMinimize_clicked()
{
    Q_EMIT sig_windowMinimize();
    updateButtonsState();
}

void ZrWinTitleBar::on_btnRestore_clicked()
{
    Q_EMIT sig_windowRestore();
    updateButtonsState();
}

void ZrWinTitleBar::on_btnMaximize_clicked()
{
    // The signal comes first: the window slot connected to it runs directly, so
    // updateButtonsState() already sees the new window state. Changes made elsewhere arrive
    // through eventFilter().
    Q_EMIT sig_windowMaximize();
    updateButtonsState();
}

void ZrWinTitleBar::on_btnClose_clicked()
{
    Q_EMIT sig_windowClose();
    updateButtonsState();
}

void ZrWinTitleBar::onTopWindowFlagsChanged(int flag)
{
    d->btnMinimize->setVisible(flag & minimizeHint);
    if (flag & maximizeHint) {
        const bool maximized = d->window && d->window->isMaximized();
        d->btnRestore->setVisible(maximized);
        d->btnMaximize->setVisible(!maximized);
    } else {
        d->btnRestore->hide();
        d->btnMaximize->hide();
    }
    d->btnClose->setVisible(flag & closeHint);
    // Reads the window's "windowFlags" property, not `flag`, so a window has to update the
    // property before it emits windowFlagsChanged(int).
    updateButtonSkinFlags();
    setStyleProperty(d->btnClose, singleButtonProperty,
                     (flag & (minimizeHint | maximizeHint)) ? QString() : QStringLiteral("1"));
}

void ZrWinTitleBar::onTopWindowFlagsExChanged(int flag)
{
    if (d->window)
        d->btnClose->setEnabled(!(flag & disableCloseFlagEx));
}

bool ZrWinTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Paint) {
        // Under the frame's own drawing: the background of a bar the sheet leaves alone.
        const QColor background = d->fallbackBackground();
        if (background.isValid()) {
            QPainter painter(this);
            painter.fillRect(rect(), background);
        }
        return false;
    }
    if (watched != this && watched != d->window && !d->updatingIcons) {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
            d->updatingIcons = true;
            d->updateFallbackIcons();
            d->updatingIcons = false;
            break;
        default:
            break;
        }
    }
    if (d->window && watched == d->window) {
        switch (event->type()) {
        case QEvent::Resize:
        // Without a window manager a frameless window keeps its size when
        // maximised, so the state change alone must swap the buttons too.
        case QEvent::WindowStateChange:
            updateButtonsState();
            break;
        case QEvent::WindowTitleChange: {
            d->lblAppTitle->setText(d->window->windowTitle());
            // A frameless window has no caption of the window system's to read it out.
            QAccessibleEvent renamed(d->window, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
            break;
        }
        case QEvent::WindowIconChange:
            setTitleIcon(d->window->windowIcon());
            d->updateFallbackIcons();
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ZrWinTitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && d->inAppIcon(event->position().toPoint())) {
        // Waits past the double-click interval, so that a second click can still turn the action
        // into a close: with an interval of 400 ms the menu opens after 500 ms.
        d->iconClickTimer->start(ZrPrivate::platform().doubleClickInterval() + 100);
        event->accept();
        return;
    }
    // Ignored, so that the press reaches the window and its frame moves it.
    QFrame::mousePressEvent(event);
}

void ZrWinTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        showSystemMenu(event->position().toPoint());
        event->accept();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void ZrWinTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int flags = d->windowFlags();
    // An icon without the close hint ends the chain here: the maximise branch belongs to the rest
    // of the bar, so double-clicking such an icon leaves the window as it is.
    if (d->inAppIcon(event->position().toPoint())) {
        if (flags & closeHint) {
            // Set before the signal, because a window that asks for confirmation in its
            // closeEvent() runs an event loop in which the icon timer can already fire.
            d->iconDoubleClicked = true;
            Q_EMIT sig_windowClose();
            updateButtonsState();
            event->accept();
            return;
        }
    } else if (flags & maximizeHint) {
        if (d->window->isMaximized())
            Q_EMIT sig_windowRestore();
        else
            Q_EMIT sig_windowMaximize();
        updateButtonsState();
    }
    // QWidget's own double-click handling would call our mousePressEvent again and
    // start a second icon timer; a plain press is what it amounts to: ignored.
    QFrame::mousePressEvent(event);
}

void ZrWinTitleBar::changeEvent(QEvent *event)
{
    // A style change covers new style sheets as well, which is when a button may gain or lose its
    // skin image.
    if (event->type() == QEvent::LanguageChange)
        d->retranslateUi();
    else if (event->type() == QEvent::StyleChange)
        d->updateFallbackIcons();
    QFrame::changeEvent(event);
}
