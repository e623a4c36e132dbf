#ifndef FRAMEWORK_COLORDRAG_P_H
#define FRAMEWORK_COLORDRAG_P_H

#include <QColor>

class QMimeData;
class QSize;
class QWidget;

namespace ZrPrivate {

/// Drags `color` out of `source` as a copy, shown as a swatch of `size` with a
/// one-pixel outline; returns when the drag ends.
void dragColor(QWidget *source, const QColor &color, const QSize &size);

/// The colour a drag carries; invalid when it carries none.
QColor draggedColor(const QMimeData *data);

} // namespace ZrPrivate

#endif
