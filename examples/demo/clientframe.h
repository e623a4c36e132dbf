#ifndef DEMO_CLIENTFRAME_H
#define DEMO_CLIENTFRAME_H

#include <QFrame>
#include <QLayout>
#include <QVBoxLayout>

// The form every framed window starts with: the window's own vertical layout holds
// the client frame `name` ("zrWidgetExClient", "zrDialogExClient"), whose vertical
// layout the title bar joins at the top when the window is wrapped. Returns a
// content widget inside it, with `margins` around its own vertical layout.
inline QWidget *createClientFrame(QWidget *window, const QString &name, const QMargins &margins)
{
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *client = new QFrame(window);
    client->setObjectName(name);
    layout->addWidget(client);
    auto *clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    auto *content = new QWidget(client);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(margins);
    clientLayout->addWidget(content);
    return content;
}

// Lets an open window grow when its texts got longer (a language switch), so that
// nothing is clipped; it never shrinks under the user's hands.
inline void growToFit(QWidget *window)
{
    if (QLayout *layout = window->layout())
        layout->activate();
    window->resize(window->size().expandedTo(window->sizeHint()));
}

#endif
