#ifndef FRAMEWORK_DOWNLOADDIALOG_P_H
#define FRAMEWORK_DOWNLOADDIALOG_P_H

#include "ZrDialogBase.h"
#include "installerdownload_p.h"

#include <QElapsedTimer>

class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;

namespace ZrPrivate {

/*
 * The family's download window for an announced installer: what is downloaded, a
 * progress bar, bytes, speed and time left, and Cancel (Escape and closing the window
 * cancel too). It runs one InstallerDownload and ends accepted only when the file
 * passed every check.
 *
 * Skins address "ZrDownloadDialog", "frmContent", "labelMessage", "progressBar",
 * "labelDetails", "frmButtonBoxBackGround" and "btnCancel".
 */
class DownloadDialog : public ZrDialogBase
{
    Q_OBJECT

public:
    explicit DownloadDialog(QNetworkAccessManager *manager, QWidget *parent = nullptr);
    ~DownloadDialog() override;

    /// Downloads into `folder` while the dialog is shown modally; true when the file
    /// arrived complete and verified (filePath()), false when it failed or was
    /// cancelled (failure(), failureText()).
    bool download(const QUrl &url, qint64 size, const QByteArray &sha256, const QString &folder);

    QString filePath() const;
    Update::InstallerDownload::Failure failure() const;
    /// Why the download failed, for the user; empty after success or a cancel.
    QString failureText() const;
    Update::InstallerDownload *installerDownload() const { return m_download; }

    /// "12.5 MB of 200 MB", "3.2 MB/s", "about 12 s left": the details line.
    static QString detailsText(qint64 received, qint64 total, double bytesPerSecond);

public Q_SLOTS:
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void onProgress(qint64 received, qint64 total);

    Update::InstallerDownload *m_download;
    QLabel *m_message;
    QProgressBar *m_progress;
    QLabel *m_details;
    QPushButton *m_cancel;
    QElapsedTimer m_clock;
    QString m_name;
};

} // namespace ZrPrivate

#endif
