#ifndef DEMO_SKINPREVIEWDIALOG_H
#define DEMO_SKINPREVIEWDIALOG_H

#include <ZrDialogBase.h>

class QDialogButtonBox;
class QLabel;

// A framed dialog built like the framework's standard dialogs ("zrDialogExClient",
// "frmContent", "frmButtonBoxBackGround"), so that the current skin's rules for them,
// its title bar and its mask can be seen before those dialogs are needed.
class SkinPreviewDialog : public ZrDialogBase
{
    Q_OBJECT

public:
    explicit SkinPreviewDialog(QWidget *parent = nullptr);

public Q_SLOTS:
    void on_skinChanged(const QString &strSkinName) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *m_icon;
    QLabel *m_info;
    QDialogButtonBox *m_buttons;
};

#endif
