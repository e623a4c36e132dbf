#ifndef FRAMEWORK_UPDATEFLOW_P_H
#define FRAMEWORK_UPDATEFLOW_P_H

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class ZrApplicationUpdate;
class ZrProgressDialog;

namespace ZrPrivate {

class MainWindowKind;
class StandardMenus;

/*
 * A main window's part of the update check: the on-demand check with its progress
 * dialog, the answer to it and the announcement of a new version.
 *
 * The application's update checker answers once for all windows: the answer goes
 * to the window that asked for the check, and an answer nobody asked for (a timed
 * check) to the application's active main window only, so that every check opens
 * at most one prompt.
 */
class UpdateFlow : public QObject
{
    Q_OBJECT

public:
    /// The flow of `window`; the menus' interaction lock holds for it and Update... starts it.
    UpdateFlow(QWidget *window, MainWindowKind &kind, StandardMenus &menus);
    ~UpdateFlow() override;

    QWidget *window() const { return m_window; }

    void checkForUpdate();
    void cancelUpdateCheck();
    /// The answer to a check: closes the progress dialog; a new version is announced,
    /// no new version is told after a check this window asked for.
    void updateCheckResult(bool bNewVersion, const QString &strReason);
    /// Announces the new version once no framework dialog runs (retrying every second).
    void showUpdateDialog();

    /// True while this window waits for the answer to a check it asked for.
    bool waitsForAnswer() const { return m_manualUpdateCheck; }
    /// Ends the wait for an answer that went to another window.
    void dropAnswer();

    bool needCheckWhenClose() const { return m_needCheckWhenClose; }
    void setNeedCheckWhenClose(bool need) { m_needCheckWhenClose = need; }

    /// How long a new version's prompt waits while another framework dialog runs.
    static constexpr int promptRetryMs = 1000;

private:
    void closeProgressDialog();
    void announceNewVersion();
    void showUpdatePrompt(ZrApplicationUpdate *updater, const QString &downloadUrl);
    /// "Update Now" with an announced installer: download, verify, start it.
    void installUpdate(ZrApplicationUpdate *updater);

    QWidget *const m_window;
    MainWindowKind &m_kind;
    StandardMenus &m_menus;
    bool m_needCheckWhenClose = true;
    bool m_manualUpdateCheck = false;
    QPointer<ZrProgressDialog> m_updateProgressDialog;
    QMetaObject::Connection m_waitForActive;
};

} // namespace ZrPrivate

#endif
