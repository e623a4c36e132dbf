#ifndef ZRDIALOGEX_H
#define ZRDIALOGEX_H

#include "framework_export.h"

#include <QDialog>

#include <memory>

class QKeyEvent;
class ZrDialogExPrivate;

/**
 * Shows any existing widget, typically a QDialog designed without the framework,
 * in the framework's frame: the title bar, the skin's mask, dragging and resizing.
 * The host takes the content's title, icon and caption buttons, maps Escape and
 * closing onto a QDialog content and ends with the content's result.
 *
 * @code
 * ZrDialogEx host(parent);
 * auto *content = new MyDesignerDialog;
 * host.prevSetContentWindow(content);
 * host.setContentWindow(content, true);
 * host.postSetContentWindow(content);
 * if (host.exec() == QDialog::Accepted) ...
 * @endcode
 */
class FRAMEWORK_EXPORT ZrDialogEx : public QDialog
{
    Q_OBJECT

public:
    explicit ZrDialogEx(QWidget *parent = nullptr);
    ~ZrDialogEx() override;

    /// Takes the keyboard focus and the auto-default off the content's push buttons,
    /// so that Enter presses none unless one is made default. False for null.
    bool prevSetContentWindow(QWidget *content);
    /// Hosts `content` (once), with the framework's title bar or without one.
    /// False for null or when a content is already set.
    bool setContentWindow(QWidget *content, bool withTitleBar);
    /// Does nothing; true.
    bool postSetContentWindow(QWidget *content);
    QWidget *contentWindow() const;
    /// The size the host takes at its next resize (typically its first showing), once.
    /// Without it (and without a resize() of the host) the host first shows the content
    /// at the size it was made at (a designer form's geometry), else at its size hint.
    void setInitialSize(QSize size);

Q_SIGNALS:
    /// Re-emits a content's windowFlagChange(Qt::WindowFlags).
    void windowFlagChange(Qt::WindowFlags flag);

protected:
    void updateWindowFlag();
    /// Escape rejects a QDialog content; true when the key was handled.
    bool handleKeyPress(QKeyEvent *event);
    void updateWindowMask();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private Q_SLOTS:
    void on_skinChanged(const QString &strSkinName);
    void on_languageChanged(const QString &strLangName);
    void on_windowFlagChange(Qt::WindowFlags flag);

private:
    Q_DISABLE_COPY(ZrDialogEx)
    std::unique_ptr<ZrDialogExPrivate> const d;
};

#endif
