#ifndef FRAMEWORK_UPDATEPROTOCOL_P_H
#define FRAMEWORK_UPDATEPROTOCOL_P_H

#include "xmlreader_p.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

// The update server's wire format and the checker's timing rules, kept free of
// network objects so that they can be tested on their own.
namespace ZrPrivate::Update {

/// Timer period when the product gives none, or one that is not a positive whole number.
constexpr int defaultTimerPeriodSeconds = 3600;
/// The longest period a QTimer can hold (its interval is an int of milliseconds).
constexpr int maximumTimerPeriodSeconds = 2147483;
/// How long a request may go without any data before it ends as a network error.
constexpr int defaultTransferTimeoutSeconds = 30;
/// Settings key (seconds, a positive whole number) that overrides the default above.
inline QString transferTimeoutKey()
{
    return QStringLiteral("Update/TransferTimeout");
}
/// A reply body larger than this is not read: it counts as a broken answer.
constexpr qint64 maximumReplySize = Xml::maximumDocumentSize;
/// How long a whole request may take, however its data trickle in, before it ends as a
/// time-out (a server sending one byte a second would otherwise keep it pending).
constexpr int defaultDeadlineSeconds = 60;
/// Settings key (seconds, a positive whole number) that overrides the default above.
inline QString deadlineKey()
{
    return QStringLiteral("Update/Deadline");
}
/// Redirects followed before a request ends as a network error (a loop ends there).
constexpr int maximumRedirects = 5;

/// The timer period in seconds for the extended parameter "timerAutoUpdateCheckInterval".
int timerPeriodSeconds(const QString &parameter);

/// The transfer timeout in milliseconds for a stored setting value (seconds).
int transferTimeoutMsecs(const QVariant &setting);
/// The deadline of a whole request in milliseconds for a stored setting value (seconds).
int deadlineMsecs(const QVariant &setting);

/// "product_id=<id>&product_version=<version>", both percent-encoded as UTF-8 with
/// everything outside the RFC 3986 unreserved set encoded.
QByteArray requestBody(const QString &productId, const QString &productVersion);
/// The same, followed by "&nonce=<nonce>" when a nonce is given (the product names
/// update keys) and "&channel=beta" for the beta channel; the stable channel is the
/// default and adds nothing.
QByteArray requestBody(const QString &productId, const QString &productVersion, const QByteArray &nonce,
                       bool betaChannel);

/// Whether a timed check is due at now, given the last check and the interval in days
/// (30 meaning one calendar month). A last check in the future (the clock was set
/// back) makes the check due at once, so that timed checks never stop for good.
bool isCheckDue(const QDateTime &now, const QDateTime &lastCheck, int intervalDays);

/// What an answer of the update server says.
struct Answer
{
    bool wellFormed = false;
    bool available = false;
    int reason = 0;
    QString version;
    QString downloadUrl;
    QString historyHtml;
    bool hasRules = false;
    QString minimumVersion;
    bool selfIncluded = false;
    QString excludeVersion;
    /// The installer to download (an <installer url="" size="" sha256="" quit=""/>
    /// element); installerUrl stays empty unless the element names an http(s) link,
    /// a size of at least one byte and a SHA-256 of 64 hexadecimal digits.
    QString installerUrl;
    qint64 installerSize = 0;
    QByteArray installerSha256;
    bool installerQuits = false;
};

/// Parses a reply body (XML in its declared encoding, UTF-8 by default). Only a
/// well-formed document with available="1" fills the version, link, notes and rules.
/// A document that Xml::parse refuses (too large or deep, a document type declaration,
/// an attribute flood) counts as not well-formed.
Answer parseAnswer(const QByteArray &body);

} // namespace ZrPrivate::Update

#endif
