#include "ZrApplicationUpdate.h"

#include "ZrProductInfo.h"
#include "ZrSettings.h"
#include "answersignature_p.h"
#include "diagnostics_p.h"
#include "networksource_p.h"
#include "updateprotocol_p.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

using namespace ZrPrivate;

namespace {
// Marks a reply that was stopped because its body grew beyond the bound.
const char oversizeProperty[] = "zrReplyTooLarge";

// Whether the answer may be read: always without update keys, else only when it is
// signed by one of them over this request's nonce.
bool isAnswerTrusted(QNetworkReply *reply, const QByteArray &nonce, const QByteArray &body)
{
    const QStringList keys = ZrProductInfo::instance()->updateKeys();
    if (keys.isEmpty())
        return true;
    QStringList rejected;
    const QList<QByteArray> rawKeys = Update::decodeKeys(keys, &rejected);
    const Update::SignatureVerdict verdict =
        Update::checkAnswerSignature(rawKeys, nonce, body, reply->rawHeader(Update::signatureHeader()));
    QString report = Update::verdictText(verdict);
    if (!rejected.isEmpty())
        report += QStringLiteral("\nupdate keys that are not Ed25519 public keys: ") + rejected.join(QLatin1Char(' '));
    writeDiagnosticCopy(QStringLiteral("update_signature"), report);
    if (verdict != Update::SignatureVerdict::Valid)
        qWarning("Update answer refused: %s", qPrintable(report));
    return verdict == Update::SignatureVerdict::Valid;
}
// Whether the user has chosen a release channel (the setting exists).
bool channelChosen()
{
    return ZrSettings::instance()->applicationParam(QStringLiteral("Update/Channel"), QVariant()).isValid();
}

// Marks a reply that was stopped because it ran past its deadline.
const char deadlineProperty[] = "zrReplyPastDeadline";

// The one updater whose manager is made on its first request, and how.
struct NetworkSource
{
    const ZrApplicationUpdate *updater = nullptr;
    std::function<QNetworkAccessManager *()> make;
};
NetworkSource &networkSource()
{
    static NetworkSource source;
    return source;
}
} // namespace

void ZrPrivate::setNetworkAccessManagerSource(const ZrApplicationUpdate *updater,
                                              std::function<QNetworkAccessManager *()> source)
{
    NetworkSource &current = networkSource();
    if (source) {
        current.updater = updater;
        current.make = std::move(source);
    } else if (current.updater == updater) {
        current = NetworkSource();
    }
}

class ZrApplicationUpdatePrivate
{
public:
    QNetworkAccessManager *nam = nullptr;
    // Guarded: the reply belongs to the manager, which may go first.
    QPointer<QNetworkReply> reply;
    // Whether the current reply answers a check by hand, which a later one keeps.
    bool replyByHand = false;
    QTimer *timer = nullptr;
    bool timerStarted = false;
    QString newVersion;
    QString downloadUrl;
    QString historyHtml;
    QString updateRequestUrl;
    int transferTimeout = 0;
    // The current request's nonce (signed answers only).
    QByteArray nonce;
    QString installerUrl;
    qint64 installerSize = 0;
    QByteArray installerSha256;
    bool installerQuits = false;
    int deadline = 0;
};

ZrApplicationUpdate::ZrApplicationUpdate(QObject *parent)
    : QObject(parent)
    , d(new ZrApplicationUpdatePrivate)
{
    d->timer = new QTimer(this);
    d->timer->setSingleShot(false);
    const int seconds = Update::timerPeriodSeconds(
        ZrProductInfo::instance()->extendParam(QStringLiteral("timerAutoUpdateCheckInterval")));
    d->timer->setInterval(seconds * 1000);
    connect(d->timer, &QTimer::timeout, this, &ZrApplicationUpdate::processTimingCheck);
}

ZrApplicationUpdate::~ZrApplicationUpdate()
{
    ZrPrivate::setNetworkAccessManagerSource(this, {});
    cancelUpdateCheck();
    delete d->timer;
}

void ZrApplicationUpdate::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    ZrPrivate::setNetworkAccessManagerSource(this, {});
    d->nam = manager;
}

void ZrApplicationUpdate::setUpdateRequestUrl(const QString &url)
{
    d->updateRequestUrl = url;
}

bool ZrApplicationUpdate::checkApplicationUpdate(QString &strReason)
{
    if (d->reply && d->replyByHand)
        return true;
    // An automatic check may be stalled on a slow server: the user's own replaces it.
    cancelUpdateCheck();
    if (sendCheckUpdateRequest(strReason)) {
        d->replyByHand = true;
        return true;
    }
    Q_EMIT appUpdateCheckResult(false, strReason);
    return false;
}

