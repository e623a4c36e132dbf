#ifndef DEMO_APPEARANCEPAGE_H
#define DEMO_APPEARANCEPAGE_H

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Look and language, switched at run time: the installed skins by their display names
// and the installed languages by their native names; a click applies the choice at
// once, stores it in the settings and the whole application follows.
class AppearancePage : public QWidget
{
    Q_OBJECT

public:
    explicit AppearancePage(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void fillSkins();
    void fillLanguages();
    void updateFacts();
    void chooseSkin(QListWidgetItem *item);
    void chooseScheme(int index);
    void showScheme();
    void chooseLanguage(QListWidgetItem *item);
    void showPreviewDialog();

    QGroupBox *m_skinGroup;
    QListWidget *m_skins;
    QComboBox *m_scheme;
    QGroupBox *m_languageGroup;
    QListWidget *m_languages;
    QGroupBox *m_previewGroup;
    QLabel *m_sample;
    QLabel *m_facts;
    QLabel *m_note;
    QPushButton *m_previewButton;
};

#endif
