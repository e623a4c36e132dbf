/*
 * Shows a message and a waiting animation over a Cancel button, and sees that each way of
 * dismissing the window ends in one rejection. The button calls reject() directly and a window
 * close gets there through closeEvent(); QDialog's reject() then ends in done(). done() and
 * closeEvent() share the finishing flag, which keeps a close that happens during done() from
 * starting another rejection.
 */
#include "ZrProgressDialog.h"

#include "ZrWaitingBar.h"
#include "dialogform_p.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// The widgets belong to their Qt parents; finishing is the only state of the dialog's own.
class ZrProgressDialogPrivate
{
public:
    QLabel *labelMessage = nullptr;
    ZrWaitingBar *labelScan = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *btnCancel = nullptr;
    // Set while done() runs: a toolkit that closes the window from done() must not
    // have the close taken for a second cancel.
    bool finishing = false;
};

ZrProgressDialog::ZrProgressDialog(QWidget *parent)
    : ZrDialogBase(parent)
    , d(new ZrProgressDialogPrivate)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZrProgressDialog"));
    resize(418, 107);
    QFrame *client = ZrPrivate::addClientFrame(this);
    QFrame *content = ZrPrivate::addFrame(client, QStringLiteral("frmContent"), new QVBoxLayout);
    auto *containerLayout = new QVBoxLayout;
    containerLayout->setContentsMargins(0, 0, 0, 0);
    QFrame *container = ZrPrivate::addFrame(content, QStringLiteral("frmContentContainer"), containerLayout);

    d->labelMessage = new QLabel(container);
    d->labelMessage->setObjectName(QStringLiteral("labelMessage"));
    d->labelMessage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    containerLayout->addWidget(d->labelMessage);
    d->labelScan = new ZrWaitingBar(container);
    d->labelScan->setObjectName(QStringLiteral("labelScan"));
    d->labelScan->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d->labelScan->setMinimumSize(400, 20);
    containerLayout->addWidget(d->labelScan);
    d->progressBar = new QProgressBar(container);
    d->progressBar->setObjectName(QStringLiteral("progressBar"));
    // With minimum and maximum both 0, QProgressBar draws a busy indicator instead of a share of
    // work done.
    d->progressBar->setMaximum(0);
    d->progressBar->setValue(-1);
    d->progressBar->setTextVisible(false);
    containerLayout->addWidget(d->progressBar);

    QFrame *buttons = ZrPrivate::addButtonBoxBackground(client, new QHBoxLayout);
    buttons->layout()->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->btnCancel = new QPushButton(buttons);
    d->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->layout()->addWidget(d->btnCancel);
    d->btnCancel->setText(tr("Cancel"));
    d->progressBar->setAccessibleName(tr("Progress"));

    connect(d->btnCancel, &QPushButton::clicked, this, &ZrProgressDialog::reject);
    // An explicit hide() outlasts the showing of the dialog, so the waiting bar alone is seen.
    d->progressBar->hide();
    postCreateDerivedDialog(true, false, nullptr);
}

ZrProgressDialog::~ZrProgressDialog() = default;

void ZrProgressDialog::setMessageText(const QString &text)
{
    d->labelMessage->setText(text);
    // The animation says what is being waited for.
    d->labelScan->setAccessibleName(text);
}

void ZrProgressDialog::done(int result)
{
    // Only the outermost call clears the flag. If a slot run by the base class calls done() again,
    // that inner call finds finishing set and leaves it set until the outer one is through.
    // Clearing it at the end lets the dialog be shown and cancelled again.
    const bool outer = !d->finishing;
    d->finishing = true;
    ZrDialogBase::done(result);
    if (outer)
        d->finishing = false;
}

void ZrProgressDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    // A close by the user finds the flag clear and rejects; done() then sets it, and a close sent
    // from there is merely accepted. The visibility test keeps the closing of an already hidden
    // dialog from counting as a cancel.
    if (!d->finishing && isVisible())
        reject();
}

void ZrProgressDialog::changeEvent(QEvent *event)
{
    ZrDialogBase::changeEvent(event);
    // The message is the caller's text, so it is not renewed here.
    if (event->type() == QEvent::LanguageChange) {
        d->btnCancel->setText(tr("Cancel"));
        d->progressBar->setAccessibleName(tr("Progress"));
    }
}
