#ifndef FRAMEWORK_TESTS_PRESSCOUNTER_H
#define FRAMEWORK_TESTS_PRESSCOUNTER_H

#include <QMouseEvent>

// A widget of type `Base` that counts the mouse presses and releases reaching it
// while letting them through to the window, as the caption of a title bar does.
template<class Base>
class PressCounter : public Base
{
public:
    using Base::Base;
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->ignore();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        ++releases;
        event->ignore();
    }
};

#endif
