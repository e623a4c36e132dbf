#ifndef DEMO_GALLERYPAGE_H
#define DEMO_GALLERYPAGE_H

#include <QWidget>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QMainWindow;

// Every standard widget, enabled and disabled side by side, with a tool bar, a dock
// widget and a file dialog: the page a skin is checked on.
class GalleryPage : public QWidget
{
    Q_OBJECT

public:
    explicit GalleryPage(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildColumn(bool enabled);
    void retranslateUi();

    QGroupBox *m_columns[2] = {};
    QMainWindow *m_frame = nullptr;
    QAbstractButton *m_fileButton = nullptr;
    QLabel *m_chosenFile = nullptr;
};

#endif
