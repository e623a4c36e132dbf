#include "pickerform_p.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace ZrPrivate {

namespace {

QVBoxLayout *tightLayout(QWidget *widget, const char *name)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

PickerForm buildPickerForm(QDialog *dialog)
{
    QVBoxLayout *top = tightLayout(dialog, "topVerticalLayout");
    auto *client = new QFrame(dialog);
    client->setObjectName(QStringLiteral("zrDialogExClient"));
    top->addWidget(client);
    QVBoxLayout *clientLayout = tightLayout(client, "clientVerticalLayout");

    PickerForm form;
    form.content = new QFrame(client);
    form.content->setObjectName(QStringLiteral("frmFontDialogContent"));
    form.content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *buttonFrame = new QFrame(client);
    buttonFrame->setObjectName(QStringLiteral("frmButtonBoxBackGround"));
    buttonFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    clientLayout->addWidget(form.content);
    clientLayout->addWidget(buttonFrame);

    QVBoxLayout *buttonLayout = tightLayout(buttonFrame, "verticalLayout");
    buttonLayout->setSpacing(6);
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
