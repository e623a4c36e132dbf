#ifndef ZRDIALOGBASE_H
#define ZRDIALOGBASE_H

#include "framework_export.h"

#include <QDialog>

#include <memory>

class QMenu;
class QMenuBar;
class ZrBackgroundWidget;
class ZrWidgetFrame;
class ZrDialogBasePrivate;

/**
 * The base of framed, skinned dialogs: frameless, with a background frame a skin
 * can paint ("zrBackgroundFrame"), the framework's title bar, the skin's window
 * mask, following skin and language changes; it counts the modal loops running
 * and places a dialog over a reference widget.
 *
 * A derived dialog builds its form in a QFrame named "zrDialogExClient" holding a
 * QVBoxLayout, inside the dialog's own QVBoxLayout, and calls
 * postCreateDerivedDialog(true, false, nullptr) as the last step of its constructor.
 */
class FRAMEWORK_EXPORT ZrDialogBase : public QDialog
{
    Q_OBJECT

public:
    /// A null `f` gives a frameless dialog with a close button.
    explicit ZrDialogBase(QWidget *parent = nullptr, Qt::WindowFlags f = {});
    ~ZrDialogBase() override;

    /// The number of ZrDialogBase::exec() loops running in the process.
    static int g_nPopupDialogCount;
    static int getPopupDialogCount();

    /// The extended window flags ("windowFlagsEx"); bit 0x1 disables the title
    /// bar's close button. 0 when never set.
    int windowFlagsEx() const;
    /// Stores the extended flags and emits windowFlagsExChanged(), changed or not.
    void setWindowFlagsEx(int flag);
    /// Applies `f` with the dialog type and the frameless hint, records it in
    /// "windowFlags" and emits windowFlagsChanged().
    void setWindowFlags(Qt::WindowFlags f);
    void setSysBtnSpaceStyle(bool spaced);
    /// Gives the extended title bar's menu button `menu`; false with the plain
    /// title bar or before wrapping.
    bool menuBtnSetMenu(QMenu *menu);

    /// Shows the dialog modal, without blocking, at its natural size; with more than
    /// one screen centred over `widget` (else over the parent, else on the primary
    /// screen) and kept inside that screen's work area.
    void adjuestDlgSizeAndShow(QWidget *widget);

    ZrWidgetFrame *widgetFrame() const;
    ZrBackgroundWidget *backgroundWidget() const;

Q_SIGNALS:
    void windowFlagsChanged(int flag);
    void windowFlagsExChanged(int flag);

public Q_SLOTS:
    /// Recomputes the window mask (see ZrWidgetBase::on_skinChanged).
    virtual void on_skinChanged(const QString &strSkinName);
    virtual void on_languageChanged(const QString &strLangName);
    /// Runs the modal loop, counted in g_nPopupDialogCount while it runs.
    int exec() override;

protected:
    /// Wraps the derived form: frame and title bar at the top of "zrDialogExClient"
    /// (hidden when `withTitleBar` is false), and the mask. Call once.
    void postCreateDerivedDialog(bool withTitleBar, bool extendedTitleBar, QMenuBar *menuBar);
    void updateWindowMask();
    void resizeEvent(QResizeEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    Q_DISABLE_COPY(ZrDialogBase)
    std::unique_ptr<ZrDialogBasePrivate> const d;
};

#endif
