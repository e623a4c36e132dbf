#ifndef ZRPROGRESSDIALOG_H
#define ZRPROGRESSDIALOG_H

#include "ZrDialogBase.h"
#include "framework_export.h"

#include <memory>

class ZrProgressDialogPrivate;

/**
 * A framed dialog with a message, an animated waiting bar and a Cancel button,
 * shown while a background operation runs. Cancel, Escape and closing the window
 * all reject it; the caller ends it with accept() when the operation reports back.
 *
 * Skins address "ZrProgressDialog", "frmContent", "frmContentContainer",
 * "labelMessage", "labelScan" (a ZrWaitingBar: its animation is its
 * `qproperty-movieImage`), "frmButtonBoxBackGround" and "btnCancel".
 */
class FRAMEWORK_EXPORT ZrProgressDialog : public ZrDialogBase
{
    Q_OBJECT

public:
    explicit ZrProgressDialog(QWidget *parent = nullptr);
    ~ZrProgressDialog() override;

    void setMessageText(const QString &text);

public Q_SLOTS:
    void done(int result) override;

protected:
    /// Closing the window is a cancel.
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(ZrProgressDialog)
    std::unique_ptr<ZrProgressDialogPrivate> const d;
};

#endif
