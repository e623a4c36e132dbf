#ifndef FRAMEWORK_WAITINGANIMATION_P_H
#define FRAMEWORK_WAITINGANIMATION_P_H

#include <QString>

#include <memory>

class QLabel;
class QMovie;
class QSize;

namespace ZrPrivate {

// The animation the two waiting indicators play: a movie stretched to a size,
// shown by a label, restarted from its first frame whenever it is replaced or resized.
class WaitingAnimation
{
public:
    explicit WaitingAnimation(QLabel *label);
    ~WaitingAnimation();

    QString path() const { return m_path; }
    // A new movie for `path` (format from the file; an unreadable one shows nothing).
    void setPath(const QString &path, const QSize &size);
    // Without a movie nothing happens.
    void resize(const QSize &size);
    QMovie *movie() const { return m_movie.get(); }

private:
    void stop();
    void start(const QSize &size);

    QLabel *const m_label;
    QString m_path;
    std::unique_ptr<QMovie> m_movie;
};

} // namespace ZrPrivate

#endif
