// Resource packages (skins, nested skin packages, languages): the structure check,
// and for every package it lets through, what the library and the toolkit then do
// with it: registering it, reading every file in it and composing a skin's style
// sheet from it. The input is registered from its own buffer, so that any read
// beyond the package's end shows.
#include "fuzzsupport.h"
#include "packagecheck_p.h"
#include "stylesheetcomposer_p.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QTranslator>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!ZrPrivate::Package::isWellFormed(QByteArrayView(data, qsizetype(size))))
        return 0;
    const QString root = QStringLiteral("/skin/Fuzz");
    if (!QResource::registerResource(data, root))
        return 0;
    QDirIterator it(QLatin1Char(':') + root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            (void)file.readAll();
        if (path.endsWith(QLatin1String(".qm"))) {
            QTranslator translator;
            (void)translator.load(path);
        }
    }
    QStringList registered;
    QString sheet;
    ZrPrivate::StyleSheetComposer(QStringLiteral("linux"), QStringLiteral("_unknown_version"),
                                  QStringLiteral("/skin/Fuzz"), registered)
        .compose(QLatin1Char(':') + root, sheet);
    for (const QString &package : std::as_const(registered))
        QResource::unregisterResource(package, root);
    QResource::unregisterResource(data, root);
    return 0;
}
