/*
 * Turns the update checker's settings and product data into timer values and request text, and the
 * server's XML into an Answer. The functions keep no state and report no errors: unusable numbers
 * fall back to a default or zero, and unusable XML gives an Answer with wellFormed false. A caller
 * builds the request with requestBody() and hands the reply's bytes to parseAnswer(), while
 * isCheckDue() and the period functions decide the timing.
 */
#include "updateprotocol_p.h"

#include "safeurl_p.h"
#include "xmlreader_p.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QUrl>
#include <QVariant>

namespace ZrPrivate::Update {

namespace {

// A decimal integer as the wire format reads it: anything else is 0.
int decimal(const QString &text)
{
    // A missing attribute arrives as empty text and so reads as 0, which leaves flags off. "1.0"
    // and numbers too large for an int also give 0.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// A positive whole number of seconds, or 0 when the text is anything else.
qint64 positiveSeconds(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok && value > 0 ? value : 0;
}

} // namespace

int timerPeriodSeconds(const QString &parameter)
{
    const qint64 seconds = positiveSeconds(parameter);
    if (seconds == 0)
        return defaultTimerPeriodSeconds;
    // Limited while still 64 bits wide, so the cast cannot overflow: "7200" gives 7200, "1h" and
    // "0" give 3600, and "9999999" gives 2147483.
    return int(qMin<qint64>(seconds, maximumTimerPeriodSeconds));
}

namespace {

// Milliseconds for a setting in seconds that must be a positive whole number.
int settingMsecs(const QVariant &setting, int defaultSeconds)
{
    qint64 seconds = positiveSeconds(setting.toString());
    if (seconds == 0)
        seconds = defaultSeconds;
    // The cap comes before the multiplication: 2147483 * 1000 is 2147483000, which still fits an
    // int. An unset setting converts to empty text and takes the default.
    return int(qMin<qint64>(seconds, maximumTimerPeriodSeconds) * 1000);
}

} // namespace

int transferTimeoutMsecs(const QVariant &setting)
{
    return settingMsecs(setting, defaultTransferTimeoutSeconds);
}

int deadlineMsecs(const QVariant &setting)
{
    return settingMsecs(setting, defaultDeadlineSeconds);
}

QByteArray requestBody(const QString &productId, const QString &productVersion)
{
    // QUrl::toPercentEncoding leaves exactly the unreserved set (letters, digits, "-._~") alone.
    const QString id =
        QStringLiteral("product_id=%1").arg(QString::fromLatin1(QUrl::toPercentEncoding(productId)));
    const QString version = QStringLiteral("product_version=%1")
                                .arg(QString::fromLatin1(QUrl::toPercentEncoding(productVersion)));
    // Both values are plain ASCII after encoding, so Latin-1 loses nothing. An id "A&B" becomes
    // "A%26B" and cannot start a new field. The two parts are filled in separately, so a "%26"
    // from the id is not taken for a placeholder by a later arg().
    return (id + QLatin1Char('&') + version).toLatin1();
}

QByteArray requestBody(const QString &productId, const QString &productVersion, const QByteArray &nonce,
                       bool betaChannel)
{
    QByteArray body = requestBody(productId, productVersion);
    if (!nonce.isEmpty())
        body += "&nonce=" + QUrl::toPercentEncoding(QString::fromLatin1(nonce));
    if (betaChannel)
        body += "&channel=beta";
    return body;
}

bool isCheckDue(const QDateTime &now, const QDateTime &lastCheck, int intervalDays)
{
    if (lastCheck > now)
        return true;
    // addMonths() keeps to real dates: a check on 31 January is due again on the last day of
    // February. The due moment itself counts as due.
    const QDateTime due = intervalDays == 30 ? lastCheck.addMonths(1) : lastCheck.addDays(intervalDays);
    return now >= due;
}

Answer parseAnswer(const QByteArray &body)
{
    Answer answer;
    QDomDocument document;
    // From the bytes, so that the document's own encoding declaration is honoured.
    if (!Xml::parse(body, document))
        return answer;
    answer.wellFormed = true;

    const QDomElement root = document.documentElement();
    answer.available = decimal(root.attribute(QStringLiteral("available"))) == 1;
    answer.reason = decimal(root.attribute(QStringLiteral("reason")));
    // An answer without an update keeps only wellFormed and reason; the other fields stay at their
    // defaults.
    if (!answer.available)
        return answer;

    answer.version = Xml::childAttribute(root, QStringLiteral("version"), QStringLiteral("head")).trimmed();
    answer.downloadUrl =
        Xml::childAttribute(root, QStringLiteral("download"), QStringLiteral("url")).trimmed();
    answer.historyHtml = Xml::childText(root, QStringLiteral("history")).trimmed();
    const QDomElement rules = root.firstChildElement(QStringLiteral("update_rules"));
    answer.hasRules = !rules.isNull();
    if (answer.hasRules) {
        // A missing element is a null QDomElement, whose text and attributes read as empty, so no
        // separate test is needed.
        const QDomElement minimum = rules.firstChildElement(QStringLiteral("minimum_version"));
        answer.minimumVersion = minimum.text().trimmed();
        answer.selfIncluded = decimal(minimum.attribute(QStringLiteral("self_include"))) == 1;
        answer.excludeVersion = Xml::childText(rules, QStringLiteral("exclude_version")).trimmed();
    }
    const QDomElement installer = root.firstChildElement(QStringLiteral("installer"));
    if (!installer.isNull()) {
        const QString url = installer.attribute(QStringLiteral("url")).trimmed();
        bool sizeOk = false;
        const qint64 size = installer.attribute(QStringLiteral("size")).trimmed().toLongLong(&sizeOk);
        // Lower-casing lets a digest in capitals pass the pattern below. Characters outside
        // Latin-1 turn into "?" and fail it.
        const QByteArray sha256 = installer.attribute(QStringLiteral("sha256")).trimmed().toLatin1().toLower();
        static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
        // All or nothing: one bad attribute leaves every installer field at its default, and the
        // rest of the answer still counts.
        if (isWebUrl(QUrl(url)) && sizeOk && size > 0 && hex.match(QString::fromLatin1(sha256)).hasMatch()) {
            answer.installerUrl = url;
            answer.installerSize = size;
            // The 64 digits become 32 raw bytes, the form InstallerDownload::start() requires.
            answer.installerSha256 = QByteArray::fromHex(sha256);
            answer.installerQuits = decimal(installer.attribute(QStringLiteral("quit"))) == 1;
        }
    }
    return answer;
}

} // namespace ZrPrivate::Update
