#ifndef ZRBACKGROUNDWIDGET_H
#define ZRBACKGROUNDWIDGET_H

#include "framework_export.h"

#include <QFrame>
#include <QRect>

#include <memory>

class ZrBackgroundWidgetPrivate;

/**
 * A frame named "zrBackgroundFrame" that covers its parent and stays below all of
 * the parent's other children, so that a skin paints a framed window's whole
 * background through this one object name.
 */
class FRAMEWORK_EXPORT ZrBackgroundWidget : public QFrame
{
    Q_OBJECT

public:
    /// With a parent, follows the parent's size from now on.
    explicit ZrBackgroundWidget(QWidget *parent);
    ~ZrBackgroundWidget() override;

public Q_SLOTS:
    /// Places the frame at `rcParent` (parent coordinates) and below its siblings.
    void updateOnParentSize(QRect rcParent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(ZrBackgroundWidget)
    std::unique_ptr<ZrBackgroundWidgetPrivate> const d;
};

#endif
