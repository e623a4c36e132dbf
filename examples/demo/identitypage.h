#ifndef DEMO_IDENTITYPAGE_H
#define DEMO_IDENTITYPAGE_H

#include <QList>
#include <QPair>
#include <QWidget>

class QFormLayout;

// Who the product is, as the product files describe it.
class IdentityPage : public QWidget
{
    Q_OBJECT

public:
    explicit IdentityPage(QWidget *parent = nullptr);

    // The facts shown on the page, also printed by --print.
    static QList<QPair<QString, QString>> facts();

    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    QFormLayout *m_form;
};

#endif
