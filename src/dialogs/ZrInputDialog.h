#ifndef ZRINPUTDIALOG_H
#define ZRINPUTDIALOG_H

#include "ZrDialogBase.h"
#include "framework_export.h"

#include <memory>

class ZrInputDialogPrivate;

/**
 * A framed dialog asking for one line of text, with a prompt above the edit field
 * and OK and Cancel. exec() returns Accepted after OK (or Enter) and Rejected after
 * Cancel, Escape or the title bar's close button; read the text with textValue().
 *
 * Skins address "ZrInputDialog", "frmContent", "lblNotice", "editValue",
 * "frmButtonBoxBackGround" and "buttonBox".
 */
class FRAMEWORK_EXPORT ZrInputDialog : public ZrDialogBase
{
    Q_OBJECT

public:
    explicit ZrInputDialog(QWidget *parent = nullptr);
    ~ZrInputDialog() override;

    QString labelText() const;
    void setLabelText(const QString &text);
    QString textValue() const;
    void setTextValue(const QString &text);
    /// The edit field's limit in characters (32767 until set); a longer text is cut.
    int maxInputLength() const;
    void setMaxInputLength(int length);

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(ZrInputDialog)
    std::unique_ptr<ZrInputDialogPrivate> const d;
};

#endif
