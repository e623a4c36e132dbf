#ifndef FRAMEWORK_DIALOGFORM_P_H
#define FRAMEWORK_DIALOGFORM_P_H

#include <QString>

class QBoxLayout;
class QFrame;
class QLayout;
class QWidget;

namespace ZrPrivate {

// The skeleton every framed dialog of the library shares: the dialog's own vertical
// layout holding the client frame "zrDialogExClient", both with spacing 0 and no
// margins. Returns the client frame; its layout is a QVBoxLayout.
QFrame *addClientFrame(QWidget *dialog);

// A QFrame named `name` added to `parent`'s box layout, with `layout` (a box layout
// keeps the toolkit's spacing and margins unless the caller changed them).
QFrame *addFrame(QWidget *parent, const QString &name, QBoxLayout *layout);

// The button row "frmButtonBoxBackGround" (fixed height) at the bottom of the client
// frame, with `layout` given no margins.
QFrame *addButtonBoxBackground(QWidget *client, QBoxLayout *layout);

} // namespace ZrPrivate

#endif
