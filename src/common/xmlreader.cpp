#include "xmlreader_p.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace ZrPrivate::Xml {

namespace {

char16_t unit(QChar c)
{
    return c.unicode();
}
char16_t unit(char c)
{
    return char16_t(uchar(c));
}

qsizetype openingCount(const QString &text)
{
    return text.count(u'<');
}
qsizetype openingCount(const QByteArray &text)
{
    return text.count('<');
}

bool hasDocumentType(const QString &text)
{
    return text.contains(QLatin1String("<!DOCTYPE"));
}
bool hasDocumentType(const QByteArray &text)
{
    return text.contains("<!DOCTYPE");
}

// The document reader's time grows with the square of a document's depth, of an
// element's attributes and of what a document type declares, and it frees a
// document recursively: a file nested a hundred thousand levels deep would stall the
// application for minutes and then overflow the stack. No document of the library
// needs any of that, so such documents are refused before they are parsed.

// Whether no element of the document lies deeper than limit. Scanning stops at the
// first element too deep; a document broken before that is left to the real parse.
template<typename Text>
bool nestsAtMost(const Text &content, int limit)
{
    // Every level needs a "<" of its own (a byte 0x3C in every encoding the reader
    // knows): most documents need no scan, and the reader runs only once over them.
    if (openingCount(content) <= limit)
        return true;
    QXmlStreamReader reader(content);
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

// No document type declaration and no element with too many attributes: a scan of
// the characters, before any parsing.
template<typename Text>
bool hasPlainMarkup(const Text &text)
{
    if (hasDocumentType(text))
        return false;
    bool inTag = false;
    char16_t quote = 0;
    int attributes = 0;
    for (const auto character : text) {
        const char16_t c = unit(character);
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == u'<') {
            inTag = true;
            attributes = 0;
        } else if (!inTag) {
            continue;
        } else if (c == u'>') {
            inTag = false;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'=' && ++attributes > maximumAttributesPerElement) {
            return false;
        }
    }
    return true;
}

template<typename Text>
bool guardedParse(const Text &content, const Text &markup, QDomDocument &document)
{
    document = QDomDocument();
    if (content.size() > maximumDocumentSize || !hasPlainMarkup(markup)
        || !nestsAtMost(content, maximumDepth))
        return false;
    if (document.setContent(content, false))
        return true;
    document = QDomDocument();
    return false;
}

} // namespace

bool parse(const QString &content, QDomDocument &document)
{
    return guardedParse(content, content, document);
}

bool parse(const QByteArray &content, QDomDocument &document)
{
    // NUL bytes dropped, the markup of UTF-16 and UTF-32 documents reads like ASCII too.
    QByteArray markup = content.size() > maximumDocumentSize ? QByteArray() : content;
    markup.replace('\0', QByteArray());
    return guardedParse(content, markup, document);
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
    return !parent.firstChildElement(tag).isNull();
}

} // namespace ZrPrivate::Xml
