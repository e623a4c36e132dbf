#include "waitinganimation_p.h"

#include "accessiblewidgets_p.h"

#include <QLabel>
#include <QMovie>

namespace ZrPrivate {

WaitingAnimation::WaitingAnimation(QLabel *label)
    : m_label(label)
{
    ZrPrivate::markAsWaitingAnimation(label);
}

WaitingAnimation::~WaitingAnimation()
{
    stop();
}

void WaitingAnimation::setPath(const QString &path, const QSize &size)
{
    m_path = path;
    stop();
    m_movie = std::make_unique<QMovie>(path);
    start(size);
}

void WaitingAnimation::resize(const QSize &size)
{
    if (!m_movie)
        return;
    m_movie->stop();
    m_label->setMovie(nullptr);
    start(size);
}

void WaitingAnimation::stop()
{
    if (!m_movie)
        return;
    m_movie->stop();
    m_label->setMovie(nullptr);
    m_movie.reset();
}

void WaitingAnimation::start(const QSize &size)
{
    m_movie->setScaledSize(size);
    m_label->setMovie(m_movie.get());
    m_movie->start();
}

} // namespace ZrPrivate
