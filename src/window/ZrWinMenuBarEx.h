#ifndef ZRWINMENUBAREX_H
#define ZRWINMENUBAREX_H

#include "framework_export.h"

#include <QFrame>

#include <memory>

class ZrWinMenuBarExPrivate;

/**
 * The row under the caption of an extended title bar: the application's menu bar
 * at the left, free space, and a widget of the application's own at the right.
 * Each container takes one widget: call each setter at most once.
 */
class FRAMEWORK_EXPORT ZrWinMenuBarEx : public QFrame
{
    Q_OBJECT

public:
    explicit ZrWinMenuBarEx(QWidget *parent);
    ~ZrWinMenuBarEx() override;

    /// Places `widget` (typically a QMenuBar) at the left at its size hint.
    void setMenuBarContent(QWidget *widget);
    /// Places `widget` at the right, keeping its size policy.
    void setUserWidget(QWidget *widget);

private:
    Q_DISABLE_COPY(ZrWinMenuBarEx)
    std::unique_ptr<ZrWinMenuBarExPrivate> const d;
};

#endif
