/*
 * Builds the library's windows and dialogs by kind name, with enough content in them for an
 * accessibility client to walk. create() turns a name into a constructed but unshown window, and
 * kinds() lists the names it accepts. The window classes and content builders here supply the
 * parts that the library's bases and hosts must be given by an application. The caller shows the
 * window, and an accepted close deletes it, so a caller that looks at it after a close needs a
 * guarded pointer. The functions are inline because more than one source file includes the header.
 */
#ifndef FRAMEWORK_TESTS_SHOWCASE_H
#define FRAMEWORK_TESTS_SHOWCASE_H

#include <ZrAboutDlg.h>
#include <ZrColorDialog.h>
#include <ZrDialogEx.h>
#include <ZrFontDialog.h>
#include <ZrInputDialog.h>
#include <ZrMainWindow.h>
#include <ZrMainWindowBase.h>
#include <ZrMessageBox.h>
#include <ZrNativeMainWindow.h>
#include <ZrProgressDialog.h>
#include <ZrUpdateDialog.h>
#include <ZrWaitingWidget.h>
#include <ZrWidgetBase.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTranslator>
#include <QVBoxLayout>

// Every window and dialog of the library as an application shows it, by name, for
// the accessibility suites and the AT-SPI walk.
namespace Showcase {

// A framed top-level window with every caption button and a little content.
class FramedWindow : public ZrWidgetBase
{
public:
    FramedWindow()
        : ZrWidgetBase(nullptr,
                       Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    {
        setObjectName(QStringLiteral("showcaseWindow"));
        setWindowTitle(QStringLiteral("Showcase"));
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        auto *client = new QFrame(this);
        client->setObjectName(QStringLiteral("zrWidgetExClient"));
        auto *layout = new QVBoxLayout(client);
        auto *edit = new QLineEdit(client);
        // The edit has no label beside it, so without this name the check that every focusable
        // control is named would report it.
        edit->setAccessibleName(QStringLiteral("Document name"));
        layout->addWidget(edit);
        layout->addWidget(new QPushButton(QStringLiteral("Convert"), client));
        outer->addWidget(client);
        // Called once the client frame and its layout exist: WindowFraming::wrap() looks a client
        // up by object name and inserts the title bar at index 0 of its QVBoxLayout, above the
        // widgets already there.
        postCreateDerivedWidget(true, false, nullptr);
        resize(480, 320);
    }
};

// The frameless main window with the standard menus in its extended title bar.
class MainWindow : public ZrMainWindowBase
{
public:
    MainWindow()
    {
        setObjectName(QStringLiteral("showcaseMainWindow"));
        setWindowTitle(QStringLiteral("Showcase"));
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        auto *client = new QFrame(this);
        client->setObjectName(QStringLiteral("zrMainWindowClient"));
        auto *layout = new QVBoxLayout(client);
        auto *edit = new QLineEdit(client);
        edit->setAccessibleName(QStringLiteral("Document name"));
        layout->addWidget(edit);
        outer->addWidget(client);
        auto *bar = new QMenuBar(this);
        bar->addMenu(QStringLiteral("&File"));
        appendStandardMenus(bar);
        postCreateDerivedMainWindow(true, true, bar);
        resize(560, 360);
    }
};

// An application's own QMainWindow and QDialog, as the hosts frame them.
inline QMainWindow *hostedContent()
{
    // Created without a parent, so the receiver has to take it over; adding it to the client
    // layout, as WindowFraming::hostContent() does, reparents it.
    auto *content = new QMainWindow;
    // The title set here also becomes the title of a window framed through hostContent(), which
    // copies it once and then follows later changes.
    content->setWindowTitle(QStringLiteral("Editor"));
    content->menuBar()->addMenu(QStringLiteral("&File"));
    auto *edit = new QLineEdit;
    edit->setAccessibleName(QStringLiteral("Document name"));
    content->setCentralWidget(edit);
    return content;
}

inline QDialog *dialogContent()
{
    auto *content = new QDialog;
    content->setWindowTitle(QStringLiteral("Options"));
    auto *form = new QFormLayout(content);
    // The form layout makes the label the buddy of the edit, which is where the edit gets its
    // accessible name, so none is set by hand.
    form->addRow(QStringLiteral("Output folder:"), new QLineEdit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The button box only emits signals; these two connections are what make OK and Cancel end the
    // dialog.
    QObject::connect(buttons, &QDialogButtonBox::accepted, content, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, content, &QDialog::reject);
    form->addRow(buttons);
    return content;
}

// Keep in step with create(): a name listed here but unknown there yields null, which the name
// test would then show; a branch missing here is left out of that test.
inline QStringList kinds()
{
    return {QStringLiteral("window"),     QStringLiteral("messagebox"), QStringLiteral("progress"),
            QStringLiteral("waiting"),    QStringLiteral("input"),      QStringLiteral("color"),
            QStringLiteral("font"),       QStringLiteral("about"),      QStringLiteral("update"),
            QStringLiteral("mainwindow"), QStringLiteral("hosted"),     QStringLiteral("native"),
            QStringLiteral("dialogex")};
}

inline QString waitingMovie()
{
    // The build must define FRAMEWORK_SOURCE_DIR as a string literal, since it is joined with the
    // path at compile time.
    return QStringLiteral(FRAMEWORK_SOURCE_DIR "/examples/demo/skin/Daylight/Framework/images/waiting.gif");
}

// A new, not yet shown, window of `kind`; null for an unknown kind.
inline QWidget *create(const QString &kind)
{
    QWidget *window = nullptr;
    if (kind == QLatin1String("window")) {
        window = new FramedWindow;
    } else if (kind == QLatin1String("messagebox")) {
        auto *box = new ZrMessageBox;
        // The accessibility test compares the title, text and icon kind literally, so change them
        // together with it.
        box->setMsgTitle(QStringLiteral("Convert"));
        box->setLabelInfo(QStringLiteral("The disc is full."));
        box->setIcon(ZrMessageBox::Warning);
        box->setButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        box->setDefaultButton(QDialogButtonBox::NoButton);
        window = box;
    } else if (kind == QLatin1String("progress")) {
        auto *progress = new ZrProgressDialog;
        progress->setWindowTitle(QStringLiteral("Check for Updates"));
        // The progress bar's accessible name is expected to be exactly this message.
        progress->setMessageText(QStringLiteral("Checking for updates..."));
        window = progress;
    } else if (kind == QLatin1String("waiting")) {
        auto *waiting = new ZrWaitingWidget;
        waiting->setWaitingImage(waitingMovie());
        window = waiting;
    } else if (kind == QLatin1String("input")) {
        auto *input = new ZrInputDialog;
        input->setWindowTitle(QStringLiteral("Rename"));
        input->setLabelText(QStringLiteral("New name:"));
        window = input;
    } else if (kind == QLatin1String("color")) {
        // Pure red is hue 0, saturation 255, value 255, so setting the value strip to 40 in the
        // test is a real change.
        window = new ZrColorDialog(QColor(Qt::red), nullptr);
    } else if (kind == QLatin1String("font")) {
        window = new ZrFontDialog;
    } else if (kind == QLatin1String("about")) {
        window = new ZrAboutDlg;
    } else if (kind == QLatin1String("update")) {
        window = new ZrUpdateDialog;
    } else if (kind == QLatin1String("mainwindow")) {
        window = new MainWindow;
    } else if (kind == QLatin1String("hosted")) {
        auto *host = new ZrMainWindow;
        host->setContentWindow(hostedContent(), true);
        window = host;
    } else if (kind == QLatin1String("native")) {
        auto *native = new ZrNativeMainWindow;
        auto *edit = new QLineEdit;
        edit->setAccessibleName(QStringLiteral("Document name"));
        native->setCentralWidget(edit);
        native->appendStandardMenus(native->menuBar());
        native->resize(560, 360);
        window = native;
    } else if (kind == QLatin1String("dialogex")) {
        auto *host = new ZrDialogEx;
        host->setContentWindow(dialogContent(), true);
        window = host;
    }
    // An unknown kind matches no branch and leaves the pointer null.
    if (window)
        window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

// Switches the running application to the library's German texts.
inline bool switchToGerman(QTranslator &translator)
{
    // A failed load returns before anything is installed, so the application keeps its current
    // texts.
    if (!translator.load(QStringLiteral(FRAMEWORK_QM_DIR "/framework_de.qm")))
        return false;
    // The application does not take ownership: the translator must live for as long as the German
    // texts are wanted.
    return QCoreApplication::installTranslator(&translator);
}

} // namespace Showcase

#endif
