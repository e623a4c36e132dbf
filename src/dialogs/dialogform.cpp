/*
 * Builds the nested frames and layouts of a dialog from the outside in. addClientFrame() comes
 * first, because frames added later place themselves in the layout it gives the client frame. The
 * widgets belong to their Qt parents.
 */
#include "dialogform_p.h"

#include <QBoxLayout>
#include <QFrame>

namespace ZrPrivate {

namespace {

QVBoxLayout *tightColumn(QWidget *owner)
{
    // Passing the owner installs the layout on it, so the owner must not have one yet.
    auto *layout = new QVBoxLayout(owner);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

QFrame *addClientFrame(QWidget *dialog)
{
    QVBoxLayout *outer = tightColumn(dialog);
    auto *client = new QFrame(dialog);
    client->setObjectName(QStringLiteral("zrDialogExClient"));
    tightColumn(client);
    outer->addWidget(client);
    return client;
}

QFrame *addFrame(QWidget *parent, const QString &name, QBoxLayout *layout)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setLayout(layout);
    // If the parent has no box layout, the frame is still its child but the caller has to place
    // it.
    if (auto *parentLayout = qobject_cast<QBoxLayout *>(parent->layout()))
        parentLayout->addWidget(frame);
    return frame;
}

QFrame *addButtonBoxBackground(QWidget *client, QBoxLayout *layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    QFrame *frame = addFrame(client, QStringLiteral("frmButtonBoxBackGround"), layout);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return frame;
}

} // namespace ZrPrivate
