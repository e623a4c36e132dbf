#ifndef FRAMEWORK_FONTNAME_P_H
#define FRAMEWORK_FONTNAME_P_H

#include <QString>

namespace ZrPrivate {

/*
 * Splits a font database family name: "Family [Foundry]" (the first "[" and the
 * last "]" after it) gives the foundry between the brackets and the family before
 * them, without one blank in front of the "["; any other name is all family with
 * an empty foundry. In both parts every character at the start or after white
 * space is turned to upper case.
 */
void parseFontName(const QString &name, QString &foundry, QString &family);

} // namespace ZrPrivate

#endif
