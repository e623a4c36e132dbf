#ifndef FRAMEWORK_COLSPINBOX_P_H
#define FRAMEWORK_COLSPINBOX_P_H

#include <QSpinBox>

/// A colour component editor, 0 to 255; values set from code emit nothing.
class QColSpinBox : public QSpinBox
{
public:
    explicit QColSpinBox(QWidget *parent = nullptr)
        : QSpinBox(parent)
    {
        setRange(0, 255);
    }

    void setValue(int value)
    {
        const QSignalBlocker blocker(this);
        QSpinBox::setValue(value);
    }
};

#endif
