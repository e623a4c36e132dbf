/*
 * Thin helpers over Qt's DOM classes; a missing child becomes a null element, which yields empty
 * strings without checks.
 */
#include "xmlreader_p.h"

#include <QDomDocument>

namespace ZrPrivate::Xml {

bool parse(const QString &content, QDomDocument &document)
{
    return bool(document.setContent(content, false));
}

QString childText(const QDomElement &parent, const QString &tag)
{
    return parent.firstChildElement(tag).text();
}

QString childAttribute(const QDomElement &parent, const QString &tag, const QString &attribute)
{
    return parent.firstChildElement(tag).attribute(attribute);
}

bool hasChild(const QDomElement &parent, const QString &tag)
{
    // An empty element such as <a/> counts as present, though childText() returns empty for it
    // too.
    return !parent.firstChildElement(tag).isNull();
}

} // namespace ZrPrivate::Xml
