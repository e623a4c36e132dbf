/*
 * A label that hands its image path and each new size to a WaitingAnimation, which is tied to the
 * label itself.
 */
#include "ZrWaitingBar.h"

#include "waitinganimation_p.h"

#include <QResizeEvent>

class ZrWaitingBarPrivate
{
public:
    explicit ZrWaitingBarPrivate(QLabel *label)
        : animation(label)
    { }
    ZrPrivate::WaitingAnimation animation;
};

ZrWaitingBar::ZrWaitingBar(QWidget *parent)
    : QLabel(parent)
    , d(new ZrWaitingBarPrivate(this))
{ }

// The private object goes before the QLabel base, so the animation never outlives its label.
ZrWaitingBar::~ZrWaitingBar() = default;

QString ZrWaitingBar::movieImage() const
{
    return d->animation.path();
}

void ZrWaitingBar::setMovieImage(const QString &path)
{
    d->animation.setPath(path, size());
}

void ZrWaitingBar::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    d->animation.resize(event->size());
}
