// The update flow of the main windows: the on-demand check with its progress
// dialog, the announcement of a new version, and the one answer per check.
#include "updateflow_p.h"

#include "Framework.h"
#include "ZrApplicationUpdate.h"
#include "ZrDialogBase.h"
#include "ZrMainWindow.h"
#include "ZrMessageBox.h"
#include "ZrProgressDialog.h"
#include "ZrSettings.h"
#include "ZrUpdateDialog.h"
#include "downloaddialog_p.h"
#include "mainwindowkind_p.h"
#include "platform_p.h"
#include "safeurl_p.h"
#include "standardmenus_p.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace ZrPrivate {

namespace {

/*
 * Hands each answer of the application's update checker to one main window: the
 * one that asked last, else the active main window (a dialog's owner counts), else
 * the one active last, else the application's registered main window or the first
 * one made. Lives as the checker's child, so a new checker gets a new one.
 */
class UpdateAnswers : public QObject
{
    Q_OBJECT

public:
    // Being a child of the checker, it is deleted together with it and needs no other owner.
    explicit UpdateAnswers(ZrApplicationUpdate *updater)
        : QObject(updater)
    {
        connect(updater, &ZrApplicationUpdate::appUpdateCheckResult, this, &UpdateAnswers::answer);
    }

    static UpdateAnswers *of(ZrApplicationUpdate *updater)
    {
        auto *answers = updater->findChild<UpdateAnswers *>(QString(), Qt::FindDirectChildrenOnly);
        return answers ? answers : new UpdateAnswers(updater);
    }

    void add(UpdateFlow *flow)
    {
        m_flows.append(flow);
        flow->window()->installEventFilter(this);
    }
    // Also clears out entries whose flow is already gone.
    void remove(UpdateFlow *flow)
    {
        m_flows.removeAll(flow);
        m_flows.removeAll(nullptr);
    }
    void asked(UpdateFlow *flow) { m_lastAsker = flow; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Remembers the window activated last, for answers that arrive while no main window is
        // active. Returning false lets the event go on to the window.
        if (event->type() == QEvent::WindowActivate) {
            if (UpdateFlow *flow = flowOf(watched))
                m_lastActive = flow;
        }
        return false;
    }

private:
    // Picks one target, ends the wait of the others, then delivers. If windows A and B both asked,
    // B last, then B gets the result and A just has its progress dialog closed.
    void answer(bool bNewVersion, const QString &strReason)
    {
        // The last asker counts only while it still waits; a cancelled check has cleared that
        // state. Otherwise the first waiting flow in order of registration is taken.
        UpdateFlow *target = m_lastAsker && m_lastAsker->waitsForAnswer() ? m_lastAsker.data() : nullptr;
        for (const QPointer<UpdateFlow> &flow : std::as_const(m_flows)) {
            if (!target && flow && flow->waitsForAnswer())
                target = flow;
        }
        if (!target)
            target = activeFlow();
        // Copied: the answer may run a modal loop in which windows come and go.
        const QList<QPointer<UpdateFlow>> flows = m_flows;
        // The others are released before the target is told, because the target may open a modal
        // dialog and their progress dialogs would stay up behind it.
        for (const QPointer<UpdateFlow> &flow : flows) {
            if (flow && flow != target && flow->waitsForAnswer())
                flow->dropAnswer();
        }
        if (target)
            target->updateCheckResult(bNewVersion, strReason);
    }

    UpdateFlow *flowOf(const QObject *window) const
    {
        for (const QPointer<UpdateFlow> &flow : m_flows) {
            if (flow && flow->window() == window)
                return flow;
        }
        return nullptr;
    }

    UpdateFlow *activeFlow() const
    {
        // Climbs from the active window to its owner until a main window with a flow is found: a
        // message box leads to its dialog, and that to the main window. window() is needed because
        // a parent may be a widget inside a window.
        for (QWidget *w = QApplication::activeWindow(); w; w = w->parentWidget()) {
            w = w->window();
            if (UpdateFlow *flow = flowOf(w))
                return flow;
        }
        if (m_lastActive)
            return m_lastActive;
        if (UpdateFlow *flow = flowOf(Framework::zrMainWindow()))
            return flow;
        for (const QPointer<UpdateFlow> &flow : m_flows) {
            if (flow)
                return flow;
        }
        return nullptr;
    }

