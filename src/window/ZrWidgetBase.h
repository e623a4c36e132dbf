#ifndef ZRWIDGETBASE_H
#define ZRWIDGETBASE_H

#include "framework_export.h"

#include <QWidget>

#include <memory>

class QMenu;
class QMenuBar;
class ZrBackgroundWidget;
class ZrWidgetFrame;
class ZrWidgetBasePrivate;

/**
 * The base of framed, skinned top-level widgets: frameless, with a background
 * frame a skin can paint ("zrBackgroundFrame"), the framework's title bar, edge
 * resizing and the skin's window mask, following skin and language changes.
 *
 * A derived widget builds its form in a QFrame named "zrWidgetExClient" holding a
 * QVBoxLayout, inside the widget's own QVBoxLayout, and calls
 * postCreateDerivedWidget() as the last step of its constructor.
 */
class FRAMEWORK_EXPORT ZrWidgetBase : public QWidget
{
    Q_OBJECT

public:
    /// A null `f` gives a frameless window with a close button.
    explicit ZrWidgetBase(QWidget *parent = nullptr, Qt::WindowFlags f = {});
    ~ZrWidgetBase() override;

    /// The extended window flags ("windowFlagsEx"); bit 0x1 disables the title
    /// bar's close button. 0 when never set.
    int windowFlagsEx() const;
    /// Stores the extended flags and emits windowFlagsExChanged(), changed or not.
    void setWindowFlagsEx(int flag);
    /// Applies `f` with the frameless hint, records it in "windowFlags" and emits
    /// windowFlagsChanged(); the title bar shows the buttons of these flags.
    void setWindowFlags(Qt::WindowFlags f);
    /// The "SysBtnSpaceStyle" the title bar reads the next time it lays out its buttons.
    void setSysBtnSpaceStyle(bool spaced);
    /// Gives the extended title bar's menu button `menu`; false with the plain
    /// title bar or before wrapping.
    bool menuBtnSetMenu(QMenu *menu);

    /// The frame created by postCreateDerivedWidget(), or null before it.
    ZrWidgetFrame *widgetFrame() const;
    ZrBackgroundWidget *backgroundWidget() const;

Q_SIGNALS:
    void windowFlagsChanged(int flag);
    void windowFlagsExChanged(int flag);

public Q_SLOTS:
    /// Recomputes the window mask. Virtual, and connected by signature, so a
    /// derived class's slot of the same name runs either way.
    virtual void on_skinChanged(const QString &strSkinName);
    /// Does nothing here; derived classes re-apply what depends on the language.
    virtual void on_languageChanged(const QString &strLangName);

protected:
    /// Wraps the derived form: creates the frame and title bar (the extended one
    /// holding `menuBar` when `extendedTitleBar`), puts the bar at the top of
    /// "zrWidgetExClient" or hides it, and applies the mask. Call once.
    void postCreateDerivedWidget(bool withTitleBar, bool extendedTitleBar, QMenuBar *menuBar);
    void updateWindowMask();
    void resizeEvent(QResizeEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    Q_DISABLE_COPY(ZrWidgetBase)
    std::unique_ptr<ZrWidgetBasePrivate> const d;
};

#endif
