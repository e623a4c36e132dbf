#ifndef ZRWAITINGBAR_H
#define ZRWAITINGBAR_H

#include "framework_export.h"

#include <QLabel>

#include <memory>

class ZrWaitingBarPrivate;

/**
 * A label that plays an animation (any format QMovie reads) stretched to its own
 * size, restarting it after every resize. The animation is the property
 * `movieImage`, which a skin can set with `qproperty-movieImage`.
 */
class FRAMEWORK_EXPORT ZrWaitingBar : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString movieImage READ movieImage WRITE setMovieImage)

public:
    explicit ZrWaitingBar(QWidget *parent = nullptr);
    ~ZrWaitingBar() override;

    QString movieImage() const;
    /// Replaces the animation and starts it from its first frame, even for the same path.
    void setMovieImage(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Q_DISABLE_COPY(ZrWaitingBar)
    std::unique_ptr<ZrWaitingBarPrivate> const d;
};

#endif
