/*
 * Runs each standard dialog from a button and writes its outcome into one result label at the
 * bottom of the page. Most handlers build the dialog on the stack, block in exec() and read the
 * answer before the dialog goes out of scope. The update prompt is the exception: it may first
 * have to wait for a signal from the updater. The "force" check box works through the shared
 * ZrSettings object, so its override has to be applied again after a server answer and taken back
 * when the box is cleared.
 */
#include "dialogspage.h"

#include <Framework.h>
#include <ZrAboutDlg.h>
#include <ZrApplicationUpdate.h>
#include <ZrInputDialog.h>
#include <ZrMessageBox.h>
#include <ZrProgressDialog.h>
#include <ZrSettings.h>
#include <ZrUpdateDialog.h>
#include <ZrWaitingBar.h>
#include <ZrWaitingWidget.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMetaEnum>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Turns a button value into its enum key through Qt's meta-object, for example
// QDialogButtonBox::Yes into "Yes". A value without a key gives an empty string, because
// valueToKey() then returns null.
QString buttonName(QDialogButtonBox::StandardButton button)
{
    if (button == QDialogButtonBox::NoButton)
        return QStringLiteral("NoButton");
    const QMetaObject &meta = QDialogButtonBox::staticMetaObject;
    const QMetaEnum buttons = meta.enumerator(meta.indexOfEnumerator("StandardButtons"));
    return QString::fromLatin1(buttons.valueToKey(button));
}

} // namespace

DialogsPage::DialogsPage(QWidget *parent)
    : QWidget(parent)
    , m_result(new QLabel(this))
    , m_forced(new QCheckBox(this))
{
    setObjectName(QStringLiteral("dialogsPage"));
    m_result->setObjectName(QStringLiteral("dialogResult"));
    m_result->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);

    auto *boxes = new QGroupBox(this);
    boxes->setObjectName(QStringLiteral("messageBoxes"));
    auto *grid = new QGridLayout(boxes);
    const ZrMessageBox::Icon kinds[] = {ZrMessageBox::Information, ZrMessageBox::Warning,
                                        ZrMessageBox::Critical,    ZrMessageBox::Question,
                                        ZrMessageBox::OK,          ZrMessageBox::Wrong};
    int column = 0;
    for (ZrMessageBox::Icon kind : kinds) {
        auto *button = new QPushButton(boxes);
        // retranslateUi() reads this property to pick the button's text; buttons without it are
        // named one by one there.
        button->setProperty("kind", int(kind));
        connect(button, &QPushButton::clicked, this, [this, kind] { showMessage(kind); });
        // Fills rows of three: the fifth kind has column 4, so it lands in row 4 / 3 = 1, column 4
        // % 3 = 1.
        grid->addWidget(button, column / 3, column % 3);
        m_texts.append(button);
        ++column;
    }
    layout->addWidget(boxes);

    auto *others = new QGroupBox(this);
    others->setObjectName(QStringLiteral("otherDialogs"));
    auto *otherGrid = new QGridLayout(others);
    // The object name given here is the key by which retranslateUi() finds the button again. That
    // lookup is not checked for null, so a name has to be changed in both places.
    auto add = [this, others, otherGrid](const char *name, int row, int col, void (DialogsPage::*slot)()) {
        auto *button = new QPushButton(others);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, slot);
        otherGrid->addWidget(button, row, col);
        m_texts.append(button);
    };
    add("inputButton", 0, 0, &DialogsPage::askForText);
    add("progressButton", 0, 1, &DialogsPage::runFakeJob);
    add("waitingButton", 0, 2, &DialogsPage::showWaiting);
    add("aboutButton", 1, 0, &DialogsPage::showAbout);
    add("updateButton", 1, 1, &DialogsPage::showUpdatePrompt);
    add("gateButton", 1, 2, &DialogsPage::runGate);
    connect(m_forced, &QCheckBox::toggled, this, &DialogsPage::setForced);
    otherGrid->addWidget(m_forced, 2, 0, 1, 3);
    // The waiting bar as a widget of its own; the skin gives it its animation.
    auto *bar = new ZrWaitingBar(others);
    bar->setObjectName(QStringLiteral("demoWaitingBar"));
    bar->setFixedHeight(16);
    otherGrid->addWidget(bar, 3, 0, 1, 3);
    layout->addWidget(others);
    layout->addWidget(m_result);
    layout->addStretch(1);
    // Comes last because it looks up the group boxes and buttons created above.
    retranslateUi();
}

