#ifndef FRAMEWORK_XMLREADER_P_H
#define FRAMEWORK_XMLREADER_P_H

#include <QByteArray>
#include <QDomElement>
#include <QString>

class QDomDocument;

// The one way the library reads an XML document, installed file or server answer
// alike, and the small look-ups its readers share.
namespace ZrPrivate::Xml {

/// A document longer than this (bytes, or UTF-16 units for text) is not read. Far
/// above any product file, layout or update answer.
constexpr qsizetype maximumDocumentSize = 1024 * 1024;
/// No element of a document may lie deeper than this.
constexpr int maximumDepth = 256;
/// No element of a document may carry more attributes than this.
constexpr int maximumAttributesPerElement = 64;

/// Parses text into a document without namespace processing; false when it is not
/// well-formed XML, or when it is longer than maximumDocumentSize, nests deeper than
/// maximumDepth, has an element with more than maximumAttributesPerElement attributes
/// or has a document type declaration. The document is then left empty.
bool parse(const QString &content, QDomDocument &document);

/// The same for raw bytes, decoded as the document's own encoding declaration says
/// (UTF-8 by default).
bool parse(const QByteArray &content, QDomDocument &document);

/// The text of the first direct child element named tag; empty when there is none
/// (also for a null parent).
QString childText(const QDomElement &parent, const QString &tag);

/// An attribute of the first direct child element named tag; empty when either is missing.
QString childAttribute(const QDomElement &parent, const QString &tag, const QString &attribute);

/// Whether parent has a direct child element named tag.
bool hasChild(const QDomElement &parent, const QString &tag);

} // namespace ZrPrivate::Xml

#endif
