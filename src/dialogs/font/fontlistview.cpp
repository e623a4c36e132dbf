/*
 * Keeps a list of strings in its own model and reports the current row by number: setCurrentItem()
 * and the user's choice alike change the current index, which reaches currentChanged() and from
 * there highlighted().
 */
#include "fontlistview_p.h"

#include <QStringListModel>

ZrFontListView::ZrFontListView(QWidget *parent)
    : QListView(parent)
    , m_model(new QStringListModel(parent ? static_cast<QObject *>(parent) : this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of the same font: the view need not measure each of them.
    setUniformItemSizes(true);
}

ZrFontListView::~ZrFontListView() = default;

// Resets the model, which leaves no current row, so a row has to be made current again afterwards.
void ZrFontListView::setStringList(const QStringList &strings)
{
    m_model->setStringList(strings);
}

QStringList ZrFontListView::stringList() const
{
    return m_model->stringList();
}

int ZrFontListView::count() const
{
    return m_model->rowCount();
}

QString ZrFontListView::text(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::DisplayRole).toString();
}

int ZrFontListView::currentItem() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

QString ZrFontListView::currentText() const
{
    const int row = currentItem();
    return row < 0 ? QString() : text(row);
}

// A row out of range gives an invalid index: no row is current then and highlighted() is not
// emitted.
void ZrFontListView::setCurrentItem(int row)
{
    setCurrentIndex(m_model->index(row, 0));
}

void ZrFontListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    if (current.isValid())
        Q_EMIT highlighted(current.row());
}
