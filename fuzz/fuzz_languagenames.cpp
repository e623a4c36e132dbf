// Language codes and names: a package's base name, a Windows language identifier.
#include "fuzzsupport.h"
#include "languagenames_p.h"
#include "platform_p.h"

#include <ZrResourceMgr.h>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray code = Fuzz::bytes(data, size); // NUL-terminated by QByteArray
    (void)ZrResourceMgr::longLanguage(code.constData());
    (void)ZrPrivate::isoLanguageSourceName(code.constData());
    (void)ZrResourceMgr::instance()->nativeLanguageName(QString::fromUtf8(code));
    if (size >= 2)
        (void)ZrPrivate::languageCodeFromLangId(quint16(data[0] << 8 | data[1]));
    return 0;
}
