#ifndef FRAMEWORK_WINDOWSTATE_P_H
#define FRAMEWORK_WINDOWSTATE_P_H

#include <QColor>
#include <QString>

class QWidget;

namespace ZrPrivate {

class MainWindowKind;

/*
 * What a main window keeps about itself beside its menus: the title (the
 * product name unless the window's kind gives its own), the geometry saved in
 * the settings, and the link colour it gives the application palette.
 */
class WindowState
{
public:
    WindowState(QWidget *window, MainWindowKind &kind);

    QString productTitle() const;
    void updateWindowTitle();

    /// Sets the minimum size (scaled to the screen, when both are non-zero) and
    /// restores the saved geometry, or centres the window at its natural size.
    void loadDefaultWindowPos(int minWidth, int minHeight);
    /// Stores the geometry under "Application/geometry".
    void saveWindowPos();

    QColor linkDefaultColor() const { return m_linkDefaultColor; }
    /// Stores the colour and makes it the application palette's link colour.
    void setLinkDefaultColor(const QColor &color);

private:
    QWidget *const m_window;
    MainWindowKind &m_kind;
    QColor m_linkDefaultColor;
};

} // namespace ZrPrivate

#endif
