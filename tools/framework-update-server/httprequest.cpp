/*
 * Parses one HTTP request out of a byte buffer that may still be growing. Each call starts again
 * from the first byte, and the caller's request is written only on Complete.
 */
#include "httprequest.h"

QByteArray HttpRequest::header(const QByteArray &lowerCaseName) const
{
    for (const auto &header : headers) {
        if (header.first == lowerCaseName)
            return header.second;
    }
    return QByteArray();
}

HttpRequest::State HttpRequest::parse(const QByteArray &data, HttpRequest &request, int maximumHeaderSize,
                                      int maximumBodySize)
{
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return data.size() > maximumHeaderSize ? State::TooLarge : State::Incomplete;

    HttpRequest parsed;
    // Splitting at LF leaves a CR at the end of a line, which trimmed() removes.
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    parsed.method = requestLine.value(0);
    parsed.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            parsed.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    bool ok = true;
    const QByteArray lengthText = parsed.header("content-length");
    const qint64 length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
    // A length that is negative or not a number ends as TooLarge, just like one over the limit.
    if (!ok || length < 0 || length > maximumBodySize)
        return State::TooLarge;
    const qsizetype bodyStart = headerEnd + 4;
    // With headerEnd 50 the body starts at 54, so a length of 10 needs 64 bytes.
    if (data.size() - bodyStart < length)
        return State::Incomplete;
    parsed.body = data.mid(bodyStart, length);
    request = parsed;
    return State::Complete;
}
