/*
 * Builds one set of notes-editor parts into whichever QMainWindow it is given, so that the hosted
 * and the native window get the same menus, tool bar, dock and texts. The helper object is a child
 * of that window and filters its events, which lets it renew the texts on a language change
 * without a subclass of the window. Both factory functions size the window but leave placing and
 * showing it to the caller.
 */
#include "demomainwindows.h"

#include <ZrMainWindow.h>
#include <ZrNativeMainWindow.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>

namespace {

// The notes editor's parts, built into any QMainWindow and retranslated with it.
class NotesParts : public QObject
{
    Q_OBJECT

public:
    explicit NotesParts(QMainWindow *window)
        : QObject(window)
        , m_window(window)
    {
        m_editor = new QTextEdit;
        m_editor->setObjectName(QStringLiteral("notesEditor"));
        window->setCentralWidget(m_editor);
        m_file = window->menuBar()->addMenu(QString());
        // appendStandardMenus() looks for the File menu under this name, so the name has to be set
        // before that call.
        m_file->setObjectName(QStringLiteral("menuFile"));
        m_clear = m_file->addAction(QString(), m_editor, &QTextEdit::clear);
        m_edit = window->menuBar()->addMenu(QString());
        m_edit->setObjectName(QStringLiteral("menuEdit"));
        m_undo = m_edit->addAction(QString(), m_editor, &QTextEdit::undo);
        m_redo = m_edit->addAction(QString(), m_editor, &QTextEdit::redo);
        m_tools = window->addToolBar(QString());
        m_tools->setObjectName(QStringLiteral("notesToolBar"));
        // The tool bar shares the menus' QAction objects: a text set once in retranslate() changes
        // in both places.
        m_tools->addAction(m_undo);
        m_tools->addAction(m_redo);
        m_tools->addAction(m_clear);
        m_dock = new QDockWidget(window);
        m_dock->setObjectName(QStringLiteral("notesDock"));
        m_outline = new QListWidget;
        m_dock->setWidget(m_outline);
        window->addDockWidget(Qt::LeftDockWidgetArea, m_dock);
        window->statusBar();
        // Installed after the parts exist, because the filter leads to retranslate(), which uses
        // their pointers unchecked.
        window->installEventFilter(this);
        retranslate();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is not consumed: the base filter returns false, so the window still handles
        // the language change itself.
        if (watched == m_window && event->type() == QEvent::LanguageChange)
            retranslate();
        return QObject::eventFilter(watched, event);
    }

private:
    void retranslate()
    {
        m_file->setTitle(tr("&File"));
        m_clear->setText(tr("&Clear"));
        m_edit->setTitle(tr("&Edit"));
        m_undo->setText(tr("&Undo"));
        m_redo->setText(tr("&Redo"));
        m_tools->setWindowTitle(tr("Edit"));
        m_dock->setWindowTitle(tr("Outline"));
        // Without emptying the list first, a second call would leave six entries instead of three.
        m_outline->clear();
        m_outline->addItems({tr("Introduction"), tr("Notes"), tr("Summary")});
        m_editor->setPlaceholderText(tr("Type your notes here."));
        m_window->statusBar()->showMessage(tr("Ready"));
    }

    QMainWindow *const m_window;
    QTextEdit *m_editor;
    QMenu *m_file;
    QAction *m_clear;
    QMenu *m_edit;
    QAction *m_undo;
    QAction *m_redo;
    QToolBar *m_tools;
    QDockWidget *m_dock;
    QListWidget *m_outline;
};

} // namespace

QWidget *createHostedMainWindow()
{
    auto *host = new ZrMainWindow;
    host->setAttribute(Qt::WA_DeleteOnClose);
    auto *notes = new QMainWindow;
    notes->setObjectName(QStringLiteral("hostedNotes"));
    // No pointer is kept, since the window is the parent and deletes the object with itself.
    new NotesParts(notes);
    host->setContentWindow(notes, true);
    host->resize(660, 470);
    return host;
}

QWidget *createNativeMainWindow()
{
    auto *window = new ZrNativeMainWindow;
    window->setObjectName(QStringLiteral("nativeNotes"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    new NotesParts(window);
    // The editor's own menus are in the bar by now, and the standard ones join them.
    window->appendStandardMenus(window->menuBar());
    window->updateWindowTitle();
    window->resize(620, 450);
    return window;
}

#include "demomainwindows.moc"
