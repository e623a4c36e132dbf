/*
 * Builds a demo page of a note, three buttons and a check box whose signals act on the DemoWindow
 * passed in. The constructor creates and connects the widgets without any text. retranslateUi()
 * then fills in every string, and changeEvent() calls it again when the language changes, so a new
 * widget's text belongs there.
 */
#include "windowspage.h"

#include "demowindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WindowsPage::WindowsPage(DemoWindow *window, QWidget *parent)
    : QWidget(parent)
    , m_note(new QLabel(this))
    , m_open(new QPushButton(this))
    , m_hosted(new QPushButton(this))
    , m_native(new QPushButton(this))
    , m_disableClose(new QCheckBox(this))
{
    setObjectName(QStringLiteral("windowsPage"));
    auto *layout = new QVBoxLayout(this);
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    // The lambda passes a fixed true, since the bool that clicked carries is the checked state,
    // false for a plain push button.
    connect(m_open, &QPushButton::clicked, window, [window] { window->openSampleDialog(true); });
    connect(m_hosted, &QPushButton::clicked, window, &DemoWindow::openHostedWindow);
    connect(m_native, &QPushButton::clicked, window, &DemoWindow::openNativeWindow);
    // toggled fires only on a change, so building the page leaves the window's flags alone;
    // ticking then sends 0x1, unticking 0.
    connect(m_disableClose, &QCheckBox::toggled, window,
            [window](bool disabled) { window->setWindowFlagsEx(disabled ? 0x1 : 0); });
    // AlignLeft keeps each button at its preferred width instead of stretching it across the page.
    for (QWidget *button :
         {static_cast<QWidget *>(m_open), static_cast<QWidget *>(m_hosted), static_cast<QWidget *>(m_native)})
        layout->addWidget(button, 0, Qt::AlignLeft);
    layout->addWidget(m_disableClose);
    // The stretch takes the spare height, keeping the widgets together at the top.
    layout->addStretch(1);
    retranslateUi();
}

void WindowsPage::retranslateUi()
{
    m_note->setText(tr("This window derives from ZrMainWindowBase with the extended title bar: the menu bar "
                       "sits under the caption, the menu button opens its own menu, and the skin decides "
                       "between the caption icon and a large product icon. Drag the window by any free "
                       "area and resize it at its edges: where a window manager runs, it takes over the "
                       "move and the resize."));
    m_open->setText(tr("Open a framed dialog"));
    m_hosted->setText(tr("Open a hosted QMainWindow (ZrMainWindow)"));
    m_native->setText(tr("Open a window with the system's frame (ZrNativeMainWindow)"));
    m_disableClose->setText(tr("Disable the title bar's close button"));
}

void WindowsPage::changeEvent(QEvent *event)
{
    // Qt sends LanguageChange when a translator is installed or removed; the base class still
    // receives every event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
