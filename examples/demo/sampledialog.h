#ifndef DEMO_SAMPLEDIALOG_H
#define DEMO_SAMPLEDIALOG_H

#include <ZrDialogBase.h>

// A dialog framed the way every framework dialog is: the form sits in the client
// frame "zrDialogExClient", and the last step of the constructor wraps it with the
// plain title bar, the frame that moves and resizes it, and the skin's mask.
class SampleDialog : public ZrDialogBase
{
    Q_OBJECT

public:
    explicit SampleDialog(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    class QLabel *m_note;
    class QLabel *m_nameLabel;
    class QCheckBox *m_openFolder;
};

#endif
