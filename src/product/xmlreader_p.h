#ifndef FRAMEWORK_XMLREADER_P_H
#define FRAMEWORK_XMLREADER_P_H

#include <QDomElement>
#include <QString>

namespace ZrPrivate::Xml {

/// Parses text into a document without namespace processing; false when it is not
/// well-formed XML.
bool parse(const QString &content, QDomDocument &document);

/// The text of the first direct child element named tag; empty when there is none
/// (also for a null parent).
QString childText(const QDomElement &parent, const QString &tag);

/// An attribute of the first direct child element named tag; empty when either is missing.
QString childAttribute(const QDomElement &parent, const QString &tag, const QString &attribute);

/// Whether parent has a direct child element named tag.
bool hasChild(const QDomElement &parent, const QString &tag);

} // namespace ZrPrivate::Xml

#endif
