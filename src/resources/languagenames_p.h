#ifndef FRAMEWORK_LANGUAGENAMES_P_H
#define FRAMEWORK_LANGUAGENAMES_P_H

#include <QString>

namespace ZrPrivate {

/// The translation context of language names.
extern const char languageNameContext[];

/// The English name (untranslated source text) of an ISO 639-1 code (two letters) or
/// ISO 639-2 code (three letters), first matching row; nullptr when no row matches.
const char *isoLanguageSourceName(const char *code);

/// The number of rows of the ISO table.
int isoLanguageCount();

/// The language's name in that language, else the toolkit's English name of it.
QString nativeLanguageName(const QString &code);

} // namespace ZrPrivate

#endif
