#ifndef FRAMEWORK_FONTLISTVIEW_P_H
#define FRAMEWORK_FONTLISTVIEW_P_H

#include <QListView>

class QStringListModel;

/// A read-only list of strings that reports the row that becomes current.
class ZrFontListView : public QListView
{
    Q_OBJECT

public:
    explicit ZrFontListView(QWidget *parent = nullptr);
    ~ZrFontListView() override;

    QStringListModel *model() const { return m_model; }
    void setStringList(const QStringList &strings);
    QStringList stringList() const;
    int count() const;
    QString text(int row) const;
    /// The current row, -1 when there is none.
    int currentItem() const;
    /// The current row's text, empty when there is none.
    QString currentText() const;
    void setCurrentItem(int row);

Q_SIGNALS:
    void highlighted(int row);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    Q_DISABLE_COPY(ZrFontListView)
    QStringListModel *m_model;
};

#endif
