#ifndef ZRUPDATEDIALOG_H
#define ZRUPDATEDIALOG_H

#include "ZrDialogBase.h"
#include "framework_export.h"

#include <memory>

class QUrl;
class ZrApplicationUpdate;
class ZrUpdateDialogPrivate;

/**
 * The update prompt: the release notes of the new version with "Update Now",
 * "Remind Me Later" and "Skip This Version". When ZrSettings::isRealForceAppUpdate()
 * holds at construction, "Remind Me Later" is disabled, "Skip This Version" is not
 * offered and the message says the update is required.
 *
 * Run it with exec() and ask isUpdateRequested() afterwards (not the result code:
 * with a forced update every way of closing it asks for the update); then open
 * ZrApplicationUpdate::downloadUrl() in the browser.
 *
 * The release notes come from the update server: they are shown as rich text with
 * nothing loaded from anywhere (no images, style sheets or frames from the network
 * or from files), no scripts and no context menu; a clicked link opens in the
 * system browser when it is http or https and is ignored otherwise, and the view
 * never navigates. Notes too large or too deeply nested for the rich-text layout
 * (over 1 Mi characters, 64 nested elements, 3 nested tables or 2000 table cells)
 * are shown as plain text, their tags removed.
 *
 * Skins address "ZrUpdateDialog", "frmContent", "label", "frmWebViewBorder",
 * "webView", "frmButtonBoxBackGround", "btnSkipVersion", "btnUpdateNow" and
 * "btnRemindMeLater".
 */
class FRAMEWORK_EXPORT ZrUpdateDialog : public ZrDialogBase
{
    Q_OBJECT

public:
    explicit ZrUpdateDialog(QWidget *parent = nullptr);
    ~ZrUpdateDialog() override;

    /// Shows the checker's release notes; false, the view left empty, for a null checker.
    bool setUpdateInfo(ZrApplicationUpdate *updater);
    /// "Update Now" was pressed, or the update is forced now.
    bool isUpdateRequested() const;
    /// "Skip This Version" was pressed: the version is stored as skipped
    /// (ZrSettings::appSkippedVersion()), and timed checks stay silent about it.
    bool isVersionSkipped() const;

protected Q_SLOTS:
    void onBtnUpdateNowClicked();
    void onBtnRemindMeLaterClicked();
    void onBtnSkipVersionClicked();
    void onWebViewLinkClicked(const QUrl &url);

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(ZrUpdateDialog)
    void retranslateUi();
    std::unique_ptr<ZrUpdateDialogPrivate> const d;
};

#endif