// A name that is not listed here opens nothing and leaves the result label as it was.
void DialogsPage::open(const QString &name)
{
    if (name == QLatin1String("message"))
        showMessage(ZrMessageBox::Question);
    else if (name == QLatin1String("about"))
        showAbout();
    else if (name == QLatin1String("update"))
        showUpdatePrompt();
}

// The four usual kinds go through the static helpers, which return the button directly. The two
// kinds with the skin's icons need a box object, whose exec() code is converted to a button first,
// so that one report at the end serves all cases.
void DialogsPage::showMessage(int kind)
{
    QDialogButtonBox::StandardButton result = QDialogButtonBox::NoButton;
    const QString title = tr("Message box");
    switch (kind) {
    case ZrMessageBox::Information:
        result = ZrMessageBox::information(this, title, tr("The conversion has finished."));
        break;
    case ZrMessageBox::Warning:
        result = ZrMessageBox::warning(this, title, tr("The disc is almost full."),
                                       QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        break;
    case ZrMessageBox::Critical:
        result = ZrMessageBox::critical(this, title, tr("The file could not be read."));
        break;
    case ZrMessageBox::Question:
        result = ZrMessageBox::question(this, title, tr("Replace the existing file?"),
                                        QDialogButtonBox::Yes | QDialogButtonBox::No);
        break;
    default: {
        // The skin's own icons, and a button with a text of its own.
        ZrMessageBox box(this);
        box.setMsgTitle(title);
        box.setLabelInfo(kind == ZrMessageBox::OK ? tr("All files were converted.")
                                                  : tr("Two files could not be converted."));
        box.setIcon(ZrMessageBox::Icon(kind));
        box.setButtons(QDialogButtonBox::Ok);
        if (kind == ZrMessageBox::Wrong)
            box.addButton(tr("Try again"), QDialogButtonBox::Retry);
        box.setDefaultButton(QDialogButtonBox::NoButton);
        box.adjustSize();
        const int code = box.exec();
        // A code of -1 stands for no button, so it is reported as Cancel; other codes are the
        // button values themselves.
        result = code == -1 ? QDialogButtonBox::Cancel : QDialogButtonBox::StandardButton(code);
        break;
    }
    }
    report(tr("The message box returned %1.").arg(buttonName(result)));
}

void DialogsPage::askForText()
{
    ZrInputDialog dialog(this);
    dialog.setWindowTitle(tr("Rename"));
    dialog.setLabelText(tr("New name (at most 20 characters):"));
    dialog.setTextValue(tr("My video"));
    dialog.setMaxInputLength(20);
    // The dialog is still alive here, so its text can be read after exec() has returned.
    if (dialog.exec() == QDialog::Accepted)
        report(tr("Entered: %1").arg(dialog.textValue()));
    else
        report(tr("The input was cancelled."));
}

void DialogsPage::runFakeJob()
{
    ZrProgressDialog dialog(this);
    dialog.setWindowTitle(tr("Converting"));
    dialog.setMessageText(tr("Converting the files, this takes about four seconds..."));
    // A job that reports back after four seconds, unless the dialog is cancelled first.
    QTimer job;
    job.setSingleShot(true);
    // The timer ends the dialog as accepted, while cancelling rejects it, so the result of exec()
    // alone tells a finished job from a cancelled one. The timer can fire during exec() because
    // the dialog runs its own event loop.
    connect(&job, &QTimer::timeout, &dialog, &QDialog::accept);
    job.start(4000);
    const bool finished = dialog.exec() == QDialog::Accepted;
    // After an early cancel the timer is still running; stopping it leaves no accept() to arrive
    // once the outcome is known.
    job.stop();
    report(finished ? tr("The job has finished.") : tr("The job was cancelled."));
}

void DialogsPage::showWaiting()
{
    ZrWaitingWidget waiting(this);
    waiting.resize(64, 64);
    // With the widget as receiver, Qt drops the pending call if the widget is destroyed before the
    // time is up.
    QTimer::singleShot(2500, &waiting, &ZrWaitingWidget::closeDialog);
    waiting.exec();
    report(tr("The waiting indicator was closed by the application after 2.5 seconds."));
}

void DialogsPage::showAbout()
{
    ZrAboutDlg dialog(this);
    dialog.exec();
}

// Goes straight to the prompt when the updater already holds a history text. Otherwise it starts a
// check and returns at once; the lambda continues when the result signal comes, with the prompt
// for a new version or a message box with the reason.
void DialogsPage::showUpdatePrompt()
{
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    if (!updater) {
        report(tr("This product does not check for updates."));
        return;
    }
    if (!updater->historyHtml().isEmpty()) {
        runUpdatePrompt();
        return;
    }
    report(tr("Asking the update server..."));
    // Serves as the connection's context: deleting it after the answer also removes the
    // connection, so later checks do not run this lambda again. As a child of the page it also
    // goes away with the page, and the lambda can't outlive the page it captures.
    auto *once = new QObject(this);
    connect(updater, &ZrApplicationUpdate::appUpdateCheckResult, once,
            [this, once](bool bNewVersion, const QString &strReason) {
                once->deleteLater();
                if (bNewVersion)
                    runUpdatePrompt();
                else
                    ZrMessageBox::information(this, tr("Check for Updates"), strReason);
            });
    // The signal is connected before the check starts, so an answer given during the call is not
    // missed.
    QString reason;
    updater->checkApplicationUpdate(reason);
}

// Expects a non-null updater, which showUpdatePrompt() has checked. The forced minimum has to be
// in place before the dialog is filled and run.
void DialogsPage::runUpdatePrompt()
{
    if (m_forced->isChecked())
        setForced(true); // the server's answer stored its own rules meanwhile
    ZrUpdateDialog dialog(this);
    dialog.setUpdateInfo(Framework::applicationUpdate());
    dialog.exec();
    if (!dialog.isUpdateRequested()) {
        report(tr("Remind me later."));
        return;
    }
    // The link comes from the server: only web links are opened.
    const QUrl link(Framework::applicationUpdate()->downloadUrl());
    if (link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(link);
    // toDisplayString() leaves out a password contained in the link.
    report(tr("Update requested: %1").arg(link.toDisplayString()));
}

void DialogsPage::runGate()
{
    const bool goOn = Framework::forceUpdatedCheck(nullptr);
    report(goOn ? tr("The start-up gate lets this version run.")
                : tr("The start-up gate stops this version: an update is required."));
}

// Swaps the stored minimum version for 999 and back. With "2.1" stored, forcing saves "2.1" and
// writes "999"; forcing again finds "999" and keeps the saved "2.1" instead of overwriting it with
// the override. If a server answer has stored "2.2" in between, forcing again saves "2.2".
// Clearing puts the saved value back only while "999" is still stored, so a newer server value is
// left alone.
void DialogsPage::setForced(bool forced)
{
    ZrSettings *settings = ZrSettings::instance();
    const QString forcing = QStringLiteral("999");
    if (forced) {
        if (settings->appForceMinVersion() != forcing)
            m_serverMinimum = settings->appForceMinVersion();
        settings->setAppForceMinVersion(forcing);
    } else if (settings->appForceMinVersion() == forcing) {
        settings->setAppForceMinVersion(m_serverMinimum);
    }
}

// The text arrives translated and is not kept in another form, so a language change leaves the
// last report as it is.
void DialogsPage::report(const QString &text)
{
    m_result->setText(text);
}

void DialogsPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void DialogsPage::retranslateUi()
{
    findChild<QGroupBox *>(QStringLiteral("messageBoxes"))->setTitle(tr("Message boxes"));
    findChild<QGroupBox *>(QStringLiteral("otherDialogs"))->setTitle(tr("Other dialogs"));
    // Indexed by the numeric value of ZrMessageBox::Icon, with an empty entry for 0. The order has
    // to follow the enum from Information at 1 to Wrong at 6, and a new kind needs an entry here,
    // or the lookup would read past the end.
    const char *const kindNames[] = {"",
                                     QT_TR_NOOP("Information"),
                                     QT_TR_NOOP("Warning"),
                                     QT_TR_NOOP("Critical"),
                                     QT_TR_NOOP("Question"),
                                     QT_TR_NOOP("Skin's OK icon"),
                                     QT_TR_NOOP("Skin's Wrong icon")};
    for (QWidget *widget : std::as_const(m_texts)) {
        // The cast holds because the constructor puts nothing but push buttons into this list.
        auto *button = static_cast<QPushButton *>(widget);
        const QVariant kind = button->property("kind");
        if (kind.isValid())
            button->setText(tr(kindNames[kind.toInt()]));
    }
    findChild<QPushButton *>(QStringLiteral("inputButton"))->setText(tr("Input..."));
    findChild<QPushButton *>(QStringLiteral("progressButton"))->setText(tr("Progress..."));
    findChild<QPushButton *>(QStringLiteral("waitingButton"))->setText(tr("Waiting..."));
    findChild<QPushButton *>(QStringLiteral("aboutButton"))->setText(tr("About..."));
    findChild<QPushButton *>(QStringLiteral("updateButton"))->setText(tr("Update prompt..."));
    findChild<QPushButton *>(QStringLiteral("gateButton"))->setText(tr("Start-up gate"));
    m_forced->setText(tr("Force the update (a minimum version above this one)"));
}
