#include "windowspage.h"

#include "demowindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WindowsPage::WindowsPage(DemoWindow *window)
{
    setObjectName(QStringLiteral("windowsPage"));
    auto *layout = new QVBoxLayout(this);
    auto *note =
        new QLabel(tr("This window derives from ZrWidgetBase with the extended title bar: the menu bar "
                      "sits under the caption, the menu button opens its own menu, and the skin decides "
                      "between the caption icon and a large product icon. Drag the window by any free "
                      "area and resize it at its edges: where a window manager runs, it takes over the "
                      "move and the resize."),
                   this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto *open = new QPushButton(tr("Open a framed dialog"), this);
    connect(open, &QPushButton::clicked, window, [window] { window->openSampleDialog(true); });
    layout->addWidget(open, 0, Qt::AlignLeft);

    auto *disableClose = new QCheckBox(tr("Disable the title bar's close button"), this);
    connect(disableClose, &QCheckBox::toggled, window,
            [window](bool disabled) { window->setWindowFlagsEx(disabled ? 0x1 : 0); });
    layout->addWidget(disableClose);
    layout->addStretch(1);
}
