/*
 * Shows an animation in a dialog that refuses to close until the application asks. done(),
 * accept(), reject() and closeEvent() all test closeRequested, which closeDialog() alone sets. The
 * image path and size changes go to a WaitingAnimation that draws on a label covering the whole
 * dialog.
 */
#include "ZrWaitingWidget.h"

#include "waitinganimation_p.h"

#include <QCloseEvent>
#include <QLabel>
#include <QResizeEvent>

class ZrWaitingWidgetPrivate
{
public:
    explicit ZrWaitingWidgetPrivate(QLabel *label)
        : labelMovie(label)
        , animation(label)
    { }
    // Owned by the dialog as its Qt parent, not by this class.
    QLabel *const labelMovie;
    ZrPrivate::WaitingAnimation animation;
    bool closeRequested = false;
};

ZrWaitingWidget::ZrWaitingWidget(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , d(new ZrWaitingWidgetPrivate(new QLabel(this)))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZrWaitingWidget"));
    resize(100, 100);
    d->labelMovie->setObjectName(QStringLiteral("labelMovie"));
    d->labelMovie->lower();
    // A hidden widget gets its resize event only when shown, so the label is sized by hand here.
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
    // Must precede accept(), which would otherwise do nothing. The flag is never reset, so later
    // close requests pass too.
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
