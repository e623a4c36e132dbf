#include "sheetswitch_p.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace ZrPrivate {

namespace {

enum Change : unsigned char { FontChanged = 1, PaletteChanged = 2, StyleChanged = 4, InOrder = 8 };

// Holds back the change notices widgets are sent while installed and remembers, for
// each widget, which kinds it was sent.
class HeldChanges : public QObject
{
public:
    explicit HeldChanges(QApplication *application)
        : m_application(application)
    {
        m_application->installEventFilter(this);
    }
    ~HeldChanges() override { m_application->removeEventFilter(this); }

    // Stops holding and sends each widget one notice of each kind it missed, the
    // font's first, then the palette's, then the style's, as a restyle sends them;
    // windows before what lies inside them, parents before children.
    void deliver()
    {
        m_application->removeEventFilter(this);
        std::vector<QPointer<QWidget>> order;
        order.reserve(size_t(m_held.size()));
        // Every widget lies in the tree of a window without a parent; a held widget
        // found in none has been deleted.
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (!window->parentWidget())
                collect(window, order);
        }
        for (const QPointer<QWidget> &widget : order) {
            if (!widget)
                continue; // deleted by an earlier widget's reaction
            const unsigned char kinds = std::exchange(m_held[widget.data()], InOrder);
            send(widget, kinds, FontChanged, QEvent::FontChange);
            send(widget, kinds, PaletteChanged, QEvent::PaletteChange);
            send(widget, kinds, StyleChanged, QEvent::StyleChange);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        unsigned char kind = 0;
        switch (event->type()) {
        case QEvent::FontChange:
            kind = FontChanged;
            break;
        case QEvent::PaletteChange:
            kind = PaletteChanged;
            break;
        case QEvent::StyleChange:
            kind = StyleChanged;
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType())
            return false;
        m_held[static_cast<QWidget *>(watched)] |= kind;
        return true;
    }

private:
    // Appends the held widgets of `widget`'s tree, `widget` first.
    void collect(QWidget *widget, std::vector<QPointer<QWidget>> &order)
    {
        const auto held = m_held.find(widget);
        if (held != m_held.end() && !(held.value() & InOrder)) {
            held.value() |= InOrder;
            order.emplace_back(widget);
        }
        for (QObject *child : widget->children()) {
            if (child->isWidgetType())
                collect(static_cast<QWidget *>(child), order);
        }
    }

    static void send(const QPointer<QWidget> &widget, unsigned char kinds, Change kind, QEvent::Type type)
    {
        if (!(kinds & kind) || !widget)
            return;
        QEvent event(type);
        QCoreApplication::sendEvent(widget, &event);
    }

    QApplication *const m_application;
    QHash<QWidget *, unsigned char> m_held;
};

} // namespace

void switchApplicationSheet(QApplication *application, const QString &sheet)
{
    if (application->styleSheet() == sheet)
        return;
    HeldChanges held(application);
    application->setStyleSheet(sheet);
    held.deliver();
}

} // namespace ZrPrivate
