/*
 * Fills a dialog with an empty content frame above a row with OK and Cancel, and hands back the
 * parts the caller needs. The shared skeleton functions supply the frames, and the button box's
 * signals end the dialog through accept() and reject(). The returned pointers stay owned by the
 * dialog's widget tree, so they must not be used after it is destroyed.
 */
#include "pickerform_p.h"

#include "dialogform_p.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace ZrPrivate {

PickerForm buildPickerForm(QDialog *dialog)
{
    QFrame *client = addClientFrame(dialog);
    // addClientFrame() has just installed both layouts, so layout() is not null here.
    dialog->layout()->setObjectName(QStringLiteral("topVerticalLayout"));
    client->layout()->setObjectName(QStringLiteral("clientVerticalLayout"));

    PickerForm form;
    form.content = new QFrame(client);
    form.content->setObjectName(QStringLiteral("frmFontDialogContent"));
    form.content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Added before the button frame, which puts the content above it.
    client->layout()->addWidget(form.content);

    auto *buttonLayout = new QVBoxLayout;
    buttonLayout->setObjectName(QStringLiteral("verticalLayout"));
    buttonLayout->setSpacing(6);
    QFrame *buttonFrame = addButtonBoxBackground(client, buttonLayout);
    auto *buttons = new QDialogButtonBox(buttonFrame);
    form.ok = buttons->addButton(QDialogButtonBox::Ok);
    form.ok->setDefault(true);
    form.cancel = buttons->addButton(QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    buttonLayout->addWidget(buttons);
    return form;
}

} // namespace ZrPrivate
