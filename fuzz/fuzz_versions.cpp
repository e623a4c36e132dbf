// Version rules: the field-by-field comparison that decides announcements and forced
// updates, over three version strings (one a line). It must be a consistent order:
// antisymmetric and transitive. (The forced-update rule around it reads and writes
// the settings store on every call, a thousand times too slow for fuzzing; its tests
// are in tst_settings.)
#include "fuzzsupport.h"

#include <ZrSettings.h>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::startApplication(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("FrameworkFuzz"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> lines = Fuzz::lines(data, size, 3);
    const QString a = QString::fromUtf8(lines.at(0));
    const QString b = QString::fromUtf8(lines.at(1));
    const QString c = QString::fromUtf8(lines.at(2));
    const ZrSettings *settings = ZrSettings::instance();
    const int ab = settings->versionCompareResult(a, b);
    const int bc = settings->versionCompareResult(b, c);
    const int ac = settings->versionCompareResult(a, c);
    if (ab != -settings->versionCompareResult(b, a))
        __builtin_trap();
    if (ab == bc && ab != 0 && ac != ab)
        __builtin_trap();
    return 0;
}
