#ifndef FRAMEWORK_TESTS_FIXTUREFILES_H
#define FRAMEWORK_TESTS_FIXTUREFILES_H

#include <ZrProductInfo.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Copies a fixture file, replacing what is there and creating the folders on the way.
inline bool copyFixture(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

// Copies every file below `from` to the same place below `to`.
inline bool copyFixtureTree(const QString &from, const QString &to)
{
    bool copied = true;
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        copied = copyFixture(file, to + QLatin1Char('/') + QDir(from).relativeFilePath(file)) && copied;
    }
    return copied;
}

// Describes a product that allows `allowed` ("a:b") in `element` (AllowedSkins or
// AllowedLanguages) and filters its resources when `filter` is set.
inline bool describeAllowedResources(const QString &element, const QString &allowed, bool filter)
{
    ZrProductInfo *product = ZrProductInfo::instance();
    return product->parseProductInfoContent(
               QStringLiteral("<ProductInfo><Company><%1>%2</%1></Company></ProductInfo>")
                   .arg(element, allowed))
        && product->parseProductExtendInfoContent(
            QStringLiteral(
                "<ProductExtend><Param name=\"isFilterProductResources\" value=\"%1\"/></ProductExtend>")
                .arg(filter ? 1 : 0));
}

#endif