    // Weak pointers in order of registration; that order decides when nothing else does.
    QList<QPointer<UpdateFlow>> m_flows;
    QPointer<UpdateFlow> m_lastAsker;
    QPointer<UpdateFlow> m_lastActive;
};

} // namespace

UpdateFlow::UpdateFlow(QWidget *window, MainWindowKind &kind, StandardMenus &menus)
    : m_window(window)
    , m_kind(kind)
    , m_menus(menus)
{
    connect(&menus, &StandardMenus::updateRequested, this, &UpdateFlow::checkForUpdate);
    if (ZrApplicationUpdate *updater = Framework::applicationUpdate())
        UpdateAnswers::of(updater)->add(this);
}

// Looks the distributor up directly instead of through of(), which would create one just to remove
// this flow from it.
UpdateFlow::~UpdateFlow()
{
    if (ZrApplicationUpdate *updater = Framework::applicationUpdate()) {
        if (auto *answers = updater->findChild<UpdateAnswers *>(QString(), Qt::FindDirectChildrenOnly))
            answers->remove(this);
    }
}

void UpdateFlow::checkForUpdate()
{
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    if (!updater)
        return;
    // The wait is recorded before the check starts, since a failure may be reported through the
    // signal while checkApplicationUpdate() is still running, and that answer must find this
    // window as the asker.
    m_manualUpdateCheck = true;
    UpdateAnswers::of(updater)->asked(this);
    QString reason;
    if (!updater->checkApplicationUpdate(reason))
        return; // the failure has been reported through the result signal
    QPointer<ZrProgressDialog> progress = new ZrProgressDialog(m_window);
    progress->setWindowTitle(m_kind.text(MainWindowKind::CheckForUpdatesText));
    progress->setMessageText(m_kind.text(MainWindowKind::CheckingForUpdatesText));
    m_updateProgressDialog = progress;
    connect(progress, &QDialog::rejected, this, &UpdateFlow::cancelUpdateCheck);
    // The window (and this object with it) may be gone when the loop returns.
    QPointer<UpdateFlow> self(this);
    // Runs until the answer accepts the dialog or the user rejects it. An answer handled inside
    // this loop may open its own dialog, so exec() returns only after that one is closed too.
    progress->exec();
    delete progress;
    if (self)
        m_updateProgressDialog = nullptr;
}

void UpdateFlow::cancelUpdateCheck()
{
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    if (!updater)
        return;
    // Cleared before the checker is told, so an answer sent during the cancel no longer counts
    // this window as waiting.
    m_manualUpdateCheck = false;
    updater->cancelUpdateCheck();
}

void UpdateFlow::closeProgressDialog()
{
    if (!m_updateProgressDialog)
        return;
    // Accepting is no cancel: the dialog's rejected() would drop the request.
    disconnect(m_updateProgressDialog, &QDialog::rejected, this, &UpdateFlow::cancelUpdateCheck);
    m_updateProgressDialog->accept();
}

// Says nothing to the user, since another window shows the result.
void UpdateFlow::dropAnswer()
{
    closeProgressDialog();
    m_manualUpdateCheck = false;
}

void UpdateFlow::updateCheckResult(bool bNewVersion, const QString &strReason)
{
    if (!m_menus.interactionEnabled())
        return;
    closeProgressDialog();
    // Read and cleared before any dialog opens, so an answer arriving during that dialog does not
    // take this flow for a waiting one. A new version is announced after either kind of check; "no
    // new version" is told only after a manual one.
    const bool manual = m_manualUpdateCheck;
    m_manualUpdateCheck = false;
    if (bNewVersion && !manual && QGuiApplication::applicationState() != Qt::ApplicationActive) {
        // A timed check does not take the focus from another application: its prompt
        // waits until the user comes back.
        QObject::disconnect(m_waitForActive);
        m_waitForActive = connect(qApp, &QGuiApplication::applicationStateChanged, this,
                                  [this](Qt::ApplicationState state) {
                                      if (state != Qt::ApplicationActive)
                                          return;
                                      // Disconnected first, because the prompt runs a modal loop
                                      // in which the application may become active again.
                                      QObject::disconnect(m_waitForActive);
                                      announceNewVersion();
                                  });
        return;
    }
    if (bNewVersion) {
        announceNewVersion();
    } else if (manual) {
        ZrMessageBox::information(m_window, m_kind.text(MainWindowKind::UpdateCheckText), strReason,
                                  QDialogButtonBox::Ok, QDialogButtonBox::NoButton, QDialogButtonBox::Cancel);
    }
}

