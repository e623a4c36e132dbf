#ifndef DEMO_DEMOMAINWINDOWS_H
#define DEMO_DEMOMAINWINDOWS_H

class QWidget;

// The two other kinds of main window of the family, each around the same small
// notes editor: a ZrMainWindow hosting a QMainWindow as a typical Qt application
// builds it (menu bar, tool bar, dock widget, status bar), and a ZrNativeMainWindow
// that keeps the system's frame. Both delete themselves when closed.
QWidget *createHostedMainWindow();
QWidget *createNativeMainWindow();

#endif
