#ifndef FRAMEWORK_PICKERFORM_P_H
#define FRAMEWORK_PICKERFORM_P_H

class QDialog;
class QFrame;
class QPushButton;

namespace ZrPrivate {

/// The parts of the colour and font dialogs' common form.
struct PickerForm
{
    QFrame *content = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
};

/*
 * Builds the form the colour and font dialogs share on the framed dialogs' skeleton
 * (dialogform_p.h), with the names skins address: the
 * dialog's "topVerticalLayout" holds "zrDialogExClient" with "clientVerticalLayout",
 * which holds the content frame "frmFontDialogContent" (expanding; the caller lays it
 * out) above "frmButtonBoxBackGround" with OK (the default button, accepting) and
 * Cancel (rejecting) in its "verticalLayout".
 */
PickerForm buildPickerForm(QDialog *dialog);

} // namespace ZrPrivate

#endif
