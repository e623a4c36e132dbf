#ifndef DEMO_SETTINGSPAGE_H
#define DEMO_SETTINGSPAGE_H

#include <QList>
#include <QWidget>

#include <utility>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The user's settings as ZrSettings keeps them: output and snapshot folders,
// snapshot format, stored skin and language, update preferences and the forced-update
// rules of the last server answer, and the purchase link with the demo's reseller
// file switched on or off. Every change is stored at once and survives a restart.
class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsPage(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QGroupBox *addGroup(const char *title, QFormLayout *form);
    QLabel *rowLabel(const char *text);
    void createFolderRows(QFormLayout *form);
    void storeFolder(int index);
    void browseFolder(int index);
    void switchAffiliate(bool on);
    void refresh();
    void retranslateUi();

    // Texts whose translation is applied again on a language change.
    QList<std::pair<QGroupBox *, const char *>> m_titles;
    QList<std::pair<QLabel *, const char *>> m_labels;
    QList<QLineEdit *> m_folders;
    QComboBox *m_snapshotFormat;
    QComboBox *m_skin;
    QComboBox *m_language;
    QLabel *m_storedLook;
    QCheckBox *m_autoUpdate;
    QSpinBox *m_interval;
    QLabel *m_lastCheck;
    QLabel *m_rules;
    QLabel *m_purchaseUrl;
    QLabel *m_affiliateState;
    QCheckBox *m_affiliate;
    QLabel *m_affiliateNote;
    QString m_affiliateError;
};

#endif
