/*
 * Keeps a waiting dialog open until the application ends it, and sizes and paints what it shows.
 * One flag, set in closeDialog(), gates closing: done(), accept(), reject() and the close event
 * each test it before passing to QDialog. A resize is handed on to the label and to the animation.
 * Painting depends on the translucency found in the constructor.
 */
#include "ZrWaitingWidget.h"

#include "windowsystem_p.h"
#include "waitinganimation_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOption>

class ZrWaitingWidgetPrivate
{
public:
    explicit ZrWaitingWidgetPrivate(QLabel *label)
        : labelMovie(label)
        , animation(label)
    { }
    QLabel *const labelMovie;
    QColor opaqueBackground(const QWidget *dialog) const;

    ZrPrivate::WaitingAnimation animation;
    bool closeRequested = false;
    bool translucent = false;
};

// Takes the first window colour that is fully opaque. With alpha 0 in the dialog's palette and 255
// in the parent window's, the parent's colour comes back; if neither is opaque, the application's
// colour has its alpha forced to 255, so the result always covers what lies below.
QColor ZrWaitingWidgetPrivate::opaqueBackground(const QWidget *dialog) const
{
    QColor colour = dialog->palette().color(QPalette::Active, QPalette::Window);
    if (colour.alpha() == 255)
        return colour;
    if (const QWidget *parent = dialog->parentWidget()) {
        const QColor window = parent->window()->palette().color(QPalette::Active, QPalette::Window);
        if (window.alpha() == 255)
            return window;
    }
    colour = QApplication::palette().color(QPalette::Active, QPalette::Window);
    colour.setAlpha(255);
    return colour;
}

ZrWaitingWidget::ZrWaitingWidget(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , d(new ZrWaitingWidgetPrivate(new QLabel(this)))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZrWaitingWidget"));
    resize(100, 100);
    // Set before the window exists: it decides the kind of window asked for.
    d->translucent = ZrPrivate::translucentWindowsShown();
    setAttribute(Qt::WA_TranslucentBackground, d->translucent);
    d->labelMovie->setObjectName(QStringLiteral("labelMovie"));
    d->labelMovie->lower();
    // The resize above delivers its event when the dialog is first shown, so the label takes its
    // 100 by 100 rectangle here.
    d->labelMovie->setGeometry(rect());
}

ZrWaitingWidget::~ZrWaitingWidget() = default;

QString ZrWaitingWidget::waitingImage() const
{
    return d->animation.path();
}

void ZrWaitingWidget::setWaitingImage(const QString &path)
{
    d->animation.setPath(path, size());
}

void ZrWaitingWidget::closeDialog()
{
    // Must come before accept(): accept() and the done() that QDialog::accept() calls both test
    // the flag, and neither would go on without it.
    d->closeRequested = true;
    accept();
}

void ZrWaitingWidget::done(int result)
{
    if (d->closeRequested)
        QDialog::done(result);
}

void ZrWaitingWidget::accept()
{
    if (d->closeRequested)
        QDialog::accept();
}

void ZrWaitingWidget::reject()
{
    if (d->closeRequested)
        QDialog::reject();
}

void ZrWaitingWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // No layout manages the label, so it has to follow the dialog's size here.
    d->labelMovie->setGeometry(rect());
    d->animation.resize(event->size());
}

void ZrWaitingWidget::closeEvent(QCloseEvent *event)
{
    // The window system's close request (Alt+F4) is refused as well.
    if (d->closeRequested)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void ZrWaitingWidget::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
}

void ZrWaitingWidget::paintEvent(QPaintEvent *event)
{
    if (d->translucent) {
        // The toolkit fills no background in a translucent window: the skin's is drawn
        // here, as it stands (nothing for a transparent one).
        QStyleOption option;
        option.initFrom(this);
        QPainter painter(this);
        // PE_Widget is the primitive through which a style sheet draws a widget's own background.
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    } else if (!palette().brush(QPalette::Active, QPalette::Window).isOpaque()) {
        // Drawn over a background that would otherwise come out black.
        QPainter painter(this);
        painter.fillRect(rect(), d->opaqueBackground(this));
    }
    QDialog::paintEvent(event);
}