bool ZrApplicationUpdate::sendCheckUpdateRequest(QString &strReason)
{
    ZrSettings::instance()->setAppUpdateLastCheckTime(uint(QDateTime::currentSecsSinceEpoch()));
    if (!d->nam && networkSource().updater == this) {
        d->nam = networkSource().make();
        networkSource() = NetworkSource();
    }
    if (!d->nam) {
        strReason = tr("No network support.");
        return false;
    }

    ZrProductInfo *product = ZrProductInfo::instance();
    const QString url = d->updateRequestUrl.isEmpty() ? product->updateUrl() : d->updateRequestUrl;
    // With the maker's keys, the answer must be signed over a nonce of this request.
    d->nonce = product->updateKeys().isEmpty() ? QByteArray() : Update::newNonce();
    const QByteArray body =
        Update::requestBody(product->productID(), product->productVersion(), d->nonce,
                            ZrSettings::instance()->appUpdateChannel() == ZrSettings::BetaChannel);

    QNetworkRequest request{QUrl(url.trimmed())};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(transferTimeout());
    request.setMaximumRedirectsAllowed(Update::maximumRedirects);

    QNetworkReply *reply = d->nam->post(request, body);
    d->reply = reply;
    d->replyByHand = false;
    writeDiagnosticCopy(QStringLiteral("update_req"), body);

    // The transfer timeout only ends a request that receives nothing at all.
    auto *deadlineTimer = new QTimer(reply);
    deadlineTimer->setSingleShot(true);
    connect(deadlineTimer, &QTimer::timeout, reply, [reply] {
        reply->setProperty(deadlineProperty, true);
        reply->abort();
    });
    deadlineTimer->start(deadline());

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
    QNetworkReply *reply = d->reply;
    if (!reply)
        return;
    d->reply = nullptr;
    d->replyByHand = false;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

bool ZrApplicationUpdate::startTimingChecking()
{
    if (!d->timer || d->timerStarted)
        return false;
    d->timer->start();
    d->timerStarted = true;
    return true;
}

void ZrApplicationUpdate::stopTimingChecking()
{
    if (!d->timer || !d->timerStarted)
        return;
    d->timer->stop();
    d->timerStarted = false;
}

bool ZrApplicationUpdate::isTimingChecking() const
{
    return d->timerStarted;
}

void ZrApplicationUpdate::setTransferTimeout(int msecs)
{
    // Negative values become 0, so -5 and 0 both hand the choice back to the stored setting.
    d->transferTimeout = qMax(0, msecs);
}

int ZrApplicationUpdate::transferTimeout() const
{
    if (d->transferTimeout > 0)
        return d->transferTimeout;
    return Update::transferTimeoutMsecs(
        ZrSettings::instance()->applicationParam(Update::transferTimeoutKey(), QVariant()));
}

void ZrApplicationUpdate::setDeadline(int msecs)
{
    d->deadline = qMax(0, msecs);
}

int ZrApplicationUpdate::deadline() const
{
    if (d->deadline > 0)
        return d->deadline;
    return Update::deadlineMsecs(ZrSettings::instance()->applicationParam(Update::deadlineKey(), QVariant()));
}

QString ZrApplicationUpdate::newVersion() const
{
    return d->newVersion;
}

QString ZrApplicationUpdate::downloadUrl() const
{
    return d->downloadUrl;
}

QString ZrApplicationUpdate::historyHtml() const
{
    return d->historyHtml;
}

QString ZrApplicationUpdate::installerUrl() const
{
    return d->installerUrl;
}

qint64 ZrApplicationUpdate::installerSize() const
{
    return d->installerSize;
}

QByteArray ZrApplicationUpdate::installerSha256() const
{
    return d->installerSha256;
}

bool ZrApplicationUpdate::installerQuitsApplication() const
{
    return d->installerQuits;
}

// A failure to send stays silent here: the reason is dropped and no signal goes out, unlike in
// checkApplicationUpdate().
void ZrApplicationUpdate::processTimingCheck()
{
    if (!d->timerStarted)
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
    if (reply != d->reply) {
        if (reply)
            reply->deleteLater();
        return;
    }
    if (!d->reply)
        return;

    bool bNewVersion = false;
    QString reason;
    if (reply->property(oversizeProperty).toBool()) {
        reason = tr("Server response error.");
    } else if (reply->property(deadlineProperty).toBool()) {
        // Reported as the transfer timeout reports a stalled request.
        reason = networkErrorText(int(QNetworkReply::OperationCanceledError));
    } else if (reply->error() != QNetworkReply::NoError) {
        reason = networkErrorText(int(reply->error()));
    } else {
        const QByteArray body = reply->read(Update::maximumReplySize + 1);
        writeDiagnosticCopy(QStringLiteral("update"), body);
        const Update::Answer answer =
            body.size() > Update::maximumReplySize || !isAnswerTrusted(reply, d->nonce, body) ? Update::Answer()
                                                                                    : Update::parseAnswer(body);
        ZrSettings *settings = ZrSettings::instance();
        const QString running = ZrProductInfo::instance()->productVersion();
        if (!answer.wellFormed) {
            reason = tr("Server response error.");
        } else if (!answer.available
                   || (channelChosen() && !answer.version.isEmpty() && !running.isEmpty()
                       && settings->versionCompareResult(answer.version, running) <= 0)) {
            // Once the user has chosen a channel, a version that is not newer than this
            // one (a stable answer after beta releases) is never offered.
            reason = tr("The current version is the latest version.");
        } else if (!d->replyByHand && !answer.version.isEmpty() && answer.version == settings->appSkippedVersion()) {
            reason = tr("Version %1 was skipped.").arg(answer.version);
        } else {
            d->newVersion = answer.version;
            d->installerUrl = answer.installerUrl;
            d->installerSize = answer.installerSize;
            d->installerSha256 = answer.installerSha256;
            d->installerQuits = answer.installerQuits;
            d->downloadUrl = answer.downloadUrl;
            settings->setAppDownloadUrl(d->downloadUrl);
            d->historyHtml = answer.historyHtml;
            if (answer.hasRules) {
                settings->setAppForceMinVersion(answer.minimumVersion);
                settings->setSelfVersionIncluded(answer.selfIncluded);
                settings->setExcludeVersion(answer.excludeVersion);
            }
            bNewVersion = true;
        }
    }

    reply->deleteLater();
    d->reply = nullptr;
    d->replyByHand = false;
    Q_EMIT appUpdateCheckResult(bNewVersion, reason);
}
