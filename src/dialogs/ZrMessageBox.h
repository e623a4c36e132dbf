#ifndef ZRMESSAGEBOX_H
#define ZRMESSAGEBOX_H

#include "ZrDialogBase.h"
#include "framework_export.h"

#include <QDialogButtonBox>
#include <QIcon>

#include <memory>

class QAbstractButton;
class QPushButton;
class ZrMessageBoxPrivate;

/**
 * The family's message box: a framed, skinned dialog with an icon, a text and a
 * row of standard buttons, answered with the standard button the user pressed.
 *
 * Skins address its parts by object name ("ZrMessageBox", "frmContent",
 * "frmContentContainer", "labelicon", "labelinfo", "frmButtonBoxBackGround",
 * "buttonBox") and give the two icons of their own with `qproperty-iconOK` and
 * `qproperty-iconWrong`. The icon is drawn 32 pixels wide at 96 dpi, scaled by
 * ZrResourceMgr::getZoomDPI().
 *
 * The static functions run a box modally and return the button pressed, NoButton
 * when the box was rejected (Escape, the title bar's close button), and
 * `fallbackButton` when no answer could be had: the modal loop could not run, or the
 * parent went away while the box was open (the box then closes with it).
 */
class FRAMEWORK_EXPORT ZrMessageBox : public ZrDialogBase
{
    Q_OBJECT
    Q_PROPERTY(QIcon iconOK READ iconOK WRITE setIconOK)
    Q_PROPERTY(QIcon iconWrong READ iconWrong WRITE setIconWrong)

public:
    enum Icon {
        NoIcon = 0,
        Information = 1,
        Warning = 2,
        Critical = 3,
        Question = 4,
        /// The skin's `iconOK`.
        OK = 5,
        /// The skin's `iconWrong`.
        Wrong = 6,
    };
    Q_ENUM(Icon)

    explicit ZrMessageBox(QWidget *parent = nullptr);
    ~ZrMessageBox() override;

    void setMsgTitle(const QString &title);
    /// Plain or rich text, as QLabel detects it; links open in the system browser.
    void setLabelInfo(const QString &text);
    /// Shows the icon of `kind` and remembers the kind, so that a skin's new
    /// `iconOK` or `iconWrong` shows at once.
    void setIcon(Icon kind);
    /// Shows `icon`; the remembered kind stays.
    void setIcon(const QIcon &icon);
    /// The style's standard icon for Information to Question, the skin's for OK and
    /// Wrong, an empty icon otherwise.
    QIcon messageBoxIcon(Icon kind) const;

    QIcon iconOK() const;
    void setIconOK(const QIcon &icon);
    QIcon iconWrong() const;
    void setIconWrong(const QIcon &icon);

    void setButtons(QDialogButtonBox::StandardButtons buttons);
    QPushButton *addButton(QDialogButtonBox::StandardButton button);
    /// A standard button with its own text; it keeps the role and result of `button`.
    QPushButton *addButton(const QString &text, QDialogButtonBox::StandardButton button);
    QAbstractButton *button(QDialogButtonBox::StandardButton which) const;
    /// Only a button of the box becomes the default.
    void setDefaultButton(QPushButton *button);
    /// NoButton picks the first button, in ascending standard-button order from Ok to
    /// RestoreDefaults, that has the accept role; none when no such button exists.
    void setDefaultButton(QDialogButtonBox::StandardButton which);

    static QDialogButtonBox::StandardButton
    message(QWidget *parent, const QString &title, const QString &text, Icon icon,
            QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
            QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton,
            QDialogButtonBox::StandardButton fallbackButton = QDialogButtonBox::Cancel);
    static QDialogButtonBox::StandardButton
    message(QWidget *parent, const QString &title, const QString &text, const QIcon &icon,
            QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
            QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton,
            QDialogButtonBox::StandardButton fallbackButton = QDialogButtonBox::Cancel);
    static QDialogButtonBox::StandardButton
    critical(QWidget *parent, const QString &title, const QString &text,
             QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
             QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton,
             QDialogButtonBox::StandardButton fallbackButton = QDialogButtonBox::Cancel);
    static QDialogButtonBox::StandardButton
    information(QWidget *parent, const QString &title, const QString &text,
                QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
                QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton,
                QDialogButtonBox::StandardButton fallbackButton = QDialogButtonBox::Cancel);
    static QDialogButtonBox::StandardButton
    question(QWidget *parent, const QString &title, const QString &text,
             QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
             QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton,
             QDialogButtonBox::StandardButton fallbackButton = QDialogButtonBox::Cancel);
    static QDialogButtonBox::StandardButton
    warning(QWidget *parent, const QString &title, const QString &text,
            QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
            QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton,
            QDialogButtonBox::StandardButton fallbackButton = QDialogButtonBox::Cancel);

protected:
    void changeEvent(QEvent *event) override;
    /// Announces the box to assistive technology as an alert.
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void buttonClicked(QAbstractButton *button);

private:
    Q_DISABLE_COPY(ZrMessageBox)
    std::unique_ptr<ZrMessageBoxPrivate> const d;
};

#endif
