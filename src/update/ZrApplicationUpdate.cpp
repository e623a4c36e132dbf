#include "ZrApplicationUpdate.h"

#include "ZrProductInfo.h"
#include "ZrSettings.h"
#include "diagnostics_p.h"
#include "updateprotocol_p.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

using namespace ZrPrivate;

namespace {
// Marks a reply that was stopped because its body grew beyond the bound.
const char oversizeProperty[] = "zrReplyTooLarge";
} // namespace

ZrApplicationUpdate::ZrApplicationUpdate(QObject *parent)
    : QObject(parent)
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setSingleShot(false);
    const int seconds = Update::timerPeriodSeconds(
        ZrProductInfo::instance()->extendParam(QStringLiteral("timerAutoUpdateCheckInterval")));
    m_pTimer->setInterval(seconds * 1000);
    connect(m_pTimer, &QTimer::timeout, this, &ZrApplicationUpdate::processTimingCheck);
}

ZrApplicationUpdate::~ZrApplicationUpdate()
{
    cancelUpdateCheck();
    delete m_pTimer;
}

void ZrApplicationUpdate::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    m_pNAM = manager;
}

void ZrApplicationUpdate::setUpdateRequestUrl(const QString &url)
{
    m_strUpdateRequestUrl = url;
}

bool ZrApplicationUpdate::checkApplicationUpdate(QString &strReason)
{
    if (m_pReply)
        return true;
    if (sendCheckUpdateRequest(strReason))
        return true;
    Q_EMIT appUpdateCheckResult(false, strReason);
    return false;
}

bool ZrApplicationUpdate::sendCheckUpdateRequest(QString &strReason)
{
    ZrSettings::instance()->setAppUpdateLastCheckTime(uint(QDateTime::currentSecsSinceEpoch()));
    if (!m_pNAM) {
        strReason = tr("No network support.");
        return false;
    }

    ZrProductInfo *product = ZrProductInfo::instance();
    const QString url = m_strUpdateRequestUrl.isEmpty() ? product->updateUrl() : m_strUpdateRequestUrl;
    const QByteArray body = Update::requestBody(product->productID(), product->productVersion());

    QNetworkRequest request{QUrl(url.trimmed())};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(transferTimeout());
    request.setMaximumRedirectsAllowed(Update::maximumRedirects);

    QNetworkReply *reply = m_pNAM->post(request, body);
    m_pReply = reply;
    writeDiagnosticCopy(QStringLiteral("update_req"), body);

    // A server that keeps sending would otherwise never let the reply finish.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        if (received > Update::maximumReplySize || total > Update::maximumReplySize) {
            reply->setProperty(oversizeProperty, true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, &ZrApplicationUpdate::onReplyFinished);
    return true;
}

void ZrApplicationUpdate::cancelUpdateCheck()
{
    QNetworkReply *reply = m_pReply;
    if (!reply)
        return;
    m_pReply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

bool ZrApplicationUpdate::startTimingChecking()
{
    if (!m_pTimer || m_bTimerStarted)
        return false;
    m_pTimer->start();
    m_bTimerStarted = true;
    return true;
}

void ZrApplicationUpdate::stopTimingChecking()
{
    if (!m_pTimer || !m_bTimerStarted)
        return;
    m_pTimer->stop();
    m_bTimerStarted = false;
}

bool ZrApplicationUpdate::isTimingChecking() const
{
    return m_bTimerStarted;
}

void ZrApplicationUpdate::setTransferTimeout(int msecs)
{
    m_nTransferTimeout = qMax(0, msecs);
}

int ZrApplicationUpdate::transferTimeout() const
{
    if (m_nTransferTimeout > 0)
        return m_nTransferTimeout;
    return Update::transferTimeoutMsecs(
        ZrSettings::instance()->applicationParam(Update::transferTimeoutKey(), QVariant()));
}

QString ZrApplicationUpdate::newVersion() const
{
    return m_strNewVersion;
}

QString ZrApplicationUpdate::downloadUrl() const
{
    return m_strDownloadUrl;
}

QString ZrApplicationUpdate::historyHtml() const
{
    return m_strHistoryHtml;
}

void ZrApplicationUpdate::processTimingCheck()
{
    if (!m_bTimerStarted)
        return;
    ZrSettings *settings = ZrSettings::instance();
    const QDateTime last = QDateTime::fromSecsSinceEpoch(qint64(settings->appUpdateLastCheckTime()));
    if (!Update::isCheckDue(QDateTime::currentDateTime(), last, settings->appUpdateCheckInterval()))
        return;
    QString reason;
    sendCheckUpdateRequest(reason);
}

QString ZrApplicationUpdate::networkErrorText(int code) const
{
    return tr("Failed to connect network, please check your device and network connection.")
        + QLatin1Char('\n') + tr("Error code: %1.").arg(code);
}

void ZrApplicationUpdate::onReplyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (reply != m_pReply) {
        if (reply)
            reply->deleteLater();
        return;
    }
    if (!m_pReply)
        return;

    bool bNewVersion = false;
    QString reason;
    if (reply->property(oversizeProperty).toBool()) {
        reason = tr("Server response error.");
    } else if (reply->error() != QNetworkReply::NoError) {
        reason = networkErrorText(int(reply->error()));
    } else {
        const QByteArray body = reply->read(Update::maximumReplySize + 1);
        writeDiagnosticCopy(QStringLiteral("update"), body);
        const Update::Answer answer =
            body.size() > Update::maximumReplySize ? Update::Answer() : Update::parseAnswer(body);
        if (!answer.wellFormed) {
            reason = tr("Server response error.");
        } else if (!answer.available) {
            reason = tr("The current version is the latest version.");
        } else {
            ZrSettings *settings = ZrSettings::instance();
            m_strNewVersion = answer.version;
            m_strDownloadUrl = answer.downloadUrl;
            settings->setAppDownloadUrl(m_strDownloadUrl);
            m_strHistoryHtml = answer.historyHtml;
            if (answer.hasRules) {
                settings->setAppForceMinVersion(answer.minimumVersion);
                settings->setSelfVersionIncluded(answer.selfIncluded);
                settings->setExcludeVersion(answer.excludeVersion);
            }
            bNewVersion = true;
        }
    }

    reply->deleteLater();
    m_pReply = nullptr;
    Q_EMIT appUpdateCheckResult(bNewVersion, reason);
}
