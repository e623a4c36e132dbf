#include "ZrWinMenuBarEx.h"

#include "stylesheetimages_p.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPointer>
#include <QSpacerItem>

#include <functional>

namespace {

// Calls `changed` after each style change of the widget it watches.
class StyleFollower : public QObject
{
public:
    StyleFollower(QWidget *watched, std::function<void()> changed)
        : QObject(watched)
        , m_changed(std::move(changed))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            m_changed();
        return false;
    }

private:
    std::function<void()> m_changed;
};

// Each container holds one widget in a tight vertical layout of its own.
void placeAlone(QWidget *container, QWidget *widget)
{
    widget->setParent(container);
    auto *layout = qobject_cast<QBoxLayout *>(container->layout());
    if (!layout) {
        // Created on the first call only, since a widget takes one layout; a second widget for the
        // same container would be appended below the first.
        layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    layout->addWidget(widget);
}

} // namespace

class ZrWinMenuBarExPrivate
{
public:
    void updateContentPolicy();

    ZrWinMenuBarEx *q = nullptr;
    QWidget *menuBarContainer = nullptr;
    QWidget *userWndContainer = nullptr;
    QPointer<QWidget> content;
};

// A skin that styles the row keeps the menu bar at its size hint, so that the row's
// free space stays between it and the user widget. A sheet that knows nothing of the
// row (an outside sheet styles every QMenuBar) would leave a strip of the menu bar's
// background that stops after its last menu: there the menu bar takes the row.
void ZrWinMenuBarExPrivate::updateContentPolicy()
{
    if (!content)
        return;
    const QString sheet = ZrPrivate::sheetReaching(q);
    // Without any sheet the style draws the menu bar and the row alike.
    const bool rowStyled = sheet.trimmed().isEmpty()
        || ZrPrivate::sheetNamesAny(sheet,
                                    {QStringLiteral("ZrWinMenuBarEx"), QStringLiteral("#ZrWinMenuBarEx"),
                                     QStringLiteral("#frmMenuBar"), QStringLiteral("#") + q->objectName()});
    const QSizePolicy::Policy horizontal = rowStyled ? QSizePolicy::Fixed : QSizePolicy::Expanding;
    if (content->sizePolicy().horizontalPolicy() == horizontal)
        return;
    content->setSizePolicy(horizontal, QSizePolicy::Fixed);
    // The free space goes to the container, not to the spacer beside it.
    if (auto *row = qobject_cast<QBoxLayout *>(q->layout()))
        row->setStretchFactor(menuBarContainer, rowStyled ? 0 : 1);
}

ZrWinMenuBarEx::ZrWinMenuBarEx(QWidget *parent)
    : QFrame(parent)
    , d(new ZrWinMenuBarExPrivate)
{
    d->q = this;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZrWinMenuBarEx"));
    resize(189, 21);

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    d->menuBarContainer = new QWidget(this);
    d->menuBarContainer->setObjectName(QStringLiteral("menuBarContainer"));
    d->menuBarContainer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(d->menuBarContainer);

    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    d->userWndContainer = new QWidget(this);
    d->userWndContainer->setObjectName(QStringLiteral("userWndContainer"));
    layout->addWidget(d->userWndContainer);
    new StyleFollower(this, [this] { d->updateContentPolicy(); });
}

ZrWinMenuBarEx::~ZrWinMenuBarEx() = default;

void ZrWinMenuBarEx::setMenuBarContent(QWidget *widget)
{
    if (!widget)
        return;
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    placeAlone(d->menuBarContainer, widget);
    d->content = widget;
    d->updateContentPolicy();
}

void ZrWinMenuBarEx::setUserWidget(QWidget *widget)
{
    if (!widget)
        return;
    placeAlone(d->userWndContainer, widget);
}
