#ifndef FRAMEWORK_WAITINGANIMATION_P_H
#define FRAMEWORK_WAITINGANIMATION_P_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QBuffer;
class QLabel;
class QMovie;
class QSize;

namespace ZrPrivate {

// The animation the two waiting indicators play: a movie stretched to a size,
// shown by a label, restarted from its first frame whenever it is replaced or resized.
// The file is read once, when the path is set; the movie plays from that copy. It
// runs only while the label is visible: hidden (a page not shown, a window
// minimised) it is paused and costs no timer events.
class WaitingAnimation : public QObject
{
    Q_OBJECT

public:
    explicit WaitingAnimation(QLabel *label);
    ~WaitingAnimation() override;

    QString path() const { return m_path; }
    // A new movie for `path` (format from the file; an unreadable one shows nothing).
    void setPath(const QString &path, const QSize &size);
    // Without a movie nothing happens.
    void resize(const QSize &size);
    QMovie *movie() const { return m_movie.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stop();
    void start(const QSize &size);

    QLabel *const m_label;
    QString m_path;
    QByteArray m_data;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QMovie> m_movie;
};

} // namespace ZrPrivate

#endif
