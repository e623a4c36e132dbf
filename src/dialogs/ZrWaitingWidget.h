#ifndef ZRWAITINGWIDGET_H
#define ZRWAITINGWIDGET_H

#include "framework_export.h"

#include <QDialog>

#include <memory>

class ZrWaitingWidgetPrivate;

/**
 * A frameless dialog that only plays an animation (any format QMovie reads) scaled
 * to fill it, while the application works. The user cannot close it: Escape, the
 * window system's close request and reject() leave it open; the application ends
 * it with closeDialog(), which accepts it.
 *
 * The animation is the property `waitingImage`, which a skin can set with
 * `qproperty-waitingImage` (object name "ZrWaitingWidget", the label "labelMovie").
 *
 * Where the window system shows translucent windows, a skin's transparent
 * background lets the desktop show around the animation. Where it does not (an X
 * server without a compositing manager), a background that is not opaque is
 * painted over with an opaque colour: the dialog's palette colour if opaque, else
 * its parent window's, else the application palette's.
 */
class FRAMEWORK_EXPORT ZrWaitingWidget : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString waitingImage READ waitingImage WRITE setWaitingImage)

public:
    explicit ZrWaitingWidget(QWidget *parent = nullptr);
    ~ZrWaitingWidget() override;

    QString waitingImage() const;
    /// Replaces the animation and starts it from its first frame, even for the same path.
    void setWaitingImage(const QString &path);

    /// Allows closing from now on, then accepts.
    void closeDialog();

public Q_SLOTS:
    // Each does nothing until closeDialog() has been called.
    void done(int result) override;
    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(ZrWaitingWidget)
    std::unique_ptr<ZrWaitingWidgetPrivate> const d;
};

#endif
