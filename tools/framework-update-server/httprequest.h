#ifndef FRAMEWORK_TOOLS_HTTPREQUEST_H
#define FRAMEWORK_TOOLS_HTTPREQUEST_H

#include <QByteArray>
#include <QList>
#include <QPair>

// One HTTP/1.1 request as a small loopback server reads it: enough for the update
// protocol (request line, headers, a body of Content-Length bytes), nothing more.
struct HttpRequest
{
    enum class State { Incomplete, Complete, TooLarge };

    QByteArray method;
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray &lowerCaseName) const;

    /// Reads a request from the bytes received so far.
    static State parse(const QByteArray &data, HttpRequest &request, int maximumHeaderSize = 16 * 1024,
                       int maximumBodySize = 64 * 1024);
};

#endif
