/*
 * Assembles a prompt for one line of text: a notice above an edit field, with OK and Cancel below.
 * The widgets themselves hold the state, and the getters and setters pass straight through to
 * them, so the text can still be read after the dialog closes, for as long as the object lives.
 * The button box's signals end the dialog through accept() and reject().
 */
#include "ZrInputDialog.h"

#include "dialogform_p.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

class ZrInputDialogPrivate
{
public:
    QLabel *lblNotice = nullptr;
    QLineEdit *editValue = nullptr;
};

ZrInputDialog::ZrInputDialog(QWidget *parent)
    : ZrDialogBase(parent)
    , d(new ZrInputDialogPrivate)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZrInputDialog"));
    resize(258, 81);
    QFrame *client = ZrPrivate::addClientFrame(this);
    auto *contentLayout = new QVBoxLayout;
    QFrame *content = ZrPrivate::addFrame(client, QStringLiteral("frmContent"), contentLayout);
    d->lblNotice = new QLabel(content);
    d->lblNotice->setObjectName(QStringLiteral("lblNotice"));
    contentLayout->addWidget(d->lblNotice);
    d->editValue = new QLineEdit(content);
    d->editValue->setObjectName(QStringLiteral("editValue"));
    d->editValue->setMinimumWidth(240);
    contentLayout->addWidget(d->editValue);
    // The notice names the field for screen readers.
    d->lblNotice->setBuddy(d->editValue);

    QFrame *buttons = ZrPrivate::addButtonBoxBackground(client, new QVBoxLayout);
    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, buttons);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttons->layout()->addWidget(buttonBox);
    // The button box only emits signals; without these two connections a click would not close the
    // dialog.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ZrInputDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &ZrInputDialog::reject);

    postCreateDerivedDialog(true, false, nullptr);
}

ZrInputDialog::~ZrInputDialog() = default;

QString ZrInputDialog::labelText() const
{
    return d->lblNotice->text();
}

void ZrInputDialog::setLabelText(const QString &text)
{
    d->lblNotice->setText(text);
}

QString ZrInputDialog::textValue() const
{
    return d->editValue->text();
}

// Text beyond the current maximum length is cut, so a larger limit has to be set before a long
// text.
void ZrInputDialog::setTextValue(const QString &text)
{
    d->editValue->setText(text);
}

int ZrInputDialog::maxInputLength() const
{
    return d->editValue->maxLength();
}

// Also shortens text already in the field: a limit of 3 turns "abcde" into "abc".
void ZrInputDialog::setMaxInputLength(int length)
{
    d->editValue->setMaxLength(length);
}

void ZrInputDialog::changeEvent(QEvent *event)
{
    ZrDialogBase::changeEvent(event);
}
