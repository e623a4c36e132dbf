#ifndef FRAMEWORK_COLORACCESSIBLE_P_H
#define FRAMEWORK_COLORACCESSIBLE_P_H

class ZrWellArray;

namespace ZrPrivate {

/// Brings the interfaces of the colour dialog's drawn widgets (wells and their
/// cells, the hue and saturation field, the value strip, the swatch) to the
/// library's accessibility factory. Called by those widgets' constructors.
void installColorAccessibility();

/// Announces that the current cell of a well moved (focus on the cell, new value).
void announceCurrentCell(ZrWellArray *well);

} // namespace ZrPrivate

#endif
