#ifndef ZRAPPLICATIONUPDATE_H
#define ZRAPPLICATIONUPDATE_H

#include "framework_export.h"

#include <QObject>
#include <QString>

#include <memory>

class QNetworkAccessManager;
class ZrApplicationUpdatePrivate;

/**
 * Asks the product's update server whether a newer release exists, on demand or on a
 * repeating timer, and reports the outcome with appUpdateCheckResult().
 *
 * A positive answer keeps the new version, its download link and release notes and
 * stores the server's forced-update rules in the settings; a negative answer or any
 * failure leaves all of them as they were. At most one request is current.
 *
 * A product that names the maker's update keys (ZrProductInfo::updateKeys()) sends a
 * fresh nonce with each request and accepts only answers signed over that nonce and
 * their exact bytes (the X-Update-Signature header); any other answer fails like a
 * broken one, its reason written to the diagnostics. Once the user has chosen a release
 * channel (ZrSettings::setAppUpdateChannel()), an answer never offers a version that
 * is not newer than the running one; a timed check stays silent about the version the
 * user skipped (ZrSettings::appSkippedVersion()).
 *
 * Every request ends: it has a transfer timeout (the setting "Update/TransferTimeout"
 * in seconds, 30 by default, or setTransferTimeout()), a deadline for the whole request
 * after which it ends as a time-out like the transfer timeout (the setting
 * "Update/Deadline" in seconds, 60 by default, or setDeadline()), follows at most five
 * redirects, and reads at most 1 MiB of answer.
 *
 * A check by hand (checkApplicationUpdate()) while an automatic one is pending (the
 * timer's, or one sent with sendCheckUpdateRequest()) replaces it, so that the user
 * never waits for a request that may be stalled; a pending check by hand is kept.
 */
class FRAMEWORK_EXPORT ZrApplicationUpdate : public QObject
{
    Q_OBJECT

public:
    explicit ZrApplicationUpdate(QObject *parent = nullptr);
    ~ZrApplicationUpdate() override;

    /// The manager used for all requests (not owned); without one nothing is sent.
    void setNetworkAccessManager(QNetworkAccessManager *manager);
    /// Overrides the product's update URL; an empty URL returns to the product's.
    void setUpdateRequestUrl(const QString &url);

    /// The on-demand check: true when a request is (or already was) under way, its
    /// outcome arriving through the signal; false, after emitting the failure, otherwise.
    /// A pending automatic request is dropped (never reported) and a new one sent.
    bool checkApplicationUpdate(QString &strReason);
    /// Sends one request; false with "No network support." when there is no manager.
    /// Counts as a check in the settings even when nothing can be sent.
    bool sendCheckUpdateRequest(QString &strReason);
    /// Forgets the current request; its outcome is never reported.
    void cancelUpdateCheck();

    bool startTimingChecking();
    void stopTimingChecking();
    bool isTimingChecking() const;

    /// Milliseconds a request may go without receiving data; 0 or less returns to the setting.
    void setTransferTimeout(int msecs);
    int transferTimeout() const;
    /// Milliseconds a whole request may take; 0 or less returns to the setting.
    void setDeadline(int msecs);
    int deadline() const;

    QString newVersion() const;
    QString downloadUrl() const;
    QString historyHtml() const;

    /// The installer the last positive answer names (http or https), its size in bytes
    /// and its SHA-256 (raw bytes), and whether the application ends once it started;
    /// an empty URL when the answer names none (the download link is the way then).
    QString installerUrl() const;
    qint64 installerSize() const;
    QByteArray installerSha256() const;
    bool installerQuitsApplication() const;

Q_SIGNALS:
    void appUpdateCheckResult(bool bNewVersion, const QString &strReason);

protected Q_SLOTS:
    void processTimingCheck();
    void onReplyFinished();

private:
    Q_DISABLE_COPY(ZrApplicationUpdate)

    QString networkErrorText(int code) const;

    std::unique_ptr<ZrApplicationUpdatePrivate> const d;
};

#endif
