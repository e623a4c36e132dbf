#include "updateprotocol_p.h"

#include "xmlreader_p.h"

#include <QDomDocument>
#include <QUrl>
#include <QVariant>
#include <QXmlStreamReader>

namespace ZrPrivate::Update {

namespace {

// A decimal integer as the wire format reads it: anything else is 0.
int decimal(const QString &text)
{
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

// Far deeper than any answer nests, release notes written as elements included. The
// document reader's time grows with the square of the depth and it frees a document
// recursively: an answer nested a hundred thousand levels deep would stall the
// application for a minute and then overflow the stack.
constexpr int maximumAnswerDepth = 256;

// Whether no element of the document lies deeper than limit. Scanning stops at the
// first element too deep; a document broken before that is left to the real parse.
bool nestsAtMost(const QByteArray &body, int limit)
{
    // Every level needs a "<" of its own, a byte 0x3C in every encoding the reader
    // knows: most answers need no scan, and the reader runs only once over them.
    if (body.count('<') <= limit)
        return true;
    QXmlStreamReader reader(body);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > limit)
            return false;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return true;
}

// No answer needs more than a handful of attributes on one element, or a document
// type declaration. The document reader's time grows with the square of both: one
// element with a hundred thousand attributes, well inside the size limit, would stall
// the application for a minute.
constexpr int maximumAttributesPerElement = 64;

// A scan of the bytes, before any parsing. NUL bytes are dropped first, so that the
// markup of UTF-16 and UTF-32 answers reads like ASCII too.
bool hasPlainMarkup(const QByteArray &body)
{
    QByteArray text = body;
    text.replace('\0', QByteArray());
    if (text.contains("<!DOCTYPE"))
        return false;
    bool inTag = false;
    char quote = 0;
    int attributes = 0;
    for (const char c : std::as_const(text)) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '<') {
            inTag = true;
            attributes = 0;
        } else if (!inTag) {
            continue;
        } else if (c == '>') {
            inTag = false;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '=' && ++attributes > maximumAttributesPerElement) {
            return false;
        }
    }
    return true;
}

} // namespace

int timerPeriodSeconds(const QString &parameter)
{
    const qint64 seconds = positiveSeconds(parameter);
    if (seconds == 0)
        return defaultTimerPeriodSeconds;
    return int(qMin<qint64>(seconds, maximumTimerPeriodSeconds));
}

int transferTimeoutMsecs(const QVariant &setting)
{
    qint64 seconds = positiveSeconds(setting.toString());
    if (seconds == 0)
        seconds = defaultTransferTimeoutSeconds;
    return int(qMin<qint64>(seconds, maximumTimerPeriodSeconds) * 1000);
}

QByteArray requestBody(const QString &productId, const QString &productVersion)
{
    // QUrl::toPercentEncoding leaves exactly the unreserved set (letters, digits, "-._~") alone.
    const QString id =
        QStringLiteral("product_id=%1").arg(QString::fromLatin1(QUrl::toPercentEncoding(productId)));
    const QString version = QStringLiteral("product_version=%1")
                                .arg(QString::fromLatin1(QUrl::toPercentEncoding(productVersion)));
    return (id + QLatin1Char('&') + version).toLatin1();
}

bool isCheckDue(const QDateTime &now, const QDateTime &lastCheck, int intervalDays)
{
    if (lastCheck > now)
        return true;
    const QDateTime due = intervalDays == 30 ? lastCheck.addMonths(1) : lastCheck.addDays(intervalDays);
    return now >= due;
}

Answer parseAnswer(const QByteArray &body)
{
    Answer answer;
    QDomDocument document;
    // From the bytes, so that the document's own encoding declaration is honoured.
    if (!hasPlainMarkup(body) || !nestsAtMost(body, maximumAnswerDepth) || !document.setContent(body, false))
        return answer;
    answer.wellFormed = true;

    const QDomElement root = document.documentElement();
    answer.available = decimal(root.attribute(QStringLiteral("available"))) == 1;
    answer.reason = decimal(root.attribute(QStringLiteral("reason")));
    if (!answer.available)
        return answer;

    answer.version = Xml::childAttribute(root, QStringLiteral("version"), QStringLiteral("head")).trimmed();
    answer.downloadUrl =
        Xml::childAttribute(root, QStringLiteral("download"), QStringLiteral("url")).trimmed();
    answer.historyHtml = Xml::childText(root, QStringLiteral("history")).trimmed();
    const QDomElement rules = root.firstChildElement(QStringLiteral("update_rules"));
    answer.hasRules = !rules.isNull();
    if (answer.hasRules) {
        const QDomElement minimum = rules.firstChildElement(QStringLiteral("minimum_version"));
        answer.minimumVersion = minimum.text().trimmed();
        answer.selfIncluded = decimal(minimum.attribute(QStringLiteral("self_include"))) == 1;
        answer.excludeVersion = Xml::childText(rules, QStringLiteral("exclude_version")).trimmed();
    }
    return answer;
}

} // namespace ZrPrivate::Update
