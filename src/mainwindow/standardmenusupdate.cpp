// The standard menus' dialogs: the about box, the on-demand update check with its
// progress dialog, and the announcement of a new version.
#include "standardmenus_p.h"

#include "Framework.h"
#include "ZrAboutDlg.h"
#include "ZrApplicationUpdate.h"
#include "ZrDialogBase.h"
#include "ZrMessageBox.h"
#include "ZrProgressDialog.h"
#include "ZrSettings.h"
#include "ZrUpdateDialog.h"
#include "safeurl_p.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace ZrPrivate {

void StandardMenus::showAbout()
{
    if (m_kind != Kind::HostedMainWindow && aboutHook && aboutHook())
        return;
    QPointer<ZrAboutDlg> about = new ZrAboutDlg(m_window);
    if (m_kind != Kind::HostedMainWindow)
        about->adjuestDlgSizeAndShow(m_window->window());
    about->exec();
    delete about;
}

void StandardMenus::checkForUpdate()
{
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    if (!updater)
        return;
    m_manualUpdateCheck = true;
    QString reason;
    if (!updater->checkApplicationUpdate(reason))
        return; // the failure has been reported through the result signal
    QPointer<ZrProgressDialog> progress = new ZrProgressDialog(m_window);
    progress->setWindowTitle(text(CheckForUpdatesText));
    progress->setMessageText(text(CheckingForUpdatesText));
    m_updateProgressDialog = progress;
    connect(progress, &QDialog::rejected, this, &StandardMenus::cancelUpdateCheck);
    // The window (and this object with it) may be gone when the loop returns.
    QPointer<StandardMenus> self(this);
    progress->exec();
    delete progress;
    if (self)
        m_updateProgressDialog = nullptr;
}

void StandardMenus::cancelUpdateCheck()
{
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    if (!updater)
        return;
    m_manualUpdateCheck = false;
    updater->cancelUpdateCheck();
}

void StandardMenus::updateCheckResult(bool bNewVersion, const QString &strReason)
{
    if (!m_interactionEnabled)
        return;
    if (m_updateProgressDialog) {
        // Accepting is no cancel: the dialog's rejected() would drop the request.
        disconnect(m_updateProgressDialog, &QDialog::rejected, this, &StandardMenus::cancelUpdateCheck);
        m_updateProgressDialog->accept();
    }
    const bool manual = m_manualUpdateCheck;
    m_manualUpdateCheck = false;
    if (bNewVersion) {
        if (m_kind == Kind::HostedMainWindow)
            showUpdatePrompt(Framework::applicationUpdate(), ZrSettings::instance()->appDownloadUrl());
        else
            showUpdateDialog();
    } else if (manual) {
        ZrMessageBox::information(m_window, text(UpdateCheckText), strReason, QDialogButtonBox::Ok,
                                  QDialogButtonBox::NoButton, QDialogButtonBox::Cancel);
    }
}

void StandardMenus::showUpdateDialog()
{
    if (!m_needCheckWhenClose)
        return;
    if (ZrDialogBase::getPopupDialogCount() >= 1) {
        QTimer::singleShot(promptRetryMs, this, &StandardMenus::showUpdateDialog);
        return;
    }
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    if (updatePromptHook && updatePromptHook(updater))
        return;
    showUpdatePrompt(updater, updater ? updater->downloadUrl() : QString());
}

void StandardMenus::showUpdatePrompt(ZrApplicationUpdate *updater, const QString &downloadUrl)
{
    QPointer<ZrUpdateDialog> prompt = new ZrUpdateDialog(m_window);
    prompt->setUpdateInfo(updater);
    prompt->exec();
    const bool requested = prompt && prompt->isUpdateRequested();
    delete prompt;
    // The link comes from the update server: only web links are opened.
    if (requested)
        openWebUrl(QUrl(downloadUrl));
}

} // namespace ZrPrivate
