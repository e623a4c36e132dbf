#include "waitinganimation_p.h"

#include "accessiblewidgets_p.h"

#include <QBuffer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMovie>

namespace ZrPrivate {

WaitingAnimation::WaitingAnimation(QLabel *label)
    : m_label(label)
{
    m_label->installEventFilter(this);
    ZrPrivate::markAsWaitingAnimation(label);
}

WaitingAnimation::~WaitingAnimation()
{
    m_label->removeEventFilter(this);
    stop();
}

void WaitingAnimation::setPath(const QString &path, const QSize &size)
{
    m_path = path;
    stop();
    // Read once: a movie on a file would open it again at the end of every loop.
    QFile file(path);
    m_data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    m_buffer = std::make_unique<QBuffer>(&m_data);
    m_buffer->open(QIODevice::ReadOnly);
    m_movie = std::make_unique<QMovie>(m_buffer.get());
    start(size);
}

void WaitingAnimation::resize(const QSize &size)
{
    if (!m_movie)
        return;
    // Keeps the loaded movie but restarts it at the new size.
    m_movie->stop();
    m_label->setMovie(nullptr);
    start(size);
}

bool WaitingAnimation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label && m_movie) {
        if (event->type() == QEvent::Show) {
            if (m_movie->state() == QMovie::Paused)
                m_movie->setPaused(false);
            else if (m_movie->state() == QMovie::NotRunning)
                m_movie->start();
        } else if (event->type() == QEvent::Hide && m_movie->state() == QMovie::Running) {
            m_movie->setPaused(true);
        }
    }
    return QObject::eventFilter(watched, event);
}

void WaitingAnimation::stop()
{
    if (!m_movie)
        return;
    m_movie->stop();
    m_label->setMovie(nullptr);
    m_movie.reset();
    m_buffer.reset();
}

void WaitingAnimation::start(const QSize &size)
{
    // A movie played from memory starts over from the data's beginning.
    m_buffer->seek(0);
    m_movie->setScaledSize(size);
    m_label->setMovie(m_movie.get());
    // A hidden label starts it when it is shown.
    if (m_label->isVisible())
        m_movie->start();
}

} // namespace ZrPrivate