// Announcing at once takes the link from the settings and skips the checks in showUpdateDialog();
// the other way takes the checker's link.
void UpdateFlow::announceNewVersion()
{
    if (m_kind.announcesAtOnce())
        showUpdatePrompt(Framework::applicationUpdate(), ZrSettings::instance()->appDownloadUrl());
    else
        showUpdateDialog();
}

void UpdateFlow::showUpdateDialog()
{
    // Tested again on each retry, so switching it off also ends a prompt that is still waiting.
    if (!m_needCheckWhenClose)
        return;
    if (ZrDialogBase::getPopupDialogCount() >= 1) {
        // If a dialog is open at 0 s and closes at 2.5 s, the retries at 1 s and 2 s wait again
        // and the one at 3 s prompts. The timer is bound to this object and does not fire after
        // its end.
        QTimer::singleShot(promptRetryMs, this, &UpdateFlow::showUpdateDialog);
        return;
    }
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    if (m_kind.ownUpdatePrompt(updater))
        return;
    showUpdatePrompt(updater, updater ? updater->downloadUrl() : QString());
}

void UpdateFlow::showUpdatePrompt(ZrApplicationUpdate *updater, const QString &downloadUrl)
{
    QPointer<ZrUpdateDialog> prompt = new ZrUpdateDialog(m_window);
    prompt->setUpdateInfo(updater);
    prompt->exec();
    // If the window closed during exec(), the prompt went with it and this is false, so the
    // function returns without touching the flow's members.
    const bool requested = prompt && prompt->isUpdateRequested();
    delete prompt;
    if (!requested)
        return;
    // An announced installer takes precedence over the download link.
    if (updater && !updater->installerUrl().isEmpty()) {
        installUpdate(updater);
        return;
    }
    // The link comes from the update server: only web links are opened.
    openWebUrl(QUrl(downloadUrl));
}

void UpdateFlow::installUpdate(ZrApplicationUpdate *updater)
{
    QNetworkAccessManager *manager = Framework::networkAccessManager();
    // Used only when the framework offers no manager. It lives to the end of the function and so
    // outlasts the download dialog that works with it.
    std::unique_ptr<QNetworkAccessManager> own;
    if (!manager) {
        own = std::make_unique<QNetworkAccessManager>();
        manager = own.get();
    }
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/updates");
    QPointer<DownloadDialog> download = new DownloadDialog(manager, m_window);
    const bool verified = download->download(QUrl(updater->installerUrl()), updater->installerSize(),
                                             updater->installerSha256(), folder);
    // The dialog is gone if its window was closed during the download; nothing of this flow may be
    // used after that.
    if (!download)
        return;
    // Path and failure text are copied out before the dialog is deleted.
    const QString path = download->filePath();
    const QString failure = download->failureText();
    delete download;
    const QString title = m_kind.text(MainWindowKind::UpdateCheckText);
    // An empty failure text ends the update without a message.
    if (!verified) {
        if (!failure.isEmpty())
            ZrMessageBox::information(m_window, title, failure, QDialogButtonBox::Ok, QDialogButtonBox::NoButton,
                                      QDialogButtonBox::Cancel);
        return;
    }
    if (!platform().startInstaller(path)) {
        ZrMessageBox::information(m_window, title, DownloadDialog::tr("The update could not be started."),
                                  QDialogButtonBox::Ok, QDialogButtonBox::NoButton, QDialogButtonBox::Cancel);
        return;
    }
    // Reached only once the installer has started, so a failed start leaves the application
    // running.
    if (updater->installerQuitsApplication())
        QCoreApplication::quit();
}

} // namespace ZrPrivate

#include "updateflow.moc"
